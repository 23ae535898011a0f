/*
 * Fonts are downloaded from a test HTTP server, and the checks cover the single stored font record
 * and the toasts a failure leaves. Each test goes through indir(), which turns the downloader's
 * future into a plain bool, and then reads the outcome from FontServis, the raporFont box and the
 * recorded toasts. The server answers one path with real Roboto bytes and another with an HTML
 * page, so success and a body that is no font share one setup. The language table and the
 * configured address are reached through singletons, so a test that changes them has to put them
 * back.
 */
#include "ToastKaydedici.h"
#include "support/AyarTestOrtam.h"
#include "support/SahteHttpSunucu.h"

#include "foundation/config/Yapilandirma.h"
#include "reports/fonts/FontIndirici.h"
#include "reports/fonts/FontServis.h"
#include "languages/DilGenel.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilHaritasi.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray roboto()
{
    QFile f(Yapilandirma::varlik(FontServis::dahiliFontVarligi()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class FontIndiriciTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        Yapilandirma::inst().ayarla("font.adres", sunucu.adres().toString());
        sunucu.yol("GET", "/s/roboto/v27/KFOmCnqEu92Fr1Me5WZLCzYlKw.ttf", SahteHttpSunucu::Yanit{200, roboto()});
        // Status 200 with an HTML body: the status alone looks like success, so only a check of
        // the bytes can refuse it.
        sunucu.yol("GET", "/s/cairo/v10/SLXGc1nY6HkvamImRJqExst1.ttf", SahteHttpSunucu::Yanit{200, "<html>no</html>"});
        roboto_.ad = "Roboto";
        roboto_.yol = "/s/roboto/v27/KFOmCnqEu92Fr1Me5WZLCzYlKw.ttf";
        cairo.ad = "Cairo";
        cairo.yol = "/s/cairo/v10/SLXGc1nY6HkvamImRJqExst1.ttf";
    }

    // Pumps events until the future is finished and only then takes the result. Calling result()
    // at once would block this thread, and objects living in it would get no events meanwhile. The
    // downloader is a local object and has to outlive the loop.
    bool indir(const FontAileData& aile)
    {
        FontIndirici indirici;
        QFuture<bool> f = indirici._fontIndir(aile);
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return f.result();
    }

    SahteHttpSunucu sunucu;
    ToastKaydedici toastlar;
    FontAileData roboto_, cairo;
};

} // namespace

// The first choice adds the record, the next overwrites it.
TEST_F(FontIndiriciTest, StoresAndOverwritesTheOneRecord)
{
    FontServis::inst();
    ASSERT_TRUE(indir(roboto_));
    auto font = FontServis::inst().getFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->aile, "Roboto");
    EXPECT_EQ(font->veri, roboto());
    EXPECT_EQ(FontServis::inst().getByteData(), roboto());

    // Only the name differs, so an added second record would show in the length and an ignored one
    // in the old name.
    FontAileData ikinci = roboto_;
    ikinci.ad = "Roboto Again";
    ASSERT_TRUE(indir(ikinci));
    EXPECT_EQ(GenelKutuServis::inst().raporFont.uzunluk(), 1);
    EXPECT_EQ(FontServis::inst().getFont()->aile, "Roboto Again");
    EXPECT_TRUE(toastlar.toastlar.isEmpty());
    EXPECT_EQ(sunucu.istekler.size(), 2);
    EXPECT_EQ(sunucu.istekler[0].yol, "/s/roboto/v27/KFOmCnqEu92Fr1Me5WZLCzYlKw.ttf");
}

// 404, a body that is no font, the host gone, no address: an error toast
// and the stored font as it was.
TEST_F(FontIndiriciTest, FailuresKeepTheStoredFont)
{
    // English texts for this test only: the other tests read the empty table.
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    struct Geri
    {
        // A destructor, because a failing ASSERT returns from the test at once and the texts must
        // be emptied then too.
        ~Geri() { DilGenel::inst().setDilFromJson(DilHaritasi{}); }
    } geri;
    ASSERT_TRUE(indir(roboto_));
    FontAileData yok = roboto_;
    yok.ad = "Missing";
    yok.yol = "/s/missing/v1/x.ttf";
    struct Durum
    {
        const char* ad;
        std::function<bool()> calistir;
    };
    // The order matters: "no address" restores the address, so that "offline" fails for the closed
    // server, and "offline" comes last because nothing opens the server again.
    const QList<Durum> durumlar = {
        {"404", [&] { return indir(yok); }},
        {"not a font", [&] { return indir(cairo); }},
        {"no address", [&] {
             Yapilandirma::inst().ayarla("font.adres", {});
             const bool r = indir(roboto_);
             Yapilandirma::inst().ayarla("font.adres", sunucu.adres().toString());
             return r;
         }},
        {"offline", [&] {
             sunucu.kapat();
             return indir(roboto_);
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Cleared for each case, so the count of one covers this case's toast alone.
        toastlar.toastlar.clear();
        EXPECT_FALSE(d.calistir());
        ASSERT_EQ(toastlar.toastlar.size(), 1);
        EXPECT_EQ(toastlar.toastlar[0].ikon, ToastTuru::hata);
        // A table text, never the network's own ("HTTP 404", Qt's reason).
        const DilGenel& g = DilGenel::inst();
        ASSERT_NE(g.servisUlasilamiyor(), DilBase::tanimsiz());
        EXPECT_TRUE(toastlar.toastlar[0].mesaj == g.servisUlasilamiyor()
                    || toastlar.toastlar[0].mesaj == g.islemGerceklestirilemedi())
            << toastlar.toastlar[0].mesaj.toStdString();
        EXPECT_EQ(FontServis::inst().getFont()->aile, "Roboto");
        EXPECT_EQ(GenelKutuServis::inst().raporFont.uzunluk(), 1);
    }
}
