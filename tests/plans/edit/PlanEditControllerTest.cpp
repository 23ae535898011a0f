#include "plans/PlanOrtam.h"

#include "plans/edit/PlanEditController.h"
#include "plans/edit/PlanEditEkran.h"
#include "plans/edit/DerslerWidget.h"
#include "plans/edit/OgretmenlerWidget.h"
#include "plans/edit/SalonlarWidget.h"
#include "plans/edit/PlanWidget.h"
#include "plans/edit/PlanEditControllerArgument.h"
#include "support/AdOrnekleri.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "support/TestGezgin.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "languages/DilHaritasi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

namespace {

// The plan edit screen in add mode on an active window over a first page;
// the window goes with the test.
struct EkranOrtami
{
    Gezgin* gezgin = nullptr;
    PlanEditEkran* ekran = nullptr;
    PlanWidget* plan = nullptr;

    ~EkranOrtami() { gezginiKapat(gezgin); }
    void ac()
    {
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, {420, 760}, true));
        gezgin->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
        ekran = new PlanEditEkran;
        gezgin->push(ekran);
        ASSERT_TRUE(QTest::qWaitFor([this] { return ekran->isIlkKareCizildi(); }, 10000));
        QTest::qWait(50);
        plan = qobject_cast<PlanWidget*>(ekran->sayfalar()->widget(0));
        ASSERT_NE(plan, nullptr);
    }
};

class PlanEdit : public PlanOrtam
{
protected:
    // Ticks every student of the course (through its member groups), as a
    // tap on the course's header does, and runs the group's callback.
    void dersSec(PlanEditController& c, const QString& ad, bool secili = true)
    {
        for (auto& [sinif, gruplar] : c.dersGruplari)
            for (const auto& g2 : gruplar)
                if (g2->baslik == ad) {
                    g2->hepsiniSec(secili);
                    g2->geriCagir();
                    return;
                }
        ADD_FAILURE() << "no course " << ad.toStdString();
    }
    void salonSec(PlanEditController& c, const QString& ad, bool secili = true)
    {
        for (SecimItem& item : c.salonGruplari.first()->itemler)
            if (item.metin == ad) {
                item.secili = secili;
                c.salonGruplari.first()->geriCagir();
                return;
            }
        ADD_FAILURE() << "no hall " << ad.toStdString();
    }
    // Every student of the class, numbered from `ilk`.
    QList<OgrenciEntity> sinif(qint64 sinif, const QString& sube, int adet, qint64 ilk)
    {
        QList<OgrenciEntity> liste;
        for (int i = 0; i < adet; ++i)
            liste << ogrenciEkle(ilk + i, sinif, sube, i % 2 + 1);
        return liste;
    }
    void planVerisi(PlanEditController& c, const QString& ad = QStringLiteral("Midterm"))
    {
        c.adDegisti(ad);
        c.setTarih(pazartesi());
        c.saatDegisti(QStringLiteral("1"));
    }
    // The proctor list as "teacher@hall" texts ("-" for none).
    static QStringList gozetmenMetni(const PlanEditController& c)
    {
        QStringList s;
        for (const OgretmenData& d : c.gozetmenler)
            s << (d.ogretmen ? d.ogretmen->adSoyad : QStringLiteral("-")) + QLatin1Char('@')
                     + (d.salon ? d.salon->ad() : QStringLiteral("-"));
        return s;
    }
};

TEST_F(PlanEdit, dersGruplariSinifVeSinifSubeyeGoreKurulur)
{
    const auto a = sinif(10, "B", 2, 200);
    const auto b = sinif(9, "A", 2, 100);
    dersEkle("Physics", 10, a + b);
    dersEkle("Biology", 10, a);
    dersEkle("Maths", 9, b);
    PlanEditController c;
    c.yuklendiCalistir();
    ASSERT_EQ(c.dersGruplari.size(), 2u);
    EXPECT_EQ(c.dersGruplari.begin()->first, 9);
    const auto& onuncu = c.dersGruplari.at(10);
    ASSERT_EQ(onuncu.size(), 2);
    EXPECT_EQ(onuncu[0]->baslik, "Biology");
    EXPECT_EQ(onuncu[1]->baslik, "Physics");
    ASSERT_EQ(onuncu[1]->gruplar.size(), 2);
    // Classes in natural order: 9A before 10B.
    EXPECT_EQ(onuncu[1]->gruplar[0]->baslik, "9A");
    EXPECT_EQ(onuncu[1]->gruplar[1]->baslik, "10B");
    EXPECT_EQ(onuncu[1]->gruplar[0]->itemler[0].metin, "100 Student 100");
    EXPECT_FALSE(c.isGuncelleme.sessizDeger());
}

TEST_F(PlanEdit, ortakOgrenciBirKezSayilirVeSonrakiDerstenCikar)
{
    const auto ortak = sinif(9, "A", 3, 100);
    const auto diger = sinif(9, "B", 2, 200);
    dersEkle("Maths", 9, ortak);
    dersEkle("Art", 9, ortak.mid(0, 1) + diger);
    PlanEditController c;
    c.yuklendiCalistir();
    dersSec(c, "Maths");
    EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), 3);
    sunucu.toastlar.clear();
    dersSec(c, "Art");
    // "Art" comes first in name order and keeps student 100; Maths loses it.
    EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), 5);
    EXPECT_EQ(sunucu.toastlar, QStringList{Dil::inst().ayniOgrenciyiIcerenDersleriSecemezsiniz()});
    const auto& g = c.dersGruplari.at(9);
    ASSERT_EQ(g[1]->baslik, "Maths");
    EXPECT_FALSE(g[1]->gruplar[0]->itemler[0].secili);
    ASSERT_EQ(c.dersDataListe.size(), 2);
    EXPECT_EQ(c.dersDataListe[0].kalanSayisi(), 3);
    EXPECT_EQ(c.dersDataListe[1].kalanSayisi(), 2);
    EXPECT_EQ(c.getSinaviOlanSiniflar(), (QStringList{"9A", "9B"}));

    // A course whose students are all unticked is not part of the run.
    dersSec(c, "Maths", false);
    EXPECT_EQ(c.dersDataListe.size(), 1);
    EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), 3);
}

