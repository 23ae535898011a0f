#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"

#include "cloud/servis/HalvorenServis.h"
#include "help/servis/OgreticiKontrolServis.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/BiziTakipEdinWidget.h"
#include "help/ekran/DigerUygulamalarEkran.h"
#include "help/ekran/PuanlamaDialog.h"
#include "help/ekran/SolMenuGirdisi.h"
#include "help/servis/YardimServis.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "help/ekran/HakkindaEkran.h"
#include "help/ekran/KullanimEkran.h"
#include "help/ekran/KullanimWidget.h"
#include "help/ekran/KurulumEkran.h"
#include "help/servis/KullanimServis.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetDialogSunucu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class YardimEkranlariTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelAyar::inst().init(nullptr, {}, {});
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        gezgin->resize(400, 600);
        gezgin->show();
        // This plain page is the floor of the stack: a screen that closes itself has something to
        // return to, and a depth of 1 in the tests means that only this page is left.
        gezgin->push(new Sayfa);
        // Plays the user in list dialogs. Each dialog that opens takes one number off the front of
        // secimler and chooses the first element whose deger equals it, whatever its position. An
        // empty queue, a number that matches nothing, or a choice that model.sec() refuses all
        // come back as nullopt, which the callers see as a cancel.
        ListeDialog::setGosterici([this](ListeDialogModel& model) -> std::optional<bool> {
            if (secimler.isEmpty())
                return std::nullopt;
            const int d = secimler.takeFirst();
            for (const MenuElemanPtr& e : model.elemanlar)
                if (e->deger.toInt() == d)
                    return model.sec(e) ? std::optional<bool>(true) : std::nullopt;
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        // The navigator goes first, while sunucu and platform still exist, because its screens may
        // still reach them through the installed pointers.
        delete gezgin;
        // Objects released with deleteLater() are destroyed only when their event is delivered,
        // and no event loop runs here. Sending the events now keeps leftover screens from living
        // on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hook sits in a singleton, so without this the next test would load this test's list.
        KullanimServis::inst().kullanimListesi = {};
    }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    // Answers for the coming list dialogs, used from the front, one per dialog. A flow with two
    // dialogs in a row needs two numbers.
    QList<int> secimler;
};

TEST_F(YardimEkranlariTest, OgretmenCevabiEkraniTrueIleKapatir)
{
    // Starts empty so that a callback that never ran can be told apart from one that delivered
    // false.
    std::optional<QVariant> sonuc;
    gezgin->push(new KurulumEkran, {}, [&](const QVariant& s) { sonuc = s; });
    auto* ekran = qobject_cast<KurulumEkran*>(gezgin->ust());
    ekran->ogretmen();
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_EQ(sonuc->toBool(), true);
    EXPECT_EQ(sunucu.dialoglar.size(), 1);
}

// The profession screen opens on its first answer with the focus ring, so
// that the first keys choose an answer instead of leaving the screen.
TEST_F(YardimEkranlariTest, KurulumIlkSecenekteHalkaylaAcilir)
{
    OdakCercevesi::kur();
    gezgin->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // checks below mean nothing until the window manager has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    auto* ekran = new KurulumEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->isIlkKareCizildi(); }, 10000));
    QPushButton* ilk = ekran->secenekler().first();
    EXPECT_EQ(QApplication::focusWidget(), ilk);
    EXPECT_EQ(OdakCercevesi::hedef(), ilk);
    // Tab from the first answer must land on the second, which ties the keyboard order to the
    // order of secenekler().
    QTest::keyClick(ilk, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ekran->secenekler().at(1));
    gezgin->pop();

    // Pushed while another window is in front, it shows the ring once its
    // window comes to the front.
    QWidget onde;
    onde.resize(200, 200);
    onde.show();
    onde.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&onde));
    ekran = new KurulumEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->isIlkKareCizildi(); }, 10000));
    gezgin->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    EXPECT_EQ(QApplication::focusWidget(), ekran->secenekler().first());
    EXPECT_EQ(OdakCercevesi::hedef(), ekran->secenekler().first());
    gezgin->pop();
}

