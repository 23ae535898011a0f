// A change of the numerals or the direction row takes effect with the redraw
// that follows it: the root element's locale resolution applies the language
// settings again, and every helper that writes digits or orders texts follows.
#include "engine/state/Gezgin.h"
#include "foundation/settings/AyarServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SayiSistemi.h"
#include "languages/DilData.h"
#include "shell/root/UygulamaBaslat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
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

// Urdu and Pashto words are drawn with one font each, so their letters stay
// joined; the common sans fallbacks lack some of their letters (ہ, ې).
TEST(DilAyarlariTest, UrduAndPashtoWordsKeepOneFont)
{
    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);
    ASSERT_EQ(virelsaBaslat(), 0);
    GenelAyar& ayar = GenelAyar::inst();
    const struct { const char* dil; const char16_t* metin; } durumlar[] = {
        {"ur", u"\u0637\u0644\u0628\u06C1 \u06C1\u0627\u0644"},            // students, hall
        {"ps", u"\u062F \u06A9\u0627\u0631\u0648\u0646\u06D0 \u0644\u0627\u0631\u0647"}, // how to use
    };
    for (const auto& d : durumlar) {
        GenelKutuServis::inst().dilAyar.temizle();
        GenelKutuServis::inst().dilAyar.ekle(std::make_shared<DilAyar>(QString::fromLatin1(d.dil)));
        ayar.arayuzuYenidenCiz();
        QTextLayout yerlesim(QString::fromUtf16(d.metin), QApplication::font());
        yerlesim.beginLayout();
        yerlesim.createLine();
        yerlesim.endLayout();
        QSet<QString> aileler;
        for (const QGlyphRun& parca : yerlesim.glyphRuns())
            aileler.insert(parca.rawFont().familyName());
        EXPECT_EQ(aileler.size(), 1) << d.dil << ": " << QStringList(aileler.begin(), aileler.end()).join(u',').toStdString();
    }
    GenelKutuServis::inst().dilAyar.temizle();
    ayar.arayuzuYenidenCiz();
}
