#include "engine/parts/KaydirmaliSatir.h"
#include "foundation/util/DilBicimi.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/CinsiyetType.h"
#include "shell/parts/DekoratifDugme.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/Item.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"
#include "shell/parts/UpperCaseTextFormatter.h"
#include "shell/parts/VurguluYazi.h"

#include "TestKayit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Sets the look for one test and restores the settings afterwards.
struct TemaAyari
{
    explicit TemaAyari(TemaDurumu d) { Tema::setDurum(d); }
    ~TemaAyari() { Tema::setDurum(std::nullopt); }
};

TemaDurumu durum(bool modern, bool rtl = false)
{
    TemaDurumu d;
    d.modern = modern;
    d.sagdanSola = rtl;
    return d;
}

// The big buttons of the main screen show the look: raised and nearly square
// in the classic look, flat and well rounded in the modern one; keyboard focus
// draws the rounded border, never the style's square frame.
TEST(BuyukDugmeTest, LookAndFocusFollowTheSetting)
{
    for (const bool modern : {true, false}) {
        TemaAyari t(durum(modern));
        std::unique_ptr<QPushButton> d(EkranParcalari::buyukDugme(QStringLiteral("Planlar"), QString(), nullptr));
        const QString stil = d->styleSheet();
        EXPECT_TRUE(stil.contains(modern ? QStringLiteral("border-radius:16px") : QStringLiteral("border-radius:4px")))
            << stil.toStdString();
        EXPECT_EQ(stil.contains(QStringLiteral("border-bottom:3px")), !modern) << "classic buttons are raised";
        EXPECT_TRUE(stil.contains(QStringLiteral("outline:none")));
        EXPECT_TRUE(stil.contains(QStringLiteral(":focus")));
    }
}

// An icon drawn ahead on a worker is the same picture as one drawn when the
// button is built; another colour is drawn anew.
TEST(ItemTest, IconDrawnAheadMatchesTheOneDrawnInPlace)
{
    const QString ikon = QStringLiteral("assets/svg/salonlar.svg");
    const QImage yerinde = EkranParcalari::svgResim(ikon, 64, Qt::blue).toImage();
    ASSERT_FALSE(yerinde.isNull());
    EkranParcalari::svgResmiHazirla(ikon, 64, Qt::blue);
    EXPECT_EQ(EkranParcalari::svgResim(ikon, 64, Qt::blue).toImage(), yerinde);
    const QImage kirmizi = EkranParcalari::svgResim(ikon, 64, Qt::red).toImage();
    EXPECT_NE(kirmizi, yerinde);
    EXPECT_TRUE(EkranParcalari::svgResim(QStringLiteral("assets/svg/yok.svg"), 64, Qt::blue).isNull());
}

// Rows draw their box from a picture shared by rows of the same size and
// colours: it must still follow selection, theme and size.
TEST(ItemTest, SharedBoxPictureFollowsSelectionThemeAndSize)
{
    auto kutuRengi = [](Item& i, bool sagda) {
        const QImage r = i.grab().toImage();
        const QRect k = i.kutu()->geometry();
        const int x = sagda ? k.right() - 3 : k.left() + 3;
        return QColor(r.pixel(x, k.center().y()));
    };
    for (const bool koyu : {false, true}) {
        TemaDurumu d = durum(true);
        d.koyu = koyu;
        TemaAyari t(d);
        for (const bool secili : {false, true}) {
            // Two rows alike: the second is drawn from the first's picture.
            for (int tekrar = 0; tekrar < 2; ++tekrar) {
                Item item(new QLabel(QString()), Item::Secenekler{.secili = secili});
                item.resize(300, 60);
                item.show();
                QApplication::processEvents();
                const QColor beklenen = secili ? Tema::ikincilBaslik() : Tema::kart();
                EXPECT_EQ(kutuRengi(item, false).rgb(), beklenen.rgb()) << koyu << secili << tekrar;
                // Wider: the box reaches the new right edge.
                item.resize(420, 60);
                QApplication::processEvents();
                EXPECT_EQ(kutuRengi(item, true).rgb(), beklenen.rgb()) << koyu << secili << tekrar;
            }
        }
    }
}

