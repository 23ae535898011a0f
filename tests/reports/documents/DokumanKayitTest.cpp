/*
 * Checks the table and document data that the report writers take as input: how a heading is
 * joined, how a table is mirrored for right-to-left languages, that a document works on its own
 * copy of the tables, and a few theme colours.
 */
#include "reports/documents/DokumanData.h"

#include <gtest/gtest.h>

namespace {
// Only the first column is centred and the cells of a row differ, so a reversal shows in both the
// rows and the alignments.
TabloData ornekTablo()
{
    TabloData t;
    t.hizalamalar = {HizalamaType::orta, HizalamaType::sol, HizalamaType::sol};
    t.satirlar = {{"No", "Ad", "Sinif"}, {"1", "Ali", "9A"}};
    return t;
}
} // namespace

TEST(TabloData, BaslikDegerleriEklemeSirasiylaBirlesir)
{
    struct Durum { TabloData::BaslikParcalari parcalar; QString beklenen; };
    // Missing and empty parts are skipped without leaving a double space: 9A, none, "" and Physics
    // give "9A Physics". The keys z and a show that order of adding counts, not order of keys.
    const QList<Durum> durumlar = {
        {{{"a", QString("9A")}, {"b", std::nullopt}, {"c", QString("")}, {"d", QString("Physics")}}, "9A Physics"},
        {{{"z", QString("B")}, {"a", QString("A")}}, "B A"},
        {{{"a", std::nullopt}, {"b", QString()}}, ""},
        {{}, ""},
    };
    for (const auto& d : durumlar) {
        TabloData t;
        for (const auto& [k, v] : d.parcalar)
            t.baslikEkle(k, v);
        EXPECT_EQ(t.getBaslik(), d.beklenen);
    }
}

TEST(TabloData, AynanmaSagdanSolaSatirVeHizalariTersCevirir)
{
    TabloData t = ornekTablo();
    const auto eskiSatirlar = t.satirlar;
    TabloData::dileGoreDuzenle(false, t);
    // Still sharing data with the copy proves that the rows were not even detached when no
    // mirroring is asked for.
    EXPECT_TRUE(t.satirlar.isSharedWith(eskiSatirlar));

    TabloData::dileGoreDuzenle(true, t);
    EXPECT_EQ(t.satirlar[1], QStringList({"9A", "Ali", "1"}));
    EXPECT_EQ(t.hizalamalar, QList<HizalamaType>({HizalamaType::sol, HizalamaType::sol, HizalamaType::orta}));
    // A second run reverses again.
    TabloData::dileGoreDuzenle(true, t);
    EXPECT_EQ(t.satirlar, eskiSatirlar);
}

TEST(DokumanData, KopyaAynalanincaCagiraninTablosuDegismez)
{
    TabloData t = ornekTablo();
    t.isAktif = false;
    DokumanData d("Sayfa", 0, 0, std::nullopt, true, 1, QList<TabloData>{t}, TemaSabitleri::koyuTema());
    ASSERT_TRUE(d.tablolar.has_value());
    // The caller's table has isAktif false; the document sets it to true in its own copy.
    EXPECT_TRUE(d.tablolar->first().isAktif);
    TabloData::dileGoreDuzenle(true, d.tablolar->first());
    EXPECT_EQ(t.satirlar[1], QStringList({"1", "Ali", "9A"}));
    EXPECT_EQ(t.hizalamalar.first(), HizalamaType::orta);

    // No tables stays distinct from an empty list: the optional remains unset.
    DokumanData bos("Sayfa", 0, 0, std::nullopt, false, 1, std::nullopt, TemaSabitleri::acikTema());
    EXPECT_FALSE(bos.tablolar.has_value());
}

TEST(TemaSabitleri, IkiRenkTakimi)
{
    EXPECT_EQ(TemaSabitleri::koyuTema().baslikRenk, 0xFF434397u);
    EXPECT_EQ(TemaSabitleri::koyuTema().satirRenk2, 0xFFF4F4F4u);
    EXPECT_EQ(TemaSabitleri::acikTema().vurguRenk, 0xFFA8E6C7u);
    EXPECT_EQ(TemaSabitleri::acikTema().ekRenk2, 0xFF0B1B40u);
    EXPECT_EQ(hizalamaTypeText(HizalamaType::sag), "HizalamaType.sag");
}
