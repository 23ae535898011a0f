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
// Names meet by this table of its own: the names of one line are one name
// folded (the four Turkish i's as one letter, then letter case).
const QList<QStringList>& adSiniflari()
{
    static const QList<QStringList> siniflar{
        {QStringLiteral("Deniz Su"), QStringLiteral("DENİZ SU"), QStringLiteral("deniz su")},
        {QStringLiteral("Işıl Kaya"), QStringLiteral("IŞIL KAYA"), QStringLiteral("İŞİL KAYA")},
        {QStringLiteral("İsmail Kaya"), QStringLiteral("ismail kaya"), QStringLiteral("ISMAIL KAYA")},
        {QStringLiteral("Can Ak")},
        {QStringLiteral("Ali Veli")},
    };
    return siniflar;
}

int adSinifi(const QString& ad)
{
    for (qsizetype i = 0; i < adSiniflari().size(); ++i)
        if (adSiniflari().at(i).contains(ad))
            return int(i);
    ADD_FAILURE() << "a name outside the table: " << ad.toStdString();
    return -1;
}

bool adUyar(const OgrenciEntity& m, const OgrenciEntity& y)
{
    return adSinifi(m.adSoyad) == adSinifi(y.adSoyad);
}

// The book's move: whichever of one grade up, none or one down most of the
// sure pairs (a number other than 0 and the name shared) show; with none,
// the names found once among the records and once in the book; with
// neither, none. A grade of 0 shows nothing.
int kayma(const QList<OgrenciEntity>& mevcut, const QList<OgrenciEntity>& yeni)
{
    std::map<int, int> oy;
    const auto oyla = [&oy](const OgrenciEntity& m, const OgrenciEntity& y) {
        if (m.sinif != 0 && y.sinif != 0 && std::abs(y.sinif - m.sinif) <= 1)
            ++oy[int(y.sinif - m.sinif)];
    };
    for (const OgrenciEntity& m : mevcut)
        for (const OgrenciEntity& y : yeni)
            if (m.numara != 0 && m.numara == y.numara && adUyar(m, y))
                oyla(m, y);
    if (oy.empty())
        for (const OgrenciEntity& m : mevcut)
            for (const OgrenciEntity& y : yeni) {
                const auto birKez = [](const QList<OgrenciEntity>& l, const OgrenciEntity& o) {
                    return std::count_if(l.cbegin(), l.cend(), [&](const OgrenciEntity& x) { return adUyar(x, o); }) == 1;
                };
                if (adUyar(m, y) && birKez(mevcut, m) && birKez(yeni, y))
                    oyla(m, y);
            }
    int enCok = 0;
    for (const int k : {1, -1})
        if (oy[k] > oy[enCok])
            enCok = k;
    return enCok;
}

struct Kural
{
    int kayma = 0;
    bool eokul = false;

    // The grade the same, one more or the book's move; 0 conflicts with nothing.
    bool sinifta(const OgrenciEntity& m, const OgrenciEntity& y) const
    {
        return m.sinif == 0 || y.sinif == 0 || y.sinif == m.sinif || y.sinif == m.sinif + 1 ||
               y.sinif == m.sinif + kayma;
    }

    // (a) a shared number other than 0 with the name, or with both genders
    // given and equal in the record's class (in an e-Okul save, alone);
    // (b) both unnumbered and the name; (c) the numbers differ, the name,
    // the genders not conflicting and the grade allowed, any branch.
    bool izinli(const OgrenciEntity& m, const OgrenciEntity& y) const
    {
        const bool ad = adUyar(m, y);
        const bool cinsiyet = m.cinsiyet != 0 && y.cinsiyet != 0 && m.cinsiyet == y.cinsiyet;
        const bool catisma = m.cinsiyet != 0 && y.cinsiyet != 0 && m.cinsiyet != y.cinsiyet;
        if (m.numara != 0 && m.numara == y.numara)
            if (ad || eokul || (cinsiyet && m.sube == y.sube && sinifta(m, y)))
                return true;
        if (m.numara == 0 && y.numara == 0 && ad)
            return true;
        return m.numara != y.numara && ad && !catisma && sinifta(m, y);
    }