TEST(ItemTest, ClassicOverrideWinsOverTheLookSetting)
{
    TemaAyari t(durum(true));
    Item modern(new QLabel(QStringLiteral("a")));
    EXPECT_TRUE(modern.isModern());
    Item klasik(new QLabel(QStringLiteral("a")), Item::Secenekler{.klasik = true});
    EXPECT_FALSE(klasik.isModern());
    TemaAyari t2(durum(false));
    EXPECT_FALSE(Item::modernMi(std::nullopt));
    EXPECT_TRUE(Item::modernMi(false));
}

TEST(ItemTest, SlidesOnlyWithActionsAndMarksSelectionAtTheReadingEnd)
{
    for (bool rtl : {false, true}) {
        TemaAyari t(durum(true, rtl));
        Item duz(new QLabel(QStringLiteral("a")));
        EXPECT_EQ(duz.kaydirma(), nullptr);

        bool silindi = false;
        Item::Secenekler s;
        s.secili = true;
        s.sonEylemleri = QList<KaydirmaEylemi>{{QIcon(), QStringLiteral("Sil"), Qt::red, [&] { silindi = true; }}};
        Item item(new QLabel(QStringLiteral("Ali")), s);
        item.setLayoutDirection(Tema::yon());
        item.resize(400, 64);
        item.show();
        QApplication::processEvents();
        ASSERT_NE(item.kaydirma(), nullptr);
        ASSERT_NE(item.onayIsareti(), nullptr);
        const int x = item.onayIsareti()->x();
        if (rtl)
            EXPECT_EQ(x, 5);
        else
            EXPECT_EQ(x, item.kutu()->width() - item.onayIsareti()->width() - 5);
        EXPECT_EQ(item.onayIsareti()->y(), 5);

        item.kaydirma()->ac(-1, false);
        ASSERT_EQ(item.kaydirma()->eylemDugmeleri().size(), 1);
        QTest::mouseClick(item.kaydirma()->eylemDugmeleri()[0], Qt::LeftButton);
        EXPECT_TRUE(silindi);
        EXPECT_EQ(item.kaydirma()->acikTaraf(), 0);
    }
}

