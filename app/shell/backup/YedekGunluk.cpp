/*
 * Hands each message and its place on to LogHelper unchanged.
 */
#include "shell/backup/YedekGunluk.h"

#include "foundation/log/LogHelper.h"

namespace YedekGunluk {

void ekle(const QString& mesaj, const QString& yer)
{
    LogHelper::inst().ekle(mesaj, yer);
}

} // namespace YedekGunluk
