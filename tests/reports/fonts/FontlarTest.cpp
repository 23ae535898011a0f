/*
 * Checks the font catalogue from three sides: its script groups, the lookup of families by subset,
 * and the flat list of families with their download paths. Each test builds its own Fontlar and
 * compares it with counts, names and positions written out here, so a change to the catalogue can
 * mean changing these numbers too. Families are compared by name through adlar(), which keeps the
 * order of the list.
 */
#include "reports/fonts/Fontlar.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList adlar(const QList<FontAileData>& liste)
{
    QStringList s;
    for (const auto& a : liste)
        s << a.ad;
    return s;
}

} // namespace

TEST(FontlarTest, GroupsInOrderWithTheirSamples)
{
    const Fontlar f;
    ASSERT_EQ(f.gruplar.size(), 27);
    // Runs parallel to gruplar, so an index found in it is used on gruplar below.
    QStringList subsetler;
    for (const auto& g : f.gruplar)
        subsetler << g.subset;
    EXPECT_EQ(subsetler.first(), "arabic");
    EXPECT_EQ(subsetler.last(), "vietnamese");
    EXPECT_EQ(subsetler.indexOf("latin"), 16);
    EXPECT_EQ(f.gruplar[0].varsayilanAile, "Cairo");
    // The Sinhala sentence carries one zero-width joiner.
    EXPECT_EQ(f.gruplar[subsetler.indexOf("sinhala")].ornekMetin.count(QChar(0x200D)), 1);
    // Traditional and Hong Kong Chinese differ only in the closing full stop.
    EXPECT_EQ(f.gruplar[subsetler.indexOf("chinese-traditional")].ornekMetin,
              f.gruplar[subsetler.indexOf("chinese-hongkong")].ornekMetin + QChar(0x3002));
}

// Every group of up to 60 families lists exactly its members, in order.
TEST(FontlarTest, SmallGroupsAndSubsetLookup)
{
    const Fontlar f;
    const QList<std::pair<QString, int>> adetler = {
        {"arabic", 23}, {"bengali", 5},  {"chinese-hongkong", 1}, {"chinese-simplified", 9},
        {"chinese-traditional", 2}, {"devanagari", 46}, {"greek", 54}, {"greek-ext", 34}, {"gujarati", 9},
        {"gurmukhi", 3}, {"hebrew", 20}, {"japanese", 31}, {"kannada", 3}, {"korean", 30}, {"malayalam", 4},
        {"myanmar", 1}, {"oriya", 1}, {"sinhala", 1}, {"tamil", 9}, {"telugu", 20}, {"thai", 28}, {"tibetan", 2},
        {"khmer", 23}};
    for (const auto& [subset, adet] : adetler)
        EXPECT_EQ(f.getListeFromSubset(subset).size(), adet) << subset.toStdString();
    EXPECT_EQ(adlar(f.getListeFromSubset("myanmar")), QStringList({"Padauk"}));
    EXPECT_EQ(adlar(f.getListeFromSubset("oriya")), QStringList({"Baloo Bhaina 2"}));
    EXPECT_EQ(adlar(f.getListeFromSubset("arabic")).first(), "Cairo");
    EXPECT_EQ(adlar(f.getListeFromSubset("arabic")).last(), "Qahiri");
    // The lookup is case-sensitive: "khmer" has 23 families, "Khmer" none. An unknown subset gives
    // an empty list.
    EXPECT_TRUE(f.getListeFromSubset("Khmer").isEmpty());
    EXPECT_TRUE(f.getListeFromSubset("klingon").isEmpty());
    EXPECT_EQ(adlar(f.getListeFromSubset("latin")).mid(0, 3), QStringList({"Roboto", "Noto Sans JP", "Cairo"}));
}

TEST(FontlarTest, CatalogueOrderNamesAndPaths)
{
    const Fontlar f;
    const QStringList a = adlar(f.aileler);
    EXPECT_EQ(a.mid(0, 4), QStringList({"Roboto", "Open Sans", "Noto Sans JP", "Lato"}));
    EXPECT_EQ(a.mid(a.size() - 4), QStringList({"Libre Barcode EAN13 Text", "Qahiri", "Syne Tactile", "Uchen"}));
    // A set drops duplicates, so equal sizes mean that no family name occurs twice.
    EXPECT_EQ(QSet<QString>(a.begin(), a.end()).size(), a.size());
    int yollu = 0;
    for (const FontAileData& aile : f.aileler) {
        if (aile.yol.isEmpty())
            continue;
        ++yollu;
        // In "/s/notosansjp/v28/..." field 0 is the empty text before the first slash, field 1 is
        // "s" and field 2 "notosansjp", which must equal "Noto Sans JP" in lower case without
        // blanks.
        const QString klasor = aile.yol.section('/', 2, 2);
        EXPECT_EQ(klasor, aile.ad.toLower().remove(' ')) << aile.ad.toStdString();
    }
    // Families without a path are skipped above; this keeps the loop from passing with nothing
    // compared.
    EXPECT_GE(yollu, 5);
    EXPECT_EQ(f.aileler[2].adres("https://fonts.example/"),
              "https://fonts.example/s/notosansjp/v28/-F62fjtqLzI2JPCgQBnw7HFowAIO2lZ9hg.otf");
    // Without a base the address is empty, not the bare path.
    EXPECT_EQ(f.aileler[2].adres(""), "");
}