TEST(ItemTest, TapAndLongPress)
{
    TemaAyari t(durum(false));
    auto* icerik = new QLabel(QStringLiteral("Ali"));
    Item item(icerik);
    item.resize(300, 50);
    item.show();
    int tap = 0, uzun = 0;
    QObject::connect(&item, &Item::tiklandi, [&] { ++tap; });
    QObject::connect(&item, &Item::uzunTiklandi, [&] { ++uzun; });
    QTest::mouseClick(icerik, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(tap, 1);
    QTest::mouseClick(icerik, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(uzun, 1);
    EXPECT_EQ(tap, 1);
}

TEST(AppBarOzelTest, LowerCornerRadiusByLook)
{
    {
        TemaAyari t(durum(false));
        EXPECT_EQ(AppBarOzel::altKoseYaricapi(std::nullopt), 0);
        EXPECT_EQ(AppBarOzel::altKoseYaricapi(8), 8);
        AppBarOzel bar({});
        EXPECT_EQ(bar.koseYaricapi(), 0);
        EXPECT_EQ(bar.sizeHint().height(), 56);
    }
    {
        TemaAyari t(durum(true));
        EXPECT_EQ(AppBarOzel::altKoseYaricapi(std::nullopt), 20);
        AppBarOzel bar({.koseYaricapi = 8});
        EXPECT_EQ(bar.koseYaricapi(), 8);
        EXPECT_EQ(bar.arkaPlan(), Tema::ana());
    }
}

TEST(AppBarOzelTest, RoundedCornersArePaintedOnlyAtTheBottom)
{
    TemaAyari t(durum(true));
    AppBarOzel bar({.koseYaricapi = 20, .arkaPlan = QColor(Qt::blue)});
    bar.resize(200, 56);
    const QImage resim = bar.grab().toImage();
    EXPECT_EQ(resim.pixelColor(0, 0), QColor(Qt::blue));            // square upper corner
    EXPECT_EQ(resim.pixelColor(1, 55).alpha(), 0);                 // cut lower corner
    EXPECT_EQ(resim.pixelColor(100, 55), QColor(Qt::blue));
}

TEST(LoaderTest, WithoutDetailShowsSpinnerAndWaitText)
{
    QWidget ekran;
    ekran.resize(400, 300);
    Loader loader(&ekran);
    ekran.show();
    EXPECT_FALSE(loader.isVisible());
    loader.setGorunur(true);
    EXPECT_TRUE(loader.isVisible());
    EXPECT_EQ(loader.geometry(), ekran.rect());
    EXPECT_EQ(loader.beklemeMetni()->text(), DilGenel::inst().lutfenBekleyiniz());
    EXPECT_FALSE(loader.detayMetni()->isVisible());
    EXPECT_FALSE(loader.iptalButonu()->isVisible());

    int iptal = 0;
    loader.setDetay(QStringLiteral("3 / 12"));
    loader.setIptalButonu(true, QStringLiteral("rapor  iptal"), [&] { ++iptal; });
    EXPECT_TRUE(loader.detayMetni()->isVisible());
    EXPECT_EQ(loader.iptalButonu()->text(), QStringLiteral("Rapor Iptal"));
    QTest::mouseClick(loader.iptalButonu(), Qt::LeftButton);
    EXPECT_EQ(iptal, 1);
    loader.setIptalButonu(true);
    EXPECT_EQ(loader.iptalButonu()->text(), DilGenel::inst().iptalEt());
}

// Work that holds the interface thread shows the overlay without a spinner,
// which could not turn meanwhile; the wait text stays.
TEST(LoaderTest, WithoutAnimationKeepsTheWaitText)
{
    QWidget ekran;
    ekran.resize(400, 300);
    Loader loader(&ekran);
    ekran.show();
    loader.setAnimasyonlu(false);
    loader.setGorunur(true);
    EXPECT_FALSE(loader.animasyon()->isVisible());
    EXPECT_TRUE(loader.beklemeMetni()->isVisible());
    ekran.resize(500, 320);
    QCoreApplication::processEvents();
    EXPECT_EQ(loader.geometry(), ekran.rect());
    loader.setGorunur(false);
    EXPECT_FALSE(loader.isVisible());
}

// Drawn ahead on a worker for its size hint, the title is the same picture as
// the one drawn in place (here: the direction changed after it was made, so
// the picture drawn ahead does not apply and it draws itself).
TEST(VurguluYaziTest, DrawnAheadMatchesDrawnInPlace)
{
    auto ciz = [](VurguluYazi& yazi) {
        yazi.resize(yazi.sizeHint());
        QImage resim(yazi.size(), QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::transparent);
        yazi.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
        return resim;
    };
    VurguluYazi once(QStringLiteral("Virelsa"), 45, Qt::black);
    VurguluYazi yerinde(QStringLiteral("Virelsa"), 45, Qt::black);
    yerinde.setLayoutDirection(Qt::RightToLeft); // the same place for a text as wide as the widget allows
    const QImage a = ciz(once);
    const QImage b = ciz(yerinde);
    ASSERT_EQ(a.size(), b.size());
    int farkli = 0, dolu = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            dolu += qAlpha(p) > 0;
            farkli += std::abs(qAlpha(p) - qAlpha(q)) > 2 || std::abs(qRed(p) - qRed(q)) > 2
                      || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2;
        }
    }
    EXPECT_GT(dolu, 500);
    EXPECT_EQ(farkli, 0);
}

// The outlined title: white letters inside an outline of the given colour,
// on a transparent ground, all of it inside its size hint.
TEST(VurguluYaziTest, WhiteLettersInsideTheOutline)
{
    VurguluYazi yazi(QStringLiteral("HIH"), 40, Qt::red);
    yazi.resize(yazi.sizeHint());
    QImage resim(yazi.size(), QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    yazi.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren); // without the window's ground
    int beyaz = 0, kirmizi = 0, bos = 0;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (c.alpha() == 0)
                ++bos;
            else if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                ++beyaz;
            else if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++kirmizi;
        }
    }
    EXPECT_GT(beyaz, 50);
    EXPECT_GT(kirmizi, 50);
    EXPECT_GT(bos, beyaz);
    // Nothing is cut at the edges: the outermost rows and columns stay empty.
    for (int x = 0; x < resim.width(); ++x) {
        EXPECT_EQ(resim.pixelColor(x, 0).alpha(), 0);
        EXPECT_EQ(resim.pixelColor(x, resim.height() - 1).alpha(), 0);
    }
}

