#include "records/KayitTestOrtam.h"

#include "foundation/util/DilBicimi.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "languages/DilHaritasi.h"
#include "records/teachers/OgretmenEditController.h"
#include "records/teachers/OgretmenEditEkran.h"
#include "records/teachers/ProgramWidget.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/OdakCercevesi.h"
#include "support/AdOrnekleri.h"

#include <QKeySequence>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

class OgretmenEditTest : public KayitTestOrtam
{
protected:
    std::shared_ptr<OgretmenEntity> ogretmen(const QString& ad, QList<std::pair<int, int>> hucreler, int gorev = 0)
    {
        auto o = std::make_shared<OgretmenEntity>();
        o->adSoyad = ad;
        for (auto [gun, saat] : hucreler) {
            OgretmenProgramEntity p;
            p.gun = gun;
            p.saat = saat;
            p.sinifSube = QStringLiteral("9A");
            o->programlar.append(p);
        }
        for (int i = 0; i < gorev; ++i) {
            OgretmenGorevEntity g;
            g.planUid = 7;
            o->gorevler.append(g);
        }
        EXPECT_TRUE(Veritabani::inst().ogretmen().ekle(*o));
        return o;
    }
    std::unique_ptr<OgretmenEditController> controller(std::shared_ptr<OgretmenEntity> o = nullptr)
    {
        auto c = std::make_unique<OgretmenEditController>();
        if (o)
            c->arguman = OgretmenEditControllerArgument{o};
        c->kapat = [this](const QVariant& s) { sonuc = s; };
        c->yukle();
        return c;
    }
    QVariant sonuc;
};