// The answer's dialog opens in the middle of the window: the other answers
// keep their picture and text in sight beside it, in both directions, and
// each picture keeps its own colours.
TEST_F(YardimEkranlariTest, KurulumDialogAcikkenDigerSeceneklerOkunur)
{
    // The scripted server draws nothing, and this test measures where a dialog's card lands, so
    // the widget server takes over until the end of the test.
    WidgetDialogSunucu gercek;
    DialogSunucu::kur(&gercek);
    gezgin->resize(1000, 700);
    // Four rounds: both text directions, each with the first and the last of the three answers
    // chosen. Direction 2 is right to left, as the text rectangle below shows.
    for (int yon : {1, 2}) {
        for (int secilen : {0, 2}) {
            GenelAyar::inst().ayarServis().setMetinYonu(yon);
            // Set before the screen is built, so that its widgets are laid out in the direction of
            // this round.
            QApplication::setLayoutDirection(Tema::yon());
            auto* ekran = new KurulumEkran;
            gezgin->push(ekran);
            ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->isIlkKareCizildi(); }, 10000));
            const QList<QPushButton*> secenekler = ekran->secenekler();
            ASSERT_EQ(secenekler.size(), 3);
            // Counts the answers really compared. If the dialog never opened, the checks inside
            // the handler would not run and nothing would fail; three answers less the chosen one
            // must give 2.
            int bakilan = 0;
            // The handler does its work while the click further down is still being handled:
            // bakilan is read straight after the click with no wait, so the dialog has to open, be
            // measured and close within it.
            auto baglanti = QObject::connect(&gercek, &WidgetDialogSunucu::dialogAcildi, [&](QWidget* dialog) {
                auto* kart = dialog->findChild<QFrame*>(QStringLiteral("tabaka"));
                ASSERT_NE(kart, nullptr);
                // Card, texts and pictures are all mapped to the same top-level window, otherwise
                // their rectangles could not be compared. mapTo() needs an ancestor, so this
                // relies on the dialog being shown inside the window that holds the answers.
                const QRect kartAlani(kart->mapTo(dialog->window(), QPoint(0, 0)), kart->size());
                for (int i = 0; i < secenekler.size(); ++i) {
                    if (i == secilen)
                        continue;
                    auto* yazi = secenekler[i]->findChild<QLabel*>(QStringLiteral("yazi"));
                    auto* resim = secenekler[i]->findChild<QLabel*>(QStringLiteral("resim"));
                    ASSERT_TRUE(yazi && resim);
                    const QRect etiket(yazi->mapTo(dialog->window(), QPoint(0, 0)), yazi->size());
                    const int en = yazi->fontMetrics().horizontalAdvance(yazi->text());
                    // A label can be wider than its text, and the card may cover the blank part,
                    // so only the written stretch counts. For a label at x 100, 300 wide, with a
                    // text of 120, that stretch starts at 100 left to right, and at 399 - 120 =
                    // 279 right to left.
                    const QRect metin = yon == 2 ? QRect(etiket.right() - en, etiket.top(), en, etiket.height())
                                                 : QRect(etiket.left(), etiket.top(), en, etiket.height());
                    EXPECT_FALSE(metin.intersects(kartAlani)) << "direction " << yon << ", answer " << i;
                    const QRect resimAlani(resim->mapTo(dialog->window(), QPoint(0, 0)), resim->size());
                    EXPECT_FALSE(resimAlani.intersects(kartAlani)) << "direction " << yon << ", answer " << i;
                    ++bakilan;
                }
                // Answers the dialog from within the handler, since nobody else is there to close
                // it.
                gercek.mesajKapat(true);
            });
            QTest::mouseClick(secenekler[secilen], Qt::LeftButton);
            QObject::disconnect(baglanti);
            EXPECT_EQ(bakilan, 2);
            for (QPushButton* d : secenekler) {
                const QImage resim = d->findChild<QLabel*>(QStringLiteral("resim"))->pixmap().toImage();
                // Only fully opaque pixels count, taken from every second row and column. A
                // picture painted over in one tint would give a single colour here, its soft edges
                // being left out by the alpha test.
                QSet<QRgb> renkler;
                for (int y = 0; y < resim.height(); y += 2)
                    for (int x = 0; x < resim.width(); x += 2)
                        if (qAlpha(resim.pixel(x, y)) == 255)
                            renkler.insert(resim.pixel(x, y));
                EXPECT_GE(renkler.size(), 2) << "a picture in its own colours, not a silhouette";
            }
            // The pointer turns null when the screen is destroyed. Waiting for that keeps the old
            // screen and its dialog out of the next round's window.
            QPointer<KurulumEkran> eski = ekran;
            gezgin->replaceAll(new Sayfa);
            ASSERT_TRUE(QTest::qWaitFor([&eski] { return eski.isNull(); }, 10000));
        }
    }
    // gercek is a local object, so the fixture's server has to be installed again before it goes
    // out of scope.
    DialogSunucu::kur(&sunucu);
}

