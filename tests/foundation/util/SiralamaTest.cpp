#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/util/ListeKiyaslama.h"
#include "foundation/util/SiralamaHelper.h"

#include <gtest/gtest.h>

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

TEST_P(CompareToTest, Isaret)
{
    const auto& d = GetParam();
    const QString a = QString::fromUtf16(d.a);
    const QString b = QString::fromUtf16(d.b);
    EXPECT_EQ(isaret(SiralamaHelper::compareTo(a, b)), d.beklenen);
    EXPECT_EQ(isaret(SiralamaHelper::compareTo(b, a)), -d.beklenen) << "antisymmetric";
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, CompareToTest,
    ::testing::Values(SiraDurumu{u"9-A", u"10-A", -1}, SiraDurumu{u"A 9", u"A 10", -1},
                      SiraDurumu{u"Ali", u"Alice", -1}, SiraDurumu{u"11-A", u"11-B", -1},
                      SiraDurumu{u"B1", u"A2", 1}, SiraDurumu{u"ab1", u"ab", -1}, SiraDurumu{u"Ç", u"Z", 1},
                      SiraDurumu{u"10-A", u"10-A", 0}, SiraDurumu{u"", u"", 0}, SiraDurumu{u"", u"a", -1},
                      // "-" between a name and a number is a separator, not a minus sign.
                      SiraDurumu{u"Salon-1", u"Salon-2", -1}, SiraDurumu{u"Lab-2", u"Lab-10", -1},
                      SiraDurumu{u"9-A-1", u"9-A-2", -1},
                      // A real minus sign at the start or after a blank.
                      SiraDurumu{u"-5", u"3", -1}, SiraDurumu{u"Kat -1", u"Kat 1", -1},
                      // Numbers beyond 64 bits still order by value.
                      SiraDurumu{u"99999999999999999999", u"100000000000000000000", -1},
                      SiraDurumu{u"007", u"7a", -1}));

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
        // One stored item matching two new ones pairs with the first; the second is not new either.
        {{{1, 5}}, {{2, 5}, {3, 5}}, true, {}, {}, {205}},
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
    ASSERT_EQ(k.guncellenecekler.size(), 1);
    EXPECT_EQ(k.getMevcut(b)->uid, 1);
    ASSERT_EQ(k.eklenecekler.size(), 1);
    EXPECT_EQ(k.eklenecekler[0].ogrenciUid, 11);
    EXPECT_FALSE(k.getMevcut(c).has_value());
}

} // namespace
