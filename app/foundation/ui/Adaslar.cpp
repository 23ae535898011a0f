#include "foundation/ui/Adaslar.h"

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"

#include <algorithm>

Adaslar::Adaslar(const QStringList& adlar)
{
    QHash<QString, int> adetler;
    for (const QString& ad : adlar) {
        if (UniqEntity::adBos(ad))
            continue;
        if (++adetler[_katla(ad)] == 2)
            _paylasilan.insert(_katla(ad));
    }
}

QString Adaslar::_katla(const QString& ad)
{
    // "MEHMET YILMAZ" and "Mehmet Yılmaz" are one name in every language.
    return StringExtension::adKatla(UniqEntity::adKirp(ad));
}

bool Adaslar::paylasilir(const QString& ad) const
{
    return !_paylasilan.isEmpty() && !UniqEntity::adBos(ad) && _paylasilan.contains(_katla(ad));
}

QString Adaslar::ad(const QString& ad, const QString& ayirt) const
{
    if (ayirt.isEmpty() || !paylasilir(ad))
        return ad;
    return UniqEntity::adKirp(ad) + QStringLiteral(" (") + ayirt + u')';
}

QString Adaslar::ad(const OgrenciEntity& ogrenci) const
{
    return paylasilir(ogrenci.adSoyad) ? ad(ogrenci.adSoyad, ayirt(ogrenci)) : ogrenci.adSoyad;
}

QString Adaslar::ad(const OgretmenEntity& ogretmen) const
{
    return paylasilir(ogretmen.adSoyad) ? ad(ogretmen.adSoyad, ayirt(ogretmen)) : ogretmen.adSoyad;
}

QString Adaslar::ad(const DersEntity& ders) const
{
    return paylasilir(ders.ad) ? ad(ders.ad, ayirt(ders)) : ders.ad;
}

QString Adaslar::ayirt(const OgrenciEntity& ogrenci)
{
    const QString sinif = SayiExtension::toStringDil(ogrenci.sinif) + ogrenci.sube;
    if (ogrenci.numara == 0)
        return sinif;
    return SayiExtension::toStringDil(ogrenci.numara) + QStringLiteral(", ") + sinif;
}

QString Adaslar::ayirt(const OgretmenEntity& ogretmen)
{
    QStringList siniflar;
    for (const OgretmenProgramEntity& p : ogretmen.programlar) {
        const QString sinif = UniqEntity::adKirp(p.sinifSube);
        if (!UniqEntity::adBos(sinif) && !siniflar.contains(sinif))
            siniflar << sinif;
    }
    std::sort(siniflar.begin(), siniflar.end(), [](const QString& a, const QString& b) {
        const int k = SiralamaHelper::compareTo(a, b);
        return k != 0 ? k < 0 : a < b;
    });
    return siniflar.join(QStringLiteral(", "));
}

QString Adaslar::ayirt(const DersEntity& ders)
{
    return SayiExtension::toStringDil(ders.sinif);
}