// Unlike the teacher's answer, this one only records that the user is outside the target group:
// the same screen object must still be on top afterwards.
TEST_F(YardimEkranlariTest, DigerCevabiAyariYazarEkranAcikKalir)
{
    auto* ekran = new KurulumEkran;
    gezgin->push(ekran);
    ekran->diger();
    EXPECT_TRUE(GenelAyar::inst().ayarServis().isHedefKitleDisindanKullanici());
    EXPECT_EQ(gezgin->ust(), ekran);
}

TEST_F(YardimEkranlariTest, KullanimListesiKontrolListesindenVeAlternatifVideosu)
{
    // The list comes from this hook when the screen loads. The first entry has no video of its
    // own, only two alternatives; the second is entirely empty and still gets a row.
    KullanimServis::inst().kullanimListesi = [] {
        KullanimData k;
        k.siraAd = QStringLiteral("1)");
        k.ad = QStringLiteral("Ders ekle");
        KullanimData a;
        a.ad = QStringLiteral("Excel");
        a.videoUrl = QStringLiteral("https://ornek.invalid/excel");
        KullanimData b;
        b.ad = QStringLiteral("Elle");
        b.videoUrl = QStringLiteral("https://ornek.invalid/elle");
        k.altGruplar = {a, b};
        return QList<KullanimData>{k, KullanimData{}};
    };
    auto* ekran = new KullanimEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }));
    ASSERT_EQ(ekran->liste().size(), 2);
    EXPECT_EQ(ekran->satirlar().size(), 2);
    // Alternatives are numbered from 0, so the first 1 picks "Elle" and the second 1 picks the
    // video in the dialog that follows. The opened address must therefore be the one ending in
    // "elle".
    secimler = {1, 1}; // the second alternative, then its video
    KullanimEkran::simdiOgren(ekran->liste().first());
    ASSERT_EQ(platform.acilanAdresler.size(), 1);
    EXPECT_EQ(platform.acilanAdresler.first().toString(), QStringLiteral("https://ornek.invalid/elle"));

    secimler = {}; // cancelling the alternatives ends it
    KullanimEkran::simdiOgren(ekran->liste().first());
    // The record is not cleared between the two runs, so a size still at 1 shows that the
    // cancelled run opened nothing.
    EXPECT_EQ(platform.acilanAdresler.size(), 1);
}