TEST_F(OgretmenEditTest, DersSayisiEnYuksekSaateGoreAcilir)
{
    EXPECT_EQ(controller(ogretmen(QStringLiteral("Ada"), {{0, 10}, {1, 2}}))->gunlukDersAlani.sessizDeger(), QStringLiteral("10"));
    EXPECT_EQ(controller(ogretmen(QStringLiteral("Berk"), {{0, 5}}))->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
    EXPECT_EQ(controller()->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
}

TEST_F(OgretmenEditTest, AzDersGosterilinceHucrelerKalirVeKaydedilir)
{
    auto o = ogretmen(QStringLiteral("Ada"), {{0, 7}, {0, 8}, {2, 1}}, 2);
    auto c = controller(o);
    c->gunlukDersDegisti(QStringLiteral("6"));
    EXPECT_EQ(c->gosterilenDersSayisi(), 6);
    EXPECT_EQ(c->hucreSayisi.sessizDeger(), 3) << "hidden cells still count";
    // Same class: nothing; another class replaces; the red row removes.
    c->programSecildi(2, 1, QStringLiteral("9A"));
    c->programSecildi(2, 1, QStringLiteral("10B"));
    c->programSecildi(3, 4, QStringLiteral("11C"));
    c->programKaldir(0, 8);
    EXPECT_EQ(c->hucreSayisi.sessizDeger(), 3);
    c->onGuncelle();
    EXPECT_EQ(sonuc, QVariant(true));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || e || ':' || f FROM f WHERE c=%1 ORDER BY d, e").arg(o->uid)),
              (QStringList{"0:7:9A", "2:1:10B", "3:4:11C"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM e WHERE c=%1").arg(o->uid)), QStringList{"2"}) << "duties kept";
}

TEST_F(OgretmenEditTest, AyniAdReddedilirEklemeDevamEder)
{
    ogretmen(QStringLiteral("Ada"), {});
    auto c = controller();
    c->adDegisti(QStringLiteral("Ada"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(QStringLiteral("Ada")));
    c->adDegisti(QStringLiteral("Berk"));
    c->programSecildi(0, 1, QStringLiteral("9A"));
    c->onEkle();
    EXPECT_TRUE(c->kayit.programlar.isEmpty()) << "a new empty teacher for the next one";
    EXPECT_EQ(c->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
    c->onKapat();
    const auto eklenen = sonuc.value<QList<OgretmenEntity>>();
    ASSERT_EQ(eklenen.size(), 1);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM f WHERE c=%1").arg(eklenen.first().uid)), QStringList{"9A"});
}

// Namesakes an import stored (three teachers of one name) each keep their
// name in the form: the second and third are changed and saved; a name is
// refused only where it is taken anew, by a new teacher or a renamed one.
TEST_F(OgretmenEditTest, IceAktarilanAdaslarinHerBiriDuzenlenir)
{
    const auto birinci = ogretmen(QStringLiteral("Mehmet Yılmaz"), {{0, 1}});
    const auto ikinci = ogretmen(QStringLiteral("Mehmet Yılmaz"), {{0, 2}});
    const auto ucuncu = ogretmen(QStringLiteral("Mehmet Yılmaz"), {{0, 3}});
    const auto ada = ogretmen(QStringLiteral("Ada"), {});
    for (const auto& o : {ikinci, ucuncu, birinci}) {
        SCOPED_TRACE(o->uid);
        sonuc = {};
        sunucu.toastlar.clear();
        auto c = controller(o);
        c->programSecildi(4, 8, QStringLiteral("10B"));
        c->onGuncelle();
        EXPECT_EQ(sonuc, QVariant(true)) << sunucu.toastlar.join(u'|').toStdString();
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM f WHERE c=%1 AND d=4 AND e=8").arg(o->uid)),
                  QStringList{"1"});
    }
    const QString alinmis = adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); },
                                       QStringLiteral("Mehmet Yılmaz"));
    sunucu.toastlar.clear();
    auto yeni = controller();
    yeni->adDegisti(QStringLiteral("Mehmet Yılmaz"));
    yeni->onEkle();
    EXPECT_EQ(sunucu.toastlar, QStringList{alinmis}) << "a new teacher of a name taken";
    sunucu.toastlar.clear();
    sonuc = {};
    auto adaC = controller(ada);
    adaC->adDegisti(QStringLiteral("Mehmet Yılmaz"));
    adaC->onGuncelle();
    EXPECT_EQ(sunucu.toastlar, QStringList{alinmis}) << "a teacher renamed to a name taken";
    EXPECT_FALSE(sonuc.isValid());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM d WHERE c='Mehmet Yılmaz'")), QStringList{"3"});
}

// A name is taken whatever its letter case, in every language: the check
// folds names as the imports pair them. A teacher keeps his own name in
// another case.
TEST_F(OgretmenEditTest, AyniAdBuyukKucukHarfFarkiylaDaReddedilir)
{
    const struct
    {
        const char16_t* ad;
        bool alinmis;
    } durumlar[] = {
        {u"MEHMET YILMAZ", true},  {u"mehmet y\u0131lmaz", true}, {u"MEHMET Y\u0130LMAZ", true},
        {u"mehmet yilmaz", true},  {u"Mehmet Y\u0131lmazer", false},
    };
    for (const char* dil : {"en", "tr"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const auto& d : durumlar) {
            const QString ad = QString::fromUtf16(d.ad);
            SCOPED_TRACE(std::string(dil) + " " + ad.toStdString());
            ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
            const auto mehmet = ogretmen(QStringLiteral("Mehmet Y\u0131lmaz"), {{0, 1}});
            sunucu.toastlar.clear();
            auto c = controller();
            c->adDegisti(ad);
            c->onEkle();
            const QString alinmis = adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, ad);
            EXPECT_EQ(sunucu.toastlar.contains(alinmis), d.alinmis);
            EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), d.alinmis ? 1 : 2);
            // His own name in capitals stays his.
            sonuc = {};
            auto kendi = controller(mehmet);
            kendi->adDegisti(QStringLiteral("MEHMET YILMAZ"));
            kendi->onGuncelle();
            EXPECT_EQ(sonuc, QVariant(true));
        }
    }
    DilBicimi::setDil(QString());
}

TEST_F(OgretmenEditTest, IzgaraDersSayisiKadarHucreGosterir)
{
    ogrenciKaydet(QStringLiteral("Ali"), 1);
    OgretmenEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e));
    EXPECT_EQ(e->controller()->siniflar, QStringList{"9A"});
    EXPECT_TRUE(e->program()->hucre(6, 8));
    EXPECT_FALSE(e->program()->hucre(0, 9));
    e->gunlukDersAlani()->alan()->clear();
    EXPECT_FALSE(e->program()->hucre(0, 1)) << "an empty field shows only the day names";
    QTest::keyClicks(e->gunlukDersAlani()->alan(), QStringLiteral("3"));
    EXPECT_TRUE(e->program()->hucre(6, 3));
    EXPECT_FALSE(e->program()->hucre(0, 4));
    e->controller()->programSecildi(1, 2, QStringLiteral("9A"));
    EXPECT_EQ(e->program()->hucre(1, 2)->text(), QStringLiteral("9A"));
    EXPECT_TRUE(e->program()->hucre(1, 1)->text().isEmpty()) << "an empty cell stays blank";
}

