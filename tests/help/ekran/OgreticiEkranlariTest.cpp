/*
 * Drives the tutorial list, topic, detail, what's-new and assistant screens in a shown Gezgin
 * window, over a database filled from a JSON answer. A test pushes a screen, waits until its
 * controller has loaded, and lets a zero-length wait run queued events before it reads widgets.
 * Toasts and dialogs are collected in the fixture's sunucu. Database, device data, control service
 * and floating button are singletons, so the fixture sets them to a known state before each test,
 * and tests that change them again do so before they push a screen.
 */
#include "support/AyarTestOrtam.h"
#include "support/ResimVerisi.h"
#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"

#include "cloud/servis/HalvorenServis.h"
#include "foundation/config/Yapilandirma.h"

#include "engine/state/Gezgin.h"
#include "foundation/device/CihazData.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/ekran/OgreticiAsistanController.h"
#include "help/ekran/OgreticiAsistanWidget.h"
#include "help/ekran/OgreticiBolumListesi.h"
#include "help/ekran/OgreticiDetayController.h"
#include "help/ekran/OgreticiDetayEkran.h"
#include "help/ekran/OgreticiListeGorunumu.h"
#include "help/ekran/OgreticiSayfalari.h"
#include "help/ekran/OgreticilerController.h"
#include "help/ekran/OgreticilerEkran.h"
#include "help/ekran/YeniliklerController.h"
#include "help/ekran/YeniliklerEkran.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/servis/YuzenDugmeServis.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QStringList yazilar(const QList<QPushButton*>& l)
{
    QStringList y;
    for (const QPushButton* b : l)
        y << b->text();
    return y;
}

// The chip titles of a shown section, "-" when the section is not shown.
QStringList cipler(const OgreticiBolumListesi* l, const QString& bolum)
{
    for (const OgreticiBolumListesi::Bolum& b : l->bolumler()) {
        if (b.ad != bolum)
            continue;
        QStringList y;
        for (const OgreticiBolumListesi::Cip& c : b.cipler)
            y << c.baslik;
        return y;
    }
    // The dash keeps a missing section apart from a shown one without chips, which gives an empty
    // list. The search test relies on this when no topic matches.
    return {QStringLiteral("-")};
}

// The note above the sections among the shown rows, or nothing.
QString notMetni(const OgreticiBolumListesi* l)
{
    for (const KayitPtr& k : l->liste()->state()->liste()) {
        // The cast is unchecked, so this holds only as long as the list puts nothing but Kayit
        // rows into its state.
        const auto* kayit = static_cast<const OgreticiBolumListesi::Kayit*>(k.get());
        if (kayit->tur == OgreticiBolumListesi::Kayit::Tur::not_)
            return kayit->metin;
    }
    return QString();
}

// The chips of the rows made now in a section, in order.
QList<QPushButton*> yapilanCipler(const OgreticiBolumListesi* l, const QString& bolum)
{
    QList<QPushButton*> y;
    // A section is spread over several rows that carry its name as object name, so the chips are
    // collected across them. Rows out of view may have no widget, which is why this can return
    // fewer chips than cipler does for the same section.
    for (QWidget* satir : l->liste()->satirlar()) {
        if (satir->objectName() == bolum)
            y << satir->findChildren<QPushButton*>(QStringLiteral("cip"));
    }
    return y;
}

