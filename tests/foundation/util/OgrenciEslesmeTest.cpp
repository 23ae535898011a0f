#include "foundation/util/OgrenciEslesme.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace {
namespace kural {

// The rule in its own words, written apart from the program's pairing.
//
// A stored student and a row may pair when they share a number other than 0
// and agree in the folded name or the gender; or neither has a number and
// they agree in the folded name; or their numbers differ (either may be 0),
// they agree in the folded name and the gender, and the row's grade is the
// record's or one more.
bool izinli(const OgrenciEntity& m, const OgrenciEntity& y)
{
    const bool ad = StringExtension::adKatla(m.adSoyad) == StringExtension::adKatla(y.adSoyad);
    const bool cinsiyet = m.cinsiyet == y.cinsiyet;
    if (m.numara != 0 && m.numara == y.numara && (ad || cinsiyet))
        return true;
    if (m.numara == 0 && y.numara == 0 && ad)
        return true;
    return m.numara != y.numara && ad && cinsiyet && (y.sinif == m.sinif || y.sinif == m.sinif + 1);
}

// Agreement over name, gender, number (equal and not 0), branch letter and
// grade, in that order of weight.
using Desen = std::array<bool, 5>;
Desen desen(const OgrenciEntity& m, const OgrenciEntity& y)
{
    return {StringExtension::adKatla(m.adSoyad) == StringExtension::adKatla(y.adSoyad), m.cinsiyet == y.cinsiyet,
            m.numara != 0 && m.numara == y.numara, m.sube == y.sube, m.sinif == y.sinif};
}

// A pairing's worth: how many pairs of each pattern, the best pattern
// first; then how many pairs are alike in every field as written.
using Sayim = std::array<int, 33>;
void say(Sayim& s, const OgrenciEntity& m, const OgrenciEntity& y)
{
    int sira = 0; // the best pattern, all five agreeing, counts first
    for (const bool b : desen(m, y))
        sira = sira * 2 + (b ? 0 : 1);
    ++s[std::size_t(sira)];
    if (m.numara == y.numara && m.adSoyad == y.adSoyad && m.cinsiyet == y.cinsiyet && m.sube == y.sube &&
        m.sinif == y.sinif)
        ++s[32];
}

// The best worth over every pairing, each stored student taking any free row
// it may pair with, or none.
Sayim enIyi(const QList<OgrenciEntity>& mevcut, const QList<OgrenciEntity>& yeni)
{
    std::map<std::pair<qsizetype, unsigned>, Sayim> bellek;
    std::function<Sayim(qsizetype, unsigned)> ara = [&](qsizetype i, unsigned bos) -> Sayim {
        if (i == mevcut.size())
            return {};
        if (const auto it = bellek.find({i, bos}); it != bellek.end())
            return it->second;
        Sayim sonuc = ara(i + 1, bos);
        for (qsizetype j = 0; j < yeni.size(); ++j) {
            if (!(bos & (1u << j)) || !izinli(mevcut[i], yeni[j]))
                continue;
            Sayim aday = ara(i + 1, bos & ~(1u << j));
            say(aday, mevcut[i], yeni[j]);
            sonuc = std::max(sonuc, aday);
        }
        bellek[{i, bos}] = sonuc;
        return sonuc;
    };
    return ara(0, (1u << yeni.size()) - 1);
}

Sayim sayim(const ListeKiyaslama<OgrenciEntity>& k, int tur)
{
    Sayim s{};
    for (const auto& [e, n] : k.eslesmeler) {
        const OgrenciEntity& m = k.mevcutlar()[e];
        const OgrenciEntity& y = k.yeniler()[n];
        EXPECT_TRUE(izinli(m, y)) << "round " << tur << ": " << m.adSoyad.toStdString() << " " << m.numara
                                  << " with " << y.adSoyad.toStdString() << " " << y.numara;
        say(s, m, y);
    }
    return s;
}

quint32 tohum = 2026;
int rastgele(int n)
{
    tohum = tohum * 1103515245u + 12345u;
    return int((tohum >> 16) % quint32(n));
}

OgrenciEntity rastgeleOgrenci(qint64 uid, const QList<qint64>& numaralar)
{
    static const QStringList adlar{QStringLiteral("Deniz Su"), QStringLiteral("DENİZ SU"),
                                   QStringLiteral("Işıl Kaya"), QStringLiteral("IŞIL KAYA"),
                                   QStringLiteral("İsmail Kaya"), QStringLiteral("ismail kaya"),
                                   QStringLiteral("Can Ak")};
    static const QStringList subeler{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("I"),
                                     QStringLiteral("İ")};
    OgrenciEntity o;
    o.uid = uid;
    o.numara = numaralar.at(rastgele(int(numaralar.size())));
    o.adSoyad = adlar.at(rastgele(int(adlar.size())));
    o.sinif = 9 + rastgele(3);
    o.sube = subeler.at(rastgele(int(subeler.size())));
    o.cinsiyet = 1 + rastgele(2);
    return o;
}

// The pairing against the best over every pairing, on random lists of up to
// 7 a side: blank and shared numbers, names in capitals and with the four
// i's, I and İ branches. Item by item and through the hubs of large groups.
TEST(OgrenciEslesmeTest, EnGucluKanitEnIyiyleAyni)
{
    auto hublarla = OgrenciEslesme::kurallar();
    hublarla.tekTekSiniri = 0;
    const QList<qint64> numaralar{0, 0, 101, 102, 103};
    for (int tur = 0; tur < 3000; ++tur) {
        QList<OgrenciEntity> mevcut, yeni;
        for (int k = rastgele(8); k > 0; --k)
            mevcut << rastgeleOgrenci(mevcut.size() + 1, numaralar);
        for (int k = rastgele(8); k > 0; --k)
            yeni << rastgeleOgrenci(1000 + yeni.size(), numaralar);
        const Sayim beklenen = enIyi(mevcut, yeni);
        EXPECT_EQ(sayim(OgrenciEslesme::eslestir(mevcut, yeni), tur), beklenen) << "round " << tur;
        EXPECT_EQ(sayim(ListeKiyaslama<OgrenciEntity>::enGucluIle(mevcut, yeni, hublarla), tur), beklenen)
            << "round " << tur << ", through hubs";
    }
}

// A group far past the size weighed item by item reaches the same worth
// through its hubs as item by item.
TEST(OgrenciEslesmeTest, BuyukGrupTekTekleAyni)
{
    auto tekTek = OgrenciEslesme::kurallar();
    tekTek.tekTekSiniri = 100000;
    const QList<qint64> numaralar{0, 101, 102, 103, 104, 105};
    for (int tur = 0; tur < 3; ++tur) {
        QList<OgrenciEntity> mevcut, yeni;
        for (int k = 0; k < 300; ++k)
            mevcut << rastgeleOgrenci(k + 1, numaralar);
        for (int k = 0; k < 300; ++k)
            yeni << rastgeleOgrenci(1000 + k, numaralar);
        const auto buyuk = OgrenciEslesme::eslestir(mevcut, yeni);
        EXPECT_EQ(sayim(buyuk, tur), sayim(ListeKiyaslama<OgrenciEntity>::enGucluIle(mevcut, yeni, tekTek), tur))
            << "round " << tur;
    }
}

OgrenciEntity ogrenci(qint64 uid, const char16_t* ad, int sinif, const char16_t* sube, qint64 numara, int cinsiyet)
{
    OgrenciEntity o;
    o.uid = uid;
    o.adSoyad = QString::fromUtf16(ad);
    o.sinif = sinif;
    o.sube = QString::fromUtf16(sube);
    o.numara = numara;
    o.cinsiyet = cinsiyet;
    return o;
}

constexpr int kiz = 1, erkek = 2;

// Start-of-year edits where the strongest evidence decides: each stored
// record (by uid) and the row (by its place) it must take.
TEST(OgrenciEslesmeTest, EnGucluKanitKarar)
{
    struct Durum
    {
        const char* ad;
        QList<OgrenciEntity> mevcut;
        QList<OgrenciEntity> yeni;
        QList<std::pair<qint64, qsizetype>> eslesme; // stored uid, row
    };
    const Durum durumlar[] = {
        {"a chain of namesakes moved up, two rows without their numbers",
         {ogrenci(1, u"Ömer Kaya", 9, u"A", 105, erkek), ogrenci(2, u"Ömer Kaya", 10, u"A", 110, erkek),
          ogrenci(3, u"Ömer Kaya", 11, u"A", 120, erkek)},
         {ogrenci(0, u"Ömer Kaya", 10, u"A", 0, erkek), ogrenci(0, u"Ömer Kaya", 11, u"A", 110, erkek),
          ogrenci(0, u"Ömer Kaya", 12, u"A", 0, erkek)},
         {{1, 0}, {2, 1}, {3, 2}}},
        {"two blank numbers are no agreement",
         {ogrenci(1, u"Deniz Su", 9, u"B", 0, kiz)},
         {ogrenci(0, u"Deniz Su", 9, u"B", 203, kiz), ogrenci(0, u"Deniz Su", 10, u"B", 0, erkek)},
         {{1, 0}}},
        {"two blank numbers are no agreement, the boy's row first",
         {ogrenci(1, u"Deniz Su", 9, u"B", 0, kiz)},
         {ogrenci(0, u"Deniz Su", 10, u"B", 0, erkek), ogrenci(0, u"Deniz Su", 9, u"B", 203, kiz)},
         {{1, 1}}},
        {"numbers rotated among namesakes: the gender weighs more",
         {ogrenci(1, u"Deniz Kara", 9, u"C", 301, kiz), ogrenci(2, u"Deniz Kara", 9, u"C", 302, erkek),
          ogrenci(3, u"Deniz Kara", 9, u"C", 303, kiz)},
         {ogrenci(0, u"Deniz Kara", 9, u"C", 302, kiz), ogrenci(0, u"Deniz Kara", 9, u"C", 303, erkek),
          ogrenci(0, u"Deniz Kara", 9, u"C", 301, kiz)},
         {{1, 2}, {2, 1}, {3, 0}}},
        {"a class split and renumbered, a boy taking her old number",
         {ogrenci(1, u"Deniz Öz", 9, u"D", 804, kiz), ogrenci(2, u"Berk Can", 9, u"D", 811, erkek)},
         {ogrenci(0, u"Berk Can", 9, u"E", 804, erkek), ogrenci(0, u"Deniz Öz", 9, u"E", 851, kiz)},
         {{1, 1}, {2, 0}}},
        {"a class split with fresh numbers",
         {ogrenci(1, u"Deniz Öz", 9, u"D", 804, kiz), ogrenci(2, u"Berk Can", 9, u"D", 811, erkek)},
         {ogrenci(0, u"Berk Can", 9, u"E", 901, erkek), ogrenci(0, u"Deniz Öz", 9, u"E", 902, kiz)},
         {{1, 1}, {2, 0}}},
        {"identical unnumbered records: the first takes the first row",
         {ogrenci(1, u"Ela Naz", 9, u"A", 0, kiz), ogrenci(2, u"Ela Naz", 9, u"A", 0, kiz)},
         {ogrenci(0, u"Ela Naz", 9, u"A", 605, kiz), ogrenci(0, u"Ela Naz", 9, u"A", 0, kiz)},
         {{1, 0}, {2, 1}}},
        {"I and İ are two branches",
         {ogrenci(1, u"Zeynep Ak", 9, u"I", 0, kiz), ogrenci(2, u"Zeynep Ak", 9, u"İ", 0, kiz)},
         {ogrenci(0, u"Zeynep Ak", 9, u"İ", 0, kiz), ogrenci(0, u"Zeynep Ak", 9, u"I", 0, kiz)},
         {{1, 1}, {2, 0}}},
        {"one strong pair outweighs two weak ones",
         {ogrenci(1, u"Ali Veli", 9, u"A", 101, erkek), ogrenci(2, u"Can Ak", 9, u"A", 102, erkek)},
         {ogrenci(0, u"Ali Veli", 9, u"A", 101, erkek), ogrenci(0, u"Ali Veli", 9, u"B", 102, erkek)},
         {{1, 0}, {2, 1}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto k = OgrenciEslesme::eslestir(d.mevcut, d.yeni);
        QList<std::pair<qint64, qsizetype>> eslesme;
        for (const auto& [e, n] : k.eslesmeler)
            eslesme.append({d.mevcut.at(e).uid, n});
        EXPECT_EQ(eslesme, d.eslesme);
    }
}

// A school of 1,200 numbered by each class's list order, with a newcomer in
// two classes: every record pairs (a newcomer shifts the numbers after her,
// so the class's children meet their rows by name, gender and class) and
// nobody is offered for deletion, small groups and the large one alike.
TEST(OgrenciEslesmeTest, SinifSirasiNumaraliOkulHerKaydiEsler)
{
    QList<OgrenciEntity> mevcut, yeni;
    const QStringList subeler{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")};
    QList<qsizetype> kendiSatiri;
    for (int sinif = 9; sinif <= 12; ++sinif)
        for (int s = 0; s < 8; ++s) {
            const bool yeniGelen = (sinif == 9 && s == 1) || (sinif == 10 && s == 2);
            int numara = 1;
            for (int i = 0; i < 38; ++i) {
                OgrenciEntity o;
                o.uid = mevcut.size() + 1;
                o.adSoyad = QStringLiteral("Öğrenci %1 %2%3").arg(i).arg(sinif).arg(subeler[s]);
                if (i == 20 && ((sinif == 9 && s == 1) || (sinif == 10 && s == 2)))
                    o.adSoyad = QStringLiteral("Elif Yılmaz");
                o.sinif = sinif;
                o.sube = subeler[s];
                o.cinsiyet = 1 + i % 2;
                o.numara = i + 1;
                mevcut << o;
                if (yeniGelen && i == 5) {
                    OgrenciEntity g = o;
                    g.uid = 0;
                    g.adSoyad = QStringLiteral("Yeni Gelen %1").arg(sinif);
                    g.numara = numara++;
                    yeni << g;
                }
                o.uid = 0;
                o.numara = numara++;
                kendiSatiri << yeni.size();
                yeni << o;
            }
        }
    for (const qsizetype sinir : {qsizetype(0), ListeKiyaslama<OgrenciEntity>::tamCozumSiniri}) {
        SCOPED_TRACE(sinir);
        auto kurallar = OgrenciEslesme::kurallar();
        kurallar.tekTekSiniri = sinir;
        const auto k = ListeKiyaslama<OgrenciEntity>::enGucluIle(mevcut, yeni, kurallar);
        EXPECT_TRUE(k.silinecekler.isEmpty());
        ASSERT_EQ(k.eklenecekler.size(), 2);
        EXPECT_TRUE(k.eklenecekler[0].adSoyad.startsWith(QStringLiteral("Yeni Gelen")));
        for (const auto& [e, n] : k.eslesmeler)
            EXPECT_EQ(n, kendiSatiri[e]) << mevcut[e].adSoyad.toStdString() << " " << mevcut[e].sinif
                                         << mevcut[e].sube.toStdString();
    }
}

} // namespace kural
} // namespace
