// The desktop's system services reach the host's plug-ins through the
// engine's channels: each call goes to its channel with its method and
// arguments, the answer becomes the service's result, and a program without
// the plug-ins fails plainly instead of crashing.
#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "foundation/config/Yapilandirma.h"
#include "shell/parts/MasaustuPlatform.h"
#include "shell/parts/QtSesCalici.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <stdexcept>

// Takes what QDesktopServices hands to the "file" scheme.
class DosyaAcici : public QObject
{
    Q_OBJECT
public:
    // The addresses in the order they were handed over; they are read only after the handler is
    // unset.
    QList<QUrl> acilanlar;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "ac" that takes a QUrl.
    void ac(const QUrl& url) { acilanlar << url; }
};

namespace {

// Both kaldir() and sahteKur() walk this list. A channel left out of it would keep its handler
// into the next test, and calls to it would not be recorded.
const QStringList tumKanallar{KanalAdi::dosyaSecici, KanalAdi::url, KanalAdi::baglanti, KanalAdi::izinler,
                              KanalAdi::ses, KanalAdi::paylasim};

struct Cagri
{
    QString kanal;
    QString metot;
    QVariant arguman;
};

QString belgeler()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

class KanalTest : public ::testing::Test
{
protected:
    // The channel registry is one instance shared by the whole process, so each test first drops
    // what may be registered there.
    void SetUp() override { kaldir(); }
    // The handlers of sahteKur() hold `this`; they have to be gone before the fixture is
    // destroyed.
    void TearDown() override { kaldir(); }

    static void kaldir()
    {
        for (const QString& k : tumKanallar)
            Kanallar::inst().kaldir(k);
    }

    // Every channel answers `cevap` at once and records the call.
    void sahteKur(const KanalSonuc& cevap)
    {
        for (const QString& k : tumKanallar) {
            // The channel name and the answer are captured by value, because the handler runs
            // after the loop and sahteKur() have ended. All channels give the same answer, so a
            // call that goes to the wrong one is still recorded and shows up in `kanal`.
            Kanallar::inst().kaydet(k, [this, k, cevap](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
                cagrilar << Cagri{k, metot, arguman};
                // Answered inside the handler, so the service has its result before its own call
                // returns.
                yanit(cevap);
            });
        }
    }