TEST(DekoratifDugmeTest, CornersFollowTheReadingDirection)
{
    const auto ltr = DekoratifDugme::ekranKoseleri({KoseBorder::solUst}, false);
    EXPECT_TRUE(ltr.ustSol);
    EXPECT_FALSE(ltr.ustSag);
    const auto rtl = DekoratifDugme::ekranKoseleri({KoseBorder::solUst}, true);
    EXPECT_TRUE(rtl.ustSag);
    EXPECT_FALSE(rtl.ustSol);
    const auto alt = DekoratifDugme::ekranKoseleri({KoseBorder::sagAlt, KoseBorder::solAlt}, true);
    EXPECT_TRUE(alt.altSol && alt.altSag);
    EXPECT_FALSE(alt.ustSol || alt.ustSag);
}

TEST(CinsiyetTypeTest, ListAndLookupByTextValue)
{
    const auto& liste = CinsiyetType::cinsiyetTypeListe();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].ad, DilGenel::inst().secilmedi());
    EXPECT_EQ(liste[1].ad, DilGenel::inst().erkek());
    EXPECT_EQ(liste[2].ad, DilGenel::inst().kiz());
    EXPECT_EQ(CinsiyetType::getCinsiyet(2)->ad, DilGenel::inst().kiz());
    EXPECT_EQ(CinsiyetType::getCinsiyet(QStringLiteral("1"))->ad, DilGenel::inst().erkek());
    EXPECT_FALSE(CinsiyetType::getCinsiyet(3).has_value());
    EXPECT_EQ(&CinsiyetType::cinsiyetTypeListe(), &liste); // made once
}