TEST_F(PlanEdit, ogretmenMasasiSecenegiYerSayisiniArtirir)
{
    salonEkle(9, "A", {4, 4});
    salonEkle(9, "B", {3});
    PlanEditController c;
    c.yuklendiCalistir();
    salonSec(c, "9A");
    salonSec(c, "9B");
    EXPECT_EQ(c.toplamYer.sessizDeger(), 11);
    c.setOgretmenMasasinaOgrenciYerlestir(true);
    EXPECT_EQ(c.toplamYer.sessizDeger(), 13);
    c.setOgretmenMasasinaOgrenciYerlestir(false);
    EXPECT_EQ(c.toplamYer.sessizDeger(), 11);
}

TEST_F(PlanEdit, denetimIlkHatadaDururVeSayfayiGosterir)
{
    salonEkle(9, "A", {14, 14});
    dersEkle("Maths", 9, sinif(9, "A", 30, 100));
    struct Durum
    {
        const char* ad;
        std::function<void(PlanEditController&)> hazirla;
        QString toast;
        int sayfa;
    };
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    const QList<Durum> durumlar{
        {"no name", [](PlanEditController&) {}, g.itemBelirlemediniz(g.itemAd(d.plan())), 0},
        {"no date", [](PlanEditController& c) { c.adDegisti("X"); }, g.itemSecmediniz(g.tarih()), 0},
        {"no hour", [](PlanEditController& c) { c.adDegisti("X"); c.setTarih(pazartesi()); }, g.itemSecmediniz(g.saat()), 0},
        {"no course", [this](PlanEditController& c) { planVerisi(c); }, g.itemSecmediniz(d.ders()), 1},
        {"no hall", [this](PlanEditController& c) { planVerisi(c); dersSec(c, "Maths"); }, g.itemSecmediniz(d.salon()), 2},
    };
    for (const Durum& du : durumlar) {
        SCOPED_TRACE(du.ad);
        PlanEditController c;
        c.yuklendiCalistir();
        du.hazirla(c);
        c.sayfayaGit(3);
        sunucu.toastlar.clear();
        sunucu.mesajlar.clear();
        c.onEkle();
        EXPECT_EQ(sunucu.toastlar, QStringList{du.toast});
        EXPECT_TRUE(sunucu.mesajlar.isEmpty());
        EXPECT_EQ(c.sayfaController.sessizDeger(), du.sayfa);
        EXPECT_FALSE(c.isYukleniyor.sessizDeger());
    }

    // 30 students on 28 seats: page 2 and the not-enough-seats dialog.
    PlanEditController c;
    c.yuklendiCalistir();
    planVerisi(c);
    dersSec(c, "Maths");
    salonSec(c, "9A");
    sunucu.toastlar.clear();
    c.onEkle();
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    EXPECT_EQ(sunucu.mesajlar, QStringList{d.ogrencilerIcinYeterliYerYok()});
    EXPECT_EQ(c.sayfaController.sessizDeger(), 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM h"), 0);
}

// A plan's name follows the one rule of names: a text that shows nothing is
// refused with the empty-name message and nothing is written; a joiner that
// joins nothing is not stored, the joiners that some scripts and emoji need
// are.
TEST_F(PlanEdit, planAdiAdKuralinaUyar)
{
    salonEkle(9, "A", {3, 3});
    dersEkle("Maths", 9, sinif(9, "A", 4, 100));
    const DilGenel& g = DilGenel::inst();
    for (const AdOrnekleri::Ornek& o : AdOrnekleri::bosAdlar()) {
        SCOPED_TRACE(o.ne);
        PlanEditController c;
        c.yuklendiCalistir();
        planVerisi(c, AdOrnekleri::metin(o.girdi));
        dersSec(c, "Maths");
        salonSec(c, "9A");
        c.sayfayaGit(2);
        sunucu.toastlar.clear();
        c.onEkle();
        EXPECT_EQ(sunucu.toastlar, QStringList{g.itemBelirlemediniz(g.itemAd(Dil::inst().plan()))});
        EXPECT_EQ(c.sayfaController.sessizDeger(), 0);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0);
    }
    for (const AdOrnekleri::Ornek& o : AdOrnekleri::kalanAdlar()) {
        SCOPED_TRACE(o.ne);
        PlanEditController c;
        c.yuklendiCalistir();
        QString acilan;
        c.raporAc = [&](const PlanEntity& p, std::function<void()> bitti) {
            acilan = p.ad;
            bitti();
        };
        planVerisi(c, AdOrnekleri::metin(o.girdi));
        dersSec(c, "Maths");
        salonSec(c, "9A");
        c.onEkle();
        ASSERT_EQ(c.eklenenPlanlar.size(), 1);
        const qint64 uid = c.eklenenPlanlar[0].uid;
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT hex(c) FROM g WHERE a=%1").arg(uid)),
                  QStringList{QString::fromLatin1(AdOrnekleri::metin(o.saklanan).toUtf8().toHex().toUpper())});
        EXPECT_EQ(acilan, AdOrnekleri::metin(o.saklanan)) << "the reports name it as stored";
    }
}

