/*
 * Writes the text as field 0 and requires that field when the record is read back.
 */
#include "foundation/store/Kullanici.h"

Kullanici::Kullanici(QString sifreliVeri)
    : sifreliVeri(std::move(sifreliVeri))
{
}

void Kullanici::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, sifreliVeri);
}

std::shared_ptr<Kullanici> Kullanici::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Kullanici>(okuyucu.metin(0));
}