    // Name; gender (both given and equal); number (equal, not 0); branch as
    // stored; grade (the record's plus the book's move, both given).
    std::array<bool, 5> desen(const OgrenciEntity& m, const OgrenciEntity& y) const
    {
        return {adUyar(m, y), m.cinsiyet != 0 && m.cinsiyet == y.cinsiyet, m.numara != 0 && m.numara == y.numara,
                m.sube == y.sube, m.sinif != 0 && y.sinif != 0 && y.sinif == m.sinif + kayma};
    }

    // A pairing's worth: how many pairs of each pattern, the best pattern
    // first; then how many pairs are alike in every field as written.
    using Sayim = std::array<int, 33>;
    void say(Sayim& s, const OgrenciEntity& m, const OgrenciEntity& y) const
    {
        int sira = 0; // the best pattern, all five agreeing, counts first
        for (const bool b : desen(m, y))
            sira = sira * 2 + (b ? 0 : 1);
        ++s[std::size_t(sira)];
        if (m.numara == y.numara && m.adSoyad == y.adSoyad && m.cinsiyet == y.cinsiyet && m.sube == y.sube &&
            m.sinif == y.sinif)
            ++s[32];
    }
};
using Sayim = Kural::Sayim;

// The best pairing over every pairing, each stored student taking any free
// row it may pair with, or none: its worth, and the pairs the export's order
// chooses among the best (each stored student in turn takes the earliest
// row it can, the best kept).
struct EnIyi
{
    Sayim deger{};
    QList<std::pair<qsizetype, qsizetype>> ciftler;
};
EnIyi enIyi(const Kural& kural, const QList<OgrenciEntity>& mevcut, const QList<OgrenciEntity>& yeni)
{
    std::map<std::pair<qsizetype, unsigned>, Sayim> bellek;
    std::function<Sayim(qsizetype, unsigned)> ara = [&](qsizetype i, unsigned bos) -> Sayim {
        if (i == mevcut.size())
            return {};
        if (const auto it = bellek.find({i, bos}); it != bellek.end())
            return it->second;
        Sayim sonuc = ara(i + 1, bos);
        for (qsizetype j = 0; j < yeni.size(); ++j) {
            if (!(bos & (1u << j)) || !kural.izinli(mevcut[i], yeni[j]))
                continue;
            Sayim aday = ara(i + 1, bos & ~(1u << j));
            kural.say(aday, mevcut[i], yeni[j]);
            sonuc = std::max(sonuc, aday);
        }
        bellek[{i, bos}] = sonuc;
        return sonuc;
    };
    EnIyi e;
    unsigned bos = (1u << yeni.size()) - 1;
    e.deger = ara(0, bos);
    for (qsizetype i = 0; i < mevcut.size(); ++i) {
        const Sayim hedef = ara(i, bos);
        for (qsizetype j = 0; j < yeni.size(); ++j) {
            if (!(bos & (1u << j)) || !kural.izinli(mevcut[i], yeni[j]))
                continue;
            Sayim aday = ara(i + 1, bos & ~(1u << j));
            kural.say(aday, mevcut[i], yeni[j]);
            if (aday == hedef) {
                e.ciftler.append({i, j});
                bos &= ~(1u << j);
                break;
            }
        }
    }
    return e;
}

Sayim sayim(const Kural& kural, const ListeKiyaslama<OgrenciEntity>& k, int tur)
{
    Sayim s{};
    for (const auto& [e, n] : k.eslesmeler) {
        const OgrenciEntity& m = k.mevcutlar()[e];
        const OgrenciEntity& y = k.yeniler()[n];
        EXPECT_TRUE(kural.izinli(m, y)) << "round " << tur << ": " << m.adSoyad.toStdString() << " " << m.numara
                                        << " with " << y.adSoyad.toStdString() << " " << y.numara;
        kural.say(s, m, y);
    }
    return s;
}

quint32 tohum = 2026;
int rastgele(int n)
{
    tohum = tohum * 1103515245u + 12345u;
    return int((tohum >> 16) % quint32(n));
}