// The plan form's empty hints: a new form is quiet; a field speaks once left,
// every empty field speaks after save was tried, a field the user fills goes
// quiet, and the fields below never move. A new plan after an add starts quiet.
TEST_F(PlanEdit, bosAlanUyarilariBirakincaVeyaKaydedinceGorunur)
{
    PlanEditController c;
    c.yuklendiCalistir();
    PlanWidget w(&c);
    w.resize(420, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto uyarilar = [&w] {
        QString l;
        for (auto* u : w.findChildren<QLabel*>(QStringLiteral("bosUyarisi")))
            l += u->isVisible() ? u'!' : u'.';
        return l;
    };
    auto* ad = w.findChild<QLineEdit*>(QStringLiteral("adAlani"));
    auto* tarih = w.findChild<QLineEdit*>(QStringLiteral("tarihAlani"));
    ASSERT_TRUE(ad && tarih);
    const int tarihY = tarih->mapTo(&w, QPoint()).y();
    EXPECT_EQ(uyarilar(), QStringLiteral("..."));

    QTest::keyClicks(ad, QStringLiteral("M"));
    ad->clear();
    EXPECT_EQ(uyarilar(), QStringLiteral("...")) << "typing alone says nothing";
    QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ad, &cikis);
    EXPECT_EQ(uyarilar(), QStringLiteral("!.."));
    QApplication::processEvents();
    EXPECT_EQ(tarih->mapTo(&w, QPoint()).y(), tarihY) << "the hint keeps its space";

    c.onEkle();
    EXPECT_EQ(uyarilar(), QStringLiteral("!!!"));
    ad->setText(QStringLiteral("\u200B\u00AD"));
    EXPECT_EQ(uyarilar(), QStringLiteral("!!!")) << "invisible characters fill no name";
    ad->clear();
    QTest::keyClicks(ad, QStringLiteral("Midterm"));
    EXPECT_EQ(uyarilar(), QStringLiteral(".!!"));

    // A finished add opens an empty plan: quiet again.
    salonEkle(9, "A", {14, 14});
    dersEkle("Maths", 9, sinif(9, "A", 10, 100));
    c.datalariYukle();
    c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    planVerisi(c);
    dersSec(c, "Maths");
    salonSec(c, "9A");
    c.onEkle();
    ASSERT_TRUE(QTest::qWaitFor([&c] { return c.adController.sessizDeger().isEmpty(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(uyarilar(), QStringLiteral("..."));
}

TEST_F(PlanEdit, gozetmenlerDersProgramindanOnerilir)
{
    salonEkle(9, "A", {4});
    salonEkle(9, "B", {4});
    salonEkle(10, "A", {4});
    dersEkle("Maths", 9, sinif(9, "A", 2, 100) + sinif(9, "B", 2, 200));
    ogretmenEkle("Ayse", "9a", 1, 2);   // 9A at Monday, period 2: its hall
    ogretmenEkle("Burak", "9A", 1, 2);  // a second teacher for 9A: a reserve
    ogretmenEkle("Cem", "10A", 1, 2);   // 10A sits no exam: skipped
    ogretmenEkle("Deniz", "9B", 2, 2);  // Tuesday: skipped
    ogretmenEkle("Ece", "9B", 1, 2);    // 9B sits the exam, hall not chosen: reserve
    PlanEditController c;
    c.yuklendiCalistir();
    EXPECT_TRUE(c.gozetmenler.isEmpty());
    c.adDegisti("X");
    c.setTarih(pazartesi());
    c.saatDegisti("2");
    dersSec(c, "Maths");
    salonSec(c, "9A");
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"Burak@-", "Ece@-", "Ayse@9A"}));
    // Uncovered halls take the first reserves in order, then empty rows.
    salonSec(c, "10A");
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"Ece@-", "Ayse@9A", "Burak@10A"}));
    salonSec(c, "9B");
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"Ayse@9A", "Ece@9B", "Burak@10A"}));
    c.saatDegisti("3");
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"-@9A", "-@9B", "-@10A"}));
    EXPECT_EQ(c.gozetmenler[0].getYedekGorevSayisi(), 0);
}

TEST_F(PlanEdit, gozetmenIslemleri)
{
    for (const char* s : {"A", "B", "C"})
        salonEkle(9, s, {2});
    dersEkle("Maths", 9, sinif(9, "A", 2, 100));
    const auto t1 = ogretmenEkle("T1");
    const auto t2 = ogretmenEkle("T2");
    const auto t3 = ogretmenEkle("T3");
    const auto t4 = ogretmenEkle("T4");
    PlanEditController c;
    c.yuklendiCalistir();
    for (const char* s : {"9A", "9B", "9C"})
        salonSec(c, s);
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"-@9A", "-@9B", "-@9C"}));

    // Random and by reserve duties with only empty rows: a warning, no change.
    sunucu.toastlar.clear();
    c.rastgeleYerlestir();
    c.yedekGorevlereGoreYerlestir();
    EXPECT_EQ(sunucu.toastlar.size(), 2);
    EXPECT_EQ(sunucu.toastlar[0], DilGenel::inst().itemBulunmuyor(Dil::inst().gozetmen()));

    c.gozetmenleriEkle({t1, t2, t3, t4});
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"T4@-", "T1@9A", "T2@9B", "T3@9C"}));
    // A teacher already on the list gets no second row.
    c.gozetmenleriEkle({t2});
    EXPECT_EQ(c.gozetmenler.size(), 4);

    // Dragging the first hall row to the end moves the others up one hall.
    c.gozetmenTasi(1, 3);
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"T4@-", "T2@9A", "T3@9B", "T1@9C"}));
    c.gorevDegistir(0, 3);
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"T1@-", "T2@9A", "T3@9B", "T4@9C"}));

    // By reserve duties: the fewest stored reserve duties take the reserve place.
    OgretmenGorevEntity yedek;
    yedek.ogretmenUid = t1.uid;
    yedek.planUid = 999;
    c.ogretmenler[0].gorevler = {yedek, yedek};
    c.gozetmenler[0].ogretmen->gorevler = {yedek, yedek};
    c.yedekGorevlereGoreYerlestir();
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"T2@-", "T3@9A", "T4@9B", "T1@9C"}));

    // Random: every hall and the reserve place still taken once.
    c.rasgeleTohum = 7;
    c.rastgeleYerlestir();
    QStringList salonlar;
    for (const OgretmenData& d : c.gozetmenler)
        salonlar << (d.salon ? d.salon->ad() : QStringLiteral("-"));
    EXPECT_EQ(salonlar, (QStringList{"-", "9A", "9B", "9C"}));

    c.gozetmenleriTemizle();
    EXPECT_EQ(gozetmenMetni(c), (QStringList{"-@9A", "-@9B", "-@9C"}));

    // By timetable needs a date and an hour.
    sunucu.toastlar.clear();
    c.sayfayaGit(3);
    c.dersPrograminaGoreYerlestir();
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemSecmediniz(DilGenel::inst().tarih())});
    EXPECT_EQ(c.sayfaController.sessizDeger(), 0);
}