// Gives each test four stored tutorials, an app version of 2.4.0 and a window with a plain page at
// the bottom of the stack. Only tutorials 1 and 2 fit that version; 3 asks for 9.0.0 and 4 for
// 2.4.10.
class OgreticiEkranlariTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&sunucu);
        UniqIdHelper::setCihazNo(42);
        // The database object outlives a single test, so whatever it has open is closed before it
        // is pointed at a file in this test's own temporary folder.
        VeritabaniSistem::inst().testIcinKapat();
        VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("sistem.db")));
        CihazData::inst().dil = QStringLiteral("tr");
        CihazData::inst().surum = QStringLiteral("2.4.0");
        // Tutorial 2 is linked in "c" to the steps 100, 101, 102 and 103, listed out of order and
        // sorted by "h". Step 102 has no row in "b", so three steps remain. The topics in "d"
        // carry their order in "g", which puts Kayitlar before Planlar.
        ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(OgreticiKontrolCevapDto::getFromJson(QString::fromUtf8(R"({
            "a":[{"a":1,"f":7,"g":"Salon eklemek","k":"2.3.0","n":1},
                 {"a":2,"f":7,"g":"Plan yazdirmak","k":"2.4.0","n":4,"l":"https://video.example/plan"},
                 {"a":3,"f":8,"g":"Yeni ozellik","k":"9.0.0"},
                 {"a":4,"f":8,"g":"Ogrenci aktarmak","k":"2.4.10","o":"excel"}],
            "b":[{"a":100,"f":"Birinci adim"},{"a":101,"f":"Ikinci adim"},{"a":103,"f":"Ucuncu adim"}],
            "c":[{"a":10,"f":2,"g":101,"h":2},{"a":11,"f":2,"g":100,"h":1},{"a":12,"f":2,"g":102,"h":3},{"a":13,"f":2,"g":103,"h":4}],
            "d":[{"a":7,"f":"Planlar","g":2},{"a":8,"f":"Kayitlar","g":1}],
            "e":[]})"))));
        OgreticiKontrolServis::inst().setResimIstemcisi([this](const QByteArray& talep, std::function<void(std::optional<QByteArray>)> bitti) {
            // The request begins with {"a": and these five characters are skipped to read the id.
            // The fixed length of three works for the ids used here, 100 to 103; a longer id would
            // be cut.
            const qint64 uid = talep.mid(5, 3).toLongLong();
            ++indirilen;
            // The answer is given within the call. Step 103 gets none, 100 a red and 101 a blue
            // picture, so one tutorial covers both success and failure.
            bitti(uid == 103 ? std::nullopt : std::optional<QByteArray>(pngBaytlari(uid == 100 ? Qt::red : Qt::blue, 40, 30)));
        });
        // What an earlier test left in the floating button service would change the checks on its
        // flags, so each of them gets a start value.
        YuzenDugmeServis::inst().ekranlar = {};
        YuzenDugmeServis::inst().ogreticiDugmeGorunur = false;
        YuzenDugmeServis::inst().sonOgretici.reset();
        YuzenDugmeServis::inst().asistanGorunur = true;
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        gezgin->resize(800, 600);
        gezgin->show();
        // This page stays below the screens under test, so that popping one of them leaves the
        // window with a page.
        gezgin->push(new Sayfa);
        // Mouse and key events and the isVisible checks need a window that is really on the
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gezgin));
    }
    void TearDown() override
    {
        // The layer is closed while its window still exists, and the window goes before the
        // services are put back.
        OgreticiAsistanKatmani::kapat();
        delete gezgin;
        // No event loop runs between the tests, so objects waiting in deleteLater are removed by
        // hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The picture client holds a pointer to this fixture and has to be replaced before the
        // fixture is destroyed.
        OgreticiKontrolServis::inst().varsayilanIstemciler();
        AyarTestOrtam::TearDown();
    }
    template <class T>
    T* ustSayfa()
    {
        return qobject_cast<T*>(gezgin->ust());
    }

    QTemporaryDir klasor;
    SenaryoSunucu sunucu;
    Gezgin* gezgin = nullptr;
    // Counts picture requests, failed ones included, so a test can tell a picture from the cache
    // from a fetched one.
    int indirilen = 0;
};

TEST_F(OgreticiEkranlariTest, ListeEkraniAramaylaSuzulur)
{
    auto* ekran = new OgreticilerEkran;
    gezgin->push(ekran);
    OgreticilerController* c = ekran->controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->isYuklendi(); }));
    EXPECT_TRUE(YuzenDugmeServis::inst().ogreticilerEkraniAcik);
    const auto* liste = ekran->findChild<OgreticiListeGorunumu*>();
    ASSERT_NE(liste, nullptr);
    // The lambda hides the function of the same name, so the leading colons are needed to reach
    // the outer one.
    auto cipler = [&](const char* bolum) { return ::cipler(liste, QString::fromLatin1(bolum)); };
    QTest::qWait(0);
    // Kayitlar is listed although both of its tutorials need a newer app, so topics are not
    // filtered by version. Among the popular ones, the tutorial with "n" 4 comes before the one
    // with 1.
    EXPECT_EQ(cipler("konular"), (QStringList{QStringLiteral("Kayitlar"), QStringLiteral("Planlar")}));
    EXPECT_EQ(cipler("populer"), (QStringList{QStringLiteral("Plan yazdirmak"), QStringLiteral("Salon eklemek")}));
    EXPECT_EQ(cipler("tumu"), (QStringList{QStringLiteral("Plan yazdirmak"), QStringLiteral("Salon eklemek")}));
    EXPECT_EQ(yazilar(yapilanCipler(liste, QStringLiteral("tumu"))), cipler("tumu")) << "a short list is drawn whole";

    // Upper case finds the mixed-case title, so case does not matter. Salon eklemek belongs to
    // Planlar, yet that topic goes away: a topic has to match by its own name.
    QTest::keyClicks(ekran->aramaAlani(), QStringLiteral("SALON"));
    QTest::qWait(0);
    EXPECT_EQ(cipler("tumu"), QStringList{QStringLiteral("Salon eklemek")});
    EXPECT_EQ(cipler("konular"), QStringList{}) << "no topic holds the text";
    gezgin->pop();
    QTest::qWait(0);
    EXPECT_FALSE(YuzenDugmeServis::inst().ogreticilerEkraniAcik);
}

