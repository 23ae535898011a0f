/*
 * Drives YardimServis through replaced hooks and checks its rating and share prompts, its share
 * text and its update check. The fixture swaps the clock, the rating prompt and the screen openers
 * for lambdas that write to its members, while the scripted presenter inherited from
 * YardimTestOrtam answers the dialogs. A test sets stored settings, calls the service and then
 * reads the counters, the recorded dialogs and the settings written back. GuncellemeTest adds an
 * update manifest served by the fake HTTP server. The service and the settings are singletons, so
 * their state is reset around each test.
 */
#include "help/servis/YardimTestOrtam.h"
#include "support/TestDurumu.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "help/servis/MasaustuGuncelleme.h"
#include "help/servis/SurumData.h"
#include "help/servis/YardimServis.h"
#include "languages/DilGenel.h"

namespace {

// A fixed present in seconds, so that limits can be tested to the exact second.
constexpr qint64 AN = 1'800'000'000;
// Three months count as three times 30 days: 3 * 2592000 = 7776000 seconds.
constexpr qint64 UC_AY = 3 * 2592000;

class YardimServisTest : public YardimTestOrtam
{
protected:
    // The base SetUp runs first because it installs the dialog presenter and the platform. The
    // hooks are set after sifirla(); yeniCalisma() calls sifirla() again in mid-test and the
    // counters still go up, so that call must leave the hooks in place.
    void SetUp() override
    {
        YardimTestOrtam::SetUp();
        // The prompt series runs only in Turkish, so without this locale the rating and share
        // tests would see no prompt.
        GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("tr")));
        YardimServis& s = YardimServis::inst();
        s.sifirla();
        // The lambda reads the member when it is called, so a test moves the time by assigning to
        // it.
        s.simdi = [this] { return an; };
        // Counts the question even when the answer is empty; an empty puan plays a user who closes
        // the rating without choosing stars.
        s.puanSor = [this] {
            ++puanSoruldu;
            return puan;
        };
        s.mesajEkraniAc = [this] { ++mesajEkrani; };
        s.digerUygulamalarAc = [this] { ++digerUygulamalar; };
        // Subject and text are joined with a bar so that one string comparison covers both.
        s.paylasici = [this](const QString& metin, const QString& konu) { paylasilan << konu + QStringLiteral("|") + metin; };
    }
    void TearDown() override
    {
        // The hooks capture this fixture, and the singleton outlives it. Left in place, they would
        // point to a destroyed object once the test ends.
        YardimServis& s = YardimServis::inst();
        s.sifirla();
        s.simdi = {};
        s.puanSor = {};
        s.mesajEkraniAc = {};
        s.digerUygulamalarAc = {};
        s.paylasici = {};
        YardimTestOrtam::TearDown();
    }
    void ayar(AyarServis::Anahtar a, qint64 deger) { servis().setDeger(int(a), deger, AyarGrup::genel); }
    qint64 ayar(AyarServis::Anahtar a) { return servis().getAyarInt(a); }
    // A new run of the program.
    void yeniCalisma() { YardimServis::inst().sifirla(); }

    qint64 an = AN;
    // Stays as set across simulated runs until a test assigns another value.
    std::optional<int> puan;
    int puanSoruldu = 0;
    int mesajEkrani = 0;
    int digerUygulamalar = 0;
    QStringList paylasilan;
};

TEST(SurumDataTest, VersionsCompareByParts)
{
    struct Durum { const char* mevcut; const char* uzak; bool yeni; };
    // Parts compare as numbers: 1.10.0 is newer than 1.9.0, though a text comparison would say the
    // opposite. A missing part ranks below a present one, so 2.4 is offered 2.4.1 but 2.4.1 is not
    // offered 2.4. A remote version with a part that is no number, 2.x.1, is not offered to 2.4.0.
    const Durum durumlar[] = {
        {"2.4.0", "2.4.1", true}, {"2.4.0", "2.4.0", false}, {"2.4.0", "2.3.9", false},
        {"2.0.0", "1.5.0", false}, {"2.4", "2.4.1", true},   {"2.4.1", "2.4", false},
        {"2.4.0", "", false},      {"", "2.5.0", true},      {"1.9.0", "1.10.0", true},
        {"1.10.0", "1.9.0", false}, {"2.4.0", "2.x.1", false}, {"", "", false},
        // A build suffix is not part of the version.
        {"1.2.1+45", "1.2.1", false}, {"1.2.1+45", "1.2.2", true}, {"2.4.0.1", "2.4.0", false},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SurumData::isYeniSurumVar(QString::fromLatin1(d.mevcut), QString::fromLatin1(d.uzak)), d.yeni)
            << d.mevcut << " vs " << d.uzak;
}

