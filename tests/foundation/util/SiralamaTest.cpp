#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/ListeKiyaslama.h"
#include "foundation/util/OgrenciEslesme.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/SiralamaHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

struct SiraDurumu
{
    const char16_t* a;
    const char16_t* b;
    int beklenen; // sign
};

class CompareToTest : public ::testing::TestWithParam<SiraDurumu>
{};

int isaret(int x)
{
    return (x > 0) - (x < 0);
}

// The same order in Turkish and English for these.
TEST_P(CompareToTest, Isaret)
{
    const auto& d = GetParam();
    const QString a = QString::fromUtf16(d.a);
    const QString b = QString::fromUtf16(d.b);
    for (const auto dil : {QLocale::Turkish, QLocale::English, QLocale::AnyLanguage}) {
        EXPECT_EQ(isaret(SiralamaHelper::compareTo(a, b, dil)), d.beklenen) << dil;
        EXPECT_EQ(isaret(SiralamaHelper::compareTo(b, a, dil)), -d.beklenen) << "antisymmetric " << dil;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, CompareToTest,
    ::testing::Values(SiraDurumu{u"9-A", u"10-A", -1}, SiraDurumu{u"A 9", u"A 10", -1},
                      SiraDurumu{u"Ali", u"Alice", -1}, SiraDurumu{u"11-A", u"11-B", -1},
                      SiraDurumu{u"B1", u"A2", 1}, SiraDurumu{u"10-A", u"10-A", 0}, SiraDurumu{u"", u"", 0},
                      // Every run of digits counts, and letters by the alphabet.
                      SiraDurumu{u"9H4", u"9H10", -1}, SiraDurumu{u"9H9", u"9H10", -1},
                      SiraDurumu{u"9C", u"9Ç", -1}, SiraDurumu{u"9Ç", u"9D", -1}, SiraDurumu{u"Ç", u"Z", -1},
                      SiraDurumu{u"9Z", u"10A", -1}, SiraDurumu{u"9Ç", u"9H12", -1},
                      SiraDurumu{u"Salon 2", u"Salon 10", -1}, SiraDurumu{u"Salon 10", u"Salon 10", 0},
                      SiraDurumu{u"Şube 1", u"Şube 1", 0},
                      // A text that is the start of the other comes first, the empty text
                      // first of all; a number before any other character, a blank too.
                      SiraDurumu{u"ab", u"ab1", -1}, SiraDurumu{u"", u"a", -1}, SiraDurumu{u"", u"9A", -1},
                      SiraDurumu{u"", u" ", -1}, SiraDurumu{u" ", u"9A", 1}, SiraDurumu{u" ", u"A", -1},
                      SiraDurumu{u"Salon", u"Salon 1", -1},
                      // "-" between a name and a number is a separator, not a minus sign.
                      SiraDurumu{u"Salon-1", u"Salon-2", -1}, SiraDurumu{u"Lab-2", u"Lab-10", -1},
                      SiraDurumu{u"9-A-1", u"9-A-2", -1},
                      // A real minus sign at the start or after a blank.
                      SiraDurumu{u"-5", u"3", -1}, SiraDurumu{u"Kat -1", u"Kat 1", -1},
                      // Numbers beyond 64 bits still order by value.
                      SiraDurumu{u"99999999999999999999", u"100000000000000000000", -1},
                      SiraDurumu{u"007", u"7a", -1}, SiraDurumu{u"007", u"7", -1}));

// Where the alphabets differ: Turkish puts ı before i, English has no ı.
TEST(SiralamaTest, TurkceAlfabe)
{
    EXPECT_LT(SiralamaHelper::compareTo(u"9I", u"9İ", QLocale::Turkish), 0);
    EXPECT_LT(SiralamaHelper::compareTo(u"9Ğ", u"9H", QLocale::Turkish), 0);
    EXPECT_LT(SiralamaHelper::compareTo(u"9Ş", u"9T", QLocale::Turkish), 0);
    EXPECT_LT(SiralamaHelper::compareTo(u"9S", u"9Ş", QLocale::Turkish), 0);
    EXPECT_LT(SiralamaHelper::compareTo(u"9Ö", u"9P", QLocale::Turkish), 0);
    EXPECT_LT(SiralamaHelper::compareTo(u"9Ü", u"9V", QLocale::Turkish), 0);
}

// A school's class list as a Turkish school expects it, through both the
// comparison and the keyed sort, from a shuffled start.
TEST(SiralamaTest, SinifListesi)
{
    const QStringList beklenen = {QStringLiteral("9A"), QStringLiteral("9B"), QStringLiteral("9C"), QStringLiteral("9Ç"), QStringLiteral("9D"), QStringLiteral("9E"), QStringLiteral("9H4"),
                                  QStringLiteral("9H9"), QStringLiteral("9H10"), QStringLiteral("9H11"), QStringLiteral("9H12"), QStringLiteral("10A"), QStringLiteral("10Ç"),
                                  QStringLiteral("10Ö"), QStringLiteral("10Z"), QStringLiteral("11A")};
    QStringList karisik = beklenen;
    std::reverse(karisik.begin(), karisik.end());
    std::rotate(karisik.begin(), karisik.begin() + 5, karisik.end());

    DilBicimi::setDil(QLocale::Turkish);
    QStringList anahtarli = karisik;
    SiralamaHelper::sirala(anahtarli);
    EXPECT_EQ(anahtarli, beklenen);
    QStringList karsilastirmali = karisik;
    std::stable_sort(karsilastirmali.begin(), karsilastirmali.end(),
                     [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b) < 0; });
    EXPECT_EQ(karsilastirmali, beklenen);

    QStringList azalan = karisik;
    SiralamaHelper::sirala(azalan, false);
    QStringList ters = beklenen;
    std::reverse(ters.begin(), ters.end());
    EXPECT_EQ(azalan, ters);
    DilBicimi::setDil(QLocale::AnyLanguage);
}