// A data base error ends the listing with a toast and frees the busy marker,
// so the next search lists again.
TEST_F(OgreticiEkranlariTest, VeritabaniHatasiMesgulIsaretiniBirakir)
{
    OgreticilerController c;
    // With the database closed, the next listing fails on its first read.
    VeritabaniSistem::inst().testIcinKapat();
    c.listele();
    EXPECT_FALSE(c.mesgul.sessizDeger());
    EXPECT_EQ(sunucu.toastlar.size(), 1);
    VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("sistem.db")));
    // The spy is made after the failed listing, so the single signal it counts belongs to the
    // second one.
    QSignalSpy degisti(&c, &OgreticiAramaController::degisti);
    c.listele();
    EXPECT_EQ(degisti.size(), 1);
    // The same file is opened again, so the rows from SetUp are back and the two that fit version
    // 2.4.0 are listed.
    EXPECT_EQ(c.liste().tumu.size(), 2);
}

TEST_F(OgreticiEkranlariTest, GrupEkraniArgumansizGeriDoner)
{
    const int derinlik = gezgin->derinlik();
    gezgin->push(new GrupOgreticileriEkran);
    // The screen takes itself off the stack when it was pushed without an argument, so the depth
    // has to come back to the value noted before the push.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin->derinlik() == derinlik; }));
    EXPECT_EQ(sunucu.toastlar, QStringList{QStringLiteral("GrupOgreticileriControllerArgument null")});

    OgreticiGrupEntity grup;
    grup.uid = 8;
    grup.ad = QStringLiteral("Kayitlar");
    auto* ekran = new GrupOgreticileriEkran;
    gezgin->push(ekran, QVariant::fromValue(GrupOgreticileriControllerArgument{grup}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isYuklendi(); }));
    // Only the group's tutorials; 2.4.10 and 9.0.0 need a newer app than 2.4.0.
    EXPECT_TRUE(ekran->controller()->liste().tumu.isEmpty());
    CihazData::inst().surum = QStringLiteral("2.5.0");
    ekran->controller()->listele();
    // 2.5.0 is above 2.4.10 but below 9.0.0, so one of the two tutorials appears. The version is
    // read again at each listing; no new screen is needed.
    EXPECT_EQ(ekran->controller()->liste().tumu.size(), 1);
}

// The steps in their order, the one without a picture row left out, the
// pictures fetched one by one; the third page's exit-full-screen button
// hands the tutorial and the page to the floating button.
TEST_F(OgreticiEkranlariTest, DetayEkraniAdimlariGosterir)
{
    // The dereference relies on tutorial 2 having been stored by SetUp.
    OgreticiEntity o = *VeritabaniSistem::inst().ogretici().getirFromUid(2);
    auto* ekran = new OgreticiDetayEkran;
    gezgin->push(ekran, QVariant::fromValue(OgreticiDetayControllerArgument{o, 0}));
    OgreticiDetayController* c = ekran->controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->isHazir(); }));
    EXPECT_TRUE(YuzenDugmeServis::inst().ogreticiDetayEkraniAcik);
    ASSERT_EQ(c->adimlar.size(), 3);
    EXPECT_EQ(c->resimler[0].aciklama, QStringLiteral("Birinci adim"));
    EXPECT_EQ(c->resimler[1].aciklama, QStringLiteral("Ikinci adim"));
    EXPECT_EQ(c->resimler[2].aciklama, QStringLiteral("Ucuncu adim"));
    // One request for each remaining step: 100, 101 and the failing 103.
    EXPECT_EQ(indirilen, 3);
    EXPECT_FALSE(c->resimBytes.value(103).has_value()) << "a failed picture is an empty page";
    EXPECT_EQ(ekran->noktalar().size(), 3);
    EXPECT_TRUE(ekran->findChild<QPushButton*>(QStringLiteral("videoIzle"))->isVisible());

    OgreticiSayfalari* sayfalar = ekran->sayfalar();
    EXPECT_EQ(sayfalar->sayfaSayisi(), 3);
    EXPECT_FALSE(sayfalar->notAlani().isNull()) << "notes are shown at first";
    // The switch for the notes lies in the top left corner, and a click 15 pixels in from both
    // edges hits it. Moving or shrinking it there would break this step.
    QTest::mouseClick(sayfalar, Qt::LeftButton, {}, sayfalar->rect().topLeft() + QPoint(15, 15));
    EXPECT_FALSE(c->notlarGoster.sessizDeger());
    QTest::keyClick(sayfalar, Qt::Key_Right);
    QTest::keyClick(sayfalar, Qt::Key_Right);
    // From page 0, two key presses reach the last page, index 2. The third must stay there and not
    // wrap to the first.
    QTest::keyClick(sayfalar, Qt::Key_Right);
    EXPECT_EQ(c->sayfa.sessizDeger(), 2);
    EXPECT_TRUE(ekran->noktalar().at(2)->property("gecerli").toBool());

    ekran->findChild<QToolButton*>(QStringLiteral("tamEkrandanCik"))->click();
    // The button closes the screen and fills the floating button's fields, and queued events have
    // to run before both are checked.
    QTest::qWait(0);
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    EXPECT_TRUE(d.ogreticiDugmeGorunur);
    ASSERT_TRUE(d.sonOgretici);
    EXPECT_EQ(d.sonOgretici->uid, 2);
    EXPECT_EQ(d.sonOgreticiAdim, 2);
    EXPECT_FALSE(d.ogreticiDetayEkraniAcik);

    // Pictures come from the cache the second time.
    auto* ikinci = new OgreticiDetayEkran;
    // The saved step goes in as the start page, so the new screen opens at index 2 without a key
    // press. Steps 100 and 101 are not requested again; 103 was never stored and brings the count
    // from 3 to 4.
    gezgin->push(ikinci, QVariant::fromValue(OgreticiDetayControllerArgument{o, d.sonOgreticiAdim}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikinci->controller()->isHazir(); }));
    EXPECT_EQ(indirilen, 4) << "only the failed one again";
    EXPECT_EQ(ikinci->sayfalar()->gecerli(), 2);
}

