#pragma once

#include <QString>

// The small preferences file of the program ("tercihler.ini" in the
// application-support folder): flags the user chose once.
namespace Tercihler {
bool flag(const QString& anahtar, bool varsayilan = false);
void setFlag(const QString& anahtar, bool deger);
}
