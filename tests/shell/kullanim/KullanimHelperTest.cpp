/*
 * Checks the getting-started checklist: which steps count as done, which ways each step offers,
 * when the banner shows, and how labels and letter case are written. KullanimHelper has no
 * database of its own here; it asks the functions of a KullanimOrtami set through setOrtam. That
 * environment is static, so a test sets its own before it asks for the list. The last test covers
 * the JSON form of one entry.
 */
#include "shell/kullanim/KullanimHelper.h"

#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

using D = GerceklesmeDurumType;

// The checklist as a short text: "label state (sub-entry count)" per line.
QString ozet(const QList<KullanimData>& liste)
{
    // A step that is not done and has two sub-entries reads "2) - 2". Any state other than done or
    // not done becomes "?".
    QStringList satirlar;
    for (const KullanimData& k : liste) {
        const char* durum = k.durum == D::yapildi ? "+" : k.durum == D::yapilmadi ? "-" : "?";
        satirlar << QStringLiteral("%1 %2 %3").arg(k.siraAd, QLatin1String(durum)).arg(k.altGruplar.size());
    }
    return satirlar.join(u'\n');
}

// Both functions capture by value because the helper keeps them after this call has returned. A
// table counts as filled exactly when its name is in the set.
void ortamKur(QSet<QString> doluTablolar, bool turkce)
{
    KullanimOrtami o;
    o.isVeriMevcut = [doluTablolar](const QString& t) { return doluTablolar.contains(t); };
    o.isTurkce = [turkce] { return turkce; };
    KullanimHelper::setOrtam(o);
}

TEST(KullanimHelperTest, BosVeritabanindaHicbiriYapilmadi)
{
    ortamKur({}, false);
    // Steps 4 and 6 are "?" and stay so in the tests below, whichever tables are filled.
    EXPECT_EQ(ozet(KullanimHelper::getListe()), QStringLiteral("1) - 0\n2) - 2\n3) - 1\n4) ? 2\n5) - 0\n6) ? 0"));
    EXPECT_TRUE(KullanimHelper::isGoster());
}

TEST(KullanimHelperTest, BirSalonSadeceIlkAdimiTamamlar)
{
    ortamKur({QStringLiteral("k")}, false);
    EXPECT_EQ(ozet(KullanimHelper::getListe()), QStringLiteral("1) + 0\n2) - 2\n3) - 1\n4) ? 2\n5) - 0\n6) ? 0"));
}