// Needs no window and no database, as the check is a static function of the text alone.
TEST(OgreticiDetayControllerTest, YalnizcaWebAdresiVideoOlarakAcilir)
{
    // The scheme has to be http or https and a host has to follow: the last row has an accepted
    // scheme but nothing behind it, and is refused like the empty text.
    const struct { const char* adres; bool acilir; } durumlar[] = {
        {"https://video.example/plan", true}, {"http://video.example/x?y=1", true}, {"", false},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},       {"smb://host/share", false},
        {"https://", false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(OgreticiDetayController::isVideoAdresi(QString::fromLatin1(d.adres)), d.acilir) << d.adres;
}

TEST_F(OgreticiEkranlariTest, DahaYeniSurumIcinGuncellemeSorulurVeGosterilir)
{
    OgreticiEntity o = *VeritabaniSistem::inst().ogretici().getirFromUid(3);
    // The answer is queued before the push, because the question comes up while the screen is
    // opening. Tutorial 3 asks for 9.0.0 and the app has 2.4.0.
    sunucu.cevaplar.enqueue(true);
    auto* ekran = new OgreticiDetayEkran;
    gezgin->push(ekran, QVariant::fromValue(OgreticiDetayControllerArgument{o, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isHazir(); }));
    EXPECT_EQ(sunucu.dialoglar.size(), 1);
    EXPECT_EQ(gezgin->ust(), ekran) << "no store page on the desktop: the tutorial shows";
}

TEST_F(OgreticiEkranlariTest, YeniliklerAcilincaSayiSifirlanir)
{
    // A count above zero is set first, otherwise the check for zero would pass without the screen
    // doing a thing.
    OgreticiKontrolServis::inst().setYenilikSayisi(3);
    auto* ekran = new YeniliklerEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isYuklendi(); }));
    EXPECT_EQ(OgreticiKontrolServis::inst().yenilikSayisi(), 0);
    QStringList cizim;
    // The groups come newest first. 9.0.0 and 2.4.10 are missing because the app is only at 2.4.0.
    for (const SurumOgreticiData& s : ekran->controller()->gruplar())
        cizim << s.surum;
    EXPECT_EQ(cizim, (QStringList{QStringLiteral("2.4.0"), QStringLiteral("2.3.0")}));
}

