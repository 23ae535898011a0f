#include "support/SenaryoSunucu.h"

#include "cloud/mesaj/MesajServis.h"
#include "eokul/giris/EokulHelper.h"
#include "engine/state/Gezgin.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/db/Veritabani.h"
#include "support/TestOrtam.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/BiziTakipEdinWidget.h"
#include "help/ekran/HakkindaEkran.h"
#include "help/ekran/KullanimWidget.h"
#include "help/ekran/YeniBildirimAdedWidget.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "shell/kullanim/KullanimHelper.h"
#include "shell/main/AnaController.h"
#include "shell/main/AnaEkran.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/Tema.h"
#include "shell/settings/AyarlarEkran.h"
#include "support/Sqlite3Sorgu.h"
#include "support/TestGezgin.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QRegularExpression>
#include <QImage>
#include <QSvgRenderer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class AnaEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelAyar::inst().init(nullptr, {}, {});
        // Not a first start: the prompts and tours were shown before.
        UygulamaAyar a;
        a.setKurulumTarihi(1);
        a.setIsKullanimOgreticisiGosterildi();
        a.setIsOgretmenlerIcinUyariGosterildi();
        a.setIsYardimUyari();
        for (const char* k : {"ogretici_ana", "ogretici_sol"})
            GenelAyar::inst().ayarServis().gosterimKaydet(QString::fromLatin1(k));
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        Veritabani::inst().init(TestOrtam::ev() + QStringLiteral("/ana.db"));
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760)));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
        MesajServis::inst().setOkunmamisMesajSayisi(0);
        OgreticiKontrolServis::inst().setYenilikSayisi(0);
    }

    AnaEkran* ac()
    {
        auto* e = new AnaEkran;
        gezgin->replaceAll(e);
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 10000));
        return e;
    }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
};

TEST_F(AnaEkranTest, UcOkunmamisMesajSadeceIcRozet)
{
    AnaEkran* e = ac();
    MesajServis::inst().setOkunmamisMesajSayisi(3);
    EXPECT_TRUE(e->mesajRozeti()->isRozetGorunur());
    EXPECT_EQ(e->mesajRozeti()->adet(), 3);
    EXPECT_FALSE(e->yenilikRozeti()->isRozetGorunur());
    OgreticiKontrolServis::inst().setYenilikSayisi(1);
    EXPECT_TRUE(e->yenilikRozeti()->isRozetGorunur());
}

// The side menu is built when first needed; a count that came before that
// shows on its badge once it is built.
TEST_F(AnaEkranTest, YanMenuSonradanKurulunculaSayiyiGosterir)
{
    AnaEkran* e = ac();
    MesajServis::inst().setOkunmamisMesajSayisi(4);
    auto* rozet = e->solMenu()->yardimBlogu()->findChild<YeniBildirimAdedWidget*>();
    ASSERT_TRUE(rozet);
    EXPECT_EQ(rozet->adet(), 4);
}

TEST_F(AnaEkranTest, KayitVePlanDugmeleriListeleriAcar)
{
    AnaEkran* e = ac();
    ASSERT_EQ(e->kayitDugmeleri().size(), 4);
    const QStringList beklenen{QStringLiteral("SalonListeEkran"), QStringLiteral("OgrenciListeEkran"),
                               QStringLiteral("DersListeEkran"), QStringLiteral("OgretmenListeEkran")};
    for (int i = 0; i < 4; ++i) {
        e->kayitDugmeleri().at(i)->click();
        ASSERT_EQ(gezgin->derinlik(), 2);
        EXPECT_EQ(gezgin->ust()->ad(), beklenen.at(i));
        gezgin->pop();
    }
    e->planlarDugmesi()->click();
    ASSERT_EQ(gezgin->derinlik(), 2);
    EXPECT_EQ(gezgin->ust()->ad(), QStringLiteral("PlanListeEkran"));
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}

TEST_F(AnaEkranTest, PlanKoltuguVarkenAfisGizli)
{
    for (bool koltuk : {false, true}) {
        KullanimOrtami o;
        o.isVeriMevcut = [koltuk](const QString& t) { return koltuk && t == QLatin1String("h"); };
        KullanimHelper::setOrtam(o);
        AnaEkran* e = ac();
        EXPECT_EQ(e->controller()->kullanimGoster.sessizDeger(), !koltuk);
        EXPECT_EQ(e->kullanimAfisi()->isVisible(), !koltuk);
    }
}