// Clicking a how-to row offline: a step without a video says there is none
// (instead of a bare failure), and the illustrated tutorial, which needs the
// service's tutorials, says that it needs the internet.
TEST_F(YardimEkranlariTest, KullanimAdimiNedenAcilmadiginiSoyler)
{
    // Real texts are loaded because the test compares messages with one another, and messages that
    // were all empty would look equal.
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    KullanimServis::inst().kullanimListesi = [] {
        KullanimData k;
        k.siraAd = QStringLiteral("1)");
        k.ad = QStringLiteral("Salon ekle");
        // An entry with a tutorial number but no video address: way 1 then has nothing to play,
        // and way 2 depends on a tutorial that has to come from the service.
        k.ogreticiId = 4242;
        return QList<KullanimData>{k};
    };
    platform.baglanti = false;
    auto* ekran = new KullanimEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }));
    ASSERT_EQ(ekran->satirlar().size(), 1);
    const DilGenel& g = DilGenel::inst();
    const struct { int yol; QString uyari; } durumlar[] = {
        {1, g.buAdimIcinVideoYok()},
        {2, g.ogreticilerIcinInternetGerekli()},
    };
    for (const auto& d : durumlar) {
        sunucu.toastlar.clear();
        secimler = {d.yol};
        QTest::mouseClick(ekran->satirlar().first(), Qt::LeftButton);
        // Compared with a whole one-element list, so a second toast, such as a general failure
        // after the specific one, would fail as well.
        EXPECT_EQ(sunucu.toastlar, QStringList{d.uyari}) << d.yol;
        EXPECT_TRUE(platform.acilanAdresler.isEmpty());
    }
    EXPECT_NE(g.buAdimIcinVideoYok(), g.islemGerceklestirilemedi());

    // Online, but the cloud service has no address or does not answer: the
    // tutorial was never fetched for the same reason.
    platform.baglanti = true;
    // Starting a server and closing it again yields a well-formed address at which nothing
    // answers. The address is read before the close, while the server still has one.
    SahteHttpSunucu kapali;
    const QString kapaliAdres = kapali.adres().toString();
    kapali.kapat();
    for (const QString& adres : {QString(), kapaliAdres}) {
        // The order matters: the new address is stored first, then the connection point and the
        // clients are reset, and only then does the check run, so that it works with this round's
        // address.
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), adres);
        HalvorenServis::inst().baglantiNoktasiniSifirla();
        OgreticiKontrolServis::inst().varsayilanIstemciler();
        // Only the arrival of an answer is awaited; its value is not examined. Clicking earlier
        // would test a check still under way instead of one that has ended.
        std::optional<bool> kontrol;
        OgreticiKontrolServis::inst().kontrolEt(false, [&](bool b) { kontrol = b; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return kontrol.has_value(); }, 10000));
        sunucu.toastlar.clear();
        secimler = {2};
        QTest::mouseClick(ekran->satirlar().first(), Qt::LeftButton);
        // Looks at the last toast only, so earlier ones are allowed here. With no toast at all the
        // index is -1, for which value() returns an empty string, so the comparison fails instead
        // of reading outside the list.
        EXPECT_EQ(sunucu.toastlar.value(sunucu.toastlar.size() - 1), g.ogreticilerIcinInternetGerekli()) << adres.toStdString();
    }
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
}

TEST_F(YardimEkranlariTest, AfisOnBirOnayIleKalicikapanir)
{
    KullanimWidget afis;
    afis.show();
    // Two agreements and then a refusal: the third dialog ends the attempt, with the setting and
    // the banner left as they were.
    for (bool b : {true, true, false})
        sunucu.cevaplar.enqueue(b);
    afis.kapat();
    EXPECT_TRUE(GenelAyar::inst().ayarServis().isNasilKullanilirGoster()) << "a no cancels";
    EXPECT_TRUE(afis.isVisible());

    // With no answers queued the scripted server agrees to everything, which lets the second
    // attempt run through to the end.
    sunucu.cevaplar.clear();
    afis.kapat();
    EXPECT_FALSE(GenelAyar::inst().ayarServis().isNasilKullanilirGoster());
    EXPECT_FALSE(afis.isVisible());
    // The total runs over both attempts: 3 dialogs from the refused one, 11 confirmations and 1
    // closing notice, 15 in all. The two earlier agreements are not carried over; the second
    // attempt starts from the first confirmation.
    EXPECT_EQ(sunucu.dialoglar.size(), 3 + 11 + 1) << "eleven confirmations, then where to find it";
}