// Genders and grades of 0 (not given) among the rest.
OgrenciEntity rastgeleOgrenci(qint64 uid, const QList<qint64>& numaralar)
{
    static const QStringList subeler{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("I"),
                                     QStringLiteral("İ")};
    OgrenciEntity o;
    o.uid = uid;
    o.numara = numaralar.at(rastgele(int(numaralar.size())));
    const QStringList& sinif = adSiniflari().at(rastgele(int(adSiniflari().size())));
    o.adSoyad = sinif.at(rastgele(int(sinif.size())));
    o.sinif = rastgele(5) == 0 ? 0 : 9 + rastgele(3);
    o.sube = subeler.at(rastgele(int(subeler.size())));
    o.cinsiyet = rastgele(4);
    if (o.cinsiyet == 3)
        o.cinsiyet = 1 + rastgele(2);
    return o;
}

// A school promoted, kept or moved back: most rows one grade from their
// records, so that the book's move is read as up, none or down.
QList<OgrenciEntity> tasinmis(const QList<OgrenciEntity>& mevcut, int kayma, const QList<qint64>& numaralar)
{
    QList<OgrenciEntity> yeni;
    for (const OgrenciEntity& m : mevcut) {
        if (rastgele(4) == 0)
            continue;
        OgrenciEntity y = rastgele(3) == 0 ? rastgeleOgrenci(0, numaralar) : m;
        y.uid = 1000 + yeni.size();
        if (y.sinif != 0 && rastgele(3) != 0)
            y.sinif += kayma;
        if (rastgele(4) == 0)
            y.numara = numaralar.at(rastgele(int(numaralar.size())));
        yeni.insert(rastgele(int(yeni.size()) + 1), y);
    }
    for (int k = rastgele(3); k > 0; --k)
        yeni.insert(rastgele(int(yeni.size()) + 1), rastgeleOgrenci(1000 + yeni.size(), numaralar));
    return yeni;
}

// The pairing against the best over every pairing, on random lists of up to
// 7 a side: blank and shared numbers, genders and grades of 0, names in
// capitals and with the four i's, I and İ branches, books moved up, kept and
// moved down; in the import and in the e-Okul save. The worth and the pairs
// chosen, item by item and through the hubs of large groups.
TEST(OgrenciEslesmeTest, EnGucluKanitEnIyiyleAyni)
{
    const QList<qint64> numaralar{0, 0, 101, 102, 103};
    int kaymalar[3] = {};
    for (int tur = 0; tur < 4000; ++tur) {
        QList<OgrenciEntity> mevcut, yeni;
        for (int k = rastgele(8); k > 0; --k)
            mevcut << rastgeleOgrenci(mevcut.size() + 1, numaralar);
        if (tur % 2 == 0) {
            for (int k = rastgele(8); k > 0; --k)
                yeni << rastgeleOgrenci(1000 + yeni.size(), numaralar);
        } else {
            yeni = tasinmis(mevcut, rastgele(3) - 1, numaralar);
            while (yeni.size() > 7)
                yeni.removeLast();
        }
        Kural kural{kayma(mevcut, yeni), tur % 3 == 0};
        ++kaymalar[kural.kayma + 1];
        EXPECT_EQ(OgrenciEslesme::kitabinKaymasi(mevcut, yeni), kural.kayma) << "round " << tur;
        const EnIyi beklenen = enIyi(kural, mevcut, yeni);
        for (const qsizetype sinir : {ListeKiyaslama<OgrenciEntity>::tamCozumSiniri, qsizetype(0)}) {
            SCOPED_TRACE(sinir == 0 ? "through hubs" : "item by item");
            const auto k = OgrenciEslesme::eslestir(
                mevcut, yeni,
                {.kaynak = kural.eokul ? OgrenciEslesme::Kaynak::eokul : OgrenciEslesme::Kaynak::excel,
                 .tekTekSiniri = sinir});
            EXPECT_EQ(sayim(kural, k, tur), beklenen.deger) << "round " << tur;
            EXPECT_EQ(k.eslesmeler, beklenen.ciftler) << "round " << tur;
        }
    }
    // Every move was met.
    for (const int adet : kaymalar)
        EXPECT_GT(adet, 100);
}