TEST_F(AnaEkranTest, YanMenudenAyarlar)
{
    AnaEkran* e = ac();
    e->menuDugmesi()->click();
    ASSERT_TRUE(e->solMenu()->isAcik());
    QAbstractButton* ayarlar = e->solMenu()->findChild<QAbstractButton*>(QStringLiteral("ayarlar"));
    ASSERT_NE(ayarlar, nullptr);
    ayarlar->click();
    EXPECT_FALSE(e->solMenu()->isAcik());
    EXPECT_TRUE(qobject_cast<AyarlarEkran*>(gezgin->ust()) != nullptr);
}

// Closing the side menu gives the focus back to the menu button, with its
// ring when the menu was opened by keys, whatever inside it had the focus.
TEST_F(AnaEkranTest, YanMenuKapanincaOdakMenuDugmesineDoner)
{
    OdakCercevesi::kur();
    AnaEkran* e = ac();
    gezgin->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    QPushButton* menu = e->menuDugmesi();
    // Stands for the assistant's edge tab, a control over the window that
    // follows the screen's controls.
    auto* kenar = new QPushButton(QStringLiteral("kenar"), gezgin);
    kenar->show();
    const struct
    {
        const char* ad;
        bool klavyeIle;
        int ictekiTab; // Tabs inside the open menu before Escape
    } durumlar[] = {{"opened by keys, closed at once", true, 0},
                    {"opened by keys, closed from an entry", true, 2},
                    {"opened by keys, Tab round the menu", true, 40},
                    {"opened by a click", false, 1}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        menu->clearFocus();
        if (d.klavyeIle) {
            menu->setFocus(Qt::TabFocusReason);
            QTest::keyClick(menu, Qt::Key_Space);
        } else {
            QTest::mouseClick(menu, Qt::LeftButton);
        }
        ASSERT_TRUE(e->solMenu()->isAcik());
        // It opens on its first entry, ringed when opened by keys.
        ASSERT_TRUE(e->solMenu()->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(OdakCercevesi::hedef() == QApplication::focusWidget(), d.klavyeIle);
        for (int i = 0; i < d.ictekiTab; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_TRUE(e->solMenu()->isAncestorOf(QApplication::focusWidget())) << "Tab " << i + 1 << " left the menu";
        }
        QWidget* odak = QApplication::focusWidget();
        QTest::keyClick(odak, Qt::Key_Escape);
        EXPECT_FALSE(e->solMenu()->isAcik());
        EXPECT_EQ(QApplication::focusWidget(), menu);
        EXPECT_EQ(OdakCercevesi::hedef() == menu, d.klavyeIle);
    }
}

// The how-to prompt is a statement: its one button is OK, in English and
// Turkish.
TEST_F(AnaEkranTest, NasilKullanilirIstemiTamamIleKapanir)
{
    struct Kaydeden : SenaryoSunucu
    {
        QList<MesajDialogIstegi> istekler;
        std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
        {
            istekler << istek;
            return SenaryoSunucu::mesajGoster(istek);
        }
    };
    const struct
    {
        const char* dil;
        const char* tamam;
    } diller[] = {{"en", "OK"}, {"tr", "Tamam"}};
    for (const auto& d : diller) {
        SCOPED_TRACE(d.dil);
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
        Kaydeden kaydeden;
        DialogSunucu::kur(&kaydeden);
        UygulamaAyar().setAyarInt(3, 0); // the prompt not shown yet
        auto* e = new AnaEkran;
        gezgin->replaceAll(e);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kaydeden.istekler.isEmpty(); }, 10000));
        const MesajDialogIstegi& istem = kaydeden.istekler.first();
        EXPECT_EQ(istem.baslik, DilGenel::inst().nasilKullanilir());
        EXPECT_EQ(istem.olumluYazi.value_or(QString()), QString::fromUtf8(d.tamam));
        EXPECT_FALSE(istem.olumsuzYazi.has_value());
        // The how-to screen follows; closing it ends the first-run steps.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin->ust() != e; }, 10000));
        gezgin->pop();
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 10000));
        DialogSunucu::kur(&sunucu);
    }
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

// A MEBBIS sign-in waits for its code when the program starts, and the data
// base cannot be read (a damaged one, its student table gone): the main
// screen says the step failed, and is not left busy.
TEST_F(AnaEkranTest, BekleyenMebbisKoduOkunamayanVeritabanindaHataGosterir)
{
    EokulHelper::MebbisOnBellekErisimi bekleyen;
    bekleyen.getir = [] {
        return std::optional<EokulHelper::MebbisOnBellek>({1, QDateTime::currentSecsSinceEpoch(), std::nullopt});
    };
    EokulHelper::setMebbisOnBellekErisimi(bekleyen);
    const std::shared_ptr<void> geriAl(nullptr, [](void*) { EokulHelper::setMebbisOnBellekErisimi(std::nullopt); });
    const QString yol = TestOrtam::ev() + QStringLiteral("/ana.db");
    sqlite3Sorgu(yol, QStringLiteral("ALTER TABLE c RENAME TO hasarli"));
    const std::shared_ptr<void> onar(nullptr, [yol](void*) {
        sqlite3Sorgu(yol, QStringLiteral("ALTER TABLE hasarli RENAME TO c"));
    });

    AnaEkran* e = ac();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sunucu.toastlar.isEmpty(); }, 5000));
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().islemGerceklestirilemedi()});
    EXPECT_FALSE(e->controller()->mesgul.sessizDeger());
}