// A branch typed in small letters becomes the capital it names, the same
// in every language: I and İ are two branches.
TEST(UpperCaseTextFormatterTest, EditsBecomeUpperCaseAsBranchesAreStored)
{
    for (const char* dil : {"en", "tr", "de"}) {
        SCOPED_TRACE(dil);
        DilBicimi::setDil(QString::fromLatin1(dil));
        QLineEdit alan;
        new UpperCaseTextFormatter(&alan);
        alan.show();
        QTest::keyClicks(&alan, QStringLiteral("9-a"));
        EXPECT_EQ(alan.text(), QStringLiteral("9-A"));
        EXPECT_EQ(alan.cursorPosition(), 3);
        QTest::keyClick(&alan, Qt::Key_Home);
        QTest::keyClicks(&alan, QStringLiteral("i"));
        EXPECT_EQ(alan.text().toStdString(), QStringLiteral("\u01309-A").toStdString());
        EXPECT_EQ(alan.cursorPosition(), 1);
        QTest::keyClick(&alan, Qt::Key_End);
        // QTest types only ASCII: the dotless ı comes as a key event of its own.
        QKeyEvent noktasiz(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0131"));
        QApplication::sendEvent(&alan, &noktasiz);
        QTest::keyClicks(&alan, QStringLiteral("Ib"));
        EXPECT_EQ(alan.text().toStdString(), QStringLiteral("\u01309-AIIB").toStdString());
    }
    DilBicimi::setDil(QString());
}

TEST(AyarSatirlariTest, RadioRowWithoutMatchHasNoSubtitleThenStoresAValidChoice)
{
    SahteSunucu s;
    QList<int> gelen;
    auto* satir = SiralamaYonTypeWidget(7, [&](int d) { gelen << d; });
    std::unique_ptr<QWidget> sahip(satir);
    EXPECT_FALSE(satir->altBaslik().has_value());
    EXPECT_EQ(satir->baslik(), DilGenel::inst().siralamaYonu());

    MenuElemanListe gorulen;
    ListeDialog::setGosterici([&](ListeDialogModel& m) -> std::optional<bool> {
        EXPECT_TRUE(m.secim().isEmpty()); // nothing preselected
        gorulen = m.elemanlar;
        return m.sec(m.elemanlar[1]) ? std::optional<bool>(true) : std::nullopt;
    });
    satir->sec();
    ListeDialog::setGosterici({});
    EXPECT_EQ(gelen, QList<int>{1});
    EXPECT_EQ(satir->deger(), 1);
    EXPECT_EQ(satir->altBaslik(), DilGenel::inst().azalan());

    // A dismissed dialog changes nothing.
    ListeDialog::setGosterici([&](ListeDialogModel& m) -> std::optional<bool> {
        EXPECT_EQ(m.secim().first()->deger.toInt(), 1); // the matching choice preselected
        return std::nullopt;
    });
    satir->sec();
    ListeDialog::setGosterici({});
    EXPECT_EQ(gelen.size(), 1);
}

TEST(AyarSatirlariTest, SampleFlagShowsTheSubtext)
{
    MenuElemanListe l{MenuEleman::yap(0, QStringLiteral("Latin"), QStringLiteral("0-1-2")),
                      MenuEleman::yap(2, QStringLiteral("Arap"), QStringLiteral("۰-۱-۲"))};
    RadioListAyarWidget w(2, QStringLiteral("Rakam"), l, {}, Ikon::sayi, true);
    EXPECT_EQ(w.altBaslik(), QStringLiteral("۰-۱-۲"));
    RadioListAyarWidget w2(0, QStringLiteral("Rakam"), {MenuEleman::yap(0, QStringLiteral("Latin"))}, {}, Ikon::sayi, true);
    EXPECT_EQ(w2.altBaslik(), QString()); // a choice without subtext: empty subtitle
}

TEST(AyarSatirlariTest, NumberSwitchAndCheckRows)
{
    SahteSunucu s;
    int sayi = -1;
    TamsayiAyarWidget t(25, QStringLiteral("Sira"), [&](int d) { sayi = d; });
    EXPECT_EQ(t.altBaslik(), QStringLiteral("25"));
    s.adetKullanici = [&](AdedDialogModel& m) -> std::optional<int> {
        EXPECT_EQ(m.metin, QStringLiteral("25"));
        // The field names what is counted (the row's title), never a bare "items".
        EXPECT_EQ(m.etiket, QStringLiteral("Sira"));
        EXPECT_NE(m.etiket, DilGenel::inst().adet());
        m.setMetin(QStringLiteral("40"));
        return m.tamam();
    };
    t.sec();
    EXPECT_EQ(sayi, 40);
    TamsayiAyarWidget masalar(25, QStringLiteral("Default desks"), {}, nullptr, QStringLiteral("Desks"));
    s.adetKullanici = [&](AdedDialogModel& m) -> std::optional<int> {
        EXPECT_EQ(m.etiket, QStringLiteral("Desks"));
        EXPECT_EQ(m.baslik, QStringLiteral("Default desks"));
        return std::nullopt;
    };
    masalar.sec();
    EXPECT_EQ(t.altBaslik(), QStringLiteral("40"));
    s.adetKullanici = [](AdedDialogModel&) { return std::optional<int>(); };
    t.sec();
    EXPECT_EQ(t.deger(), 40);

    bool anahtar = false;
    SwitchAyarWidget sw(false, QStringLiteral("Ses"), std::nullopt, [&](bool d) { anahtar = d; });
    sw.resize(300, 56);
    sw.show();
    QTest::mouseClick(&sw, Qt::LeftButton, {}, QPoint(40, 28));
    EXPECT_TRUE(anahtar);
    EXPECT_TRUE(sw.deger());
    QTest::mouseClick(sw.anahtar(), Qt::LeftButton);
    EXPECT_FALSE(sw.deger());

    QList<bool> kutu;
    CheckboxAyarWidget cb(true, QStringLiteral("Hepsi"), QStringLiteral("alt"), [&](bool d) { kutu << d; });
    cb.resize(300, 56);
    cb.show();
    auto* satir = cb.findChild<IsaretSatiri*>();
    ASSERT_NE(satir, nullptr);
    QTest::mouseClick(satir, Qt::LeftButton, {}, QPoint(satir->width() / 2, satir->height() / 2));
    EXPECT_EQ(kutu, QList<bool>{false});
    EXPECT_FALSE(cb.deger());
}

} // namespace

#include "foundation/config/Yapilandirma.h"
#include "foundation/files/DosyaData.h"

#include <QFileInfo>

namespace {

TEST(VarlikTest, DeliveredIconsAndSoundsExist)
{
    for (const char* u : {"txt", "csv", "png", "pdf", "zip", "xlsx", "mzof", "mzca"}) {
        const QString varlik = DosyaData::fromByteArray(QStringLiteral("a"), {}, QString::fromLatin1(u)).getIcon();
        EXPECT_TRUE(QFileInfo::exists(Yapilandirma::varlik(varlik))) << varlik.toStdString();
    }
    for (const char* s : {"uyari", "olumlu", "silindi", "ekran_alinti"}) {
        const QString varlik = QStringLiteral("assets/_standart/ses/%1.mp3").arg(QString::fromLatin1(s));
        EXPECT_GT(QFileInfo(Yapilandirma::varlik(varlik)).size(), 0) << varlik.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(Yapilandirma::varlik(QStringLiteral("assets/_standart/images/profil_bos.png"))));
}

} // namespace