TEST_F(PlanEdit, eklemeDagitirKaydederVeYeniPlanaGecer)
{
    const auto hA = salonEkle(9, "A", {3, 3});
    const auto hB = salonEkle(9, "B", {2, 2});
    dersEkle("Maths", 9, sinif(9, "A", 6, 100));
    dersEkle("Art", 9, sinif(9, "B", 4, 200));
    const auto ayse = ogretmenEkle("Ayse", "9A", 1, 1);
    PlanEditController c;
    QList<QVariant> sonuclar;
    c.kapatici = [&](const QVariant& v) { sonuclar << v; };
    c.yuklendiCalistir();
    planVerisi(c);
    dersSec(c, "Maths");
    dersSec(c, "Art");
    salonSec(c, "9A");
    salonSec(c, "9B");
    int raporlar = 0;
    c.raporAc = [&](const PlanEntity& p, std::function<void()> bitti) {
        EXPECT_EQ(p.ad, raporlar ? "Final" : "Midterm");
        ++raporlar;
        bitti();
    };
    sunucu.toastlar.clear();
    c.onEkle(); // every question answered yes
    EXPECT_EQ(raporlar, 1);
    ASSERT_EQ(c.eklenenPlanlar.size(), 1);
    EXPECT_TRUE(c.isDegisti);
    const qint64 uid = c.eklenenPlanlar[0].uid;
    EXPECT_EQ(sqlite3("SELECT c, e FROM g"), QStringList{"Midterm|1"});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM h WHERE c=%1").arg(uid)), 10);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT e) FROM h WHERE e<>0"), 10);
    // The uncovered hall's duty has teacher 0 and stays stored even after the
    // teachers' fast list has run (the editor starts over with it).
    ASSERT_EQ(c.eklenenPlanlar[0].gorevler.size(), 2);
    EXPECT_EQ(c.eklenenPlanlar[0].gorevler[0].ogretmenUid, ayse.uid);
    EXPECT_EQ(c.eklenenPlanlar[0].gorevler[0].salonUid, hA.uid);
    EXPECT_EQ(c.eklenenPlanlar[0].gorevler[1].ogretmenUid, 0);
    EXPECT_EQ(c.eklenenPlanlar[0].gorevler[1].salonUid, hB.uid);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c, e FROM e WHERE d=%1 ORDER BY c DESC").arg(uid)),
              (QStringList{QStringLiteral("%1|%2").arg(ayse.uid).arg(hA.uid), QStringLiteral("0|%1").arg(hB.uid)}));
    EXPECT_TRUE(sunucu.toastlar.contains(DilGenel::inst().itemEklendi(Dil::inst().plan())));
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().yeniEklemeIslemiYapabilirsiniz());

    // The screen starts over with an empty plan on page 0.
    EXPECT_TRUE(c.plan.ad.isEmpty());
    EXPECT_EQ(c.plan.uid, 0);
    EXPECT_TRUE(c.adController.sessizDeger().isEmpty());
    EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), 0);
    EXPECT_EQ(c.sayfaController.sessizDeger(), 0);

    planVerisi(c, "Final");
    dersSec(c, "Art");
    salonSec(c, "9B");
    c.onEkle();
    ASSERT_EQ(c.eklenenPlanlar.size(), 2);
    EXPECT_EQ(raporlar, 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 2);
    c.onKapat();
    ASSERT_EQ(sonuclar.size(), 1);
    const auto eklenenler = sonuclar[0].value<QList<PlanEntity>>();
    ASSERT_EQ(eklenenler.size(), 2);
    EXPECT_EQ(eklenenler[1].ad, "Final");
}

TEST_F(PlanEdit, basarisizEklemedenSonraIkinciKayitTekTakimYerYazar)
{
    salonEkle(9, "A", {2, 2});
    dersEkle("Maths", 9, sinif(9, "A", 2, 100));
    dersEkle("Art", 9, sinif(9, "B", 2, 200));
    PlanEditController c;
    c.yuklendiCalistir();
    planVerisi(c);
    dersSec(c, "Maths");
    dersSec(c, "Art");
    salonSec(c, "9A");
    // The data base refuses seats for a moment (a full disk, say).
    vt().plan().veritabani().calistir(
        "CREATE TRIGGER dolu BEFORE INSERT ON h BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    sunucu.toastlar.clear();
    c.onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().veriKaydedilemedi());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0);
    EXPECT_TRUE(c.eklenenPlanlar.isEmpty());
    vt().plan().veritabani().calistir("DROP TRIGGER dolu");
    c.onEkle();
    ASSERT_EQ(c.eklenenPlanlar.size(), 1);
    EXPECT_EQ(c.eklenenPlanlar[0].dagilimlar.size(), 4);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM h"), 4);
}

TEST_F(PlanEdit, dagitimDurursaKaydetmezVeYerleriBosaltir)
{
    salonEkle(9, "A", {2, 2});
    dersEkle("Maths", 9, sinif(9, "A", 4, 100)); // one course on a 2x2 hall: conflicts
    PlanEditController c;
    c.yuklendiCalistir();
    planVerisi(c);
    dersSec(c, "Maths");
    salonSec(c, "9A");
    sunucu.cevaplar << false; // the user turns the conflicted seating down
    sunucu.toastlar.clear();
    c.onEkle();
    EXPECT_EQ(sunucu.toastlar, QStringList{Dil::inst().ogrencilerYerlestirilemedi()});
    EXPECT_TRUE(c.plan.dagilimlar.isEmpty());
    EXPECT_TRUE(c.eklenenPlanlar.isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0);
    EXPECT_FALSE(c.isYukleniyor.sessizDeger());
}