TEST_F(AnaEkranTest, HesapBloguGirisYapilmamis)
{
    AnaEkran* e = ac();
    auto* baslik = e->solMenu()->kullaniciBlogu()->findChild<QLabel*>(QStringLiteral("yazi"));
    ASSERT_NE(baslik, nullptr);
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(baslik->text().toLower(), g.itemBilgileri(g.hesap()).toLower());
}

// The plans button sits on the header, which is filled with the primary
// colour: in both brightnesses it must not take that colour itself.
TEST_F(AnaEkranTest, PlanlarDugmesiBaslikRengindenAyrilir)
{
    const QColor baslik = QColor::fromRgba(0xFF434397);
    for (int tema : {1, 2}) {
        GenelAyar::inst().ayarServis().setTema(tema);
        AnaEkran* e = ac();
        QPushButton* d = e->planlarDugmesi();
        const QColor dolgu = d->grab().toImage().pixelColor(d->width() / 2, 4);
        const int fark = std::abs(dolgu.red() - baslik.red()) + std::abs(dolgu.green() - baslik.green())
                         + std::abs(dolgu.blue() - baslik.blue());
        EXPECT_GT(fark, 120) << "theme " << tema << ": " << dolgu.name().toStdString();
    }
}

// Where a label's drawn text begins on the reading side, in the coordinates of
// `alan`: the first column (from the start edge) that differs from the row's
// background in a picture of `alan`; -1 when nothing is drawn.
int yaziBasi(const QImage& resim, QWidget* alan, QLabel* etiket, bool sagdan)
{
    const QRect r(etiket->mapTo(alan, QPoint(0, 0)), etiket->size());
    QHash<QRgb, int> sayac;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++sayac[resim.pixel(x, y)];
    QRgb zemin = 0;
    for (auto it = sayac.cbegin(); it != sayac.cend(); ++it)
        if (it.value() > sayac.value(zemin))
            zemin = it.key();
    auto murekkep = [&](int x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb p = resim.pixel(x, y);
            if (std::abs(qGray(p) - qGray(zemin)) > 60)
                return true;
        }
        return false;
    };
    for (int i = 0; i < r.width(); ++i) {
        const int x = sagdan ? r.right() - i : r.left() + i;
        if (murekkep(x))
            return x;
    }
    return -1;
}

