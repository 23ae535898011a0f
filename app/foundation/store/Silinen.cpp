/*
 * Writes a deleted row's uid, table and time as fields 0 to 2 and reads them back by the same
 * numbers, none of them optional.
 */
#include "foundation/store/Silinen.h"

Silinen::Silinen(qint64 uid, QString tablo, qint64 zaman)
    : uid(std::move(uid)), tablo(std::move(tablo)), zaman(std::move(zaman))
{
}

void Silinen::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, uid);
    yazici.alan(1, tablo);
    yazici.alan(2, zaman);
}

std::shared_ptr<Silinen> Silinen::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Silinen>(okuyucu.tamsayi(0), okuyucu.metin(1), okuyucu.tamsayi(2));
}