TEST(KullanimHelperTest, TurkceArayuzdeEokulSecenegiEklenir)
{
    ortamKur({QStringLiteral("k"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("g")}, true);
    const QList<KullanimData> liste = KullanimHelper::getListe();
    // Against the lists above, the Turkish flag adds one way to step 2 (2 to 3) and one to step 3
    // (1 to 2), while step 4 keeps its two.
    EXPECT_EQ(ozet(liste), QStringLiteral("1) + 0\n2) + 3\n3) + 2\n4) ? 2\n5) + 0\n6) ? 0"));
    EXPECT_EQ(liste[1].altGruplar[0].ad, QStringLiteral("E-Okuldan ekle"));
    EXPECT_EQ(liste[1].altGruplar[0].ogreticiId, 199);
    EXPECT_EQ(liste[2].altGruplar[1].ogreticiId, 189);
    // Sub-entries have no number and stay not done even under a finished step: only the step
    // itself carries the state.
    for (const KullanimData& k : liste) {
        for (const KullanimData& a : k.altGruplar) {
            EXPECT_TRUE(a.siraAd.isEmpty());
            EXPECT_EQ(a.durum, D::yapilmadi);
        }
    }
    EXPECT_EQ(liste[5].ad, DilGenel::inst().raporlariGoruntule());
    EXPECT_EQ(liste[0].ogreticiId, 170);
    EXPECT_EQ(liste[4].ogreticiId, 194);
    EXPECT_EQ(liste[5].ogreticiId, 200);
}

// The steps and their ways are written in one case style, sentence case,
// in the delivered English and Turkish tables.
TEST(KullanimHelperTest, AdimlarCumleBicimindeYazilir)
{
    const struct
    {
        const char* dil;
        const char* adimlar;
        const char* ogrenciYollari;
    } diller[] = {
        {"en", "Create hall|Add student|Add course|Add teacher|Create plan|View the reports", "Add from Excel|Add by hand"},
        {"tr", "Salon oluştur|Öğrenci ekle|Ders ekle|Öğretmen ekle|Plan oluştur|Raporları görüntüle",
         "E-Okuldan ekle|Excel'den ekle|Elle ekle"},
    };
    for (const auto& d : diller) {
        SCOPED_TRACE(d.dil);
        const QString kod = QString::fromLatin1(d.dil);
        const std::optional<DilHaritasi> genel = DilBase::getDosyaIcerik(kod, DilType::genel);
        const std::optional<DilHaritasi> uygulama = DilBase::getDosyaIcerik(kod, DilType::uygulama);
        // Checked before both are dereferenced below. The texts come from two tables, so each
        // language needs both loaded.
        ASSERT_TRUE(genel && uygulama);
        DilGenel::inst().setDilFromJson(*genel);
        Dil::inst().setDilFromJson(*uygulama);
        // The flag follows the language, so the E-Okul way is expected only in Turkish: two ways
        // in English, three in Turkish.
        ortamKur({}, kod == QStringLiteral("tr"));
        const QList<KullanimData> liste = KullanimHelper::getListe();
        QStringList adimlar;
        for (const KullanimData& k : liste)
            adimlar << k.ad;
        EXPECT_EQ(adimlar.join(u'|'), QString::fromUtf8(d.adimlar));
        QStringList yollar;
        for (const KullanimData& a : liste.at(1).altGruplar)
            yollar << a.ad;
        EXPECT_EQ(yollar.join(u'|'), QString::fromUtf8(d.ogrenciYollari));
    }
}

// One filled table is enough to hide the banner, even with the other steps still open.
TEST(KullanimHelperTest, PlanKoltuguVarsaAfisGizlenir)
{
    ortamKur({QStringLiteral("h")}, false);
    EXPECT_FALSE(KullanimHelper::isGoster());
}

TEST(KullanimHelperTest, EtiketlerSayiSistemindeYazilir)
{
    KullanimOrtami o;
    // Swaps the digit 1 for U+0661, the Arabic-Indic one, so the first label must change from "1)"
    // to that digit and the same bracket. The other functions are left unset, and getListe() has
    // to work without them.
    o.toStringDil = [](const QString& m) { QString s = m; return s.replace(u'1', QChar(0x0661)); };
    KullanimHelper::setOrtam(o);
    EXPECT_EQ(KullanimHelper::getListe().first().siraAd, QString(QChar(0x0661)) + QStringLiteral(")"));
}

TEST(KullanimHelperTest, HarfBuyutme)
{
    // The rest of the sentence is lowered too, not just the first letter raised.
    EXPECT_EQ(KullanimHelper::cumleninIlkHarfiniBuyut(QStringLiteral("sALON oluştur")), QStringLiteral("Salon oluştur"));
    // Two spaces shrink to one. The capital İ must become a plain i: the default Unicode mapping
    // gives i with a combining dot, which would not match.
    EXPECT_EQ(KullanimHelper::kelimelerinIlkHarfiniBuyut(QStringLiteral("ALİ  veli")), QStringLiteral("Ali Veli"));
    EXPECT_EQ(KullanimHelper::cumleninIlkHarfiniBuyut(QString()), QString());
}

TEST(KullanimDataTest, JsonGidisDonus)
{
    KullanimData k;
    k.id = 3;
    k.siraAd = QStringLiteral("3)");
    k.ad = QStringLiteral("Ders");
    k.altGruplar << KullanimData{};
    // Goes through the written bytes and a fresh parse, so the text form is tested and not just
    // the object in memory.
    const KullanimData geri = KullanimData::fromJson(QJsonDocument::fromJson(k.toJson().yaz()).object());
    EXPECT_EQ(geri.id, 3);
    EXPECT_EQ(geri.ad, QStringLiteral("Ders"));
    EXPECT_EQ(geri.altGruplar.size(), 1);
    // Reading is strict: an object with nothing but an id is refused instead of being filled with
    // defaults, and so is one whose id is text.
    EXPECT_THROW(KullanimData::fromJson(QJsonObject{{QStringLiteral("id"), 1}}), std::runtime_error);
    EXPECT_THROW(KullanimData::fromJson(QJsonObject{{QStringLiteral("id"), QStringLiteral("x")},
                                                     {QStringLiteral("altGruplar"), QJsonArray()}}),
                 std::runtime_error);
}

} // namespace
