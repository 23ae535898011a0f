/*
 * Writes a log entry as fields 0 to 3 and reads it back by the same numbers, so yaz and oku must
 * change together; only yigin may be absent.
 */
#include "foundation/store/Log.h"

Log::Log(QDateTime zaman, QString mesaj, QString konum, std::optional<QString> yigin)
    : zaman(std::move(zaman)), mesaj(std::move(mesaj)), konum(std::move(konum)), yigin(std::move(yigin))
{
}

void Log::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, zaman);
    yazici.alan(1, mesaj);
    yazici.alan(2, konum);
    yazici.alan(3, yigin);
}

std::shared_ptr<Log> Log::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Log>(okuyucu.tarih(0), okuyucu.metin(1), okuyucu.metin(2), okuyucu.metinYoksa(3));
}