// The timetable card on the real screen: its title, the class chooser drawn
// inside the window, a choice filling the cell and "Remove" emptying it.
TEST_F(OgretmenEditTest, ProgramKartiPencereIcindeSinifSectirir)
{
    for (const auto& [numara, sube] : {std::pair{1, "B"}, std::pair{2, "A"}}) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ali %1").arg(numara);
        o.numara = numara;
        o.sinif = 9;
        o.sube = QString::fromLatin1(sube);
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
    }
    // Texts of their own for the two keys, so that the title tells them apart.
    DilHaritasi harita;
    harita.ekle("haftalikDersProgrami", QStringLiteral("Weekly timetable"));
    harita.ekle("dersler", QStringLiteral("Courses"));
    Dil::inst().setDilFromJson(harita);
    struct Geri
    {
        ~Geri() { Dil::inst().setDilFromJson(DilHaritasi{}); }
    } geri;
    OgretmenEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e, QSize{900, 760}));
    ProgramWidget* p = e->program();
    EXPECT_EQ(p->baslik()->text(), QStringLiteral("Weekly timetable"));
    for (int gun = 0; gun < 7; ++gun) {
        for (int saat = 1; saat <= 8; ++saat) {
            QPushButton* h = p->hucre(gun, saat);
            ASSERT_TRUE(h);
            EXPECT_TRUE(h->text().isEmpty()) << gun << ":" << saat;
        }
    }

    // Answers the next chooser by clicking the row with the text `satir`
    // (none: its cancel button); records its rows and the top-level windows.
    const QList<QWidget*> pencereler = QApplication::topLevelWidgets();
    QStringList satirlar;
    bool acildi = false;
    auto sec = [&](int gun, int saat, const QString& satir) {
        satirlar.clear();
        acildi = false;
        QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
            acildi = true;
            EXPECT_EQ(d->objectName(), QStringLiteral("listeDialog"));
            EXPECT_EQ(d->window(), gezgin->window()) << "drawn inside the program's window";
            EXPECT_FALSE(d->isWindow());
            for (QWidget* w : QApplication::topLevelWidgets())
                EXPECT_TRUE(!w->isVisible() || pencereler.contains(w)) << "a new top-level window opened";
            IsaretSatiri* hedef = nullptr;
            for (IsaretSatiri* s : d->findChildren<IsaretSatiri*>(QStringLiteral("secenek"))) {
                satirlar << s->baslik() + (s->isIsaretli() ? QStringLiteral("*") : QString());
                if (s->baslik() == satir)
                    hedef = s;
            }
            if (satir.isEmpty())
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("iptalButon")), Qt::LeftButton);
            else if (hedef)
                QTest::mouseClick(hedef, Qt::LeftButton);
            else
                ADD_FAILURE() << "no row " << satir.toStdString();
        });
        QTest::mouseClick(p->hucre(gun, saat), Qt::LeftButton);
        QObject::disconnect(c);
        EXPECT_TRUE(acildi);
        EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty());
        bekle();
    };

    sec(1, 2, QStringLiteral("9B"));
    EXPECT_EQ(satirlar, (QStringList{"9A", "9B"})) << "classes in natural order, nothing marked";
    EXPECT_EQ(p->hucre(1, 2)->text(), QStringLiteral("9B"));
    EXPECT_EQ(e->controller()->hucreSayisi.sessizDeger(), 1);

    sec(1, 2, QString());
    EXPECT_EQ(satirlar, (QStringList{DilGenel::inst().kaldir(), "9A", "9B*"})) << "Remove first, the class marked";
    EXPECT_EQ(p->hucre(1, 2)->text(), QStringLiteral("9B")) << "cancel keeps the class";

    sec(1, 2, QStringLiteral("9A"));
    EXPECT_EQ(p->hucre(1, 2)->text(), QStringLiteral("9A"));
    sec(1, 2, DilGenel::inst().kaldir());
    EXPECT_TRUE(p->hucre(1, 2)->text().isEmpty());
    EXPECT_TRUE(e->controller()->kayit.programlar.isEmpty());
}