TEST_F(PlanEdit, degistirmeSecimleriGeriGetirirVeGunceller)
{
    const auto hA = salonEkle(9, "A", {2, 2});
    salonEkle(9, "B", {2, 2});
    const auto ogr = sinif(9, "A", 3, 100);
    dersEkle("Maths", 9, ogr);
    dersEkle("Art", 9, sinif(9, "B", 1, 200));
    const auto t = ogretmenEkle("Ayse");

    // A stored plan: two of the three Maths students seated in 9A.
    auto kayit = std::make_shared<PlanEntity>();
    kayit->ad = "Stored";
    kayit->tarih = pazartesi();
    kayit->saat = 4;
    const auto dersler = vt().ders().listeleHizli();
    const qint64 mat = dersler[0].ad == "Maths" ? dersler[0].uid : dersler[1].uid;
    for (int i = 0; i < 2; ++i) {
        PlanDagilimEntity d;
        d.dersUid = mat;
        d.ogrenciUid = ogr[i].uid;
        d.salonUid = hA.uid;
        d.blok = i;
        kayit->dagilimlar << d;
    }
    OgretmenGorevEntity g;
    g.ogretmenUid = t.uid;
    g.salonUid = hA.uid;
    kayit->gorevler << g;
    ASSERT_TRUE(vt().plan().ekle(*kayit));
    auto listedeki = std::make_shared<PlanEntity>(vt().plan().listele(false).first());

    PlanEditController c;
    c.arguman = QVariant::fromValue(PlanEditControllerArgument{listedeki});
    QList<QVariant> sonuclar;
    c.kapatici = [&](const QVariant& v) { sonuclar << v; };
    c.yuklendiCalistir();
    EXPECT_TRUE(c.isGuncelleme.sessizDeger());
    EXPECT_EQ(c.adController.sessizDeger(), "Stored");
    EXPECT_EQ(c.saatController.sessizDeger(), "4");
    EXPECT_EQ(c.tarihController.sessizDeger(), ZamanHelper::getTarihKisaFromTimeSpan(pazartesi()));
    ASSERT_EQ(c.secilenSalonlar.size(), 1);
    EXPECT_EQ(c.secilenSalonlar[0].ad(), "9A");
    EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), 2);
    const auto& items = c.dersGruplari.at(9)[1]->gruplar[0]->itemler; // Maths, 9A
    EXPECT_TRUE(items[0].secili);
    EXPECT_TRUE(items[1].secili);
    EXPECT_FALSE(items[2].secili); // no seat in the stored plan
    EXPECT_EQ(gozetmenMetni(c), QStringList{"Ayse@9A"});

    dersSec(c, "Maths");
    c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    c.onGuncelle();
    EXPECT_TRUE(c.isGuncellendi);
    ASSERT_EQ(sonuclar.size(), 1);
    EXPECT_EQ(sonuclar[0], QVariant(true));
    EXPECT_EQ(listedeki->dagilimlar.size(), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM h WHERE c=%1").arg(listedeki->uid)), 4);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM h WHERE e<>0"), 3);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM e"), 1);
}

TEST_F(PlanEdit, raporSorusuEvetteRaporuAcarYoksaBildirir)
{
    PlanEntity p;
    p.ad = "X";
    PlanEditController c;
    sunucu.cevaplar << true;
    sunucu.toastlar.clear();
    c.raporlariGoruntulemekIsterMisiniz(p);
    EXPECT_EQ(sunucu.toastlar, QStringList{Dil::inst().ekranHenuzHazirDegil()});
    QStringList acilan;
    c.raporAc = [&](const PlanEntity& k, std::function<void()> bitti) { acilan << k.ad; bitti(); };
    sunucu.cevaplar << false << true;
    c.raporlariGoruntulemekIsterMisiniz(p);
    EXPECT_TRUE(acilan.isEmpty());
    c.raporlariGoruntulemekIsterMisiniz(p);
    EXPECT_EQ(acilan, QStringList{"X"});
}

// A new plan form opens with the cursor in its name field; after a save it
// starts over on its first page with the cursor back there, wherever the
// user was when saving.
TEST_F(PlanEdit, yeniPlanFormuIlkAlandaAcilirVeKaydedinceOrayaDoner)
{
    salonEkle(9, "A", {3, 3});
    salonEkle(9, "B", {2, 2});
    dersEkle("Maths", 9, sinif(9, "A", 6, 100));
    dersEkle("Art", 9, sinif(9, "B", 4, 200));
    EkranOrtami o;
    ASSERT_NO_FATAL_FAILURE(o.ac());
    PlanEditEkran* e = o.ekran;
    PlanWidget* plan = o.plan;
    const auto odak = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() : std::string("none");
    };
    EXPECT_EQ(QApplication::focusWidget(), plan->adAlani()) << odak();

    PlanEditController* c = e->controller();
    // Every question is answered yes; the reports asked for are left at once.
    int raporlar = 0;
    c->raporAc = [&raporlar](const PlanEntity&, std::function<void()> bitti) {
        ++raporlar;
        bitti();
    };
    const QStringList adlar{"Midterm", "Final"};
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur);
        QTest::keyClicks(plan->adAlani(), adlar.at(tur));
        QTest::keyClicks(plan->saatAlani(), QStringLiteral("2"));
        c->setTarih(pazartesi());
        // The user last worked on the halls page and saves from the title bar.
        c->sayfayaGit(1);
        dersSec(*c, "Maths");
        dersSec(*c, "Art");
        c->sayfayaGit(2);
        salonSec(*c, "9A");
        salonSec(*c, "9B");
        QTest::qWait(50);
        e->kaydetDugmesi()->setFocus(Qt::TabFocusReason);
        sunucu.dialoglar.clear();
        QTest::keyClick(e->kaydetDugmesi(), Qt::Key_Space);
        QTest::qWait(50);
        ASSERT_EQ(sayi("SELECT COUNT(*) FROM g"), tur + 1)
            << sunucu.toastlar.join(u'|').toStdString() << " / " << sunucu.dialoglar.join(u'|').toStdString() << " / "
            << sunucu.mesajlar.join(u'|').toStdString();
        EXPECT_EQ(raporlar, tur + 1);
        EXPECT_EQ(e->sayfalar()->currentIndex(), 0);
        EXPECT_TRUE(plan->adAlani()->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), plan->adAlani()) << odak();
    }
    EXPECT_EQ(sqlite3("SELECT c FROM g ORDER BY c"), (QStringList{"Final", "Midterm"}));
}

