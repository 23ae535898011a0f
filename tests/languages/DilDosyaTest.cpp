#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace {

struct TabloDosyasi
{
    DilType tur;
    const char* dil;
};

std::string ad(const TabloDosyasi& d)
{
    return std::string(d.tur == DilType::genel ? "genel_" : "uygulama_") + d.dil;
}

template <typename Tablo>
QList<DilAnahtarBilgi> bilgiler()
{
    const auto& b = Tablo::anahtarBilgileri();
    return QList<DilAnahtarBilgi>(b.begin(), b.end());
}

} // namespace

class DagitilanDilDosyasi : public ::testing::TestWithParam<TabloDosyasi>
{
};

// The delivered English and Turkish files hold exactly the table's keys, each
// with a text; templates carry their tokens and no other text does.
TEST_P(DagitilanDilDosyasi, HoldsEveryKeyWithAText)
{
    const TabloDosyasi d = GetParam();
    const QString yol = Yapilandirma::varlik(DilBase::varlikKlasoru(d.tur) + QString::fromLatin1(d.dil) + ".json");
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << yol.toStdString();
    const QByteArray bayt = dosya.readAll();
    EXPECT_FALSE(bayt.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";

    const std::optional<DilHaritasi> harita = DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), d.tur);
    ASSERT_TRUE(harita.has_value());

    const QList<DilAnahtarBilgi> anahtarlar = d.tur == DilType::genel ? bilgiler<DilGenel>() : bilgiler<Dil>();
    QSet<QString> tablodakiler;
    for (const DilAnahtarBilgi& b : anahtarlar) {
        const QString anahtar = QString::fromLatin1(b.ad);
        tablodakiler.insert(anahtar);
        SCOPED_TRACE(b.ad);
        const QJsonValue deger = harita->value(anahtar);
        ASSERT_TRUE(deger.isString());
        const QString metin = deger.toString();
        EXPECT_FALSE(metin.trimmed().isEmpty());
        EXPECT_NE(metin, QStringLiteral("UNDEFINED"));
        EXPECT_EQ(metin.contains(QStringLiteral("_item")), b.isItem);
        // The confirmation dialog fills this plain key's count itself.
        const bool adetli = b.isAdet || anahtar == u"adetKezDahaOnaylamalisiniz";
        EXPECT_EQ(metin.contains(QStringLiteral("_adet")), adetli);
        // Filling a template re-capitalises it; a delivered text is written
        // so that this changes nothing but the inserted words.
        if (b.stil == HarfStili::cumle)
            EXPECT_EQ(StringExtension::cumleninIlkHarfiniBuyut(metin), metin);
        if (b.stil == HarfStili::kelime)
            EXPECT_EQ(StringExtension::kelimelerinIlkHarfiniBuyut(metin), metin);
    }
    for (const QString& anahtar : harita->anahtarlar())
        EXPECT_TRUE(tablodakiler.contains(anahtar)) << "key not in the table: " << anahtar.toStdString();
    EXPECT_EQ(harita->size(), anahtarlar.size());
}

INSTANTIATE_TEST_SUITE_P(Files, DagitilanDilDosyasi,
                         ::testing::Values(TabloDosyasi{DilType::genel, "en"}, TabloDosyasi{DilType::genel, "tr"},
                                           TabloDosyasi{DilType::uygulama, "en"}, TabloDosyasi{DilType::uygulama, "tr"}),
                         [](const auto& info) { return ad(info.param); });

// Turkish is written with its own letters, not their ASCII stand-ins.
TEST(DagitilanDilDosyasi, TurkishUsesTurkishLetters)
{
    const std::optional<DilHaritasi> genel = DilBase::getDosyaIcerik(QStringLiteral("tr"), DilType::genel);
    const std::optional<DilHaritasi> uygulama = DilBase::getDosyaIcerik(QStringLiteral("tr"), DilType::uygulama);
    ASSERT_TRUE(genel && uygulama);
    EXPECT_EQ(genel->value("iptal").toString(), QStringLiteral("İptal"));
    EXPECT_EQ(genel->value("uyari").toString(), QStringLiteral("Uyarı"));
    EXPECT_EQ(genel->value("carsamba").toString(), QStringLiteral("Çarşamba"));
    EXPECT_EQ(uygulama->value("ogrenci").toString(), QStringLiteral("Öğrenci"));
    EXPECT_EQ(uygulama->value("sube").toString(), QStringLiteral("Şube"));

    // Words that lose their letters when typed without them.
    const QStringList asciiYazimlar{"ogrenci", "ogretmen", "Ogrenci", "Ogretmen", "sinif ", "Sinif ", " icin", "degil",
                                    "secin", "Secin", "guncel", "Guncel", "sayi ", "Sayi ", "kagit", "yukle"};
    for (const DilHaritasi* h : {&*genel, &*uygulama}) {
        for (const QString& anahtar : h->anahtarlar()) {
            const QString metin = h->value(anahtar).toString();
            for (const QString& ascii : asciiYazimlar)
                EXPECT_FALSE(metin.contains(ascii)) << anahtar.toStdString() << ": " << metin.toStdString();
        }
    }
}