// The grid by keys: one Tab stop; the arrows move the current cell between
// days and lessons (mirrored right to left), with the ring on it; Enter or
// Space opens that cell's choice (never the form's save), Delete clears it,
// and the form counts both as changes.
TEST_F(OgretmenEditTest, IzgaraKlavyeyleKullanilir)
{
    for (const char* sube : {"A", "B"}) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ali %1").arg(QLatin1String(sube));
        o.sinif = 9;
        o.sube = QString::fromLatin1(sube);
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
    }
    OdakCercevesi::kur();
    OgretmenEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e, QSize{900, 760}, true));
    ProgramWidget* p = e->program();
    const auto odak = [] { return QApplication::focusWidget(); };

    // From the lessons-a-day field Tab reaches the first cell, and no other
    // cell; the next Tab leaves the grid.
    e->gunlukDersAlani()->alan()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5 && odak() && odak()->parentWidget() != p->hucre(0, 1)->parentWidget(); ++i)
        QTest::keyClick(odak(), Qt::Key_Tab);
    ASSERT_EQ(odak(), p->hucre(0, 1)) << (odak() ? odak()->metaObject()->className() : "none");
    EXPECT_EQ(OdakCercevesi::hedef(), p->hucre(0, 1)) << "its ring shows";
    QTest::keyClick(odak(), Qt::Key_Tab);
    EXPECT_FALSE(odak() && odak()->parentWidget() == p->hucre(0, 1)->parentWidget()) << "one Tab stop";
    QTest::keyClick(odak(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(odak(), p->hucre(0, 1));

    struct Adim
    {
        Qt::Key tus;
        int gun, saat;
    };
    const auto yuru = [&](const QList<Adim>& adimlar) {
        for (const Adim& a : adimlar) {
            QTest::keyClick(odak(), a.tus);
            SCOPED_TRACE(QKeySequence(a.tus).toString().toStdString());
            EXPECT_EQ(odak(), p->hucre(a.gun, a.saat));
            EXPECT_EQ(OdakCercevesi::hedef(), p->hucre(a.gun, a.saat));
            EXPECT_EQ(std::pair(p->guncelGun(), p->guncelSaat()), std::pair(a.gun, a.saat));
        }
    };
    yuru({{Qt::Key_Right, 0, 2}, {Qt::Key_Down, 1, 2}, {Qt::Key_Left, 1, 1}, {Qt::Key_Left, 1, 1},
          {Qt::Key_Up, 0, 1}, {Qt::Key_Up, 0, 1}, {Qt::Key_End, 0, 8}, {Qt::Key_Right, 0, 8},
          {Qt::Key_Home, 0, 1}, {Qt::Key_Down, 1, 1}, {Qt::Key_Down, 2, 1}, {Qt::Key_Down, 3, 1},
          {Qt::Key_Down, 4, 1}, {Qt::Key_Down, 5, 1}, {Qt::Key_Down, 6, 1}, {Qt::Key_Down, 6, 1},
          {Qt::Key_Up, 5, 1}, {Qt::Key_Up, 4, 1}, {Qt::Key_Up, 3, 1}, {Qt::Key_Up, 2, 1}, {Qt::Key_Up, 1, 1},
          {Qt::Key_Right, 1, 2}});

    // Enter opens the cell's choice on its first class; Enter takes it.
    int acilan = 0;
    Qt::Key cevap = Qt::Key_Return;
    QStringList secenekler;
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
        ++acilan;
        secenekler.clear();
        for (IsaretSatiri* s : d->findChildren<IsaretSatiri*>(QStringLiteral("secenek")))
            secenekler << s->baslik();
        QMetaObject::invokeMethod(
            d,
            [d = QPointer<QWidget>(d), cevap] {
                QWidget* w = QApplication::focusWidget();
                if (d)
                    QTest::keyClick(w && d->isAncestorOf(w) ? w : d.data(), cevap);
            },
            Qt::QueuedConnection);
    });
    QTest::keyClick(odak(), Qt::Key_Return);
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(secenekler, (QStringList{"9A", "9B"}));
    EXPECT_EQ(p->hucre(1, 2)->text(), QStringLiteral("9A"));
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 0) << "Enter on a cell saves nothing";
    EXPECT_EQ(gezgin->ust(), e);
    EXPECT_TRUE(e->controller()->degisiklik.isDegisti());
    EXPECT_EQ(odak(), p->hucre(1, 2)) << "the cell made anew has the focus";
    EXPECT_EQ(OdakCercevesi::hedef(), p->hucre(1, 2));

    // Space opens it too, Remove first now; Escape leaves the class.
    cevap = Qt::Key_Escape;
    QTest::keyClick(odak(), Qt::Key_Space);
    EXPECT_EQ(acilan, 2);
    EXPECT_EQ(secenekler.value(0), DilGenel::inst().kaldir());
    QObject::disconnect(c);
    EXPECT_EQ(p->hucre(1, 2)->text(), QStringLiteral("9A"));
    EXPECT_EQ(odak(), p->hucre(1, 2));
    EXPECT_EQ(OdakCercevesi::hedef(), p->hucre(1, 2));

    // Delete clears a cell; the form sees the change, and its undoing.
    e->controller()->programSecildi(1, 2, QStringLiteral("9B"));
    e->controller()->degisiklik.kaydedildi();
    ASSERT_EQ(odak(), p->hucre(1, 2));
    QTest::keyClick(odak(), Qt::Key_Delete);
    EXPECT_TRUE(p->hucre(1, 2)->text().isEmpty());
    EXPECT_EQ(e->controller()->hucreSayisi.sessizDeger(), 0);
    EXPECT_TRUE(e->controller()->degisiklik.isDegisti());
    EXPECT_EQ(odak(), p->hucre(1, 2));
    EXPECT_EQ(OdakCercevesi::hedef(), p->hucre(1, 2));

    // Right to left, Left goes on to the next lesson.
    e->setLayoutDirection(Qt::RightToLeft);
    yuru({{Qt::Key_Left, 1, 3}, {Qt::Key_Right, 1, 2}});
    e->setLayoutDirection(Qt::LeftToRight);
}