// Offline with no tutorial stored, the tutorial list and what's new say why
// they are empty, and the refresh in the list's menu never claims "Done" for
// a fetch that brought nothing.
TEST_F(OgreticiEkranlariTest, CevrimdisiBosSayfalarVeYenilemeNedeniniSoyler)
{
    // The expected texts are read from the same singleton as the ones on screen, so the test
    // compares meaning and does not repeat the wording. The reference g sees the English texts
    // loaded here.
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    const DilGenel& g = DilGenel::inst();
    SahtePlatform platform;
    platform.baglanti = false;
    PlatformServis::kur(&platform);
    VeritabaniSistem::inst().testIcinKapat();
    // A new file gives a database without tutorials, while the one filled by SetUp stays
    // untouched.
    VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("bos.db")));
    std::optional<Cevap> yanit;
    // The client reads yanit at the time of the call, so each row of the table below changes the
    // answer without setting a new client.
    OgreticiKontrolServis::inst().setKontrolIstemcisi([&](const QByteArray&, std::function<void(std::optional<Cevap>)> b) {
        b(yanit);
    });
    auto notMetni = [](QWidget* ekran) { return ::notMetni(ekran->findChild<OgreticiBolumListesi*>()); };

    auto* yenilikler = new YeniliklerEkran;
    gezgin->push(yenilikler);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yenilikler->controller()->isYuklendi(); }));
    QTest::qWait(0);
    EXPECT_EQ(notMetni(yenilikler), g.ogreticilerIcinInternetGerekli());
    // notMetni looks only at the list's data, so the first row's widget is fetched as well to
    // prove that the note is really drawn.
    auto* notEtiketi = qobject_cast<QLabel*>(yenilikler->liste()->liste()->satir(0));
    ASSERT_NE(notEtiketi, nullptr) << "the note is drawn";
    EXPECT_EQ(notEtiketi->text(), g.ogreticilerIcinInternetGerekli());
    gezgin->pop();

    auto* ekran = new OgreticilerEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isYuklendi(); }));
    QTest::qWait(0);
    EXPECT_EQ(notMetni(ekran), g.ogreticilerIcinInternetGerekli());

    // The action is found by its object name and triggered directly, so the menu need not be
    // opened.
    auto* yenile = ekran->findChild<QAction*>(QStringLiteral("tumOgreticileriGetir"));
    ASSERT_NE(yenile, nullptr);
    // The order of the rows matters. The first three bring nothing and leave the database empty;
    // the last stores a tutorial, which the check after the loop depends on. A reply with code 2
    // shows the service's own text first and then that the tutorials could not be fetched; code 1
    // with data gives the single "Done" toast.
    const struct { bool baglanti; std::optional<Cevap> yanit; QStringList toastlar; } durumlar[] = {
        {false, std::nullopt, {g.ogreticilerIcinInternetGerekli()}},
        {true, std::nullopt, {g.servisUlasilamiyor(), g.ogreticilerIcinInternetGerekli()}},
        {true, Cevap{2, QStringLiteral("Bakim var")}, {QStringLiteral("Bakim var"), g.ogreticilerAlinamadi()}},
        {true, Cevap{1, QStringLiteral(R"({"a":[{"a":5,"f":7,"g":"Salon eklemek","k":"2.3.0","n":1}],"b":[],"c":[],"d":[{"a":7,"f":"Planlar","g":2}],"e":[]})")},
         {g.islemTamamlandi()}},
    };
    for (const auto& d : durumlar) {
        platform.baglanti = d.baglanti;
        yanit = d.yanit;
        // The toasts pile up over the rows, so the list is emptied for each exact comparison.
        sunucu.toastlar.clear();
        yenile->trigger();
        QTest::qWait(0);
        EXPECT_EQ(sunucu.toastlar, d.toastlar) << d.baglanti;
    }
    EXPECT_TRUE(notMetni(ekran).isEmpty()) << "a tutorial is at hand now";
}

