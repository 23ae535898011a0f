#include "foundation/files/DosyaData.h"
#include "foundation/files/FileHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Mesaj.h"

// The record layer knows no file records, so the message's attachment as one
// is made here, beside them.
std::optional<DosyaData> Mesaj::getDosyaData() const
{
    if (!dosyaAdi || dosyaAdi->isEmpty())
        return std::nullopt;
    const auto anahtar = dosyaAnahtari();
    const auto& kutu = GenelKutuServis::inst().mesajDosya;
    if (!anahtar || !kutu.isAcik())
        return std::nullopt;
    const auto kayit = kutu.getir(*anahtar);
    if (!kayit || !kayit->veri)
        return std::nullopt;
    // The name comes from outside and is written to disk when the file is
    // opened or saved: only its last part counts, made safe as a file name.
    QString ad = *dosyaAdi;
    ad.replace(u'\\', u'/');
    ad = FileHelper::guvenliDosyaAdi(ad.section(u'/', -1));
    const QString uzanti = DosyaData::getDosyaUzantiNoktasiz(ad);
    const QString govde = uzanti.isEmpty() ? ad : ad.left(ad.size() - uzanti.size() - 1);
    return DosyaData::fromByteArray(govde, *kayit->veri, uzanti);
}