// The timetable's frame is no Tab stop of its own: Tab from the
// lessons-a-day field lands on the grid's current cell and Shift+Tab goes
// back; Enter there opens the cell's choice and saves nothing, while Enter in
// a field saves the teacher with her lessons.
TEST_F(OgretmenEditTest, IzgaraCercevesiAyriSekmeDuragiDegil)
{
    ogrenciKaydet(QStringLiteral("Ali"), 1, 9, QStringLiteral("A"));
    OgretmenEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e, QSize{900, 760}, true));
    ProgramWidget* p = e->program();
    const auto odak = [] { return QApplication::focusWidget(); };
    const auto ad = [](QWidget* w) { return std::string(w ? w->metaObject()->className() : "none"); };

    // Nothing in the card but its cells takes the focus from Tab.
    for (QWidget* w : p->findChildren<QWidget*>()) {
        if (w->isVisibleTo(p) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            EXPECT_TRUE(qobject_cast<QPushButton*>(w) && w->objectName().startsWith(u'h'))
                << ad(w) << " " << w->objectName().toStdString();
        }
    }
    QLineEdit* ders = e->gunlukDersAlani()->alan();
    ders->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ders, Qt::Key_Tab);
    ASSERT_EQ(odak(), p->hucre(0, 1)) << ad(odak());
    QTest::keyClick(odak(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(odak(), ders) << ad(odak());
    // Another current cell is the one Tab reaches.
    p->hucre(2, 3)->setFocus(Qt::MouseFocusReason);
    ders->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ders, Qt::Key_Tab);
    ASSERT_EQ(odak(), p->hucre(2, 3)) << ad(odak());

    // Enter in the grid: the cell's choice, no save.
    int acilan = 0;
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
        ++acilan;
        QMetaObject::invokeMethod(d, [d = QPointer<QWidget>(d)] {
            if (d)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.data(), Qt::Key_Return);
        }, Qt::QueuedConnection);
    });
    QTest::keyClick(odak(), Qt::Key_Return);
    QObject::disconnect(c);
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(p->hucre(2, 3)->text(), QStringLiteral("9A"));
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 0) << "Enter in the grid saves nothing";

    // Enter in the name field saves her, lessons and all.
    QLineEdit* adAlani = e->adAlani()->alan();
    adAlani->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(adAlani, QStringLiteral("Ayse"));
    QTest::keyClick(adAlani, Qt::Key_Return);
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 1);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || e || ':' || f FROM f")), QStringList{"2:3:9A"});
}

