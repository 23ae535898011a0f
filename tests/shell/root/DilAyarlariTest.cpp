// A change of the numerals or the direction row takes effect with the redraw
// that follows it: the root element's locale resolution applies the language
// settings again, and every helper that writes digits or orders texts follows.
#include "engine/state/Gezgin.h"
#include "foundation/settings/AyarServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SayiSistemi.h"
#include "languages/DilData.h"
#include "shell/root/UygulamaBaslat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

TEST(DilAyarlariTest, SayiVeYonAyariYenidenCizimleUygulanir)
{
    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);
    ASSERT_EQ(virelsaBaslat(), 0);
    GenelAyar& ayar = GenelAyar::inst();

    ayar.ayarServis().setSayiSistemi(2); // Arabic-Indic digits
    ayar.arayuzuYenidenCiz();
    EXPECT_EQ(ayar.toStringDil(QStringLiteral("2024")), QString::fromUtf16(u"\u0662\u0660\u0662\u0664"));
    EXPECT_EQ(DilBicimi::sayiSistemi(), SayiSistemi::doguArap);
    EXPECT_EQ(SayiExtension::toStringDil(7), QString::fromUtf16(u"\u0667"));

    ayar.ayarServis().setMetinYonu(2); // right to left
    ayar.arayuzuYenidenCiz();
    EXPECT_TRUE(DilBicimi::isSagdanSola());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);

    ayar.ayarServis().setSayiSistemi(1); // Latin digits
    ayar.ayarServis().setMetinYonu(1); // left to right
    ayar.arayuzuYenidenCiz();
    EXPECT_EQ(ayar.toStringDil(QStringLiteral("2024")), QStringLiteral("2024"));
    EXPECT_EQ(DilBicimi::sayiSistemi(), SayiSistemi::latin);
    EXPECT_FALSE(DilBicimi::isSagdanSola());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    Gezgin::setAktif(nullptr);
}

} // namespace

// Every language of the list, and the digits of every numerals choice, can
// be drawn with the installed fonts: no glyph is the missing-glyph box.
TEST(DilAyarlariTest, EveryLanguageNameHasGlyphs)
{
    QStringList metinler;
    for (const DilData& dil : dilDataListe())
        metinler << dil.yerelAd;
    for (const SayiSistemi s : {SayiSistemi::doguArap, SayiSistemi::farsca, SayiSistemi::tamilce})
        metinler << SayiSistemiHelper::rakamlariCevir(QStringLiteral("0123456789"), s);
    for (const QString& metin : metinler) {
        QTextLayout yerlesim(metin, QApplication::font());
        yerlesim.beginLayout();
        yerlesim.createLine();
        yerlesim.endLayout();
        int glifler = 0;
        for (const QGlyphRun& parca : yerlesim.glyphRuns()) {
            for (const quint32 glif : parca.glyphIndexes()) {
                ++glifler;
                EXPECT_NE(glif, 0u) << metin.toStdString() << " in " << parca.rawFont().familyName().toStdString();
            }
        }
        EXPECT_GT(glifler, 0) << metin.toStdString();
    }
}