// What has no address in the configuration is not offered: the footer shows
// the version alone and leads nowhere, and follow-us is left out.
TEST_F(AnaEkranTest, AdresiOlmayanGizlenir)
{
    Yapilandirma& y = Yapilandirma::inst();
    const QString eskiAdres = y.metin(QStringLiteral("uretici.webAdresi"));
    const QString eskiEposta = y.metin(QStringLiteral("destek.eposta"));
    const QString eskiYoutube = y.metin(QStringLiteral("takip.youtube"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    for (const bool adresli : {false, true}) {
        SCOPED_TRACE(adresli);
        y.ayarla(QStringLiteral("uretici.webAdresi"), adresli ? QStringLiteral("https://example.test/") : QString());
        y.ayarla(QStringLiteral("destek.eposta"), QString());
        y.ayarla(QStringLiteral("takip.youtube"), adresli ? QStringLiteral("https://video.example.test/") : QString());
        platform.acilanAdresler.clear();
        AnaEkran* e = ac();
        e->menuDugmesi()->click();
        auto* alt = e->solMenu()->findChild<QPushButton*>(QStringLiteral("altBilgi"));
        ASSERT_NE(alt, nullptr);
        const QString yazi = alt->findChild<QLabel*>(QStringLiteral("yazi"))->text();
        EXPECT_EQ(yazi.contains(QStringLiteral("<u>")), adresli) << yazi.toStdString();
        EXPECT_TRUE(yazi.contains(QStringLiteral("1.2.3")));
        QTest::mouseClick(alt, Qt::LeftButton);
        EXPECT_EQ(platform.acilanAdresler.size(), adresli ? 1 : 0);
        EXPECT_EQ(e->solMenu()->findChild<QAbstractButton*>(QStringLiteral("biziTakipEdin")) != nullptr, adresli);
        EXPECT_EQ(BiziTakipEdinWidget::adresliSatirlar(), adresli ? QStringList{"Youtube"} : QStringList{});
    }
    y.ayarla(QStringLiteral("uretici.webAdresi"), eskiAdres);
    y.ayarla(QStringLiteral("destek.eposta"), eskiEposta);
    y.ayarla(QStringLiteral("takip.youtube"), eskiYoutube);
}

// Each block's header shows its own icon and, at the row's end, an arrow that
// turns up while the block is open and back down when it closes.
TEST_F(AnaEkranTest, YanMenuBloklariKendiIkonuVeDonenOk)
{
    AnaEkran* e = ac();
    e->menuDugmesi()->click();
    QList<QImage> ikonlar;
    for (QWidget* blok : {e->solMenu()->kullaniciBlogu(), e->solMenu()->yardimBlogu()}) {
        auto* baslik = blok->findChild<QAbstractButton*>(QStringLiteral("blokBaslik"));
        ASSERT_NE(baslik, nullptr);
        ikonlar << baslik->findChild<QLabel*>(QStringLiteral("ikon"))->pixmap().toImage();
        auto* ok = baslik->findChild<QLabel*>(QStringLiteral("acmaOku"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->property("aci").toInt(), 0);
        baslik->click();
        EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->property("aci").toInt() == 180; }, 10000));
        baslik->click();
        EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->property("aci").toInt() == 0; }, 10000));
    }
    EXPECT_NE(ikonlar[0], ikonlar[1]) << "account and help have icons of their own";
    // Signing in and creating an account show their icons before their texts.
    int ikonlu = 0;
    for (auto* girdi : e->solMenu()->kullaniciBlogu()->findChildren<QAbstractButton*>(QStringLiteral("blokGirdisi")))
        ikonlu += girdi->findChild<QLabel*>(QStringLiteral("ikon")) != nullptr;
    EXPECT_EQ(ikonlu, 2);
}

// Every side-menu row reads from the same start column in both directions:
// block titles with their badge, single entries, the opened help entries and
// the footer, whatever the script of their text (English in right-to-left).
TEST_F(AnaEkranTest, YanMenuYazilariOkumaBasindanHizali)
{
    Tema::paletiUygula(); // the icons are drawn for the brightness in use; the panel must match it
    // Share and other apps show only with somewhere to lead.
    Yapilandirma& y = Yapilandirma::inst();
    y.ayarla(QStringLiteral("uygulama.androidPaketId"), QStringLiteral("com.ornek.app"));
    y.ayarla(QStringLiteral("digerUygulama.2.id"), QStringLiteral("2"));
    y.ayarla(QStringLiteral("digerUygulama.2.googlePlay"), QStringLiteral("https://magaza.example.test/2"));
    GenelAyar::inst().init(nullptr, {}, {});
    for (int yon : {1, 2}) {
        GenelAyar::inst().ayarServis().setMetinYonu(yon);
        QApplication::setLayoutDirection(Tema::yon());
        const bool sagdan = yon == 2;
        AnaEkran* e = ac();
        e->menuDugmesi()->click();
        auto* panel = e->solMenu()->findChild<QFrame*>(QStringLiteral("solMenuPanel"));
        ASSERT_NE(panel, nullptr);
        auto* yardim = e->solMenu()->yardimBlogu()->findChild<QAbstractButton*>(QStringLiteral("blokBaslik"));
        ASSERT_NE(yardim, nullptr);
        yardim->click(); // opens the help entries
        auto* ok = yardim->findChild<QLabel*>(QStringLiteral("acmaOku"));
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->property("aci").toInt() == 180; }, 10000)) << "never opened";
        const QImage resim = panel->grab().toImage();

        QList<int> baslar;
        for (QLabel* l : panel->findChildren<QLabel*>(QStringLiteral("yazi"))) {
            if (!l->isVisibleTo(panel) || l->text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed().isEmpty())
                continue;
            // An entry with an icon starts its icon in the column, its text after it.
            QLabel* olculen = l;
            if (QWidget* satir = l->parentWidget(); satir && satir->objectName() == u"blokGirdisi") {
                if (auto* ikon = satir->findChild<QLabel*>(QStringLiteral("ikon")))
                    olculen = ikon;
            }
            const int bas = yaziBasi(resim, panel, olculen, sagdan);
            ASSERT_GE(bas, 0) << l->text().toStdString();
            baslar << bas;
            if (sagdan)
                EXPECT_GT(bas, panel->width() / 2) << "right-to-left: " << l->text().toStdString();
            else
                EXPECT_LT(bas, panel->width() / 2) << l->text().toStdString();
        }
        ASSERT_GE(baslar.size(), 9) << "titles, entries, help entries and footer";
        const auto [enAz, enCok] = std::minmax_element(baslar.cbegin(), baslar.cend());
        EXPECT_LE(*enCok - *enAz, 3) << "direction " << yon << ": text starts from " << *enAz << " to " << *enCok;
    }
}