// A school without classes: the class choice says why it is empty, with the
// lists' empty-state part, and cancel leaves the cell as it was.
TEST_F(OgretmenEditTest, SinifYokkenSecimNedeniniSoyler)
{
    OgretmenEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e, QSize{900, 760}));
    QString metin;
    int satir = -1;
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
        auto* bos = d->findChild<KayitBulunmuyor*>();
        metin = bos && bos->isVisibleTo(d) ? bos->metin() : QString();
        satir = int(d->findChildren<IsaretSatiri*>(QStringLiteral("secenek")).size());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("iptalButon")), Qt::LeftButton);
    });
    QTest::mouseClick(e->program()->hucre(0, 1), Qt::LeftButton);
    QObject::disconnect(c);
    EXPECT_EQ(satir, 0);
    EXPECT_EQ(metin, Dil::inst().sinifYokOgrenciEkleyin());
    EXPECT_FALSE(metin.isEmpty());
    EXPECT_TRUE(e->controller()->kayit.programlar.isEmpty());
}

} // namespace

// A name typed or pasted in another form (decomposed letters, a line break
// or a tab from a paste) is the stored name: refused as the same teacher;
// a new one is saved composed, on one line.
TEST_F(OgretmenEditTest, AdSaklandigiBicimdeDenetlenirVeKaydedilir)
{
    ogretmen(QStringLiteral("\u015E\u00FCkran \u00C7elik"), {}, 1);
    auto c = controller();
    c->adDegisti(QStringLiteral("S\u0327u\u0308kran\r\nC\u0327elik"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, QStringLiteral("\u015E\u00FCkran \u00C7elik")));
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 1);
    // A name of invisible characters alone is an empty name.
    QStringList gorunmezler{QStringLiteral("\u200B"), QStringLiteral("\u200E"), QStringLiteral("\u2068\u00AD\u2069")};
    for (const AdOrnekleri::Ornek& o : AdOrnekleri::bosAdlar())
        gorunmezler << AdOrnekleri::metin(o.girdi);
    for (const QString& gorunmez : gorunmezler) {
        c->adDegisti(gorunmez);
        c->onEkle();
        EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().gerekliAlanlariDoldurunuz()) << gorunmez.toStdString();
    }
    // A joiner at the end joins nothing: the same teacher.
    c->adDegisti(QStringLiteral("\u015E\u00FCkran \u00C7elik\u200D"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, QStringLiteral("\u015E\u00FCkran \u00C7elik")));
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 1);
    c->adDegisti(QStringLiteral("Ay\u015Fe\tKaya\n"));
    c->onEkle();
    ASSERT_EQ(c->eklenenler.size(), 1);
    EXPECT_EQ(c->eklenenler.first().adSoyad, QStringLiteral("Ay\u015Fe Kaya"));
    // sqlite3 counts characters: 12 is the composed form of the first name.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || length(c) FROM d ORDER BY c")),
              (QStringList{QStringLiteral("Ay\u015Fe Kaya:9"), QStringLiteral("\u015E\u00FCkran \u00C7elik:12")}));
}

// A data base an older program wrote keeps a teacher's name decomposed and
// another's with a no-break space (written here by sqlite3 before it
// opens): opening it puts both into the stored form, so that the form
// refuses the same names typed again, and their duties stay.
TEST_F(OgretmenEditTest, EskiBicimdeSaklananAdlarAcilinciBulunur)
{
    Veritabani::inst().kapat();
    sqlite3(QStringLiteral("INSERT INTO d VALUES (11, 5, 'S' || char(807) || 'u' || char(776) || 'kran C' || char(807) || 'elik');"
                           "INSERT INTO d VALUES (12, 5, 'Mehmet' || char(160) || 'Y\u0131lmaz');"
                           "INSERT INTO e VALUES (21, 5, 12, 7, 3);"));
    Veritabani::inst().init(yol());
    auto c = controller();
    for (const QString& ad : {QStringLiteral("\u015E\u00FCkran \u00C7elik"), QStringLiteral("Mehmet Y\u0131lmaz")}) {
        c->adDegisti(ad);
        c->onEkle();
        EXPECT_EQ(sunucu.toastlar.last(), adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, ad));
    }
    EXPECT_EQ(Veritabani::inst().ogretmen().kayitSayisi(), 2);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c IN ('\u015E\u00FCkran \u00C7elik', 'Mehmet Y\u0131lmaz') ORDER BY a")),
              (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM e")), QStringList{QStringLiteral("12")});
}