TEST_F(YardimEkranlariTest, YaziBoyutlariMetinOlcegiyle)
{
    const QString stil = QStringLiteral("QLabel{font-size:20px;color:white;}QToolButton{font-size:15px;}");
    // The factors behind the rows are 1.0 for setting 0, 0.8 for 1, 1.2 for 3 and 1.4 for 4, so
    // 20px becomes 16, 24 or 28 and 15px becomes 12, 18 or 21. Setting 7 leaves the sizes
    // unscaled, and the colour must pass through untouched in every case.
    const struct { int ayar; const char* beklenen; } durumlar[] = {
        {0, "QLabel{font-size:20px;color:white;}QToolButton{font-size:15px;}"},
        {1, "QLabel{font-size:16px;color:white;}QToolButton{font-size:12px;}"},
        {3, "QLabel{font-size:24px;color:white;}QToolButton{font-size:18px;}"},
        {4, "QLabel{font-size:28px;color:white;}QToolButton{font-size:21px;}"},
        {7, "QLabel{font-size:20px;color:white;}QToolButton{font-size:15px;}"},
    };
    for (const auto& d : durumlar) {
        GenelAyar::inst().ayarServis().setMetinOlcek(d.ayar);
        EXPECT_EQ(EkranParcalari::olcekle(stil), QString::fromLatin1(d.beklenen)) << d.ayar;
    }
}

TEST_F(YardimEkranlariTest, KosullarEkraniArgumansizKapanir)
{
    // Pushed without an argument the screen has no text to show and closes itself, which brings
    // the depth back to the base page.
    gezgin->push(new HakkindaEkran);
    ASSERT_TRUE(QTest::qWaitFor([this] { return gezgin->derinlik() == 1; }, 10000));
    auto* ekran = new HakkindaEkran;
    gezgin->push(ekran, QVariant::fromValue(HakkindaControllerArgument{QStringLiteral("Koşullar")}));
    // Its load step, which would close it without an argument, has run.
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->isIlkKareCizildi(); }, 10000));
    EXPECT_EQ(gezgin->ust(), ekran);
    EXPECT_EQ(ekran->metin(), QStringLiteral("Koşullar"));
}

// With every address configured the sheet has its seven rows in order; a
// row whose address is missing is left out.
TEST_F(YardimEkranlariTest, TakipSayfasiYediSatir)
{
    Yapilandirma& y = Yapilandirma::inst();
    const QStringList anahtarlar{"destek.eposta", "takip.youtube", "takip.instagram", "takip.telegram",
                                 "takip.facebook", "takip.twitter", "takip.tiktok"};
    // Kept in the order of anahtarlar, because the restoring loop at the end pairs the two lists
    // by index.
    QStringList eskiler;
    for (const QString& a : anahtarlar)
        eskiler << y.metin(a);
    // Opens the sheet with a presenter that only writes down the row texts. The presenter holds a
    // reference to the local list, so it is removed before the function returns.
    auto satirlar = [] {
        QStringList yazilar;
        BottomDialog::setGosterici([&](const std::optional<QString>&, const QList<BottomDialog::Satir>& s, int) {
            for (const auto& satir : s)
                yazilar << satir.yazi;
        });
        BiziTakipEdinWidget::dialog();
        BottomDialog::setGosterici({});
        return yazilar;
    };
    // The e-mail row gets a web address too; only whether a value is present matters for the rows.
    for (const QString& a : anahtarlar)
        y.ayarla(a, QStringLiteral("https://example.test/") + a);
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("E-Mail"), QStringLiteral("Youtube"), QStringLiteral("Instagram"),
                                       QStringLiteral("Telegram"), QStringLiteral("Facebook"), QStringLiteral("Twitter"),
                                       QStringLiteral("Tiktok")}));
    y.ayarla(QStringLiteral("destek.eposta"), QString());
    // A value of nothing but spaces counts as missing, just like the empty one above, so five of
    // the seven rows remain, in their old order.
    y.ayarla(QStringLiteral("takip.telegram"), QStringLiteral("  "));
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("Youtube"), QStringLiteral("Instagram"), QStringLiteral("Facebook"),
                                       QStringLiteral("Twitter"), QStringLiteral("Tiktok")}));
    for (qsizetype i = 0; i < anahtarlar.size(); ++i)
        y.ayarla(anahtarlar[i], eskiler[i]);
}