// A group far past the size weighed item by item reaches the same worth and
// chooses the same pairs through its hubs as item by item.
TEST(OgrenciEslesmeTest, BuyukGrupTekTekleAyni)
{
    const QList<qint64> numaralar{0, 101, 102, 103, 104, 105};
    for (int tur = 0; tur < 4; ++tur) {
        QList<OgrenciEntity> mevcut, yeni;
        for (int k = 0; k < 300; ++k)
            mevcut << rastgeleOgrenci(k + 1, numaralar);
        if (tur < 2)
            for (int k = 0; k < 300; ++k)
                yeni << rastgeleOgrenci(1000 + k, numaralar);
        else
            yeni = tasinmis(mevcut, tur == 2 ? 1 : -1, numaralar);
        const Kural kural{kayma(mevcut, yeni), tur == 1};
        const auto kaynak = kural.eokul ? OgrenciEslesme::Kaynak::eokul : OgrenciEslesme::Kaynak::excel;
        const auto buyuk = OgrenciEslesme::eslestir(mevcut, yeni, {.kaynak = kaynak});
        const auto tekTek = OgrenciEslesme::eslestir(mevcut, yeni, {.kaynak = kaynak, .tekTekSiniri = 100000});
        EXPECT_EQ(sayim(kural, buyuk, tur), sayim(kural, tekTek, tur)) << "round " << tur;
        EXPECT_EQ(buyuk.eslesmeler, tekTek.eslesmeler) << "round " << tur;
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
         {ogrenci(0, u"Ali Veli", 9, u"A", 101, erkek), ogrenci(0, u"Ali Veli", 9, u"A", 102, erkek)},
         {{1, 0}, {2, 1}}},
        {"a number and gender shared outside the record's class are no evidence",
         {ogrenci(1, u"Can Ak", 10, u"A", 102, erkek), ogrenci(2, u"Ece Su", 12, u"B", 7, kiz)},
         {ogrenci(0, u"Ali Veli", 10, u"B", 102, erkek), ogrenci(0, u"Naz Er", 9, u"B", 7, kiz)},
         {}},
        {"a number and gender shared in the record's class moved up",
         {ogrenci(1, u"Can Ak", 10, u"A", 102, erkek)},
         {ogrenci(0, u"Ali Veli", 11, u"A", 102, erkek)},
         {{1, 0}}},
        {"a book without genders: a class split with fresh numbers",
         {ogrenci(1, u"Deniz Öz", 9, u"D", 804, kiz), ogrenci(2, u"Berk Can", 9, u"D", 811, erkek)},
         {ogrenci(0, u"Berk Can", 9, u"E", 901, 0), ogrenci(0, u"Deniz Öz", 9, u"E", 902, 0)},
         {{1, 1}, {2, 0}}},
        {"a book without genders: a leaver's number given again is no evidence",
         {ogrenci(1, u"Ali Veli", 9, u"A", 105, erkek)},
         {ogrenci(0, u"Ali Velioğlu", 9, u"A", 105, 0)},
         {}},
        {"records typed without a gender: promoted, split and given a number",
         {ogrenci(1, u"Deniz Su", 9, u"B", 0, 0), ogrenci(2, u"Deniz Öz", 9, u"D", 804, 0),
          ogrenci(3, u"Ela Naz", 9, u"A", 11, 0)},
         {ogrenci(0, u"Ela Naz", 9, u"A", 11, kiz), ogrenci(0, u"Deniz Öz", 9, u"E", 902, kiz),
          ogrenci(0, u"Deniz Su", 10, u"B", 203, kiz)},
         {{1, 2}, {2, 1}, {3, 0}}},
        {"a number shared with another name and no gender on either side",
         {ogrenci(1, u"Eski Ali", 9, u"A", 101, 0)},
         {ogrenci(0, u"Ali Yılmaz", 9, u"A", 101, 0)},
         {}},
        // Last year's book again: most sure pairs show one grade down, so a
        // record's child is found a grade lower, where a newcomer sharing
        // his number this year takes nothing.
        {"last year's book in a class-order school",
         {ogrenci(1, u"Ali Ak", 10, u"A", 1, erkek), ogrenci(2, u"Can Er", 10, u"A", 2, erkek),
          ogrenci(3, u"Ece Su", 10, u"A", 3, kiz), ogrenci(4, u"Naz Tan", 10, u"A", 4, kiz)},
         {ogrenci(0, u"Can Er", 9, u"A", 1, erkek), ogrenci(0, u"Ece Su", 9, u"A", 3, kiz),
          ogrenci(0, u"Naz Tan", 9, u"A", 4, kiz)},
         {{2, 0}, {3, 1}, {4, 2}}},
        // Three alike records and their rows, which differ only in their
        // new numbers: the first record takes the first row.
        {"three alike namesakes pair in the export's order",
         {ogrenci(1, u"Deniz Su", 9, u"A", 0, kiz), ogrenci(2, u"Can Ak", 9, u"A", 0, erkek),
          ogrenci(3, u"Deniz Su", 9, u"A", 0, kiz), ogrenci(4, u"Deniz Su", 9, u"A", 0, kiz)},
         {ogrenci(0, u"Can Ak", 10, u"A", 0, erkek), ogrenci(0, u"Deniz Su", 10, u"A", 17, kiz),
          ogrenci(0, u"Deniz Su", 10, u"A", 0, kiz), ogrenci(0, u"Deniz Su", 10, u"A", 12, kiz),
          ogrenci(0, u"Deniz Su", 10, u"A", 0, kiz)},
         {{1, 1}, {2, 0}, {3, 2}, {4, 3}}},
    };
    for (const Durum& d : durumlar)
        for (const qsizetype sinir : {ListeKiyaslama<OgrenciEntity>::tamCozumSiniri, qsizetype(0)}) {
            SCOPED_TRACE(d.ad);
            SCOPED_TRACE(sinir == 0 ? "through hubs" : "item by item");
            const auto k = OgrenciEslesme::eslestir(d.mevcut, d.yeni, {.tekTekSiniri = sinir});
            QList<std::pair<qint64, qsizetype>> eslesme;
            for (const auto& [e, n] : k.eslesmeler)
                eslesme.append({d.mevcut.at(e).uid, n});
            EXPECT_EQ(eslesme, d.eslesme);
        }
}

