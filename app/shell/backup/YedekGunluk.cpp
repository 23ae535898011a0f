#include "shell/backup/YedekGunluk.h"

#include <QDebug>

namespace YedekGunluk {

void ekle(const QString& mesaj, const QString& yer)
{
    qWarning().noquote() << yer << mesaj;
}

} // namespace YedekGunluk