// A follow-us link or the e-mail row with no browser or mail program: the
// dialog says what failed and shows the address, selectable, with a button
// that copies it.
TEST_F(YardimEkranlariTest, AcilamayanBagAdresiKopyalanir)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    Yapilandirma& y = Yapilandirma::inst();
    const QString eskiEposta = y.metin(QStringLiteral("destek.eposta"));
    const QString eskiYoutube = y.metin(QStringLiteral("takip.youtube"));
    y.ayarla(QStringLiteral("destek.eposta"), QStringLiteral("destek@okul.example"));
    y.ayarla(QStringLiteral("takip.youtube"), QStringLiteral("https://video.example/okul"));
    // Makes the platform report that no address could be opened, which is what leads to the dialog
    // under test.
    platform.urlAcilir = false;
    WidgetDialogSunucu gercek;
    DialogSunucu::kur(&gercek);
    gezgin->resize(700, 600);
    const DilGenel& g = DilGenel::inst();
    const struct { const char* satir; QString aciklama; QString adres; } durumlar[] = {
        {"Youtube", g.webSayfasiAcilamadi(), QStringLiteral("https://video.example/okul")},
        {"E-Mail", g.epostaProgramiAcilamadi(), QStringLiteral("destek@okul.example")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        // Emptied for each case, so that an address copied in the round before cannot pass for
        // this one's.
        QGuiApplication::clipboard()->clear();
        bool goruldu = false;
        auto baglanti = QObject::connect(&gercek, &WidgetDialogSunucu::dialogAcildi, [&](QWidget* dialog) {
            QStringList metinler;
            QLabel* adres = nullptr;
            for (QLabel* l : dialog->findChildren<QLabel*>()) {
                metinler << l->text();
                // The address must be the complete text of a label of its own, not part of a
                // sentence, so that selecting it yields exactly the address.
                if (l->text() == d.adres)
                    adres = l;
            }
            EXPECT_TRUE(metinler.contains(d.aciklama)) << metinler.join(" | ").toStdString();
            ASSERT_NE(adres, nullptr) << metinler.join(" | ").toStdString();
            EXPECT_TRUE(adres->textInteractionFlags() & Qt::TextSelectableByMouse);
            // Optional picture of the dialog, saved only when the variable names a directory, for
            // example as bag_Youtube.png. The checks do not depend on it.
            if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR"))
                dialog->window()->grab().save(QDir(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")))
                                                  .filePath(QStringLiteral("bag_%1.png").arg(QString::fromLatin1(d.satir))));
            auto* kopyala = dialog->findChild<QPushButton*>(QStringLiteral("olumluButon"));
            ASSERT_NE(kopyala, nullptr);
            EXPECT_EQ(kopyala->text(), g.kopyala());
            // Set only once the checks that can leave the handler early have passed, so the test
            // notices both a missing dialog and one without its copy button.
            goruldu = true;
            kopyala->click();
        });
        // Plays the user tapping one row: the row with this case's text has its action run, and
        // the dialog opens from inside that call. A row may carry no action, hence the test before
        // calling it.
        BottomDialog::setGosterici([&](const std::optional<QString>&, const QList<BottomDialog::Satir>& satirlar, int) {
            for (const auto& s : satirlar)
                if (s.yazi == QLatin1String(d.satir) && s.dokun)
                    s.dokun();
        });
        BiziTakipEdinWidget::dialog();
        BottomDialog::setGosterici({});
        QObject::disconnect(baglanti);
        EXPECT_TRUE(goruldu);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), d.adres);
    }
    DialogSunucu::kur(&sunucu);
    y.ayarla(QStringLiteral("destek.eposta"), eskiEposta);
    y.ayarla(QStringLiteral("takip.youtube"), eskiYoutube);
}