// In an e-Okul save the school's number pairs by itself: e-Okul's quick list
// carries no gender, and a stored record of another name takes e-Okul's
// name. Between two records of one number (two schools) the pattern decides.
TEST(OgrenciEslesmeTest, EokuldaNumaraTekBasinaEsler)
{
    using OgrenciEslesme::Kaynak;
    struct Durum
    {
        const char* ad;
        QList<OgrenciEntity> mevcut;
        QList<OgrenciEntity> yeni;
        QList<std::pair<qint64, qsizetype>> eokul;
        QList<std::pair<qint64, qsizetype>> excel;
    };
    const Durum durumlar[] = {
        {"the quick list: no gender",
         {ogrenci(1, u"Eski Ali", 9, u"A", 101, 0)},
         {ogrenci(0, u"Ali Yılmaz", 9, u"A", 101, 0)},
         {{1, 0}},
         {}},
        {"a girl's record of no gender",
         {ogrenci(1, u"Eski Ad", 9, u"A", 101, 0)},
         {ogrenci(0, u"Ayşe Kaya", 9, u"A", 101, kiz)},
         {{1, 0}},
         {}},
        {"another class and grade",
         {ogrenci(1, u"Eski Ali", 11, u"C", 101, erkek)},
         {ogrenci(0, u"Ali Yılmaz", 9, u"A", 101, kiz)},
         {{1, 0}},
         {}},
        {"two schools of one number: the name decides, then the gender",
         {ogrenci(1, u"Can Ak", 9, u"A", 101, erkek), ogrenci(2, u"Ece Su", 9, u"A", 101, kiz)},
         {ogrenci(0, u"Ece Su Kaya", 9, u"A", 101, kiz), ogrenci(0, u"Can Ak", 9, u"B", 101, erkek)},
         {{1, 1}, {2, 0}},
         {{1, 1}, {2, 0}}},
    };
    for (const Durum& d : durumlar)
        for (const Kaynak kaynak : {Kaynak::eokul, Kaynak::excel})
            for (const qsizetype sinir : {ListeKiyaslama<OgrenciEntity>::tamCozumSiniri, qsizetype(0)}) {
                SCOPED_TRACE(d.ad);
                SCOPED_TRACE(kaynak == Kaynak::eokul ? "e-Okul" : "import");
                SCOPED_TRACE(sinir == 0 ? "through hubs" : "item by item");
                const auto k = OgrenciEslesme::eslestir(d.mevcut, d.yeni, {.kaynak = kaynak, .tekTekSiniri = sinir});
                QList<std::pair<qint64, qsizetype>> eslesme;
                for (const auto& [e, n] : k.eslesmeler)
                    eslesme.append({d.mevcut.at(e).uid, n});
                EXPECT_EQ(eslesme, kaynak == Kaynak::eokul ? d.eokul : d.excel);
            }
}