    MasaustuPlatform platform;
    QList<Cagri> cagrilar;
};

// One service call: what it sends and what it makes of the answer.
struct Durum
{
    const char* ad;
    // Turns the service's own result type into a QVariant, so that one table can hold folders,
    // lists, booleans and permission states.
    std::function<QVariant(MasaustuPlatform&)> cagir;
    QString kanal;
    QString metot;
    // Compared as a whole map: a missing key fails the case just as an extra one does.
    QVariantMap arguman;
    KanalSonuc cevap;
    QVariant beklenen;
};

// No choice becomes an invalid QVariant, which differs from a chosen empty string.
QVariant secim(const std::optional<QString>& s)
{
    return s ? QVariant(*s) : QVariant();
}

// The state goes in as its number, so both sides of the comparison hold a plain int.
QVariant izin(PlatformServis::IzinDurumu d)
{
    return int(d);
}

using Izin = PlatformServis::Izin;
using IzinDurumu = PlatformServis::IzinDurumu;

// Built when the test runs, not as a global, so the documents folder is asked for at that time.
QList<Durum> durumlar()
{
    const QString dk = KanalAdi::dosyaSecici;
    const QString klasorArg = QStringLiteral("klasor");
    // An error answer: "address refused" expects urlAc() to turn it into false.
    const KanalSonuc gecersiz = KanalSonuc::hata(QStringLiteral("gecersiz_adres"), QStringLiteral("bad"));
    // Some rows fix a conversion, not just a pass-through. With one picture asked for, the answer
    // /r/a.png and /r/b.png is cut to the first, and the extension "ignored" gives way to the six
    // picture ones. A space in an address is sent as %20, while %0A stays encoded. The connection
    // state "bilinmiyor" counts as connected, and an error on a permission request counts as
    // refused.
    return {
        {"folder picked", [](auto& p) { return secim(p.klasorSec()); }, dk, "klasorSec",
         {{"baslik", QString()}, {klasorArg, belgeler()}}, KanalSonuc::basari(QStringLiteral("/okul/raporlar")),
         QStringLiteral("/okul/raporlar")},
        {"folder cancelled", [](auto& p) { return secim(p.klasorSec()); }, dk, "klasorSec",
         {{"baslik", QString()}, {klasorArg, belgeler()}}, KanalSonuc::basari(QString()), QVariant()},
        {"workbooks picked", [](auto& p) { return QVariant(p.dosyaSec(DosyaType::custom, true, {"xlsx", "xls"})); }, dk,
         "dosyaAc",
         {{"baslik", QString()}, {"uzantilar", QStringList{"xlsx", "xls"}}, {"coklu", true}, {klasorArg, belgeler()}},
         KanalSonuc::basari(QStringList{"/a/ogrenci.xlsx", "/a/eski.xls"}), QStringList{"/a/ogrenci.xlsx", "/a/eski.xls"}},
        {"any file cancelled", [](auto& p) { return QVariant(p.dosyaSec(DosyaType::any, false, {})); }, dk, "dosyaAc",
         {{"baslik", QString()}, {"uzantilar", QStringList()}, {"coklu", false}, {klasorArg, belgeler()}},
         KanalSonuc::basari(QStringList()), QStringList()},
        {"one picture", [](auto& p) { return QVariant(p.dosyaSec(DosyaType::image, false, {"ignored"})); }, dk, "dosyaAc",
         {{"baslik", QString()},
          {"uzantilar", QStringList{"png", "jpg", "jpeg", "bmp", "gif", "webp"}},
          {"coklu", false},
          {klasorArg, belgeler()}},
         KanalSonuc::basari(QStringList{"/r/a.png", "/r/b.png"}), QStringList{"/r/a.png"}},
        {"address can open", [](auto& p) { return QVariant(p.urlAcilabilir(QUrl("https://okul.example/a b?x=1"))); },
         KanalAdi::url, "acilabilirMi", {{"url", "https://okul.example/a%20b?x=1"}}, KanalSonuc::basari(true), true},
        {"address cannot open", [](auto& p) { return QVariant(p.urlAcilabilir(QUrl("mailto:destek@okul.example"))); },
         KanalAdi::url, "acilabilirMi", {{"url", "mailto:destek@okul.example"}}, KanalSonuc::basari(false), false},
        {"address opened", [](auto& p) { return QVariant(p.urlAc(QUrl("mailto:a@b.example?body=x%0Ay"))); },
         KanalAdi::url, "ac", {{"url", "mailto:a@b.example?body=x%0Ay"}}, KanalSonuc::basari(true), true},
        {"address refused", [](auto& p) { return QVariant(p.urlAc(QUrl("https://okul.example"))); }, KanalAdi::url, "ac",
         {{"url", "https://okul.example"}}, gecersiz, false},
        {"wifi", [](auto& p) { return QVariant(p.baglantiVar()); }, KanalAdi::baglanti, "durum", {},
         KanalSonuc::basari(QStringLiteral("wifi")), true},
        {"no connection", [](auto& p) { return QVariant(p.baglantiVar()); }, KanalAdi::baglanti, "durum", {},
         KanalSonuc::basari(QStringLiteral("yok")), false},
        {"connection unknown", [](auto& p) { return QVariant(p.baglantiVar()); }, KanalAdi::baglanti, "durum", {},
         KanalSonuc::basari(QStringLiteral("bilinmiyor")), true},
        {"storage granted", [](auto& p) { return izin(p.izinDurumu(Izin::depolama)); }, KanalAdi::izinler, "durum",
         {{"izin", "depolama"}}, KanalSonuc::basari(QStringLiteral("verildi")), izin(IzinDurumu::verildi)},
        {"notifications asked", [](auto& p) { return izin(p.izinIste(Izin::bildirim)); }, KanalAdi::izinler, "iste",
         {{"izin", "bildirim"}}, KanalSonuc::basari(QStringLiteral("kaliciReddedildi")),
         izin(IzinDurumu::kaliciReddedildi)},
        {"permission error", [](auto& p) { return izin(p.izinIste(Izin::depolama)); }, KanalAdi::izinler, "iste",
         {{"izin", "depolama"}}, KanalSonuc::hata("x", "y"), izin(IzinDurumu::reddedildi)},
        {"sound", [](auto&) {
             // The predicate stands for "there is a sound output". Playing returns nothing, so the
             // row expects an invalid QVariant and the real check is the recorded path, which
             // Yapilandirma::varlik has resolved.
             QtSesCalici([] { return true; }).cal("assets/_standart/ses/uyari.mp3");
             return QVariant();
         }, KanalAdi::ses,
         "cal", {{"yol", Yapilandirma::varlik("assets/_standart/ses/uyari.mp3")}}, KanalSonuc::basari(true), QVariant()},
    };
}

TEST_F(KanalTest, HerCagriKendiKanalinaGiderVeCevabiCevirir)
{
    for (const Durum& d : durumlar()) {
        SCOPED_TRACE(d.ad);
        // The rows share one fixture; without this the size check below would count the calls of
        // earlier rows.
        cagrilar.clear();
        // Nothing is unregistered between rows, so this relies on a new registration replacing the
        // one before it.
        sahteKur(d.cevap);
        const QVariant sonuc = d.cagir(platform);
        // Asserted, not expected, because the lines below index the first call. A failure here
        // ends the test and the remaining rows do not run.
        ASSERT_EQ(cagrilar.size(), 1);
        EXPECT_EQ(cagrilar[0].kanal, d.kanal);
        EXPECT_EQ(cagrilar[0].metot, d.metot);
        // A call sent without arguments reads as an empty map, which is what the rows with {}
        // expect.
        EXPECT_EQ(cagrilar[0].arguman.toMap(), d.arguman)
            << qPrintable(QVariant(cagrilar[0].arguman.toMap()).toString());
        EXPECT_EQ(sonuc, d.beklenen);
    }
}

TEST_F(KanalTest, KayitsizKanalAcikcaBasarisizOlur)
{
    // No plug-in registered, as in a program started without the host.
    EXPECT_EQ(platform.klasorSec(), std::nullopt);
    EXPECT_TRUE(platform.dosyaSec(DosyaType::custom, true, {"xlsx"}).isEmpty());
    EXPECT_FALSE(platform.urlAcilabilir(QUrl("https://okul.example")));
    EXPECT_FALSE(platform.urlAc(QUrl("https://okul.example")));
    // Unknown is not "no connection".
    EXPECT_TRUE(platform.baglantiVar());
    // Without an answer a permission counts as refused, never as granted.
    EXPECT_EQ(platform.izinDurumu(Izin::depolama), IzinDurumu::reddedildi);
    EXPECT_EQ(platform.izinIste(Izin::bildirim), IzinDurumu::reddedildi);
    QtSesCalici([] { return true; }).cal("assets/_standart/ses/uyari.mp3"); // silent
    QtSesCalici().cal("assets/_standart/ses/uyari.mp3"); // the device list as the program asks it
    EXPECT_TRUE(platform.sistemCubuklari(false));
}

TEST_F(KanalTest, HataVerenVeyaAtanIsleyiciSeciciyiIptalSayar)
{
    Kanallar::inst().kaydet(KanalAdi::dosyaSecici, [](const QString& metot, const QVariant&, const KanalYanit& yanit) {
        // The throw comes before `yanit`, so the handler itself gives no answer; klasorSec() must
        // still return, with nothing chosen.
        if (metot == u"klasorSec")
            throw std::runtime_error("dialog broke");
        // Reached by dosyaSec(), whose method is "dosyaAc": the channel exists but does not know
        // the method.
        yanit(KanalSonuc::metotYok(KanalAdi::dosyaSecici, metot));
    });
    EXPECT_EQ(platform.klasorSec(), std::nullopt);
    EXPECT_TRUE(platform.dosyaSec(DosyaType::any, false, {}).isEmpty());
}

TEST_F(KanalTest, ProgramaAitOlmayanAdresKanalaGitmez)
{
    // The handlers would say true, so a false below can only come from a check made before the
    // channel.
    sahteKur(KanalSonuc::basari(true));
    EXPECT_FALSE(platform.urlAcilabilir(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(platform.urlAcilabilir(QUrl("ftp://okul.example/x")));
    EXPECT_FALSE(platform.urlAcilabilir(QUrl()));
    EXPECT_TRUE(cagrilar.isEmpty());
}

TEST_F(KanalTest, SesCikisiYoksaEklentiyeSorulmaz)
{
    // The media back end behind the plug-in can crash without a sound device.
    sahteKur(KanalSonuc::basari(true));
    // The predicate is asked first; when it says no, the channel gets no call at all.
    QtSesCalici([] { return false; }).cal("assets/_standart/ses/uyari.mp3");
    EXPECT_TRUE(cagrilar.isEmpty());
    // The same handlers with an output present: the one call recorded shows that the predicate
    // alone held back the first sound.
    QtSesCalici([] { return true; }).cal("assets/_standart/ses/yok.mp3");
    ASSERT_EQ(cagrilar.size(), 1);
    EXPECT_EQ(cagrilar[0].arguman.toMap().value("yol"), Yapilandirma::varlik("assets/_standart/ses/yok.mp3"));
}

// A handler that answers from the event loop, as a dialog not run at once would.
void sonraCevapla(const QString& kanal, const KanalSonuc& cevap, int* cagriSayisi)
{
    // The counter is the caller's local and is touched only when the handler is called, not by the
    // timer, so a late answer never reaches it. `yanit` is copied because the reference ends with
    // the handler.
    Kanallar::inst().kaydet(kanal, [cevap, cagriSayisi](const QString&, const QVariant&, const KanalYanit& yanit) {
        ++*cagriSayisi;
        // The timer fires only while an event loop runs, so a caller that does not run one while
        // waiting returns without this answer.
        QTimer::singleShot(10, QCoreApplication::instance(), [yanit, cevap] { yanit(cevap); });
    });
}

TEST_F(KanalTest, ModalSeciciGecCevabiBekler)
{
    int sayi = 0;
    sonraCevapla(KanalAdi::dosyaSecici, KanalSonuc::basari(QStringLiteral("/okul/yedek")), &sayi);
    // The folder can come back only if klasorSec() keeps events running until the answer arrives
    // about 10 ms later.
    EXPECT_EQ(platform.klasorSec(), std::optional<QString>("/okul/yedek"));
    // The same channel is registered again because the file picker reads a list, where the folder
    // picker reads a single text.
    sonraCevapla(KanalAdi::dosyaSecici, KanalSonuc::basari(QStringList{"/okul/a.xlsx"}), &sayi);
    EXPECT_EQ(platform.dosyaSec(DosyaType::custom, false, {"xlsx"}), QStringList{"/okul/a.xlsx"});
    sonraCevapla(KanalAdi::izinler, KanalSonuc::basari(QStringLiteral("verildi")), &sayi);
    // Asking for a permission waits like a picker does; izinDurumu(), which only reads the state,
    // does not.
    EXPECT_EQ(platform.izinIste(Izin::depolama), IzinDurumu::verildi);
    EXPECT_EQ(sayi, 3);
}

TEST_F(KanalTest, ModalOlmayanCagriGecCevabiBeklemez)
{
    int sayi = 0;
    sonraCevapla(KanalAdi::baglanti, KanalSonuc::basari(QStringLiteral("yok")), &sayi);
    sonraCevapla(KanalAdi::url, KanalSonuc::hata("gecersiz_adres", "late"), &sayi);
    // Unknown yet: not reported as missing.
    EXPECT_TRUE(platform.baglantiVar());
    // The handler took the address.
    EXPECT_TRUE(platform.urlAc(QUrl("https://okul.example")));
    // Opening counts as done once the handler has the address, but whether it can be opened needs
    // the answer itself, so no answer yet means false.
    EXPECT_FALSE(platform.urlAcilabilir(QUrl("https://okul.example")));
    sonraCevapla(KanalAdi::izinler, KanalSonuc::basari(QStringLiteral("verildi")), &sayi);
    // The answer on its way is "verildi", yet the state reads as refused because it has not
    // arrived.
    EXPECT_EQ(platform.izinDurumu(Izin::depolama), IzinDurumu::reddedildi);
    // One call each from baglantiVar, urlAc, urlAcilabilir and izinDurumu: none was skipped, they
    // just did not wait.
    EXPECT_EQ(sayi, 4);
    // The late answers arrive after the calls returned and change nothing.
    QTimer bitti;
    bitti.setSingleShot(true);
    // Well beyond the 10 ms of the pending answers, so they are delivered inside this test and not
    // in a later one.
    bitti.start(100);
    // The timer itself needs the event loop, so processing events both delivers the answers and
    // ends the wait.
    while (bitti.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(KanalTest, DosyaAcmaKanalsizSistemeGider)
{
    // No channel opens files; the desktop's default application does.
    sahteKur(KanalSonuc::basari(false));
    DosyaAcici acici;
    // Replaces the desktop's opener for the whole process, so no real program starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &acici, "ac");
    const QString yol = QDir(belgeler()).filePath(QStringLiteral("plan.pdf"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();

    EXPECT_EQ(platform.dosyaAc(yol).sonuc, PlatformServis::AcmaSonucu::tamam);
    // No file has this name, so the result is an error and the opener is not asked; that is why it
    // holds one address below.
    EXPECT_EQ(platform.dosyaAc(yol + QStringLiteral(".yok")).sonuc, PlatformServis::AcmaSonucu::hata);
    // Unset before the assertion that may leave early, and before `acici` goes out of scope while
    // still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(acici.acilanlar.size(), 1);
    EXPECT_EQ(acici.acilanlar[0], QUrl::fromLocalFile(yol));
    EXPECT_TRUE(cagrilar.isEmpty());
}

} // namespace

#include "MasaustuPlatformKanalTest.moc"
