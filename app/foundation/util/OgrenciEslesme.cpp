#include "foundation/util/OgrenciEslesme.h"

#include "foundation/util/StringExtension.h"

namespace OgrenciEslesme {

namespace {

using Puan = ListeKiyaslama<OgrenciEntity>::UyumPuani;

// The criteria as bits of one pattern, the first the highest, so that a
// larger pattern agrees more.
enum Alan : int { adAlani = 16, numaraAlani = 8, cinsiyetAlani = 4, subeAlani = 2, sinifAlani = 1 };

// Whether two students that agree in the fields of `ortak` may pair.
bool eslesebilir(int ortak, bool numarasiz)
{
    if (ortak & numaraAlani)
        return !numarasiz || (ortak & adAlani);
    const int digerleri = adAlani | cinsiyetAlani | subeAlani | sinifAlani;
    return (ortak & digerleri) == digerleri;
}

QString birlestir(const QStringList& alanlar)
{
    // Control characters are taken out of names, so none holds this one.
    return alanlar.join(QChar(0x1F));
}

QString anahtar(const OgrenciEntity& o, int alanlar)
{
    QStringList l;
    if (alanlar & adAlani)
        l << StringExtension::adKatla(o.adSoyad);
    if (alanlar & numaraAlani)
        l << QString::number(o.numara);
    if (alanlar & cinsiyetAlani)
        l << QString::number(o.cinsiyet);
    if (alanlar & subeAlani)
        l << o.sube;
    if (alanlar & sinifAlani)
        l << QString::number(o.sinif);
    return QString::number(alanlar) + QChar(0x1E) + birlestir(l);
}

} // namespace

ListeKiyaslama<OgrenciEntity>::EnCokUyum<QString> kurallar()
{
    ListeKiyaslama<OgrenciEntity>::EnCokUyum<QString> k;
    k.anahtarlar = {[](const OgrenciEntity& o) -> std::optional<QString> {
        return birlestir({QString::number(o.numara), QString::number(o.sinif), o.sube, o.adSoyad,
                          QString::number(o.cinsiyet)});
    }};
    k.baglar = [](const OgrenciEntity& o) {
        QList<QString> l{anahtar(o, adAlani | cinsiyetAlani | subeAlani | sinifAlani)};
        l << (o.numara != 0 ? anahtar(o, numaraAlani) : anahtar(o, adAlani | numaraAlani));
        return l;
    };
    k.tur = [](const OgrenciEntity& o) {
        return anahtar(o, adAlani | numaraAlani | cinsiyetAlani | subeAlani | sinifAlani);
    };
    k.puan = [](const OgrenciEntity& m, const OgrenciEntity& y) -> std::optional<Puan> {
        const bool ad = StringExtension::adKatla(m.adSoyad) == StringExtension::adKatla(y.adSoyad);
        const bool numara = m.numara == y.numara;
        const bool cinsiyet = m.cinsiyet == y.cinsiyet;
        const bool sube = m.sube == y.sube;
        const bool sinif = m.sinif == y.sinif;
        const int ortak = (ad ? adAlani : 0) | (numara ? numaraAlani : 0) | (cinsiyet ? cinsiyetAlani : 0) |
                          (sube ? subeAlani : 0) | (sinif ? sinifAlani : 0);
        if (!eslesebilir(ortak, m.numara == 0 && y.numara == 0))
            return std::nullopt;
        return Puan{ad, numara, cinsiyet, sube, sinif};
    };
    // A group too large to weigh every pairing: each pattern of agreement
    // that may pair, the one that agrees most first.
    for (int alanlar = 31; alanlar > 0; --alanlar) {
        if (!eslesebilir(alanlar, false))
            continue;
        k.kabaAnahtarlar.append([alanlar](const OgrenciEntity& o) -> std::optional<QString> {
            if (o.numara == 0 && (alanlar & numaraAlani) && !(alanlar & adAlani))
                return std::nullopt;
            return anahtar(o, alanlar);
        });
    }
    return k;
}

ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar)
{
    return ListeKiyaslama<OgrenciEntity>::enCokUyumIle(kayitlilar, okunanlar, kurallar());
}

} // namespace OgrenciEslesme