// The book's move is read from the pairs the data names unmistakably.
TEST(OgrenciEslesmeTest, KitabinKaymasi)
{
    struct Durum
    {
        const char* ad;
        QList<OgrenciEntity> mevcut;
        QList<OgrenciEntity> yeni;
        int kayma;
    };
    const Durum durumlar[] = {
        {"most sure pairs one grade up",
         {ogrenci(1, u"Ali Ak", 9, u"A", 1, erkek), ogrenci(2, u"Can Er", 9, u"A", 2, erkek),
          ogrenci(3, u"Ece Su", 10, u"A", 3, kiz)},
         {ogrenci(0, u"ALİ AK", 10, u"A", 1, erkek), ogrenci(0, u"Can Er", 10, u"A", 2, erkek),
          ogrenci(0, u"Ece Su", 10, u"A", 3, kiz)},
         1},
        {"most sure pairs one grade down",
         {ogrenci(1, u"Ali Ak", 10, u"A", 1, erkek), ogrenci(2, u"Can Er", 10, u"A", 2, erkek)},
         {ogrenci(0, u"Ali Ak", 9, u"A", 1, erkek), ogrenci(0, u"Can Er", 9, u"A", 2, erkek)},
         -1},
        {"a tie is no move",
         {ogrenci(1, u"Ali Ak", 10, u"A", 1, erkek), ogrenci(2, u"Can Er", 10, u"A", 2, erkek)},
         {ogrenci(0, u"Ali Ak", 11, u"A", 1, erkek), ogrenci(0, u"Can Er", 10, u"A", 2, erkek)},
         0},
        {"no sure pair: names found once on each side",
         {ogrenci(1, u"Ali Ak", 9, u"A", 0, erkek), ogrenci(2, u"Can Er", 9, u"A", 5, erkek),
          ogrenci(3, u"Deniz Su", 9, u"A", 0, kiz), ogrenci(4, u"Deniz Su", 11, u"A", 0, kiz)},
         {ogrenci(0, u"Ali Ak", 10, u"A", 0, erkek), ogrenci(0, u"Can Er", 10, u"A", 7, erkek),
          ogrenci(0, u"Deniz Su", 9, u"A", 0, kiz), ogrenci(0, u"Deniz Su", 11, u"A", 0, kiz)},
         1},
        {"grades of 0 show nothing",
         {ogrenci(1, u"Ali Ak", 0, u"A", 1, erkek), ogrenci(2, u"Can Er", 9, u"A", 0, erkek)},
         {ogrenci(0, u"Ali Ak", 9, u"A", 1, erkek), ogrenci(0, u"Can Er", 8, u"A", 0, erkek)},
         -1},
        {"neither: no move",
         {ogrenci(1, u"Ali Ak", 9, u"A", 1, erkek)},
         {ogrenci(0, u"Can Er", 10, u"A", 1, erkek)},
         0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(OgrenciEslesme::kitabinKaymasi(d.mevcut, d.yeni), d.kayma) << d.ad;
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
        const auto k = OgrenciEslesme::eslestir(mevcut, yeni, {.tekTekSiniri = sinir});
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
