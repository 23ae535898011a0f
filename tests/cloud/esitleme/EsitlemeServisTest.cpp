/*
 * Checks the bookkeeping that listens to database writes, and the "delete all" request to the
 * service. A write that changes rows puts the current second into setting 9, and a delete by
 * entity also leaves an entry with table code and uid in the silinen box. The request is tried
 * against a connection made of plain functions, which each test replaces on the shared service
 * object. The last tests cover the event texts and the line printed for an event.
 */
#include "support/AyarTestOrtam.h"
#include "cloud/esitleme/EsitlemeOlayType.h"
#include "cloud/esitleme/EsitlemeServis.h"
#include "foundation/db/Veritabani.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/UniqIdHelper.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <unistd.h>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs first: nothing has called kur yet, the program's loading installed it.
TEST(EsitlemeServisKurulum, InstallsItselfAsTheTableLayersListener)
{
    // Compares addresses: the listener has to be the shared object itself, put there without any
    // call from a test.
    EXPECT_EQ(DegisiklikKaydi::dinleyici(), &EsitlemeServis::inst());
}

namespace {

// Real boxes, real settings and a real exam data base, with the bookkeeping
// installed as the table layer's listener.
class EsitlemeServisTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        UniqIdHelper::setCihazNo(12345678);
        EsitlemeServis::inst().kur();
        // The service is one shared object, so a connection left by an earlier test is cleared
        // here. The base set-up comes first, as the bookkeeping writes to its boxes and settings.
        EsitlemeServis::inst().setBulutBaglantisi({});
        Veritabani::inst().init(klasor.filePath(QStringLiteral("virelsa1.db")));
    }
    // Reads the stamp that setEsitlemeSonKayitUtc writes; -1 means none has been written yet.
    static qint64 ayar9() { return GenelAyar::inst().ayarServis().getAyarInt(9, -1, -1); }
    static qint64 simdi() { return QDateTime::currentSecsSinceEpoch(); }

    QTemporaryDir klasor;
};

} // namespace

TEST_F(EsitlemeServisTest, TableWritesStampTheLastChange)
{
    EXPECT_EQ(ayar9(), -1);
    OgrenciEntity ogrenci;
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ogrenci));
    // Two seconds of tolerance, because the clock may move on between the write and the check.
    EXPECT_NEAR(double(ayar9()), double(simdi()), 2);

    // An old value, so that the update has to write a new stamp; the one from the insert would
    // pass the next check by itself.
    GenelAyar::inst().ayarServis().setEsitlemeSonKayitUtc(5);
    ASSERT_TRUE(Veritabani::inst().ogrenci().guncelle(ogrenci));
    EXPECT_NEAR(double(ayar9()), double(simdi()), 2);
    EXPECT_TRUE(GenelKutuServis::inst().silinen.isBos());

    // A delete by condition that removes nothing leaves it alone.
    GenelAyar::inst().ayarServis().setEsitlemeSonKayitUtc(5);
    // No row has this uid, so no row changes and the 5 stays.
    Veritabani::inst().ogrenci().silFromUid(ogrenci.uid + 1);
    EXPECT_EQ(ayar9(), 5);
}

TEST_F(EsitlemeServisTest, DeletesByIdAddEntriesWithExactUids)
{
    QList<OgrenciEntity> ogrenciler(3);
    // The call fills in the uids of the list's own entities, which the deletes below rely on.
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(ogrenciler));
    // Above 2^53 a double can no longer hold each whole number, so a uid that passed through one
    // could come back altered.
    ASSERT_GT(ogrenciler[0].uid, qint64(1) << 53); // real ids need all 64 bits
    GenelAyar::inst().ayarServis().setEsitlemeSonKayitUtc(5);

    ASSERT_TRUE(Veritabani::inst().ogrenci().sil(ogrenciler[0]));
    ASSERT_TRUE(Veritabani::inst().ogrenci().silToplu({ogrenciler[1]}));
    ASSERT_TRUE(Veritabani::inst().ogrenci().silFromUid(ogrenciler[2].uid)); // by condition: no entry
    EXPECT_NEAR(double(ayar9()), double(simdi()), 2);

    // The entries survive a restart, uids exact.
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
    const auto silinenler = GenelKutuServis::inst().silinen.degerler();
    // Three rows were deleted but only two by entity, so two entries are expected, in the order of
    // the deletes.
    ASSERT_EQ(silinenler.size(), 2);
    EXPECT_EQ(silinenler[0]->uid, ogrenciler[0].uid);
    EXPECT_EQ(silinenler[1]->uid, ogrenciler[1].uid);
    EXPECT_EQ(silinenler[0]->tablo, QStringLiteral("c"));
    EXPECT_NEAR(double(silinenler[0]->zaman), double(simdi()), 2);
}