TEST_F(YardimServisTest, SeriesRunsOnlyInTurkishForTheAudienceWithinSevenDays)
{
    struct Durum { const char* ad; bool turkce; bool hedefDisi; qint64 kurulum; bool sorar; };
    // Seven days are 7 * 86400 = 604800 seconds, and the limit itself still counts: an install
    // 604800 seconds ago is asked, one 604801 seconds ago is not.
    const Durum durumlar[] = {
        {"english", false, false, AN - 10, false},
        {"outside the audience", true, true, AN - 10, false},
        {"no install time", true, false, 0, false},
        {"exactly seven days", true, false, AN - 604800, true},
        {"a second more", true, false, AN - 604801, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The framework calls SetUp and TearDown once per test, so the loop calls them by hand to
        // give each row fresh settings and a cleared run flag. Without this, the first row's run
        // flag could silence the later rows.
        TearDown();
        TestDurumu::sifirla();
        SetUp();
        // The counter is a fixture member that SetUp does not touch, so it has to be zeroed here
        // for each row.
        puanSoruldu = 0;
        // Only the settings part of the set-up is repeated, because the full SetUp would set the
        // Turkish locale first and that one would hold.
        if (!d.turkce) {
            // A fresh settings object: the first locale it is given holds.
            GenelAyar::inst().sifirla();
            AyarTestOrtam::SetUp();
            GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("en")));
        }
        if (d.hedefDisi)
            servis().setIsHedefKitleDisindanKullanici();
        ayar(AyarServis::Anahtar::kurulumTarihi, d.kurulum);
        YardimServis::inst().oneriVeTalepleriSor();
        // No stars are given in this test, so the asked row also ends as a dismissed rating and no
        // dialog follows it.
        EXPECT_EQ(puanSoruldu, d.sorar ? 1 : 0);
        EXPECT_TRUE(sunum.dialoglar.isEmpty());
    }
}

TEST_F(YardimServisTest, OnlyOncePerRunAndNotBlockedByAnEarlierLanguage)
{
    // Installed ten seconds ago, so the seven-day rule is met and only the run flag can stop the
    // second call.
    ayar(AyarServis::Anahtar::kurulumTarihi, AN - 10);
    YardimServis::inst().oneriVeTalepleriSor();
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(puanSoruldu, 1);

    // Setting 29 at 0 sets the run flag: the run asks nothing later either.
    yeniCalisma();
    ayar(AyarServis::Anahtar::kurulumTarihi, 0);
    YardimServis::inst().oneriVeTalepleriSor();
    // The install time is valid again here, which leaves the run flag as the only reason for the
    // silence.
    ayar(AyarServis::Anahtar::kurulumTarihi, AN - 10);
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(puanSoruldu, 1);
}