namespace {

void alaniBirak(FormAlani* f)
{
    QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->alan(), &cikis);
}

} // namespace

// A field says nothing while the user types into it the first time; its
// message comes when the user leaves it (or save checks it) and then follows
// the typing. The line under the field keeps its space throughout, so the
// field below never moves; a reset makes it quiet again.
TEST(FormAlaniTest, HataAlandanCikincaGorunurVeYerTutar)
{
    Gozlenebilir<QString> ad{QString()}, soyad{QString()};
    const FormAlani::Kural dolu = [](const QString& t) -> std::optional<QString> {
        return t.isEmpty() ? std::optional<QString>(QStringLiteral("empty")) : std::nullopt;
    };
    QWidget form;
    auto* y = new QVBoxLayout(&form);
    auto* ilk = new FormAlani(QStringLiteral("Name"), ad, dolu, {}, &form);
    auto* ikinci = new FormAlani(QStringLiteral("Surname"), soyad, dolu, {}, &form);
    y->addWidget(ilk);
    y->addWidget(ikinci);
    y->addStretch();
    form.resize(300, 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int ikinciY = ikinci->y();

    QTest::keyClicks(ilk->alan(), QStringLiteral("A"));
    ilk->alan()->clear();
    EXPECT_TRUE(ilk->hataYazisi()->isHidden()) << "typing alone says nothing";
    alaniBirak(ilk);
    EXPECT_FALSE(ilk->hataYazisi()->isHidden());
    EXPECT_EQ(ilk->hataYazisi()->text(), QStringLiteral("empty"));
    QApplication::processEvents();
    EXPECT_EQ(ikinci->y(), ikinciY) << "the message line keeps its space";
    QTest::keyClicks(ilk->alan(), QStringLiteral("Ada"));
    EXPECT_TRUE(ilk->hataYazisi()->isHidden()) << "once left, the message follows the typing";
    ilk->alan()->clear();
    EXPECT_FALSE(ilk->hataYazisi()->isHidden());

    // Save checks the field the user never entered; a reset quiets both.
    EXPECT_FALSE(ikinci->dogrula());
    EXPECT_FALSE(ikinci->hataYazisi()->isHidden());
    ilk->sifirla();
    ikinci->sifirla();
    QTest::keyClicks(ikinci->alan(), QStringLiteral("B"));
    ikinci->alan()->clear();
    EXPECT_TRUE(ikinci->hataYazisi()->isHidden());
    EXPECT_TRUE(ilk->hataYazisi()->isHidden());
    QApplication::processEvents();
    EXPECT_EQ(ikinci->y(), ikinciY);
}


// A password field's eye is a Tab stop of its own after the field, and Space
// on it shows or hides the text.
TEST(FormAlaniTest, SifreGozuTablaUlasilirVeBoslukluAcilir)
{
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    Gozlenebilir<QString> metin{QString()};
    Gozlenebilir<bool> gizli{true};
    FormAlani::Secenekler s;
    s.gizli = &gizli;
    auto* sifre = new FormAlani(QStringLiteral("Sifre"), metin, {}, {}, s, &pencere);
    auto* sonraki = new QPushButton(QStringLiteral("Sonraki"), &pencere);
    y->addWidget(sifre);
    y->addWidget(sonraki);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    sifre->alan()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sifre->alan(), Qt::Key_Tab);
    QWidget* goz = QApplication::focusWidget();
    ASSERT_NE(goz, nullptr);
    EXPECT_EQ(goz->objectName(), QStringLiteral("gozDugmesi"));
    EXPECT_EQ(sifre->alan()->echoMode(), QLineEdit::Password);
    QTest::keyClick(goz, Qt::Key_Space);
    EXPECT_FALSE(gizli.sessizDeger());
    EXPECT_EQ(sifre->alan()->echoMode(), QLineEdit::Normal);
    QTest::keyClick(goz, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sonraki);
}