// With the network up but the cloud service not reached (no address, as
// delivered, or nobody answering on the address), the empty tutorial list,
// what's new and a tutorial reference say that tutorials need the internet,
// and a refresh that reached nothing says the same, never "Done".
TEST_F(OgreticiEkranlariTest, BulutaUlasilamayincaBosEkranlarNedeniniSoyler)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    const DilGenel& g = DilGenel::inst();
    SahtePlatform platform;
    platform.baglanti = true;
    PlatformServis::kur(&platform);
    VeritabaniSistem::inst().testIcinKapat();
    VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("bos.db")));
    // A server is started only to get an address with a valid port. Once it is closed, a
    // connection to that port is not answered.
    SahteHttpSunucu kapali;
    const QString kapaliAdres = kapali.adres().toString();
    kapali.kapat(); // a closed port on 127.0.0.1
    auto notMetni = [](QWidget* ekran) { return ::notMetni(ekran->findChild<OgreticiBolumListesi*>()); };

    for (const QString& adres : {QString(), kapaliAdres}) {
        SCOPED_TRACE(adres.toStdString());
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), adres);
        // The service is told to drop its endpoint after each change of the address, here and
        // again after the loop, so that the next request does not use the earlier one.
        HalvorenServis::inst().baglantiNoktasiniSifirla();
        // This test goes through the regular clients instead of prepared answers, because the
        // failing connection itself is what it checks.
        OgreticiKontrolServis::inst().varsayilanIstemciler();
        // The empty state means that the callback has not come yet, which a plain bool could not
        // tell from a result of false.
        std::optional<bool> baslangic;
        OgreticiKontrolServis::inst().kontrolEt(false, [&](bool b) { baslangic = b; });
        // A connection attempt takes real time, so the limit is raised to ten seconds from the
        // five that qWaitFor allows by default.
        ASSERT_TRUE(QTest::qWaitFor([&] { return baslangic.has_value(); }, 10000));
        EXPECT_FALSE(*baslangic);
        EXPECT_TRUE(OgreticiKontrolServis::inst().isUlasilamadi());

        auto* yenilikler = new YeniliklerEkran;
        gezgin->push(yenilikler);
        ASSERT_TRUE(QTest::qWaitFor([&] { return yenilikler->controller()->isYuklendi(); }));
        QTest::qWait(0);
        EXPECT_EQ(notMetni(yenilikler), g.ogreticilerIcinInternetGerekli());
        gezgin->pop();

        auto* ekran = new OgreticilerEkran;
        gezgin->push(ekran);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isYuklendi(); }));
        QTest::qWait(0);
        EXPECT_EQ(notMetni(ekran), g.ogreticilerIcinInternetGerekli());
        // A picture of the empty list is written only on request through the environment variable.
        // The second condition limits it to the round without an address, so the file is not
        // written twice.
        if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR") && adres.isEmpty())
            gezgin->grab().save(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")) + QStringLiteral("/ogreticiler_bos.png"));
        sunucu.toastlar.clear();
        bool bitti = false;
        ekran->controller()->tumOgreticileriGetir([&] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
        EXPECT_FALSE(sunucu.toastlar.isEmpty());
        // Other toasts may come first, so only the last one is compared. With an empty list the
        // index is -1, and value() then returns an empty string instead of reading out of bounds.
        EXPECT_EQ(sunucu.toastlar.value(sunucu.toastlar.size() - 1), g.ogreticilerIcinInternetGerekli());
        EXPECT_FALSE(sunucu.toastlar.contains(g.islemTamamlandi()));
        gezgin->pop();

        sunucu.toastlar.clear();
        bitti = false;
        OgreticiDosya yok;
        yok.ogreticiId = 999;
        // The opener passed in calls its callback at once, so the run would also come to an end if
        // a tutorial were found by mistake.
        OgreticiDetayController::ogreticiyiAc(yok, [](const OgreticiEntity&, std::function<void()> k) { k(); },
                                              [&] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
        EXPECT_EQ(sunucu.toastlar.value(sunucu.toastlar.size() - 1), g.ogreticilerIcinInternetGerekli());
        // Nobody could look the tutorial up on the service, so saying that it does not exist would
        // be a false statement.
        EXPECT_FALSE(sunucu.toastlar.contains(g.itemBulunamadi(g.ogretici())));
    }
    // The configuration is shared with later tests, so the address goes back to empty.
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
}

// A picture page without its picture, because the service was not reached,
// says why instead of staying black.
TEST_F(OgreticiEkranlariTest, ResmiGelmeyenSayfaNedeniniSoyler)
{
    // The fixture's client would deliver pictures, so the regular one is put back. Without an
    // address it reaches nothing.
    OgreticiKontrolServis::inst().varsayilanIstemciler();
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    // The tutorial and its steps come from the local database, so the pages exist and only their
    // pictures are missing.
    OgreticiEntity o = *VeritabaniSistem::inst().ogretici().getirFromUid(2);
    auto* ekran = new OgreticiDetayEkran;
    gezgin->push(ekran, QVariant::fromValue(OgreticiDetayControllerArgument{o, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->isHazir(); }));
    QTest::qWait(0);
    auto* sayfalar = ekran->findChild<OgreticiSayfalari*>();
    ASSERT_NE(sayfalar, nullptr);
    ASSERT_GT(sayfalar->sayfaSayisi(), 0);
    // The notes of all pages are gathered, and one page giving the reason is enough. The joined
    // list is printed on failure, so that the texts found can be seen.
    QStringList notlar;
    for (const OgreticiSayfalari::Sayfa& s : sayfalar->sayfalar())
        notlar << s.resimYokNotu;
    EXPECT_TRUE(notlar.contains(DilGenel::inst().ogreticilerIcinInternetGerekli())) << notlar.join('|').toStdString();
}

// The panel lists, filters as the user types, and a chip closes it and
// opens the tutorial.
TEST_F(OgreticiEkranlariTest, AsistanPaneliAraVeAc)
{
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    // SetUp left these functions empty, so they are filled in before the assistant is asked for.
    // The service reaches the panel through them, and the callback it hands over travels on to the
    // layer, so the service can learn that the panel has closed.
    d.ekranlar.asistanPaneli = [](std::function<void()> k) { OgreticiAsistanKatmani::ac(std::move(k)); };
    d.ekranlar.ustRotayiKapat = [] { OgreticiAsistanKatmani::kapat(); };
    d.ogreticiAsistanGoster();
    OgreticiAsistanKatmani* katman = OgreticiAsistanKatmani::acik();
    ASSERT_NE(katman, nullptr);
    // The floating assistant button is hidden while the panel is open and visible again after it
    // has closed, as checked further down.
    EXPECT_FALSE(d.asistanGorunur);
    OgreticiAsistanWidget* panel = katman->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->controller()->isYuklendi(); }));
    QTest::qWait(0);
    const auto* sonuclar = panel->findChild<OgreticiListeGorunumu*>();
    ASSERT_NE(sonuclar, nullptr);
    auto tumu = [&] { return cipler(sonuclar, QStringLiteral("tumu")); };
    EXPECT_EQ(tumu(), (QStringList{QStringLiteral("Plan yazdirmak"), QStringLiteral("Salon eklemek")}));
    QTest::keyClicks(panel->aramaAlani(), QStringLiteral("PLAN"));
    QTest::qWait(0);
    // Salon eklemek belongs to the topic Planlar, which matches the text, yet it is not listed: a
    // tutorial has to match by its own title.
    EXPECT_EQ(tumu(), QStringList{QStringLiteral("Plan yazdirmak")});
    EXPECT_EQ(cipler(sonuclar, QStringLiteral("konular")), QStringList{QStringLiteral("Planlar")}) << "the topic Planlar matches";

    QTest::qWait(0);
    const QList<QPushButton*> cizilen = yapilanCipler(sonuclar, QStringLiteral("tumu"));
    ASSERT_EQ(yazilar(cizilen), QStringList{QStringLiteral("Plan yazdirmak")});
    // The click goes to a button that was really made, not to an entry of the data. It closes the
    // layer that holds panel and sonuclar, so neither may be used after this line.
    cizilen.first()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<OgreticiDetayEkran*>(gezgin->ust()) != nullptr; }));
    EXPECT_EQ(OgreticiAsistanKatmani::acik(), nullptr);
    QTest::qWait(0);
    EXPECT_TRUE(d.asistanGorunur);
    OgreticiDetayController* detay = qobject_cast<OgreticiDetayEkran*>(gezgin->ust())->controller();
    // The detail screen is on top before it has loaded, so its controller needs a wait of its own
    // before the tutorial is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detay->isYuklendi(); }));
    EXPECT_EQ(detay->ogretici.sessizDeger().uid, 2);
}