TEST_F(YardimServisTest, RatingRuleFollowsStarsAndThreeMonths)
{
    struct Durum { const char* ad; int yildiz; qint64 puanlama; bool puanSorulur; };
    // The wait must be longer than UC_AY: a four-star rating exactly 7776000 seconds old is left
    // alone, and one second more brings the question back. Five stars are not asked again even
    // after ten times that span.
    const Durum durumlar[] = {
        {"never rated", 0, 0, true},
        {"four stars exactly three months ago", 4, AN - UC_AY, false},
        {"four stars a second longer ago", 4, AN - UC_AY - 1, true},
        {"five stars long ago", 5, AN - 10 * UC_AY, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yeniCalisma();
        puanSoruldu = 0;
        sunum.dialoglar.clear();
        ayar(AyarServis::Anahtar::kurulumTarihi, AN - 10);
        ayar(AyarServis::Anahtar::uygulamayaVerilenPuan, d.yildiz);
        ayar(AyarServis::Anahtar::uygulamaPuanlamaUtc, d.puanlama);
        // The share prompt of the second row would otherwise count as already asked in the fourth,
        // and the dialog counted there would be a different one.
        ayar(AyarServis::Anahtar::uygulamaPaylasimSoruldu, 0);
        // A row that asks for the rating shows no dialog and leaves its answer in the queue. This
        // does no harm, since the answers queued here are all the same.
        sunum.cevaplar.enqueue(false);
        YardimServis::inst().oneriVeTalepleriSor();
        EXPECT_EQ(puanSoruldu, d.puanSorulur ? 1 : 0);
        // Otherwise the share prompt comes.
        EXPECT_EQ(sunum.dialoglar.size(), d.puanSorulur ? 0 : 1);
    }
}

TEST_F(YardimServisTest, PromptsFollowEachOtherAcrossRuns)
{
    // Each run moves one step along a chain: rating, support request after five stars, share
    // prompt, other apps, then silence. The stored settings carry the position from run to run, so
    // the order of the blocks matters.
    ayar(AyarServis::Anahtar::kurulumTarihi, AN - 10);
    const DilGenel& g = DilGenel::inst();

    // A dismissed rating writes only the time it closed.
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(puanSoruldu, 1);
    EXPECT_EQ(servis().getAyarInt(AyarServis::Anahtar::uygulamayaPuanlamaDialogGosterimUtc), AN);
    // The rating time and the stars stay at 0 after a dismissal, which is why the next run asks
    // for the rating again.
    EXPECT_EQ(ayar(AyarServis::Anahtar::uygulamaPuanlamaUtc), 0);
    EXPECT_EQ(ayar(AyarServis::Anahtar::uygulamayaVerilenPuan), 0);

    // Rated with five stars: the share prompt next, dismissed.
    yeniCalisma();
    puan = 5;
    // Declining the support request must open no page, but the five stars are stored all the same.
    sunum.cevaplar.enqueue(false); // "support us"
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(sunum.dialoglar, QStringList{g.destekOlabilirsiniz()});
    EXPECT_TRUE(platform.acilanAdresler.isEmpty());
    EXPECT_EQ(ayar(AyarServis::Anahtar::uygulamayaVerilenPuan), 5);

    yeniCalisma();
    sunum.dialoglar.clear();
    // An empty answer means closed without a choice, unlike false, which is an explicit no.
    // Neither may share anything.
    sunum.cevaplar.enqueue(std::nullopt); // dismissed
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(sunum.dialoglar, QStringList{g.geriBildirim()});
    // The dialog title is a general one, so the message is checked as well to prove that this is
    // the share prompt.
    EXPECT_EQ(sunum.mesajlar.last(), g.uygulamayiPaylasmakIstermisiniz());
    EXPECT_TRUE(paylasilan.isEmpty());

    yeniCalisma();
    sunum.dialoglar.clear();
    // No answer is queued, and the scripted presenter then confirms, so the other apps screen
    // opens once.
    YardimServis::inst().oneriVeTalepleriSor(); // confirmed
    EXPECT_EQ(sunum.dialoglar, QStringList{g.digerUygulamalar()});
    EXPECT_EQ(digerUygulamalar, 1);

    yeniCalisma();
    sunum.dialoglar.clear();
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
    // The rating was asked in the first two runs only: once dismissed, once answered with five
    // stars.
    EXPECT_EQ(puanSoruldu, 2);
}

TEST_F(YardimServisTest, LowRatingOpensTheMessagesWithAHint)
{
    ayar(AyarServis::Anahtar::kurulumTarihi, AN - 10);
    // Three stars take another path than five: the message screen opens and a help dialog explains
    // how to report problems, in place of the support request. The stars and the rating time are
    // stored in both cases.
    puan = 3;
    YardimServis::inst().oneriVeTalepleriSor();
    EXPECT_EQ(ayar(AyarServis::Anahtar::uygulamayaVerilenPuan), 3);
    EXPECT_EQ(ayar(AyarServis::Anahtar::uygulamaPuanlamaUtc), AN);
    EXPECT_EQ(mesajEkrani, 1);
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(sunum.dialoglar, QStringList{g.yardim()});
    EXPECT_EQ(sunum.mesajlar.last(), g.sorunlariBizeBildirin() + QStringLiteral(". \n\n") + g.ekranAlintisiGonderAciklama());
}

TEST_F(YardimServisTest, ShareTextListsTheConfiguredStores)
{
    Yapilandirma& y = Yapilandirma::inst();
    y.ayarla(QStringLiteral("uygulama.androidPaketId"), QStringLiteral("com.ornek.app"));
    y.ayarla(QStringLiteral("uygulama.iosAppStoreId"), QStringLiteral("id42"));
    // The settings object is rebuilt after the ids are configured, so that its store addresses are
    // made from the new ids.
    GenelAyar::inst().sifirla();
    AyarTestOrtam::SetUp();
    const QString beklenen = QStringLiteral("\n\nAndroid\n") + GenelAyar::inst().googlePlayUrl() + QStringLiteral("\n\nIos\n")
                             + GenelAyar::inst().iosAppStoreUrl();
    EXPECT_EQ(YardimServis::paylasimMetni(), beklenen);
    // The expected text comes from the same getters as the real one, so this line proves
    // separately that the configured id reaches the address.
    EXPECT_TRUE(beklenen.contains(QStringLiteral("com.ornek.app")));
    YardimServis::inst().uygulamayiPaylas();
    EXPECT_EQ(paylasilan, QStringList{GenelAyar::inst().uygulamaAdi() + QStringLiteral("|") + beklenen});
    y.ayarla(QStringLiteral("uygulama.androidPaketId"), QString());
    y.ayarla(QStringLiteral("uygulama.iosAppStoreId"), QString());
    // Rebuilt once more, now with both ids cleared. The share text must then be empty, without
    // leftover store headings.
    GenelAyar::inst().sifirla();
    AyarTestOrtam::SetUp();
    EXPECT_TRUE(YardimServis::paylasimMetni().isEmpty());
}

class GuncellemeTest : public YardimServisTest
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first; the manifest address and the running version are then set on
        // top of the fresh state.
        YardimServisTest::SetUp();
        Yapilandirma::inst().ayarla(QStringLiteral("guncelleme.manifestAdresi"), sunucu.adres().toString());
        CihazData::inst().surum = QStringLiteral("2.4.0");
    }
    void manifest(const QByteArray& govde, int durum = 200)
    {
        // The service gets only the server's base address from the configuration, so this path
        // must match the one it appends, or the request would miss the prepared reply.
        sunucu.yol("GET", "/app/indir/son_surum_uygulama_type_6.json", SahteHttpSunucu::Yanit{durum, govde, "application/json"});
    }
    static const QString KONUM;
};
const QString GuncellemeTest::KONUM = QStringLiteral("MasaustuGuncelleme->kontrolEt");

