/*
 * Runs KullanimServis against a fake HTTP server and the file in which it keeps the delivered
 * list. The network tests set a reply with cevap(), wait for kontrolEt() through bekle(), then
 * compare the stored bytes and the request that was sent. The reading tests need no server: they
 * write the file with dosyaYaz() and look at what getKullanimListe() makes of it. The file's path
 * follows from uygulamaId and the language in CihazData, which live in singletons, so their values
 * must be in place before the path is asked for.
 */
#include "help/servis/YardimTestOrtam.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "help/servis/KullanimServis.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A platform with a network connection.
class BagliPlatform : public SahtePlatform
{
public:
    bool bagli = true;
    bool baglantiVar() override { return bagli; }
};

class KullanimServisTest : public YardimTestOrtam
{
protected:
    void SetUp() override
    {
        YardimTestOrtam::SetUp();
        // The platform is a fixture member passed by address, so it must not be used once the test
        // object is gone.
        PlatformServis::kur(&bagli);
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), sunucu.adres().toString());
        CihazData::inst().dil = QStringLiteral("tr");
        // This number is the start of the file name ("6tr.json") and field "b" of the request.
        KullanimServis::inst().uygulamaId = 6;
        KullanimServis::inst().kullanimListesi = [] {
            KullanimData salon;
            salon.siraAd = QStringLiteral("1)");
            salon.durum = GerceklesmeDurumType::yapildi;
            KullanimData ogretmen;
            ogretmen.id = 0; // every checklist entry has id 0; the first decides
            ogretmen.durum = GerceklesmeDurumType::bilinmiyor;
            return QList<KullanimData>{salon, ogretmen};
        };
        // Comes after the language and uygulamaId are set, because getDosyaYol() builds the path
        // from both; earlier it could remove a different file.
        QFile::remove(KullanimServis::inst().getDosyaYol());
    }
    void TearDown() override
    {
        // Removes only the file of the language that is set now. A test that switches the language
        // has to delete the other file itself and switch back.
        QFile::remove(KullanimServis::inst().getDosyaYol());
        KullanimServis::inst().kullanimListesi = {};
        YardimTestOrtam::TearDown();
    }
    // The service answers with code `m` and a reply record whose "a" is `icerik`.
    void cevap(int m, const std::optional<QString>& icerik)
    {
        QJsonObject kayit;
        // An empty QString still counts as a value and sends "a":""; only nullopt leaves the key
        // out.
        if (icerik)
            kayit.insert(QStringLiteral("a"), *icerik);
        // The record travels as text inside the envelope, so it is encoded twice: cevap(1, "[]")
        // gives {"d":"{\"a\":\"[]\"}","m":1}.
        QJsonObject zarf{{QStringLiteral("m"), m},
                         {QStringLiteral("d"), QString::fromUtf8(QJsonDocument(kayit).toJson(QJsonDocument::Compact))}};
        sunucu.yol("POST", "/servis/islem",
                   SahteHttpSunucu::Yanit{200, QJsonDocument(zarf).toJson(QJsonDocument::Compact), "application/json"});
    }
    // A missing file and an empty one both give an empty array, so a test for absence has to use
    // QFile::exists().
    static QByteArray dosya()
    {
        QFile f(KullanimServis::inst().getDosyaYol());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void dosyaYaz(const QByteArray& icerik)
    {
        QFile f(KullanimServis::inst().getDosyaYol());
        // A failed ASSERT leaves only this helper, not the test that called it. On success the
        // file is closed when f goes out of scope, so the bytes are on disk before the service
        // reads them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    // The request record the service got last.
    QJsonObject sonTalep() const
    {
        // Undoes both layers of encoding: the body is parsed, then the text in "d" is parsed
        // again. At least one request must have arrived, since last() may not be called on an
        // empty list.
        const QJsonObject zarf = QJsonDocument::fromJson(sunucu.istekler.last().govde).object();
        return QJsonDocument::fromJson(zarf.value(QStringLiteral("d")).toString().toUtf8()).object();
    }

    BagliPlatform bagli;
};

// The J delimiter is needed because the value "1)" contains the two characters that would end a
// plain raw string. The text is compact and in the service's key order, as tests compare it byte
// for byte.
const QByteArray ICERIK = R"J([{"id":0,"siraAd":"1)","ad":"Salon","videoUrl":"https://v.test/1","ogreticiId":3,"altGruplar":[]},)J"
                          R"J({"id":9,"siraAd":"2)","ad":"Ders","videoUrl":"","ogreticiId":0,"altGruplar":[{"id":0,"siraAd":"","ad":"Excel","videoUrl":"","ogreticiId":0,"altGruplar":[]}]}])J";

TEST_F(KullanimServisTest, OfflineAsksNothingAndLeavesTheFile)
{
    bagli.bagli = false;
    EXPECT_FALSE(bekle(KullanimServis::inst().kontrolEt()));
    EXPECT_TRUE(sunucu.istekler.isEmpty());
    EXPECT_FALSE(QFile::exists(KullanimServis::inst().getDosyaYol()));
    EXPECT_TRUE(KullanimServis::inst().getKullanimListe().isEmpty());
}