// Every row of the follow-us sheet has a picture, drawn in the network's own
// colours: a mark on a coloured ground, not one flat tint; a row the sheet
// does not know has none.
TEST_F(YardimEkranlariTest, TakipSatirlarininResimleri)
{
    for (const char* ad : {"E-Mail", "Youtube", "Instagram", "Telegram", "Facebook", "Twitter", "Tiktok"}) {
        SCOPED_TRACE(ad);
        const QImage resim = BiziTakipEdinWidget::satirResmi(QString::fromLatin1(ad), 24, 2.0).toImage();
        ASSERT_FALSE(resim.isNull());
        // A side of 24 at a pixel ratio of 2.0 gives 48 real pixels.
        EXPECT_EQ(resim.size(), QSize(48, 48));
        QSet<QRgb> renkler;
        int dolu = 0;
        for (int y = 0; y < resim.height(); ++y) {
            for (int x = 0; x < resim.width(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                if (c.alpha() < 250)
                    continue;
                ++dolu;
                // Reduces each channel to eight steps so that slight shading does not pass for a
                // second colour: 200 and 215 both become 6, while 224 becomes 7.
                renkler << qRgb(c.red() / 32, c.green() / 32, c.blue() / 32);
            }
        }
        // At least a third of the square, more than 768 of its 2304 pixels, has to be nearly
        // opaque.
        EXPECT_GT(dolu, 48 * 48 / 3) << "the picture fills its square";
        EXPECT_GE(renkler.size(), 2) << "a mark on a ground";
    }
    EXPECT_TRUE(BiziTakipEdinWidget::satirResmi(QStringLiteral("Myspace")).isNull());
}

// A state text of fifteen letters or more stands as its icon; an unknown
// state shows no mark.
TEST_F(YardimEkranlariTest, KullanimSatirlariDurumIsareti)
{
    KullanimServis::inst().kullanimListesi = [] {
        KullanimData yapildi;
        yapildi.durum = GerceklesmeDurumType::yapildi;
        KullanimData bilinmiyor;
        bilinmiyor.durum = GerceklesmeDurumType::bilinmiyor;
        // Its state is left at the default, which is a known one: this row must carry a mark,
        // unlike the unknown state before it.
        KullanimData yapilmadi;
        return QList<KullanimData>{yapildi, bilinmiyor, yapilmadi};
    };
    auto* ekran = new KullanimEkran;
    gezgin->push(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }));
    const QList<QWidget*> satirlar = ekran->satirlar();
    ASSERT_EQ(satirlar.size(), 3);
    auto isaret = [](QWidget* satir) { return satir->findChild<QLabel*>(QStringLiteral("durum")); };
    ASSERT_NE(isaret(satirlar[0]), nullptr);
    // The expectation is worked out from the text of whichever language is loaded, so it covers
    // both forms: a 7-letter text has to be written out, one of 15 or more has to leave the label
    // empty for the icon.
    EXPECT_EQ(isaret(satirlar[0])->text().isEmpty(), DilGenel::inst().yapildi().size() >= 15);
    EXPECT_EQ(isaret(satirlar[1]), nullptr);
    ASSERT_NE(isaret(satirlar[2]), nullptr);
}

TEST_F(YardimEkranlariTest, KosullarEkraniMesajYazinaGecer)
{
    int mesaj = 0;
    // The hook replaces the opening of the message screen with a counter. It refers to a local
    // variable, so it is emptied again at the end of the test.
    YardimServis::inst().mesajEkraniAc = [&] { ++mesaj; };
    auto* ekran = new HakkindaEkran;
    gezgin->push(ekran, QVariant::fromValue(HakkindaControllerArgument{QStringLiteral("Metin")}));
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }));
    EXPECT_EQ(ekran->controller()->metin.sessizDeger(), QStringLiteral("Metin"));
    QTest::mouseClick(ekran->findChild<QPushButton*>(QStringLiteral("mesajYazin")), Qt::LeftButton);
    EXPECT_EQ(mesaj, 1);
    // The press also closes the text screen, leaving only the base page under the message screen
    // that would open.
    EXPECT_EQ(gezgin->derinlik(), 1);
    YardimServis::inst().mesajEkraniAc = {};
}