// A reference whose tutorial is on neither side ends with the warning
// after one full check; one that is stored opens at once.
TEST_F(OgreticiEkranlariTest, ReferansDosyasiOgreticiyiAcar)
{
    SahtePlatform platform;
    platform.baglanti = true;
    PlatformServis::kur(&platform);
    QList<QByteArray> talepler;
    // Each request is noted and answered at once with a valid reply that holds no tutorials, so
    // the service counts as reached but has nothing to offer.
    OgreticiKontrolServis::inst().setKontrolIstemcisi([&](const QByteArray& t, std::function<void(std::optional<Cevap>)> b) {
        talepler << t;
        b(Cevap{1, QStringLiteral(R"({"a":[],"b":[],"c":[],"d":[],"e":[]})")});
    });
    QList<qint64> acilan;
    // The opener notes the id and reports the tutorial as closed straight away. With a client that
    // answers at once too, the whole run is over when ogreticiyiAc returns, and bitti is checked
    // without a wait.
    auto ac = [&](const OgreticiEntity& o, std::function<void()> kapandi) {
        acilan << o.uid;
        kapandi();
    };
    bool bitti = false;
    OgreticiDetayController::ogreticiyiAc(*OgreticiDosya::getFromDosyaData(DosyaData::fromByteArray(
                                              QStringLiteral("r"), QByteArray(R"({"a":2})"), QStringLiteral("ogrt"))),
                                          ac, [&] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(acilan, QList<qint64>{2});
    // The tutorial was found in the database, so the service was not asked.
    EXPECT_TRUE(talepler.isEmpty());

    // Set back by hand, since the first run has left it true.
    bitti = false;
    OgreticiDosya yok;
    yok.ogreticiId = 999;
    OgreticiDetayController::ogreticiyiAc(yok, ac, [&] { bitti = true; });
    EXPECT_TRUE(bitti);
    // Still the one entry from the first run: the opener was not called for the missing tutorial.
    EXPECT_EQ(acilan.size(), 1);
    ASSERT_EQ(talepler.size(), 1);
    EXPECT_TRUE(talepler[0].startsWith(R"({"a":0,)"));
    EXPECT_EQ(sunucu.toastlar.size(), 1);
    // The client holds a reference to talepler, so it is taken out while that list still exists.
    OgreticiKontrolServis::inst().varsayilanIstemciler();
}

} // namespace

