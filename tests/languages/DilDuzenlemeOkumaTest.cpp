/*
 * Checks how edited language files are found and read from the ozel_dil folder under the user's
 * documents. Application tables lie directly in that folder and shared tables in its genel
 * subfolder; a bool argument chooses between them. Each test writes small files first and then
 * asks the service by code, by listing the folder or by language record. The fixture removes the
 * whole folder around each test, so one test's files cannot answer another's lookup.
 */
#include "languages/DilDuzenlemeServis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString belgeler()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Writes a file below the documents folder, replacing an earlier one of the same name. The file is
// closed when the function returns, so its content is on disk before the service reads it.
void yaz(const QString& goreliYol, const QByteArray& icerik)
{
    const QString yol = QDir(belgeler()).filePath(goreliYol);
    // Opening a file for writing does not create its folder, so missing parents are made first.
    QDir().mkpath(QFileInfo(yol).path());
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.write(icerik);
}

class DuzenlenmisDosyalar : public ::testing::Test
{
protected:
    // Clearing before the test as well as after it covers files left by a run that was broken off.
    void SetUp() override { QDir(QDir(belgeler()).filePath("ozel_dil")).removeRecursively(); }
    void TearDown() override { QDir(QDir(belgeler()).filePath("ozel_dil")).removeRecursively(); }
};

} // namespace

TEST_F(DuzenlenmisDosyalar, EachCodeReadsItsOwnFileFirst)
{
    // Each file holds its own name as the text, so the value read shows which file was chosen.
    yaz("ozel_dil/pt.json", R"({"ekle":"pt"})");
    yaz("ozel_dil/pt_PT.json", R"({"ekle":"pt_PT"})");
    yaz("ozel_dil/sr_Latn.json", R"({"ekle":"sr_Latn"})");
    // Hyphen and underscore are interchangeable, and the case of the script does not matter:
    // sr_latn reads sr_Latn.json. pt-BR has no file of its own and falls back to pt.
    const QList<QPair<QString, QString>> durumlar = {
        {"pt_PT", "pt_PT"}, {"pt-PT", "pt_PT"}, {"pt", "pt"}, {"pt-BR", "pt"}, {"sr-Latn", "sr_Latn"}, {"sr_latn", "sr_Latn"},
    };
    for (const auto& [kod, beklenen] : durumlar) {
        const auto harita = DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod(kod, false);
        ASSERT_TRUE(harita.has_value()) << kod.toStdString();
        EXPECT_EQ(harita->value("ekle").toString(), beklenen) << kod.toStdString();
    }
    // The fallback only goes from narrow to broad. A bare sr does not pick up sr_Latn.json.
    EXPECT_FALSE(DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod("sr", false).has_value());
    // The shared table lives in its own folder.
    EXPECT_FALSE(DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod("pt", true).has_value());
}

TEST_F(DuzenlenmisDosyalar, BrokenCandidatesArePassedOver)
{
    // The first file is valid JSON but not an object, and the second does not parse. Neither may
    // end the search, because a readable candidate follows.
    yaz("ozel_dil/genel/zh_Hant.json", "[1, 2]");
    yaz("ozel_dil/genel/zh.json", "{broken");
    yaz("ozel_dil/genel/zh_hant_TW.json", R"({"tamam":"好"})");
    // The normalised spelling is tried first, then shorter forms, and last the code as it was
    // given. Where file names ignore case, the first candidate already opens the file written
    // above.
    EXPECT_EQ(DilDuzenlemeServis::dosyaAdaylari("zh_hant_TW"),
              QStringList({"zh_Hant_TW", "zh_Hant", "zh", "zh_hant_TW"}));
    const auto harita = DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod("zh-hant-TW", true);
    ASSERT_TRUE(harita.has_value());
    EXPECT_EQ(harita->value("tamam").toString(), QStringLiteral("好"));
    EXPECT_FALSE(DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod("de", true).has_value());
}

TEST_F(DuzenlenmisDosyalar, ListsEveryFileOfTheAppFolder)
{
    yaz("ozel_dil/pt_PT.json", "{}");
    yaz("ozel_dil/sr_Latn.json", "{}");
    yaz("ozel_dil/notes.txt", "x");
    yaz("ozel_dil/genel/de.json", "{}");
    DilDuzenlemeServis servis;
    const QList<DilData> liste = servis.getListe();
    // The three are pt_PT, sr_Latn and notes. The listing does not go by extension, so notes.txt
    // counts, while the genel subfolder and the file in it do not.
    ASSERT_EQ(liste.size(), 3);

    // Looking records up by code keeps the checks independent of the order in which the files are
    // listed.
    QHash<QString, DilData> adaGore;
    for (const DilData& d : liste)
        adaGore.insert(d.languageCode, d);
    ASSERT_TRUE(adaGore.contains("pt") && adaGore.contains("sr") && adaGore.contains("notes"));
    EXPECT_EQ(adaGore["pt"].countryCode, std::optional<QString>("PT"));
    EXPECT_EQ(adaGore["pt"].yerelAd, QStringLiteral("Português (Portugal)"));
    EXPECT_EQ(adaGore["pt"].getLocaleMetni(), std::optional<QString>("pt_PT"));
    EXPECT_EQ(adaGore["sr"].scriptCode, std::optional<QString>("Latn"));
    // Either an absent or an empty country is accepted here.
    EXPECT_TRUE(adaGore["sr"].countryCode.value_or(QString()).isEmpty());
    EXPECT_EQ(adaGore["sr"].yerelAd, QStringLiteral("Srpski (latinica)"));
    EXPECT_EQ(adaGore["sr"].getLocaleMetni(), std::optional<QString>("sr_Latn"));
    // A file name that matches no known language is still listed, with its base name as the code
    // and no native name.
    EXPECT_TRUE(adaGore["notes"].yerelAd.isEmpty());
    EXPECT_EQ(adaGore["pt"].isDuzenlenmis, std::optional<bool>(true));

    // Row 52 is European Portuguese, which has a file. Row 51 is the general pt row, and the
    // narrower file does not count for it.
    EXPECT_TRUE(servis.getMevcutDil(dilDataListe().at(52)).has_value());
    EXPECT_FALSE(servis.getMevcutDil(dilDataListe().at(51)).has_value());
}

TEST_F(DuzenlenmisDosyalar, MapOfALanguageComesFromItsEditedOrDeliveredTable)
{
    // The file is named he although the record below carries iw, so the edited table is found
    // through the current code.
    yaz("ozel_dil/genel/he.json", R"({"tamam":"edited"})");
    DilData iw = dilDataListe().at(22).getKopya();
    // This flag sends the lookup to the edited files. The Turkish row below does not have it set
    // and gets the delivered table.
    iw.isDuzenlenmis = true;
    const auto duzenli = DilDuzenlemeServis::inst().getDilMap(iw, true);
    ASSERT_TRUE(duzenli.has_value());
    EXPECT_EQ(duzenli->value("tamam").toString(), QStringLiteral("edited"));

    const auto dagitilan = DilDuzenlemeServis::inst().getDilMap(dilDataListe().at(66), true);
    ASSERT_TRUE(dagitilan.has_value());
    EXPECT_EQ(dagitilan->value("tamam").toString(), QStringLiteral("Tamam"));

    DilData sistem = dilDataListe().at(66).getKopya();
    // A system record yields no map, although the same Turkish row without the mark has just given
    // one.
    sistem.isSistem = true;
    EXPECT_FALSE(DilDuzenlemeServis::inst().getDilMap(sistem, true).has_value());
}
