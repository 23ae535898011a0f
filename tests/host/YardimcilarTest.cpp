/*
 * Tests the host's small helpers: scaling a window's geometry by DPI, turning UTF-16 into UTF-8,
 * handing on the command line and reading the desktop's colour scheme. The first two run as
 * parameterised tables, one named case per row; the theme test loops over its own table. The last
 * two tests change state held by Platform, so each puts it back at its end.
 */
#include "host/KomutSatiri.h"
#include "host/platform/PencereGeometrisi.h"
#include "host/platform/Platform.h"

#include <gtest/gtest.h>

#include <QRect>

#include <optional>
#include <string>

namespace {

struct GeometriDurumu {
    int dpi;
    QRect beklenen;
};

class PencereGeometrisiTablosu : public ::testing::TestWithParam<GeometriDurumu>
{
};

} // namespace

TEST_P(PencereGeometrisiTablosu, ScalesOriginAndSizeByDpiOver96AndCutsToWholePixels)
{
    const auto& d = GetParam();
    // Origin and size are the same for every row; only the DPI varies.
    EXPECT_EQ(pencereGeometrisi(QPoint(10, 10), QSize(1280, 720), d.dpi), d.beklenen);
}

// At 120 DPI the factor is 1.25: 10 becomes 12.5, cut to 12, and 1280x720 becomes 1600x900. The
// DPI also names the case, so each row needs its own.
INSTANTIATE_TEST_SUITE_P(Dpiler, PencereGeometrisiTablosu,
                         ::testing::Values(GeometriDurumu{96, QRect(10, 10, 1280, 720)},
                                           GeometriDurumu{144, QRect(15, 15, 1920, 1080)},
                                           GeometriDurumu{120, QRect(12, 12, 1600, 900)},
                                           GeometriDurumu{168, QRect(17, 17, 2240, 1260)},   // 17.5 is cut, not rounded
                                           GeometriDurumu{192, QRect(20, 20, 2560, 1440)},
                                           GeometriDurumu{72, QRect(7, 7, 960, 540)},
                                           GeometriDurumu{0, QRect(10, 10, 1280, 720)}),   // no DPI report: unscaled
                         [](const auto& i) { return "dpi" + std::to_string(i.param.dpi); });

namespace {

struct UtfDurumu {
    // Becomes the case's name in gtest: unique, with letters, digits and underscores only.
    const char* ad;
    std::optional<std::u16string> girdi; // none: a null pointer
    std::string beklenen;
};

class Utf8FromUtf16Tablosu : public ::testing::TestWithParam<UtfDurumu>
{
};

} // namespace

TEST_P(Utf8FromUtf16Tablosu, ConvertsValidTextAndGivesEmptyForTheRest)
{
    const auto& d = GetParam();
    const std::string sonuc = Utf8FromUtf16(d.girdi ? d.girdi->c_str() : nullptr);
    EXPECT_EQ(sonuc, d.beklenen);
}

// One unpaired surrogate empties the whole result, not just its own place: "a", 0xD83D, "b" gives
// "". The pair 0xD83D 0xDE00 is U+1F600 and gives four bytes. The literal is split before the last
// "b" because b is a hex digit and would otherwise be read as part of \x80.
INSTANTIATE_TEST_SUITE_P(
    Metinler, Utf8FromUtf16Tablosu,
    ::testing::Values(
        UtfDurumu{"yok", std::nullopt, ""},
        UtfDurumu{"bos", u"", ""},
        UtfDurumu{"ascii", u"--plan=3", "--plan=3"},
        UtfDurumu{"turkce", u"Öğrenci Şubesi ıİ", "\xC3\x96\xC4\x9Fr" "enci \xC5\x9E" "ubesi \xC4\xB1\xC4\xB0"},
        UtfDurumu{"ucBayt", u"\u20AC\u4E2D", "\xE2\x82\xAC\xE4\xB8\xAD"},
        UtfDurumu{"vekilCifti", u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},
        UtfDurumu{"enYuksek", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        UtfDurumu{"yalnizYuksekVekil", std::u16string(u"a") + char16_t(0xD83D) + u"b", ""},
        UtfDurumu{"sondaYuksekVekil", std::u16string(u"ab") + char16_t(0xD83D), ""},
        UtfDurumu{"yalnizDusukVekil", std::u16string(u"a") + char16_t(0xDE00), ""},
        UtfDurumu{"tersVekil", std::u16string() + char16_t(0xDE00) + char16_t(0xD83D), ""}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(GetCommandLineArguments, PassesEveryArgumentButTheProgramsNameAsUtf8)
{
    const QByteArray program = "/usr/bin/virelsa";
    // argv carries bytes in the locale's encoding, hence toLocal8Bit(). The arrays are named
    // variables because argv points into them until the test ends.
    const QByteArray turkce = QStringLiteral("Sınav Ğ").toLocal8Bit();
    const QByteArray bos = "";
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--a"),
                    const_cast<char*>(turkce.constData()), const_cast<char*>(bos.constData())};
    Platform::argumanlariKaydet(4, argv);
    const std::vector<std::string> argumanlar = GetCommandLineArguments();
    // ASSERT, not EXPECT: the lines below index the vector. Four entries less the program's name
    // leave three, the empty one included.
    ASSERT_EQ(argumanlar.size(), 3u);
    EXPECT_EQ(argumanlar[0], "--a");
    EXPECT_EQ(QString::fromStdString(argumanlar[1]), QStringLiteral("Sınav Ğ"));
    EXPECT_EQ(argumanlar[2], "");

    // Clears the saved arguments, whose storage ends with this test, and checks that a list
    // without even a program name gives an empty result.
    Platform::argumanlariKaydet(0, nullptr);
    EXPECT_TRUE(GetCommandLineArguments().empty());
}

namespace {
struct TemaDurumu {
    // No value stands for a scheme that could not be read; in beklenen it means that no theme can
    // be told.
    std::optional<QString> renkSemasi;
    std::optional<quint32> beklenen;
};
} // namespace

TEST(TemaDegeri, DesktopColourSchemeMapsToTheLightThemeValue)
{
    // Dark gives 0, light and default give 1. Either kind of quote and a closing newline are
    // accepted; an unknown word gives no value instead of a guess.
    const TemaDurumu tablo[] = {
        {QStringLiteral("'prefer-dark'\n"), 0u},
        {QStringLiteral("'prefer-light'\n"), 1u},
        {QStringLiteral("'default'\n"), 1u},
        {QStringLiteral("\"prefer-dark\""), 0u},
        {QStringLiteral("'something-new'"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& d : tablo) {
        EXPECT_EQ(Platform::temaDegeriniCoz(d.renkSemasi), d.beklenen)
            << (d.renkSemasi ? d.renkSemasi->toStdString() : std::string("<none>"));
    }
    // Puts a fixed answer in place of the reader, so temaDegeriOku() is tested without depending
    // on the desktop's setting. The empty function afterwards removes it for later tests.
    Platform::setRenkSemasiOkuyucu([] { return std::optional<QString>(QStringLiteral("'prefer-dark'")); });
    EXPECT_EQ(Platform::temaDegeriOku(), 0u);
    Platform::setRenkSemasiOkuyucu({});
}