// Thousands of names sorted by their keys (bytes compared) come in the order
// that comparing them two by two gives. How fast is measured in bench/util.
TEST(SiralamaTest, BinlerceAdAnahtarlaIkiserKiyaslamaSirasinda)
{
    QStringList adlar;
    for (int i = 0; i < 5000; ++i)
        adlar.append(QStringLiteral("%1%2 Şube Ç%3").arg(9 + i % 4).arg(QChar(u'A' + i % 26)).arg(i * 7919 % 5000));
    DilBicimi::setDil(QLocale::Turkish);
    QStringList a = adlar;
    SiralamaHelper::sirala(a);
    QStringList b = adlar;
    std::stable_sort(b.begin(), b.end(), [](const QString& x, const QString& y) { return SiralamaHelper::compareTo(x, y) < 0; });
    EXPECT_EQ(a, b);
    DilBicimi::setDil(QLocale::AnyLanguage);
}

class Oge : public Esitlenebilir
{
public:
    Oge(int k, int d) : kimlik(k), deger(d) {}
    int kimlik;
    int deger;
    bool isEsit(const Esitlenebilir& diger) const override
    {
        const auto* o = dynamic_cast<const Oge*>(&diger);
        return o && o->kimlik == kimlik;
    }
    void setKopya(const Esitlenebilir& diger) override
    {
        if (const auto* o = dynamic_cast<const Oge*>(&diger))
            *this = *o;
    }
};

QList<int> kimlikler(const QList<Oge>& l)
{
    QList<int> k;
    for (const auto& o : l)
        k.append(o.kimlik * 100 + o.deger);
    return k;
}

struct KiyasDurumu
{
    QList<Oge> mevcut;
    QList<Oge> yeni;
    bool degereGore; // second rule: equal values
    QList<int> eklenecek, silinecek, guncellenecek; // kimlik*100+deger
};