// Typed work is not lost without a word: every kind of change asks once
// before the editor is left; no keeps it, yes leaves. Nothing new, or all of
// it saved, and the editor closes at once.
TEST_F(PlanEdit, degisiklikVarsaKapatmadanOnceSorar)
{
    salonEkle(9, "A", {3, 3});
    dersEkle("Maths", 9, sinif(9, "A", 4, 100));
    const QString soru = DilGenel::inst().degisikliklerAtilsinMi();
    const struct
    {
        const char* ne;
        std::function<void(PlanEditController&)> degistir;
    } degisiklikler[] = {
        {"name", [](PlanEditController& c) { c.adDegisti(QStringLiteral("M")); }},
        {"date", [](PlanEditController& c) { c.setTarih(pazartesi()); }},
        {"lesson hour", [](PlanEditController& c) { c.saatDegisti(QStringLiteral("2")); }},
        {"option", [](PlanEditController& c) { c.setOgretmenMasasinaOgrenciYerlestir(true); }},
        {"course", [this](PlanEditController& c) { dersSec(c, "Maths"); }},
        {"hall", [this](PlanEditController& c) { salonSec(c, "9A"); }},
        {"proctors", [](PlanEditController& c) { c.gozetmenleriTemizle(); c.gozetmenler.append(OgretmenData{}); }},
    };
    {
        PlanEditController c;
        int kapanis = 0;
        c.kapatici = [&](const QVariant&) { ++kapanis; };
        c.yuklendiCalistir();
        EXPECT_TRUE(c.programKapanabilir()) << "nothing typed: the window closes";
        c.onKapat();
        EXPECT_EQ(kapanis, 1) << "nothing typed";
        EXPECT_TRUE(sunucu.mesajlar.isEmpty());
    }
    for (const auto& d : degisiklikler) {
        SCOPED_TRACE(d.ne);
        PlanEditController c;
        int kapanis = 0;
        c.kapatici = [&](const QVariant&) { ++kapanis; };
        c.yuklendiCalistir();
        d.degistir(c);
        sunucu.mesajlar.clear();
        sunucu.cevaplar.enqueue(false);
        c.onKapat();
        EXPECT_EQ(sunucu.mesajlar, QStringList{soru});
        EXPECT_EQ(kapanis, 0) << "kept";
        // Closing the window asks the same; no keeps it open.
        sunucu.mesajlar.clear();
        sunucu.cevaplar.enqueue(false);
        EXPECT_FALSE(c.programKapanabilir());
        EXPECT_EQ(sunucu.mesajlar, QStringList{soru});
        sunucu.cevaplar.enqueue(true);
        EXPECT_TRUE(c.programKapanabilir());
        sunucu.cevaplar.enqueue(true);
        c.onKapat();
        EXPECT_EQ(kapanis, 1) << "discarded";
    }

    // Saved: the empty form for the next plan closes at once with the plan.
    PlanEditController c;
    QList<QVariant> sonuclar;
    c.kapatici = [&](const QVariant& v) { sonuclar << v; };
    c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    c.yuklendiCalistir();
    planVerisi(c);
    dersSec(c, "Maths");
    salonSec(c, "9A");
    c.onEkle();
    ASSERT_EQ(c.eklenenPlanlar.size(), 1);
    sunucu.mesajlar.clear();
    c.onKapat();
    EXPECT_TRUE(sunucu.mesajlar.isEmpty());
    ASSERT_EQ(sonuclar.size(), 1);

    // While the saved plan's report screens lie over the form (its add or
    // its update), the window's close finds nothing unsaved and asks nothing.
    for (const bool guncelleme : {false, true}) {
        SCOPED_TRACE(guncelleme ? "update" : "add");
        PlanEditController r;
        r.kapatici = [](const QVariant&) {};
        std::function<void()> raporlarBitince;
        r.raporAc = [&](const PlanEntity&, std::function<void()> bitti) { raporlarBitince = std::move(bitti); };
        if (guncelleme)
            r.arguman = QVariant::fromValue(PlanEditControllerArgument{std::make_shared<PlanEntity>(c.eklenenPlanlar.first())});
        r.yuklendiCalistir();
        if (guncelleme) {
            r.saatDegisti(QStringLiteral("3"));
        } else {
            planVerisi(r, "Final");
            dersSec(r, "Maths");
            salonSec(r, "9A");
        }
        sunucu.cevaplar.enqueue(true); // yes to the reports
        guncelleme ? r.onGuncelle() : r.onEkle();
        ASSERT_TRUE(raporlarBitince) << "the report screens did not open";
        sunucu.mesajlar.clear();
        sunucu.cevaplar.enqueue(false); // a question, were it asked, keeps the window
        EXPECT_TRUE(r.programKapanabilir());
        EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << sunucu.mesajlar.join(u',').toStdString();
        sunucu.cevaplar.clear();
        raporlarBitince();
    }

    // A stored plan opened and left as it was asks nothing either.
    PlanEditController d;
    int kapanis = 0;
    d.kapatici = [&](const QVariant&) { ++kapanis; };
    d.arguman = QVariant::fromValue(PlanEditControllerArgument{std::make_shared<PlanEntity>(c.eklenenPlanlar.first())});
    d.yuklendiCalistir();
    d.onKapat();
    EXPECT_EQ(kapanis, 1);
    EXPECT_TRUE(sunucu.mesajlar.isEmpty());
}

// The plan form by keyboard: the date field opens the date picker on Space,
// Enter, Alt+Down and F4, and the picked date is shown; Enter in a one-line
// field does what the save button does; Escape asks before typed work goes.
// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp
// to the previous one, round the four pages, from wherever the focus is on
// the form.
TEST_F(PlanEdit, sayfalarCtrlTabVeCtrlPgDnIleDegisir)
{
    salonEkle(9, "A", {3, 3});
    dersEkle("Maths", 9, sinif(9, "A", 4, 100));
    EkranOrtami o;
    ASSERT_NO_FATAL_FAILURE(o.ac());
    PlanEditEkran* e = o.ekran;
    PlanEditController* c = e->controller();
    const struct
    {
        const char* ad;
        int tus;
        Qt::KeyboardModifiers kip;
        int beklenen; // page after the key
    } adimlar[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 2},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 3},
        {"Ctrl+Tab round to the first", Qt::Key_Tab, Qt::ControlModifier, 0},
        {"Ctrl+Shift+Tab round to the last", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 2},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.ad);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak && e->isAncestorOf(odak));
        QTest::keyClick(odak, Qt::Key(a.tus), a.kip);
        EXPECT_EQ(c->sayfaController.sessizDeger(), a.beklenen);
        EXPECT_EQ(e->sayfalar()->currentIndex(), a.beklenen);
    }
}

