#include "foundation/util/AdDeger.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/HexColor.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(MetinTest, BuyukHarf)
{
    using namespace StringExtension;
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QStringLiteral("aLİ")), QStringLiteral("Ali\u0307"));
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QString()), QString());
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QStringLiteral("ilk")), QStringLiteral("Ilk")); // no Turkish rule
    EXPECT_EQ(kelimelerinIlkHarfiniBuyut(QStringLiteral("ALİ  veli")), QStringLiteral("Ali\u0307 Veli"));
    EXPECT_EQ(kelimelerinIlkHarfiniBuyut(QStringLiteral("a   b c")), QStringLiteral("A B C"));
}

TEST(MetinTest, KisaltVeTire)
{
    using namespace StringExtension;
    EXPECT_EQ(kisalt(QStringLiteral("abcdefghijklmnopqrstuvwxy")), QStringLiteral("abcdefghijklmnopqrst..."));
    EXPECT_EQ(kisalt(QStringLiteral("abc-def")), QStringLiteral("abc-def"));
    EXPECT_EQ(kisalt(QStringLiteral("Matematik Sinavi Genel-9A-x")), QStringLiteral("Matematik Sinavi Gen-9A..."));
    EXPECT_EQ(getTireSonrasi(QStringLiteral("a-b-c")), QStringLiteral("b"));
    EXPECT_EQ(getTireSonrasi(QStringLiteral("a-bc")), QStringLiteral("bc"));
    EXPECT_FALSE(getTireSonrasi(QStringLiteral("abc")).has_value());
}

TEST(MetinTest, RakamlarVeYon)
{
    struct D
    {
        SayiSistemi s;
        QString beklenen;
    };
    const D durumlar[] = {
        {SayiSistemi::latin, QStringLiteral("0-1.2,9")},
        {SayiSistemi::doguArap, QString::fromUtf16(u"\u06F0-\u06F1.\u06F2,\u06F9")},
        {SayiSistemi::farsca, QString::fromUtf16(u"\u06F0-\u06F1.\u06F2,\u06F9")},
        {SayiSistemi::tamilce, QString::fromUtf16(u"\u0BE6-\u0BE7.\u0BE8,\u0BEF")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("0-1.2,9"), d.s), d.beklenen);
    // Arabic keeps the Arabic-Indic 4, 5 and 6 among the extended forms.
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("2024"), SayiSistemi::doguArap),
              QString::fromUtf16(u"\u06F2\u06F0\u06F2\u0664"));
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("3456"), SayiSistemi::doguArap),
              QString::fromUtf16(u"\u06F3\u0664\u0665\u0666"));
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("3456"), SayiSistemi::farsca),
              QString::fromUtf16(u"\u06F3\u06F4\u06F5\u06F6"));
    EXPECT_EQ(SayiSistemiHelper::dilinSayiSistemi(QStringLiteral("fa")), SayiSistemi::farsca);
    EXPECT_EQ(SayiSistemiHelper::dilinSayiSistemi(QStringLiteral("tr")), SayiSistemi::latin);

    EXPECT_EQ(SayiExtension::toStringYuzdeDilFix(12.5, SayiSistemi::latin, false), QStringLiteral("% 12.50"));
    EXPECT_EQ(SayiExtension::toStringYuzdeDilFix(12.5, SayiSistemi::latin, true), QStringLiteral("12.50 %"));
    EXPECT_EQ(SayiExtension::toInciDil(3, QStringLiteral("Sınıf"), SayiSistemi::latin, false), QStringLiteral("3. Sınıf"));
    EXPECT_EQ(SayiExtension::toInciDil(3, QStringLiteral("x"), SayiSistemi::doguArap, true), QString::fromUtf16(u"x .\u06F3"));

    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, false), QStringLiteral("a b"));
    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, true), QStringLiteral("b a"));
    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, false, false), QStringLiteral("ab"));

    DilBicimi::ayarla(SayiSistemi::farsca, true);
    EXPECT_EQ(SayiExtension::toStringDil(42), QString::fromUtf16(u"\u06F4\u06F2"));
    EXPECT_EQ(StringExtension::toYuzdeDil(QStringLiteral("5")), QStringLiteral("5 %"));
    DilBicimi::ayarla(SayiSistemi::latin, false);
    EXPECT_EQ(SayiExtension::toStringDil(42), QStringLiteral("42"));
}

TEST(MetinTest, DigerYardimcilar)
{
    EXPECT_EQ(HexColor::toHex(0xff4c9602u), QStringLiteral("#ff4c9602"));
    EXPECT_EQ(HexColor::toHex(0x00000a0bu), QStringLiteral("#00000a0b"));
    const QList<AdDeger> liste{{"bir", 1}, {"iki", 2}, {"yine iki", 2}};
    EXPECT_EQ(AdDeger::getFromDeger(liste, 2)->ad, QStringLiteral("iki"));
    EXPECT_FALSE(AdDeger::getFromDeger(liste, 3).has_value());

    QList<QString> l{"10-A", "9-B", "9-A"};
    ListeExtension::sirala(l, [](const QString& a, const QString& b) { return a.compare(b); });
    EXPECT_EQ(l, (QList<QString>{"10-A", "9-A", "9-B"}));
    ListeExtension::sirala(l, [](const QString& a, const QString& b) { return a.compare(b); }, false);
    EXPECT_EQ(l, (QList<QString>{"9-B", "9-A", "10-A"}));
}

} // namespace