// The other programs come from the configuration: this program and those
// without a page are left out, the rest keep the table's order.
TEST_F(YardimEkranlariTest, DigerUygulamalarGizliGirdiler)
{
    Yapilandirma& y = Yapilandirma::inst();
    struct Girdi { int id; const char* ad; const char* android; const char* aciklama; };
    // Entry 6 has a page but is this program itself, and entry 3 has no page, so the cards are 2
    // and 4 in that order. The last column names a language text rather than holding one: a known
    // name shows that text, an unknown one an empty label.
    const Girdi girdiler[] = {
        {6, "Virelsa", "https://magaza.test/6", ""},
        {2, "Karne", "https://magaza.test/2", "uygulamaIle"},
        {3, "Adressiz", "", ""},
        {4, "Yoklama", "https://magaza.test/4", "yokBoyleAnahtar"},
    };
    QStringList anahtarlar;
    for (int i = 0; i < 4; ++i) {
        const Girdi& g = girdiler[i];
        // Configuration entries are numbered from 1, so the first row is stored under
        // digerUygulama.1.
        const QString kok = QStringLiteral("digerUygulama.%1.").arg(i + 1);
        y.ayarla(kok + "id", QString::number(g.id));
        y.ayarla(kok + "ad", QString::fromUtf8(g.ad));
        y.ayarla(kok + "googlePlay", QString::fromLatin1(g.android));
        y.ayarla(kok + "aciklama", QString::fromLatin1(g.aciklama));
        anahtarlar << kok + "id" << kok + "ad" << kok + "googlePlay" << kok + "aciklama";
    }
    auto* ekran = new DigerUygulamalarEkran;
    gezgin->push(ekran);
    const QList<QWidget*> kartlar = ekran->kartlar();
    ASSERT_EQ(kartlar.size(), 2);
    EXPECT_EQ(kartlar[0]->findChild<QLabel*>(QStringLiteral("ad"))->text(), QStringLiteral("Karne"));
    EXPECT_EQ(kartlar[0]->findChild<QLabel*>(QStringLiteral("aciklama"))->text(), DilGenel::inst().uygulamaIle());
    EXPECT_TRUE(kartlar[1]->findChild<QLabel*>(QStringLiteral("aciklama"))->text().isEmpty());
    QTest::mouseClick(kartlar[1], Qt::LeftButton);
    ASSERT_EQ(platform.acilanAdresler.size(), 1);
    EXPECT_EQ(platform.acilanAdresler.first().toString(), QStringLiteral("https://magaza.test/4"));
    // Qt counts a new widget without a parent as hidden, so finding it not hidden means the entry
    // decided its own visibility while being built. That is why a second object is made after the
    // configuration has been emptied.
    DigerUygulamalarWidget girdi;
    EXPECT_FALSE(girdi.isHidden());
    for (const QString& a : anahtarlar)
        y.ayarla(a, QString());
    DigerUygulamalarWidget bos;
    EXPECT_TRUE(bos.isHidden());
}

// The dialog starts at one star, so a rating can be sent at once and zero is never the starting
// value. Stars are indexed from 0: clicking index 3 gives 4 points, fills that star and leaves
// index 4 hollow.
TEST_F(YardimEkranlariTest, PuanlamaBirYildizdanBaslarGonderSayiyiVerir)
{
    PuanlamaDialog d;
    EXPECT_EQ(d.puan(), 1);
    EXPECT_TRUE(d.gonderDugmesi()->isEnabled());
    d.show();
    QTest::mouseClick(d.yildizlar().at(3), Qt::LeftButton);
    EXPECT_EQ(d.puan(), 4);
    EXPECT_EQ(d.yildizlar().at(3)->text(), QStringLiteral("★"));
    EXPECT_EQ(d.yildizlar().at(4)->text(), QStringLiteral("☆"));
    QTest::mouseClick(d.gonderDugmesi(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