TEST_F(KullanimServisTest, DeliveredContentIsKeptPerLanguage)
{
    EXPECT_TRUE(QFileInfo(KullanimServis::inst().getDosyaYol()).fileName() == QStringLiteral("6tr.json"));
    cevap(1, QString::fromUtf8(ICERIK));
    EXPECT_TRUE(bekle(KullanimServis::inst().kontrolEt()));
    ASSERT_EQ(sunucu.istekler.size(), 1);
    const QJsonObject zarf = QJsonDocument::fromJson(sunucu.istekler.last().govde).object();
    EXPECT_EQ(zarf.value(QStringLiteral("s")).toInt(), 15);
    EXPECT_EQ(zarf.value(QStringLiteral("i")).toInt(), 1);
    // With no file yet the time in "a" is 0. The record is compared as text, so the key order
    // counts too.
    EXPECT_EQ(QJsonDocument::fromJson(sunucu.istekler.last().govde).object().value(QStringLiteral("d")).toString(),
              QStringLiteral(R"({"a":0,"b":6,"c":"tr"})"));
    EXPECT_EQ(dosya(), ICERIK);

    // The next request carries the file's time; an empty answer keeps the file.
    cevap(1, QString());
    EXPECT_TRUE(bekle(KullanimServis::inst().kontrolEt()));
    EXPECT_EQ(sonTalep().value(QStringLiteral("a")).toInteger(),
              QFileInfo(KullanimServis::inst().getDosyaYol()).lastModified().toSecsSinceEpoch());
    EXPECT_GT(sonTalep().value(QStringLiteral("a")).toInteger(), 0);
    EXPECT_EQ(dosya(), ICERIK);

    // A reply other than success keeps it too.
    cevap(2, QStringLiteral("[]"));
    // The content "[]" would be storable, so the unchanged file shows that the reply code decides.
    EXPECT_FALSE(bekle(KullanimServis::inst().kontrolEt()));
    EXPECT_EQ(dosya(), ICERIK);

    // Another language reads and writes its own file.
    CihazData::inst().dil = QStringLiteral("en_US");
    EXPECT_EQ(QFileInfo(KullanimServis::inst().getDosyaYol()).fileName(), QStringLiteral("6en_US.json"));
    // The list is empty although 6tr.json still holds two entries: there is no fallback to another
    // language.
    EXPECT_TRUE(KullanimServis::inst().getKullanimListe().isEmpty());
    cevap(1, QStringLiteral("[]"));
    EXPECT_TRUE(bekle(KullanimServis::inst().kontrolEt()));
    EXPECT_EQ(sonTalep().value(QStringLiteral("c")).toString(), QStringLiteral("en_US"));
    // An empty list is content and is stored, unlike the empty answer above, which left the file
    // alone.
    EXPECT_EQ(dosya(), QByteArray("[]"));
    // Must happen while the language is still en_US, since TearDown only sees the path for "tr".
    QFile::remove(KullanimServis::inst().getDosyaYol());
    CihazData::inst().dil.clear();
    EXPECT_EQ(QFileInfo(KullanimServis::inst().getDosyaYol()).fileName(), QStringLiteral("6bilinmiyor.json"));
    CihazData::inst().dil = QStringLiteral("tr");
}

TEST_F(KullanimServisTest, EntriesTakeTheChecklistStates)
{
    dosyaYaz(ICERIK);
    const QList<KullanimData> liste = KullanimServis::inst().getKullanimListe();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].durum, GerceklesmeDurumType::yapildi);
    EXPECT_EQ(liste[1].durum, GerceklesmeDurumType::bilinmiyor);
    ASSERT_EQ(liste[1].altGruplar.size(), 1);
    // No checklist item carries yapilmadi, so the nested entry took neither state, although its id
    // is 0 like theirs.
    EXPECT_EQ(liste[1].altGruplar[0].durum, GerceklesmeDurumType::yapilmadi);
    EXPECT_EQ(liste[0].ogreticiId, 3);
    // Written back in the file's key order.
    EXPECT_EQ(liste[0].toJson().yaz(),
              QByteArray(R"J({"id":0,"siraAd":"1)","ad":"Salon","videoUrl":"https://v.test/1","ogreticiId":3,"altGruplar":[]})J"));
}

TEST_F(KullanimServisTest, DamagedFileGivesTheEntriesBeforeTheDamage)
{
    // adet is the number of entries expected to survive, log whether one error record is expected.
    // In "second entry broken" the text "x" stands where a number belongs, so the first entry is
    // returned and one record is written. A file of zero bytes is no error.
    struct Durum { const char* ad; QByteArray icerik; int adet; bool log; };
    const Durum durumlar[] = {
        {"empty", "", 0, false},
        {"empty list", "[]", 0, false},
        {"second entry broken", R"([{"id":1,"ad":"A","altGruplar":[]},{"id":"x","altGruplar":[]}])", 1, true},
        {"not JSON", "[{", 0, true},
        {"not a list", R"({"a":1})", 0, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The log outlives a row, and the check below wants exactly one or no record for the
        // current row.
        GenelKutuServis::inst().log.temizle();
        dosyaYaz(d.icerik);
        const QList<KullanimData> liste = KullanimServis::inst().getKullanimListe();
        EXPECT_EQ(liste.size(), d.adet);
        EXPECT_EQ(loglar(QStringLiteral("KullanimServis->getKullanimListe")).size(), d.log ? 1 : 0);
        // Entries read before the damage keep no state from the checklist.
        for (const KullanimData& k : liste)
            EXPECT_EQ(k.durum, GerceklesmeDurumType::yapilmadi);
    }
}

} // namespace
