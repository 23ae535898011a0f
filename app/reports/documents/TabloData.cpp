/*
 * Keeps a table's title parts and prepares tables for output. Title parts are held by label and
 * joined only when the title is asked for. Mirroring works in place and undoes itself when run
 * twice, so a table must go through it once; copies taken beforehand keep the caller's tables as
 * they were.
 */
#include "reports/documents/TabloData.h"

#include <algorithm>

// A known label keeps its place and only its value changes, so the title follows the order of
// first insertion.
void TabloData::baslikEkle(const QString& etiket, const std::optional<QString>& deger)
{
    for (auto& parca : baslikParcalari) {
        if (parca.first == etiket) {
            parca.second = deger;
            return;
        }
    }
    baslikParcalari.append({etiket, deger});
}

QString TabloData::getBaslik() const
{
    QString baslik;
    for (const auto& parca : baslikParcalari) {
        // Skipped before the separator is added: "A", no value, "B" gives "A B" with a single
        // space.
        if (!parca.second || parca.second->isEmpty())
            continue;
        if (!baslik.isEmpty())
            baslik += QLatin1Char(' ');
        baslik += *parca.second;
    }
    return baslik;
}

namespace {
TabloData::Satirlar tersSatirlar(const TabloData::Satirlar& satirlar)
{
    TabloData::Satirlar sonuc;
    sonuc.reserve(satirlar.size());
    for (const auto& satir : satirlar) {
        // Only the cells within a row turn round, [a, b, c] to [c, b, a]; the heading row stays
        // first.
        QStringList ters(satir.crbegin(), satir.crend());
        sonuc.append(ters);
    }
    return sonuc;
}
} // namespace

void TabloData::dileGoreDuzenle(bool isRtl, TabloData& tablo)
{
    if (!isRtl)
        return;
    tablo.satirlar = tersSatirlar(tablo.satirlar);
    tablo.ekSatirlar = tersSatirlar(tablo.ekSatirlar);
    // The per-column lists turn with the cells, so that index k still describes column k.
    std::reverse(tablo.hizalamalar.begin(), tablo.hizalamalar.end());
    std::reverse(tablo.ekHizalamalar.begin(), tablo.ekHizalamalar.end());
    std::reverse(tablo.sayiSutunlari.begin(), tablo.sayiSutunlari.end());
    std::reverse(tablo.ekSayiSutunlari.begin(), tablo.ekSayiSutunlari.end());
}

QList<TabloData> TabloData::getKopya(const QList<TabloData>& tablolar)
{
    // Qt containers are implicitly shared: the copies refer to the same data
    // until a writer replaces a list, which never reaches the caller's tables.
    QList<TabloData> kopyalar;
    kopyalar.reserve(tablolar.size());
    for (const auto& tablo : tablolar) {
        TabloData kopya = tablo;
        kopya.isAktif = true;
        kopyalar.append(kopya);
    }
    return kopyalar;
}