TEST(ListeKiyaslamaTest, Tablo)
{
    const KiyasDurumu durumlar[] = {
        {{}, {{1, 1}, {2, 2}, {3, 3}}, false, {101, 202, 303}, {}, {}},
        {{{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}, false, {}, {}, {101, 202}},
        {{{1, 1}, {2, 2}}, {}, false, {}, {101, 202}, {}},
        {{{1, 1}, {2, 2}, {3, 3}}, {{3, 9}, {4, 4}, {1, 5}}, false, {404}, {202}, {105, 309}},
        // Matched by the second rule: new item 7 carries the value of stored item 2.
        {{{1, 1}, {2, 2}}, {{7, 2}, {8, 8}}, true, {808}, {101}, {702}},
        // One stored item matching two new ones pairs with the first; the second is new, not dropped.
        {{{1, 5}}, {{2, 5}, {3, 5}}, true, {305}, {}, {205}},
        // Two stored items matching one new one: the first takes it, the second goes.
        {{{1, 5}, {2, 5}}, {{3, 5}}, true, {}, {205}, {305}},
        // Items that match alike pair in the order of both lists.
        {{{1, 5}, {2, 5}, {3, 6}}, {{4, 6}, {5, 5}, {6, 5}, {7, 5}}, true, {705}, {}, {505, 605, 406}},
        // By isEsit too: two new items of one stored item.
        {{{1, 1}, {2, 2}}, {{1, 7}, {1, 8}, {2, 9}}, false, {108}, {}, {107, 209}},
    };
    for (const auto& d : durumlar) {
        ListeKiyaslama<Oge>::EsitlikFn ikinci;
        if (d.degereGore)
            ikinci = [](const Oge& a, const Oge& b) { return a.deger == b.deger; };
        ListeKiyaslama<Oge> k(d.mevcut, d.yeni, ikinci);
        EXPECT_EQ(kimlikler(k.eklenecekler), d.eklenecek);
        EXPECT_EQ(kimlikler(k.silinecekler), d.silinecek);
        EXPECT_EQ(kimlikler(k.guncellenecekler), d.guncellenecek);
        ASSERT_EQ(k.eslesmeler.size(), k.guncellenecekler.size());
    }
}

TEST(ListeKiyaslamaTest, KayitlarUidIleEslesir)
{
    DersOgrenciEntity a, b, c;
    a.uid = 1;
    a.ogrenciUid = 10;
    b.uid = 0;
    b.ogrenciUid = 10;
    c.uid = 0;
    c.ogrenciUid = 11;
    ListeKiyaslama<DersOgrenciEntity> k({a}, {b, c}, [](const auto& x, const auto& y) { return x.ogrenciUid == y.ogrenciUid; });
    ASSERT_EQ(k.eslesmeler, (QList<std::pair<qsizetype, qsizetype>>{{0, 0}}));
    ASSERT_EQ(k.eklenecekler.size(), 1);
    EXPECT_EQ(k.eklenecekler[0].ogrenciUid, 11);
}

// The comparison as written out: each stored item in turn takes the first
// new item not yet taken that matches it by uid or by the second rule (a
// link's student, none when 0); new items left untaken are added. The
// indexed lookups must give exactly these pairs in this order.
struct KiyasOzeti
{
    QList<std::pair<qsizetype, qsizetype>> eslesmeler;
    QList<qsizetype> eklenecekler;
    QList<qint64> silinecekler;
    bool operator==(const KiyasOzeti&) const = default;
};

KiyasOzeti elleKiyasla(const QList<DersOgrenciEntity>& mevcut, const QList<DersOgrenciEntity>& yeni)
{
    QList<bool> alindi(yeni.size(), false);
    KiyasOzeti k;
    for (qsizetype e = 0; e < mevcut.size(); ++e) {
        qsizetype n = 0;
        while (n < yeni.size()
               && (alindi[n]
                   || !(yeni[n].uid == mevcut[e].uid
                        || (yeni[n].ogrenciUid != 0 && yeni[n].ogrenciUid == mevcut[e].ogrenciUid))))
            ++n;
        if (n < yeni.size()) {
            alindi[n] = true;
            k.eslesmeler.append({e, n});
        } else {
            k.silinecekler.append(mevcut[e].uid);
        }
    }
    for (qsizetype n = 0; n < yeni.size(); ++n)
        if (!alindi[n])
            k.eklenecekler.append(n);
    return k;
}

KiyasOzeti ozet(const ListeKiyaslama<DersOgrenciEntity>& k)
{
    KiyasOzeti o{k.eslesmeler, k.eklenecekIndeksler, {}};
    for (const auto& s : k.silinecekler)
        o.silinecekler.append(s.uid);
    EXPECT_EQ(k.eklenecekler.size(), k.eklenecekIndeksler.size());
    for (qsizetype i = 0; i < k.eklenecekler.size(); ++i)
        EXPECT_EQ(k.eklenecekler[i].uid, k.yeniler()[k.eklenecekIndeksler[i]].uid);
    for (qsizetype i = 0; i < k.eslesmeler.size(); ++i)
        EXPECT_EQ(k.guncellenecekler[i].uid, k.yeniler()[k.eslesmeler[i].second].uid);
    return o;
}

// Small lists whose uids and students repeat, so that a uid match and a
// second-rule match compete for the first place in either direction, and
// items without a student (0) never pair by it.
TEST(ListeKiyaslamaTest, DizinliEslesmeTekTekKarsilastirmaylaAyni)
{
    quint32 tohum = 12345;
    const auto sayi = [&tohum](int n) {
        tohum = tohum * 1103515245u + 12345u;
        return int((tohum >> 16) % quint32(n));
    };
    const auto liste = [&sayi] {
        QList<DersOgrenciEntity> l(sayi(7));
        for (auto& o : l) {
            o.uid = sayi(6);
            o.ogrenciUid = sayi(5);
        }
        return l;
    };
    for (int tur = 0; tur < 2000; ++tur) {
        const QList<DersOgrenciEntity> mevcut = liste();
        const QList<DersOgrenciEntity> yeni = liste();
        const KiyasOzeti beklenen = elleKiyasla(mevcut, yeni);
        const ListeKiyaslama<DersOgrenciEntity> testle(
            mevcut, yeni, [](const auto& a, const auto& b) { return a.ogrenciUid != 0 && a.ogrenciUid == b.ogrenciUid; });
        const auto anahtarla = ListeKiyaslama<DersOgrenciEntity>::anahtarIle<qint64>(
            mevcut, yeni, [](const DersOgrenciEntity& o) -> std::optional<qint64> {
                if (o.ogrenciUid == 0)
                    return std::nullopt;
                return o.ogrenciUid;
            });
        ASSERT_EQ(ozet(testle), beklenen) << "round " << tur;
        ASSERT_EQ(ozet(anahtarla), beklenen) << "round " << tur;
    }
}

// The key form: items sharing a key pair in the order of both lists, a new
// item whose key an earlier one took is added, a stored one left over goes,
// no key pairs nothing; a finer key first pairs what it can and the
// coarser one pairs the rest.
TEST(ListeKiyaslamaTest, AnahtarlaBireBirEslesir)
{
    using Fn = ListeKiyaslama<Oge>::AnahtarFn<int>;
    const Fn deger = [](const Oge& o) -> std::optional<int> {
        if (o.deger == 0)
            return std::nullopt;
        return o.deger;
    };
    const Fn onlar = [](const Oge& o) -> std::optional<int> { return o.deger / 10; };
    struct Durum
    {
        const char* ad;
        QList<Oge> mevcut;
        QList<Oge> yeni;
        QList<Fn> anahtarlar;
        QList<int> eklenecek, silinecek, guncellenecek; // kimlik*100+deger
    };
    const Durum durumlar[] = {
        {"shared key, a row more", {{1, 5}, {2, 5}}, {{3, 5}, {4, 5}, {5, 5}}, {deger}, {505}, {}, {305, 405}},
        {"shared key, a stored item more", {{1, 5}, {2, 5}, {3, 5}}, {{4, 5}}, {deger}, {}, {205, 305}, {405}},
        {"shared key among others", {{1, 7}, {2, 5}, {3, 5}}, {{4, 5}, {5, 8}, {6, 5}}, {deger}, {508}, {107},
         {405, 605}},
        {"no key", {{1, 0}}, {{2, 0}}, {deger}, {200}, {100}, {}},
        {"coarse key alone: in order", {{1, 12}, {2, 15}}, {{3, 15}, {4, 12}}, {onlar}, {}, {}, {315, 412}},
        {"finer key first", {{1, 12}, {2, 15}}, {{3, 15}, {4, 12}}, {deger, onlar}, {}, {}, {412, 315}},
        {"coarse key for the rest", {{1, 12}, {2, 15}, {3, 17}, {8, 31}}, {{4, 18}, {5, 15}, {6, 19}, {7, 25}},
         {deger, onlar}, {725}, {831}, {418, 515, 619}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto k = ListeKiyaslama<Oge>::anahtarlarIle<int>(d.mevcut, d.yeni, d.anahtarlar);
        EXPECT_EQ(kimlikler(k.eklenecekler), d.eklenecek);
        EXPECT_EQ(kimlikler(k.silinecekler), d.silinecek);
        EXPECT_EQ(kimlikler(k.guncellenecekler), d.guncellenecek);
        // Each pair once on either side.
        QList<qsizetype> mevcutlar, yeniler;
        for (const auto& [e, n] : k.eslesmeler) {
            EXPECT_FALSE(mevcutlar.contains(e));
            EXPECT_FALSE(yeniler.contains(n));
            mevcutlar << e;
            yeniler << n;
        }
        EXPECT_EQ(k.eslesmeler.size() + k.silinecekler.size(), d.mevcut.size());
        EXPECT_EQ(k.eslesmeler.size() + k.eklenecekler.size(), d.yeni.size());
    }
}

// An item of the scored form: a group (a name), an optional exact key and
// features (lessons at a day and hour).
class Satir : public Esitlenebilir
{
public:
    Satir(int k, int g, QList<int> o, int a = 0) : kimlik(k), grup(g), anahtar(a), ozellikler(std::move(o)) {}
    int kimlik;
    int grup;
    int anahtar;
    QList<int> ozellikler;
    bool isEsit(const Esitlenebilir& diger) const override
    {
        const auto* o = dynamic_cast<const Satir*>(&diger);
        return o && o->kimlik == kimlik;
    }
    void setKopya(const Esitlenebilir& diger) override
    {
        if (const auto* o = dynamic_cast<const Satir*>(&diger))
            *this = *o;
    }
};

// Items of one group may pair; a pair is worth the features they share (each
// once), and items of the same features are of one kind.
ListeKiyaslama<Satir>::EnCokUyum<int> satirKurallari(const QList<ListeKiyaslama<Satir>::AnahtarFn<int>>& anahtarlar)
{
    ListeKiyaslama<Satir>::EnCokUyum<int> k;
    k.anahtarlar = anahtarlar;
    k.baglar = [](const Satir& s) { return QList<int>{s.grup}; };
    k.tur = [](const Satir& s) {
        int t = 1;
        for (const int f : s.ozellikler)
            t |= 2 << f;
        return t;
    };
    k.puan = [](const Satir& a, const Satir& b) {
        QList<int> x = a.ozellikler;
        std::sort(x.begin(), x.end());
        x.erase(std::unique(x.begin(), x.end()), x.end());
        ListeKiyaslama<Satir>::UyumPuani p{};
        for (const int f : x)
            p[0] += b.ozellikler.contains(f) ? 1 : 0;
        return std::optional(p);
    };
    return k;
}

// Within a group the pairing that shares the most features in all wins whatever
// the order of the lists; equal shares (none included) pair in list order;
// the exact keys come before any group; groups never mix; a feature that an
// item repeats counts once; items left over are added or removed.
TEST(ListeKiyaslamaTest, GrupIcindeEnCokUyanEslesir)
{
    using Fn = ListeKiyaslama<Satir>::AnahtarFn<int>;
    const Fn anahtar = [](const Satir& s) -> std::optional<int> {
        if (s.anahtar == 0)
            return std::nullopt;
        return s.anahtar;
    };
    const ListeKiyaslama<Satir>::EnCokUyum<int> kurallar = satirKurallari({anahtar});
    struct Durum
    {
        const char* ad;
        QList<Satir> mevcut;
        QList<Satir> yeni;
        QList<std::pair<int, int>> eslesme; // (stored, new) by kimlik
        QList<int> silinecek, eklenecek;
    };
    const Durum durumlar[] = {
        {"most shared, not list order", {{1, 0, {1, 2, 3}}, {2, 0, {4, 5, 6}}}, {{11, 0, {4, 5, 6}}, {12, 0, {1, 2, 3}}},
         {{1, 12}, {2, 11}}, {}, {}},
        {"highest score first", {{1, 0, {1, 2}}, {2, 0, {1, 2, 3}}}, {{11, 0, {1, 2, 3}}, {12, 0, {1, 2}}},
         {{1, 12}, {2, 11}}, {}, {}},
        {"a deleted row and a changed one", {{1, 0, {1, 2}}, {2, 0, {3, 4}}, {3, 0, {5, 6, 7}}},
         {{12, 0, {3, 4}}, {13, 0, {5, 6, 8}}}, {{2, 12}, {3, 13}}, {1}, {}},
        {"equal shares in list order", {{1, 0, {1}}, {2, 0, {1}}}, {{11, 0, {1}}, {12, 0, {1}}}, {{1, 11}, {2, 12}},
         {}, {}},
        {"nothing shared in list order", {{1, 0, {}}, {2, 0, {9}}}, {{11, 0, {1}}, {12, 0, {2}}}, {{1, 11}, {2, 12}},
         {}, {}},
        {"ties by each item's place, though two are alike", {{1, 0, {}}, {2, 0, {9}}, {3, 0, {}}},
         {{11, 0, {1}}, {12, 0, {2}}, {13, 0, {3}}}, {{1, 11}, {2, 12}, {3, 13}}, {}, {}},
        {"a shared feature before none", {{1, 0, {}}, {2, 0, {9}}}, {{11, 0, {1}}, {12, 0, {9}}}, {{1, 11}, {2, 12}},
         {}, {}},
        {"exact key first", {{1, 0, {1, 2, 3}, 7}, {2, 0, {1, 2, 3}}}, {{11, 0, {1, 2, 3}}, {12, 0, {}, 7}},
         {{1, 12}, {2, 11}}, {}, {}},
        {"groups apart", {{1, 1, {1, 2, 3}}, {2, 2, {4}}}, {{11, 2, {1, 2, 3}}, {12, 3, {4}}}, {{2, 11}}, {1}, {12}},
        {"a repeated feature once", {{1, 0, {1, 1, 1}}, {2, 0, {1, 2}}}, {{11, 0, {1, 2}}, {12, 0, {5}}},
         {{1, 12}, {2, 11}}, {}, {}},
        {"a row more", {{1, 0, {1}}}, {{11, 0, {2}}, {12, 0, {1}}, {13, 0, {1}}}, {{1, 12}}, {}, {11, 13}},
        {"the same item before its group", {{1, 0, {5}}, {2, 0, {1}}}, {{11, 0, {1}}, {1, 0, {}}},
         {{1, 1}, {2, 11}}, {}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto k = ListeKiyaslama<Satir>::enCokUyumIle(d.mevcut, d.yeni, kurallar);
        QList<std::pair<int, int>> eslesme;
        for (const auto& [e, n] : k.eslesmeler)
            eslesme.append({d.mevcut.at(e).kimlik, d.yeni.at(n).kimlik});
        QList<int> silinecek, eklenecek;
        for (const Satir& s : k.silinecekler)
            silinecek << s.kimlik;
        for (const Satir& s : k.eklenecekler)
            eklenecek << s.kimlik;
        EXPECT_EQ(eslesme, d.eslesme);
        EXPECT_EQ(silinecek, d.silinecek);
        EXPECT_EQ(eklenecek, d.eklenecek);
    }
}

// The best total of criteria over every pairing of two small lists, found
// by trying them all (a stored item takes any free new item it may pair
// with, or none): the rule the pairing must meet, not its way of meeting it.
template <class T, class PuanFn>
ListeKiyaslama<Satir>::UyumPuani enIyiToplam(const QList<T>& mevcut, const QList<T>& yeni,
                                             const QList<qsizetype>& mevcutlar, const QList<qsizetype>& yeniler,
                                             const PuanFn& puan)
{
    using Puan = ListeKiyaslama<Satir>::UyumPuani;
    std::map<std::pair<qsizetype, unsigned>, Puan> bellek;
    std::function<Puan(qsizetype, unsigned)> enIyi = [&](qsizetype i, unsigned bos) -> Puan {
        if (i == mevcutlar.size())
            return {};
        if (const auto it = bellek.find({i, bos}); it != bellek.end())
            return it->second;
        Puan sonuc = enIyi(i + 1, bos);
        for (qsizetype j = 0; j < yeniler.size(); ++j) {
            if (!(bos & (1u << j)))
                continue;
            const std::optional<Puan> p = puan(mevcut.at(mevcutlar.at(i)), yeni.at(yeniler.at(j)));
            if (!p)
                continue;
            Puan aday = enIyi(i + 1, bos & ~(1u << j));
            for (std::size_t c = 0; c < aday.size(); ++c)
                aday[c] += (*p)[c];
            sonuc = std::max(sonuc, aday);
        }
        bellek[{i, bos}] = sonuc;
        return sonuc;
    };
    return enIyi(0, (1u << yeniler.size()) - 1);
}

quint32 rastgeleTohum = 777;
int rastgele(int n)
{
    rastgeleTohum = rastgeleTohum * 1103515245u + 12345u;
    return int((rastgeleTohum >> 16) % quint32(n));
}

// The pairing's totals against the best over every pairing, on random
// groups of up to 7 a side with many ties and repeated kinds: features
// shared, groups that never mix, every item of a group pairing.
TEST(ListeKiyaslamaTest, UyumToplamiEnIyiyleAyni)
{
    const auto kurallar = satirKurallari({});
    const auto liste = [](int ilkKimlik) {
        QList<Satir> l;
        const int adet = rastgele(8);
        for (int k = 0; k < adet; ++k) {
            QList<int> o;
            for (int f = rastgele(5); f > 0; --f)
                o << rastgele(6);
            l << Satir(ilkKimlik + k, rastgele(2), o);
        }
        return l;
    };
    for (int tur = 0; tur < 3000; ++tur) {
        const QList<Satir> mevcut = liste(1), yeni = liste(100);
        const auto k = ListeKiyaslama<Satir>::enCokUyumIle(mevcut, yeni, kurallar);
        for (int grup = 0; grup < 2; ++grup) {
            QList<qsizetype> m, y;
            for (qsizetype i = 0; i < mevcut.size(); ++i)
                if (mevcut[i].grup == grup)
                    m << i;
            for (qsizetype i = 0; i < yeni.size(); ++i)
                if (yeni[i].grup == grup)
                    y << i;
            ListeKiyaslama<Satir>::UyumPuani toplam{};
            qsizetype ciftler = 0;
            for (const auto& [e, n] : k.eslesmeler) {
                ASSERT_EQ(mevcut[e].grup, yeni[n].grup) << "round " << tur;
                if (mevcut[e].grup != grup)
                    continue;
                ++ciftler;
                toplam[0] += (*kurallar.puan(mevcut[e], yeni[n]))[0];
            }
            EXPECT_EQ(toplam, enIyiToplam(mevcut, yeni, m, y, kurallar.puan)) << "round " << tur;
            EXPECT_EQ(ciftler, std::min(m.size(), y.size())) << "round " << tur;
        }
    }
}

} // namespace