// 2,000 tutorials in the list and in what's new: only the chip lines near
// the view are made, and the end of the list, reached from the keyboard,
// shows the last chip.
TEST_F(OgreticiEkranlariTest, UzunListelerYalnizcaGorunenSatirlariYapar)
{
    constexpr int adet = 2000;
    QString a;
    // The ids run from 1001 to 3000. The numbers in the titles are padded to four digits, so that
    // sorting by text gives the order by number; without the zeros, 10 would come before 2. A
    // comma goes in front of each entry but the first, to keep the JSON valid.
    for (int i = 1; i <= adet; ++i)
        a += QStringLiteral(R"(%1{"a":%2,"f":7,"g":"Ogretici %3","k":"2.4.0"})")
                 .arg(i > 1 ? QStringLiteral(",") : QString())
                 .arg(1000 + i)
                 .arg(i, 4, 10, QLatin1Char('0'));
    VeritabaniSistem::inst().testIcinKapat();
    VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("uzun.db")));
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(OgreticiKontrolCevapDto::getFromJson(
        QStringLiteral(R"({"a":[%1],"b":[],"c":[],"d":[{"a":7,"f":"Planlar","g":2}],"e":[]})").arg(a))));

    // Each row carries a function that makes its screen, so the second screen is not built until
    // the first is done. All tutorials have version 2.4.0, so in what's new they share one section
    // and the same count holds for both screens.
    const struct { const char* ad; std::function<Sayfa*()> yap; QString bolum; } ekranlar[] = {
        {"list", [] { return new OgreticilerEkran; }, QStringLiteral("tumu")},
        {"what's new", [] { return new YeniliklerEkran; }, QStringLiteral("surum")},
    };
    for (const auto& d : ekranlar) {
        SCOPED_TRACE(d.ad);
        Sayfa* ekran = d.yap();
        gezgin->push(ekran);
        auto* l = ekran->findChild<OgreticiBolumListesi*>();
        ASSERT_NE(l, nullptr);
        // This counts the titles in the list's data, which is complete from the start. The limits
        // below count widgets.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cipler(l, d.bolum).size() == adet; }));
        QTest::qWait(0);
        const QString son = cipler(l, d.bolum).last();
        // The limits are wide because the exact number depends on font and style. More than 10
        // shows that chips are drawn, and fewer than 400 of 2000 that those far from the view are
        // not.
        EXPECT_GT(yapilanCipler(l, d.bolum).size(), 10);
        EXPECT_LT(yapilanCipler(l, d.bolum).size(), 400);
        EXPECT_LT(l->liste()->satirlar().size(), 120);

        auto* alan = l->liste()->findChild<QAbstractScrollArea*>();
        ASSERT_NE(alan, nullptr);
        // The End key goes to the widget given here, and the focus has to lie there for it to
        // scroll the list.
        alan->setFocus();
        QTest::keyClick(alan, Qt::Key_End);
        QTest::qWait(0);
        // The second pass lets work run that was queued during the first, before the rows are
        // read.
        QTest::qWait(0);
        // Scrolling changes which rows have widgets, so the chips are collected again instead of
        // using an earlier result.
        const QList<QPushButton*> cizilen = yapilanCipler(l, d.bolum);
        ASSERT_FALSE(cizilen.isEmpty());
        EXPECT_EQ(cizilen.last()->text(), son);
        EXPECT_TRUE(cizilen.last()->isVisible());
        QWidget* vp = l->liste()->gorunum();
        // The chip's position is converted to the viewport, and its whole rectangle has to fit, so
        // a chip cut off at the lower edge would fail.
        EXPECT_TRUE(vp->rect().contains(QRect(cizilen.last()->mapTo(vp, QPoint(0, 0)), cizilen.last()->size())))
            << "the last chip is in view";
        EXPECT_LT(cizilen.size(), 400);
        // Every chip lies on the list's width: no line is wider than the view,
        // and a narrower window splits the chips into more lines.
        for (QPushButton* c : cizilen)
            EXPECT_LE(c->mapTo(vp, QPoint(c->width(), 0)).x(), vp->width());
        // A row of the data is one line of chips, so its count depends on the width. The number at
        // 800 pixels is kept to see it grow at 500.
        const qsizetype satirlar = l->liste()->state()->liste().size();
        gezgin->resize(500, 600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return l->liste()->state()->liste().size() > satirlar; }));
        QTest::qWait(0);
        // Splitting the lines again must neither lose a chip nor add one.
        EXPECT_EQ(cipler(l, d.bolum).size(), adet);
        for (QWidget* satir : l->liste()->satirlar()) {
            // Rows such as the headings have no chips. The inner loop then does not run, so
            // first() is not called on an empty list.
            const QList<QPushButton*> c = satir->findChildren<QPushButton*>(QStringLiteral("cip"));
            for (QPushButton* b : c) {
                EXPECT_LE(b->mapTo(vp, QPoint(b->width(), 0)).x(), vp->width());
                EXPECT_EQ(b->y(), c.first()->y()) << "one line of chips per row";
            }
        }
        // The next screen has to start at 800 pixels again. If the window stayed at 500, the
        // resize above would change nothing and the wait for more rows would run out.
        gezgin->resize(800, 600);
        gezgin->pop();
        QTest::qWait(0);
    }
}