TEST_F(EsitlemeServisTest, BookkeepingNeverThrowsIntoTheTableLayer)
{
    // With the boxes closed and the settings reset the listener has nothing to write to; the
    // insert and the delete must still report success.
    GenelKutuServis::inst().kapat();
    GenelAyar::inst().sifirla();
    OgrenciEntity ogrenci;
    EXPECT_TRUE(Veritabani::inst().ogrenci().ekle(ogrenci));
    EXPECT_TRUE(Veritabani::inst().ogrenci().sil(ogrenci));
}

TEST_F(EsitlemeServisTest, DeleteAllOnTheService)
{
    // One case: what the connection answers, then what must come of it. An empty kod stands for a
    // request that got no reply.
    struct Durum {
        const char* ad;
        bool internet;
        QString oturum;
        std::optional<int> kod;
        bool beklenen;
        bool webCikis;
        bool cikis;
        bool gonderildi;
    };
    const Durum durumlar[] = {
        {"no connection", false, "t", 1, false, false, false, false},
        {"signed out", true, "", 1, false, false, false, false},
        {"deleted", true, "t", 1, true, true, false, true},
        {"session invalid", true, "t", 10, false, false, true, true},
        {"other reply", true, "t", 3, false, false, false, true},
        {"unreachable", true, "t", std::nullopt, false, false, false, true},
    };
    for (const Durum& d : durumlar) {
        // Setting 8 is what getSonEsitlemeUtc reads. A successful deletion sets it to 0, while
        // every other outcome must leave the 999.
        GenelAyar::inst().ayarServis().setDeger(8, 999, -1);
        bool webCikis = false, cikis = false, gonderildi = false;
        // Optional, so that a callback that was not called differs from one called with false.
        std::optional<bool> cevap;
        EsitlemeServis::BulutBaglantisi b;
        b.internetVar = [&] { return d.internet; };
        b.oturum = [&] { return d.oturum; };
        b.gonder = [&](int servis, int islem, std::function<void(std::optional<int>)> yanit) {
            gonderildi = true;
            EXPECT_EQ(servis, 0); // app id 6
            EXPECT_EQ(islem, 2);
            // Replies within the call, which is why the result can be checked right after
            // tumVerileriSil without an event loop.
            yanit(d.kod);
        };
        b.webUzaktanCikis = [&] { webCikis = true; };
        b.cikisYap = [&] { cikis = true; };
        EsitlemeServis::inst().setBulutBaglantisi(b);
        EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
        ASSERT_TRUE(cevap.has_value()) << d.ad;
        EXPECT_EQ(*cevap, d.beklenen) << d.ad;
        EXPECT_EQ(webCikis, d.webCikis) << d.ad;
        EXPECT_EQ(cikis, d.cikis) << d.ad;
        EXPECT_EQ(gonderildi, d.gonderildi) << d.ad;
        EXPECT_EQ(EsitlemeServis::inst().getSonEsitlemeUtc(), d.beklenen ? 0 : 999) << d.ad;
    }
    // Without a cloud client the request fails as unreachable.
    EsitlemeServis::BulutBaglantisi b;
    // Only the session is set; with no send function the callback must still come, with false.
    b.oturum = [] { return QStringLiteral("t"); };
    EsitlemeServis::inst().setBulutBaglantisi(b);
    std::optional<bool> cevap;
    EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
    EXPECT_EQ(cevap, false);
}

TEST_F(EsitlemeServisTest, EventNamesAndServiceNumber)
{
    EXPECT_EQ(EsitlemeOlayTypeHelper::metin(EsitlemeOlayType::veriDegisti), QStringLiteral("EsitlemeOlayType.veriDegisti"));
    // The same number goes out as the service number of the "delete all" request above.
    EXPECT_EQ(SayfaType::uygulama(), 0);
}

TEST_F(EsitlemeServisTest, EveryEventWritesTheSameLine)
{
    QTemporaryDir dir;
    const QByteArray yol = dir.filePath(QStringLiteral("cikti")).toLocal8Bit();
    // Empties the buffer first, or text printed earlier would end up in the file.
    std::fflush(stdout);
    // Keeps a second descriptor to the real output, needed to restore it after the redirection.
    const int eski = ::dup(::fileno(stdout));
    FILE* dosya = std::fopen(yol.constData(), "w");
    ::dup2(::fileno(dosya), ::fileno(stdout));
    for (auto tur : {EsitlemeOlayType::uygulamaBasladi, EsitlemeOlayType::veriDegisti, EsitlemeOlayType::ekranKapatildi})
        EsitlemeOlayIsleyici::olay(tur);
    // Must come before the output is switched back, because the lines may still sit in the buffer
    // and would miss the file.
    std::fflush(stdout);
    ::dup2(eski, ::fileno(stdout));
    ::close(eski);
    std::fclose(dosya);
    QFile f(QString::fromLocal8Bit(yol));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString satir = EsitlemeOlayIsleyici::satir() + QLatin1Char('\n');
    // Three different events give three equal lines, so the text does not depend on the event.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), satir + satir + satir);
}