TEST_F(PlanEdit, planFormuKlavyeyleDoldurulurVeKaydedilir)
{
    salonEkle(9, "A", {3, 3});
    dersEkle("Maths", 9, sinif(9, "A", 4, 100));
    EkranOrtami o;
    ASSERT_NO_FATAL_FAILURE(o.ac());
    Gezgin* gezgin = o.gezgin;
    PlanEditEkran* e = o.ekran;
    PlanWidget* plan = o.plan;
    auto bas = [](int tus, Qt::KeyboardModifiers kip = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus), kip);
    };
    QTest::keyClicks(plan->adAlani(), QStringLiteral("Quiz"));
    bas(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plan->tarihAlani());
    const struct
    {
        Qt::Key tus;
        Qt::KeyboardModifiers kip;
    } acanlar[] = {{Qt::Key_Space, Qt::NoModifier},
                   {Qt::Key_Return, Qt::NoModifier},
                   {Qt::Key_Down, Qt::AltModifier},
                   {Qt::Key_F4, Qt::NoModifier}};
    int sorular = sunucu.tarihSorulari;
    for (const auto& a : acanlar) {
        sunucu.tarihler.enqueue(std::nullopt); // cancelled
        bas(a.tus, a.kip);
        EXPECT_EQ(sunucu.tarihSorulari, ++sorular) << a.tus;
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0) << "Enter on the date field opened the picker, it did not save";
    EXPECT_TRUE(plan->tarihAlani()->text().isEmpty());
    sunucu.tarihler.enqueue(QDate(2026, 3, 2));
    bas(Qt::Key_Space);
    EXPECT_EQ(e->controller()->plan.tarih > 0, true);
    EXPECT_EQ(plan->tarihAlani()->text(), ZamanHelper::getTarihKisaFromTimeSpan(e->controller()->plan.tarih));
    EXPECT_EQ(QApplication::focusWidget(), plan->tarihAlani()) << "back on the field after the picker";

    // Enter in the hour field saves: with no course chosen the save says so
    // and shows the courses page.
    plan->saatAlani()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(plan->saatAlani(), QStringLiteral("1"));
    sunucu.toastlar.clear();
    bas(Qt::Key_Return);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemSecmediniz(Dil::inst().ders())});
    EXPECT_EQ(e->controller()->sayfaController.sessizDeger(), 1);

    // Escape asks; no keeps the plan on screen, yes leaves it unsaved.
    sunucu.mesajlar.clear();
    sunucu.cevaplar.enqueue(false);
    bas(Qt::Key_Escape);
    EXPECT_EQ(sunucu.mesajlar, QStringList{DilGenel::inst().degisikliklerAtilsinMi()});
    ASSERT_EQ(gezgin->ust(), e);
    EXPECT_EQ(plan->adAlani()->text(), QStringLiteral("Quiz"));
    sunucu.cevaplar.enqueue(true);
    bas(Qt::Key_Escape);
    EXPECT_NE(gezgin->ust(), e);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 0);
}

// The duty dialog of a row lists every other row; a lone row has nothing to
// swap with, and the dialog says why with the lists' empty-state part.
TEST_F(PlanEdit, gorevYeriDialoguBosKalincaNedeniniSoyler)
{
    salonEkle(9, "A", {2});
    salonEkle(9, "B", {2});
    PlanEditController c;
    c.yuklendiCalistir();
    salonSec(c, "9A");
    ASSERT_EQ(gozetmenMetni(c), QStringList{"-@9A"});

    // Builds the dialog's content as the screen would and reads it.
    struct IcerikSunucu : SenaryoSunucu
    {
        QString bosMetin;
        int satirlar = -1;
        std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
        {
            for (const ParcaFabrikasi& f : istek.detaylar) {
                std::unique_ptr<QObject> parca(f());
                if (auto* bos = qobject_cast<KayitBulunmuyor*>(parca.get()))
                    bosMetin = bos->metin();
                if (auto* liste = qobject_cast<QListWidget*>(parca.get()))
                    satirlar = liste->count();
            }
            return SenaryoSunucu::mesajGoster(istek);
        }
    };
    IcerikSunucu icerik;
    BaskaSunucu baska(icerik, sunucu);
    OgretmenlerWidget w(&c);
    w.gorevSecimDialog(0);
    EXPECT_EQ(icerik.dialoglar, QStringList{DilGenel::inst().itemDegistir(Dil::inst().gorevYeri())});
    EXPECT_EQ(icerik.bosMetin, Dil::inst().baskaGorevYeriYok());
    EXPECT_EQ(icerik.satirlar, -1) << "no empty list";
    EXPECT_EQ(gozetmenMetni(c), QStringList{"-@9A"});

    salonSec(c, "9B");
    icerik.bosMetin.clear();
    w.gorevSecimDialog(0);
    EXPECT_EQ(icerik.satirlar, 1) << "the other row";
    EXPECT_TRUE(icerik.bosMetin.isEmpty());
}

// The names on the proctor rows of a page or a list, in order.
QStringList gozetmenAdlari(const QListWidget& liste)
{
    QStringList adlar;
    for (int i = 0; i < liste.count(); ++i)
        if (const auto* ad = liste.itemWidget(liste.item(i))->findChild<QLabel*>(QStringLiteral("ogretmenAdi")))
            adlar << ad->text();
    return adlar;
}

