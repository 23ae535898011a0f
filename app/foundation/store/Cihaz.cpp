/*
 * Stores a device registration as fields 0 to 2 and reads it back, using the Yoksa readers for the
 * two fields that may be absent.
 */
#include "foundation/store/Cihaz.h"

Cihaz::Cihaz(QString sifreliCihazId, std::optional<QString> uid, std::optional<qint64> yerelCihazNo)
    : sifreliCihazId(std::move(sifreliCihazId)), uid(std::move(uid)), yerelCihazNo(std::move(yerelCihazNo))
{
}

void Cihaz::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, sifreliCihazId);
    yazici.alan(1, uid);
    yazici.alan(2, yerelCihazNo);
}

std::shared_ptr<Cihaz> Cihaz::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Cihaz>(okuyucu.metin(0), okuyucu.metinYoksa(1), okuyucu.tamsayiYoksa(2));
}
