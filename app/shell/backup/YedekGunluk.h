#pragma once

#include <QString>

// Where the backup steps write their failures: the program's log.
namespace YedekGunluk {
void ekle(const QString& mesaj, const QString& yer);
}