// Teachers who share a name, letter case and the four Turkish i's aside, are
// told apart by their classes in natural order on the proctor rows, in the
// swap dialog's title and in its list; a unique name and a namesake with no
// class stay as they are.
TEST_F(PlanEdit, adasGozetmenlerSiniflariylaAyrilir)
{
    ogretmenEkle(QStringLiteral("Mehmet Yılmaz"), QStringLiteral("10B"), 1, 1);
    ogretmenEkle(QStringLiteral("MEHMET YILMAZ"), QStringLiteral("9C"), 1, 2);
    ogretmenEkle(QStringLiteral("Mehmet Yilmaz"), QStringLiteral("9Ç"), 2, 1);
    ogretmenEkle(QStringLiteral("Ali Kurt"), QStringLiteral("9A"), 1, 1);
    OgretmenEntity ece;
    ece.adSoyad = QStringLiteral("Ece Tan");
    for (const auto& [gun, sinif] : {std::pair{0, "10B"}, std::pair{3, "9A"}, std::pair{1, "10B"}}) {
        OgretmenProgramEntity p;
        p.gun = gun;
        p.saat = 1;
        p.sinifSube = QString::fromLatin1(sinif);
        ece.programlar.append(p);
    }
    ASSERT_TRUE(vt().ogretmen().ekle(ece));
    ogretmenEkle(QStringLiteral("ece tan"));
    PlanEditController c;
    c.yuklendiCalistir();
    c.gozetmenleriEkle(vt().ogretmen().listele());
    OgretmenlerWidget w(&c);
    const QStringList beklenen{QStringLiteral("Mehmet Yılmaz (10B)"), QStringLiteral("MEHMET YILMAZ (9C)"),
                               QStringLiteral("Mehmet Yilmaz (9Ç)"),  QStringLiteral("Ali Kurt"),
                               QStringLiteral("Ece Tan (9A, 10B)"),   QStringLiteral("ece tan")};
    ASSERT_EQ(gozetmenAdlari(*w.liste()), beklenen);

    // The swap dialog of the second row: its title and the other rows.
    struct IcerikSunucu : SenaryoSunucu
    {
        QStringList adlar;
        std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
        {
            for (const ParcaFabrikasi& f : istek.detaylar) {
                std::unique_ptr<QObject> parca(f());
                if (auto* liste = qobject_cast<QListWidget*>(parca.get()))
                    adlar = gozetmenAdlari(*liste);
            }
            return SenaryoSunucu::mesajGoster(istek);
        }
    };
    IcerikSunucu icerik;
    BaskaSunucu baska(icerik, sunucu);
    w.gorevSecimDialog(1);
    ASSERT_EQ(icerik.dialoglar.size(), 1);
    EXPECT_EQ(icerik.dialoglar.first(), QStringLiteral("MEHMET YILMAZ (9C)\n") + DilGenel::inst().itemDegistir(Dil::inst().gorevYeri()));
    QStringList digerleri = beklenen;
    digerleri.removeAt(1);
    EXPECT_EQ(icerik.adlar, digerleri);
}

// Proctors of one name who teach the same classes are told apart by the
// first lesson of their week, day and lesson, on the proctor rows; one told
// apart by its classes, or with no lesson at all, gets nothing more.
TEST_F(PlanEdit, ayniSiniftakiAdasGozetmenlerIlkDersiyleAyrilir)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    ogretmenEkle(QStringLiteral("Ece Tan"), QStringLiteral("9A"), 3, 2);
    ogretmenEkle(QStringLiteral("Ece Tan"), QStringLiteral("9A"), 1, 4);
    ogretmenEkle(QStringLiteral("Ece Tan"), QStringLiteral("10B"), 1, 1);
    ogretmenEkle(QStringLiteral("Ece Tan"));
    PlanEditController c;
    c.yuklendiCalistir();
    c.gozetmenleriEkle(vt().ogretmen().listele());
    OgretmenlerWidget w(&c);
    EXPECT_EQ(gozetmenAdlari(*w.liste()),
              (QStringList{QStringLiteral("Ece Tan (9A, Wednesday Period 2)"), QStringLiteral("Ece Tan (9A, Monday Period 4)"),
                           QStringLiteral("Ece Tan (10B)"), QStringLiteral("Ece Tan")}));
    DilGenel::inst().setDilFromJson(DilHaritasi());
}

// The texts of the empty-list notices a page shows.
QStringList bosMetinleri(const QWidget& sayfa)
{
    QStringList metinler;
    for (const KayitBulunmuyor* bos : sayfa.findChildren<KayitBulunmuyor*>())
        if (bos->isVisibleTo(&sayfa))
            metinler << bos->metin();
    return metinler;
}

// In a school without halls, courses or teachers the plan form's pages say
// why they have nothing to choose and where to add it; once there is one,
// they show it instead.
TEST_F(PlanEdit, bosSayfalarNedeniniSoyler)
{
    const Dil& d = Dil::inst();
    {
        PlanEditController c;
        c.yuklendiCalistir();
        DerslerWidget dersler(&c);
        SalonlarWidget salonlar(&c);
        OgretmenlerWidget gozetmenler(&c);
        EXPECT_EQ(bosMetinleri(dersler), QStringList{d.dersYokDersEkleyin()});
        EXPECT_EQ(bosMetinleri(salonlar), QStringList{d.salonYokSalonEkleyin()});
        EXPECT_EQ(bosMetinleri(gozetmenler), QStringList{d.ogretmenYokOgretmenEkleyin()});
        EXPECT_FALSE(gozetmenler.liste()->isVisibleTo(&gozetmenler)) << "no empty list beside the notice";
    }
    // Halls but no teacher: the halls' rows, each without a proctor, and why.
    salonEkle(9, "A", {2});
    dersEkle("Maths", 9, sinif(9, "A", 2, 100));
    {
        PlanEditController c;
        c.yuklendiCalistir();
        DerslerWidget dersler(&c);
        SalonlarWidget salonlar(&c);
        OgretmenlerWidget gozetmenler(&c);
        EXPECT_TRUE(bosMetinleri(dersler).isEmpty());
        EXPECT_TRUE(bosMetinleri(salonlar).isEmpty());
        salonSec(c, "9A");
        ASSERT_EQ(gozetmenMetni(c), QStringList{"-@9A"});
        EXPECT_EQ(gozetmenler.liste()->count(), 1);
        EXPECT_TRUE(gozetmenler.liste()->isVisibleTo(&gozetmenler));
        EXPECT_EQ(bosMetinleri(gozetmenler), QStringList{d.ogretmenYokOgretmenEkleyin()});
    }
    ogretmenEkle("Ayse Kara");
    PlanEditController c;
    c.yuklendiCalistir();
    OgretmenlerWidget gozetmenler(&c);
    EXPECT_TRUE(bosMetinleri(gozetmenler).isEmpty());
}

} // namespace