// The pictures the screen draws are delivered in the data folder: the header's
// faint picture (with transparency, so the primary colour shows through) and
// a drawn, not empty and not solid, icon on every record button.
TEST_F(AnaEkranTest, BaslikResmiVeKayitIkonlariVeriKlasorunde)
{
    const QImage arka(Yapilandirma::varlik(QString::fromLatin1(AnaEkran::ARKAPLAN)));
    ASSERT_FALSE(arka.isNull()) << AnaEkran::ARKAPLAN;
    EXPECT_TRUE(arka.hasAlphaChannel());
    EXPECT_GE(arka.width(), 1000) << "sharp on a wide window";

    for (const QString& ikon : AnaEkran::kayitIkonlari()) {
        QSvgRenderer svg(Yapilandirma::varlik(ikon));
        EXPECT_TRUE(svg.isValid()) << ikon.toStdString();
    }

    AnaEkran* e = ac();
    ASSERT_EQ(e->kayitDugmeleri().size(), AnaEkran::kayitIkonlari().size());
    for (QPushButton* d : e->kayitDugmeleri()) {
        ASSERT_FALSE(d->icon().isNull()) << d->text().toStdString();
        const QImage resim = d->icon().pixmap(66, 66).toImage();
        int dolu = 0, bos = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                (qAlpha(resim.pixel(x, y)) > 128 ? dolu : bos)++;
        EXPECT_GT(dolu, resim.width() * resim.height() / 10) << d->text().toStdString();
        EXPECT_GT(bos, resim.width() * resim.height() / 10) << d->text().toStdString();
    }
}

// The help-video prompt opens the configured videos, or says that none is set.
// The side menu's terms-of-use entry opens the terms, not the program's
// description.
TEST_F(AnaEkranTest, KullanimKosullariKosullariGosterir)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
    AnaEkran* e = ac();
    e->menuDugmesi()->click();
    ASSERT_TRUE(e->solMenu()->isAcik());
    QAbstractButton* kosullar = nullptr;
    for (auto* d : e->solMenu()->findChildren<QAbstractButton*>(QStringLiteral("blokGirdisi"))) {
        auto* yazi = d->findChild<QLabel*>(QStringLiteral("yazi"));
        if (yazi && yazi->text() == DilGenel::inst().kullanimKosullari())
            kosullar = d;
    }
    ASSERT_NE(kosullar, nullptr);
    kosullar->click();
    auto* ekran = qobject_cast<HakkindaEkran*>(gezgin->ust());
    ASSERT_NE(ekran, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([ekran] { return !ekran->metin().isEmpty(); }, 10000));
    EXPECT_EQ(ekran->metin(), Dil::inst().kullanimKosullariMetni());
    EXPECT_NE(ekran->metin(), Dil::inst().hakkindaAciklama());
}

TEST_F(AnaEkranTest, YardimVideosuAdresiIleAcilirYoksaSoylenir)
{
    Yapilandirma& y = Yapilandirma::inst();
    const QString eski = y.metin(QStringLiteral("uygulama.kullanimVideolariUrl"));
    for (const bool adresli : {true, false}) {
        SCOPED_TRACE(adresli);
        y.ayarla(QStringLiteral("uygulama.kullanimVideolariUrl"), adresli ? QStringLiteral("https://video.example.test/liste") : QString());
        GenelAyar::inst().init(nullptr, {}, {});
        UygulamaAyar().setAyarBool(UygulamaAyar::Anahtar::isYardimUyari, false);
        platform.acilanAdresler.clear();
        sunucu.dialoglar.clear();
        sunucu.toastlar.clear();
        ac();
        ASSERT_TRUE(sunucu.dialoglar.contains(DilGenel::inst().yardim()));
        EXPECT_EQ(platform.acilanAdresler.size(), adresli ? 1 : 0);
        EXPECT_EQ(sunucu.toastlar.contains(Dil::inst().videoAdresiYok()), !adresli);
        EXPECT_TRUE(UygulamaAyar().isYardimUyari());
    }
    y.ayarla(QStringLiteral("uygulama.kullanimVideolariUrl"), eski);
}

} // namespace
