/*
 * Checks the texts and line order of the engine's questions against the short English strings
 * loaded for the suite. The confirmation lines are compared as whole lists, so an extra, missing
 * or misplaced line fails.
 */
#include "DagitimKurulum.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/dagitim/DagitimMetinleri.h"

#include <gtest/gtest.h>

namespace {

using Tur = OnaySatiri::Tur;

class DagitimMetinleriTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the expected strings below exist only after
    // this load.
    static void SetUpTestSuite() { dagitimMetinleriniYukle(); }
};

struct SatirDurumu
{
    // Rows fill this in the order side by side, diagonal, behind, mixed pairs, and whether the
    // gender option is on. A zero counter gives no line, and a heading appears only if its group
    // has a count.
    DagitimMetinleri::Sayaclar sayaclar;
    QList<OnaySatiri> beklenen;
};

TEST_F(DagitimMetinleriTest, satirlarSirayla)
{
    const QList<SatirDurumu> tablo{
        {{1, 0, 0, 0, false}, {{Tur::baslik, "Same course"}, {Tur::adet, "1 side by side"}}},
        {{0, 2, 3, 0, false}, {{Tur::baslik, "Same course"}, {Tur::adet, "2 diagonal"}, {Tur::adet, "3 behind"}}},
        {{0, 0, 0, 4, true}, {{Tur::bosluk, "", 10}, {Tur::baslik, "Girls and boys"}, {Tur::adet, "4 side by side"}}},
        // mixed pairs counted without the option are not reported
        {{0, 0, 5, 4, false}, {{Tur::baslik, "Same course"}, {Tur::adet, "5 behind"}}},
        {{1, 1, 1, 2, true},
         {{Tur::baslik, "Same course"}, {Tur::adet, "1 side by side"}, {Tur::adet, "1 diagonal"}, {Tur::adet, "1 behind"},
          {Tur::bosluk, "", 10}, {Tur::baslik, "Girls and boys"}, {Tur::adet, "2 side by side"}}},
    };
    for (const auto& d : tablo) {
        const auto satirlar = DagitimMetinleri::onaySatirlari(d.sayaclar);
        EXPECT_EQ(satirlar, d.beklenen);
    }
}

TEST_F(DagitimMetinleriTest, dugmeler)
{
    const auto onay = DagitimMetinleri::kaydetOnaySorusu({0, 0, 1, 0, false});
    EXPECT_EQ(onay.baslik, "Warning");
    EXPECT_EQ(onay.olumsuzYazi, "Cancel");
    EXPECT_EQ(onay.olumluYazi, "Continue");
    const auto sabit = DagitimMetinleri::sabitOgrenciSorusu({});
    EXPECT_EQ(sabit.baslik, "Warning");
    EXPECT_EQ(sabit.mesaj, "No hall");
    EXPECT_EQ(sabit.olumsuzYazi, "Cancel");
    EXPECT_EQ(sabit.olumluYazi, "Unfix");
    EXPECT_EQ(DagitimMetinleri::yerYetersiz(), "Not enough seats");
}

} // namespace