TEST_F(GuncellemeTest, ManifestDecidesTheOffer)
{
    struct Durum { const char* ad; const char* mevcut; QByteArray govde; int durum; bool teklif; bool log; };
    // The last two columns are the offer and the log entry. A readable reply without a newer
    // version stays silent, while an empty body, a 404 or a version of the wrong type leaves
    // exactly one log entry.
    const Durum durumlar[] = {
        {"newer", "2.4.0", R"({"a":"2.4.1","b":"https://ornek.test/indir"})", 200, true, false},
        {"same", "2.4.0", R"({"a":"2.4.0","b":"https://ornek.test/indir"})", 200, false, false},
        {"older", "2.4.0", R"({"a":"2.3.9","b":"https://ornek.test/indir"})", 200, false, false},
        {"missing third part", "2.4", R"({"a":"2.4.1","b":"https://ornek.test/indir"})", 200, true, false},
        {"shorter remote", "2.4.1", R"({"a":"2.4","b":"https://ornek.test/indir"})", 200, false, false},
        {"build-suffixed running version", "2.4.1+77", R"({"a":"2.4.1","b":"https://ornek.test/indir"})", 200, false, false},
        {"no version", "2.4.0", R"({"b":"https://ornek.test/indir"})", 200, false, false},
        {"not an object", "2.4.0", R"(["2.5.0"])", 200, false, false},
        {"empty body", "2.4.0", "", 200, false, true},
        {"not found", "2.4.0", "{}", 404, false, true},
        {"wrong type", "2.4.0", R"({"a":250})", 200, false, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GenelKutuServis::inst().log.temizle();
        sunum.dialoglar.clear();
        platform.acilanAdresler.clear();
        // Each row stores AN as the time of its check. Without this reset the next row would fall
        // within the same day and fetch nothing.
        ayar(AyarServis::Anahtar::guncellemeDialogSonUtc, 0);
        CihazData::inst().surum = QString::fromLatin1(d.mevcut);
        manifest(d.govde, d.durum);
        bekle(YardimServis::inst().guncellemeKontrol());
        EXPECT_EQ(sunum.dialoglar, d.teklif ? QStringList{DilGenel::inst().guncellemeBulunuyor()} : QStringList{});
        // The offer is confirmed because no answer is queued, so each offer opens the download
        // page once.
        EXPECT_EQ(platform.acilanAdresler.size(), d.teklif ? 1 : 0);
        EXPECT_EQ(loglar(KONUM).size(), d.log ? 1 : 0) << loglar(KONUM).join(u'|').toStdString();
        EXPECT_EQ(ayar(AyarServis::Anahtar::guncellemeDialogSonUtc), AN);
    }
    // The offer names both versions.
    EXPECT_TRUE(sunum.mesajlar.first().endsWith(DilGenel::inst().yeniSurum() + QStringLiteral(" : 2.4.1")));
}

TEST_F(GuncellemeTest, OnlyAnHttpsDownloadPageIsOpened)
{
    // The version 9.0.0 is newer in each case, so only the address decides. The last one has the
    // right scheme but no host and is refused too; a toast tells the user.
    for (const char* adres : {"http://ornek.test/indir", "file:///tmp/kurulum.exe", "javascript:alert(1)", "https://"}) {
        SCOPED_TRACE(adres);
        ayar(AyarServis::Anahtar::guncellemeDialogSonUtc, 0);
        manifest(QStringLiteral(R"({"a":"9.0.0","b":"%1"})").arg(QLatin1String(adres)).toUtf8());
        sunum.toastlar.clear();
        bekle(YardimServis::inst().guncellemeKontrol());
        EXPECT_TRUE(platform.acilanAdresler.isEmpty());
        EXPECT_EQ(sunum.toastlar.size(), 1);
    }
    ayar(AyarServis::Anahtar::guncellemeDialogSonUtc, 0);
    manifest(R"({"a":"9.0.0","b":"https://ornek.test/indir"})");
    // With a valid address the page still waits for the user's consent: a declined offer opens
    // nothing.
    sunum.cevaplar.enqueue(false); // cancelled
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_TRUE(platform.acilanAdresler.isEmpty());
}

TEST_F(GuncellemeTest, AtMostOneFetchADayAndAFailureCounts)
{
    manifest("{}", 500);
    // The last check is 86399 seconds old, one second short of a day, so no request goes out.
    ayar(AyarServis::Anahtar::guncellemeDialogSonUtc, AN - 86399);
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_TRUE(sunucu.istekler.isEmpty());
    // Now the gap is AN + 1 - (AN - 86399) = 86400 seconds, and a full day is enough. The server
    // answers 500, yet the check time moves to AN + 1.
    an = AN + 1;
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_EQ(sunucu.istekler.size(), 1);
    EXPECT_EQ(ayar(AyarServis::Anahtar::guncellemeDialogSonUtc), AN + 1);
    // The failed fetch counts as the day's check.
    an = AN + 86400;
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_EQ(sunucu.istekler.size(), 1);
    // The day counts from the failed check at AN + 1: at AN + 86400 the gap is 86399 and nothing
    // is fetched, here it is 86400 and the second request goes out.
    an = AN + 86401;
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_EQ(sunucu.istekler.size(), 2);

    // Without an address nothing is fetched and start-up goes on.
    Yapilandirma::inst().ayarla(QStringLiteral("guncelleme.manifestAdresi"), QString());
    // A full day passes again, so the missing address is the only thing that can prevent a
    // request.
    an += 86400;
    bekle(YardimServis::inst().guncellemeKontrol());
    EXPECT_EQ(sunucu.istekler.size(), 2);
}

} // namespace
