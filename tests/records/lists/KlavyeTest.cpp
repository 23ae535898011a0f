// The record screens used by keyboard only: the lists' current row and its
// keys, and the forms' cursor at their first field and after "save and next".
#include "records/KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "records/courses/DersEditEkran.h"
#include "records/courses/DersListeEkran.h"
#include "records/halls/SalonEditEkran.h"
#include "records/halls/SalonListeEkran.h"
#include "records/liste/EditBaslikCubugu.h"
#include "records/students/OgrenciEditEkran.h"
#include "records/students/OgrenciListeEkran.h"
#include "records/teachers/OgretmenEditEkran.h"
#include "records/teachers/OgretmenListeEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/SecimGrupWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

class KlavyeTest : public KayitTestOrtam
{
protected:
    void etkinAc()
    {
        ASSERT_NO_FATAL_FAILURE(gezginAc());
        gezgin->push(new Sayfa);
        gezgin->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    }
    static void ogrenciler(int adet)
    {
        QList<OgrenciEntity> liste;
        for (int i = 0; i < adet; ++i) {
            OgrenciEntity o;
            o.adSoyad = QStringLiteral("Ogrenci %1").arg(i);
            o.numara = i + 1;
            o.sinif = 9;
            o.sube = QStringLiteral("A");
            liste.append(o);
        }
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(liste));
    }
    // The list screen pushed and filled; the list's scrolling area.
    QWidget* listeyiAc(KayitListeEkran* e, int adet)
    {
        gezgin->push(e);
        EXPECT_TRUE(QTest::qWaitFor([e, adet] { return e->liste()->state()->adet() == adet; }, 5000));
        bekle(50);
        return e->liste()->gorunum()->parentWidget();
    }
    static QString ogrenciAdi(KayitListeEkran* e, int sira)
    {
        return static_cast<const OgrenciEntity*>(e->liste()->state()->kayit(sira).get())->numaraAdSoyad();
    }
};

// A row is reached by Tab and the arrows; Enter, the menu key and Shift+F10
// open its sheet, Delete asks before deleting it, Space selects it.
TEST_F(KlavyeTest, OgrenciSatirlariKlavyeyleAcilirSilinirSecilir)
{
    ASSERT_NO_FATAL_FAILURE(ogrenciler(40));
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto* e = new OgrenciListeEkran;
    QWidget* alan = listeyiAc(e, 40);
    alan->setFocus(Qt::TabFocusReason);
    AnimasyonluListe* liste = e->liste();
    EXPECT_EQ(liste->guncelSira(), 0);
    EXPECT_TRUE(liste->odakIsareti()->isVisible());
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(alan, Qt::Key_Down);
    EXPECT_EQ(liste->guncelSira(), 25);
    ASSERT_NE(liste->satir(25), nullptr);
    EXPECT_TRUE(liste->gorunum()->rect().contains(liste->satir(25)->parentWidget()->geometry()));

    const QString ad = ogrenciAdi(e, 25);
    const struct
    {
        Qt::Key tus;
        Qt::KeyboardModifiers kip;
    } sayfaAcan[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& t : sayfaAcan) {
        sayfaBasliklari.clear();
        QTest::keyClick(alan, t.tus, t.kip);
        EXPECT_EQ(sayfaBasliklari, QStringList{ad}) << t.tus;
    }

    // Delete asks; refused, nothing goes.
    sunucu.cevaplar.enqueue(false);
    QTest::keyClick(alan, Qt::Key_Delete);
    ASSERT_EQ(sunucu.dialoglar.size(), 1);
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 40);
    // Confirmed, the student goes and the next one is the current row.
    QTest::keyClick(alan, Qt::Key_Delete);
    EXPECT_EQ(sunucu.dialoglar.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->state()->adet() == 39; }, 10000));
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 39);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM c WHERE f = 'Ogrenci 25'")), QStringList{"0"});
    EXPECT_EQ(liste->guncelSira(), 25);
    EXPECT_EQ(static_cast<const OgrenciEntity*>(liste->state()->kayit(25).get())->adSoyad, QStringLiteral("Ogrenci 26"));
    EXPECT_TRUE(alan->hasFocus());

    // Space selects (as a long press does) and toggles in selection mode.
    const KayitPtr kayit = liste->state()->kayit(25);
    QTest::keyClick(alan, Qt::Key_Space);
    EXPECT_TRUE(e->controller()->isSecimModu.sessizDeger());
    EXPECT_TRUE(kayit->isSecildi);
    QTest::keyClick(alan, Qt::Key_Down);
    QTest::keyClick(alan, Qt::Key_Space);
    EXPECT_EQ(e->controller()->secilenAdet.sessizDeger(), 2);
    QTest::keyClick(alan, Qt::Key_Space);
    EXPECT_EQ(e->controller()->secilenAdet.sessizDeger(), 1);
    EXPECT_EQ(liste->guncelSira(), 26);
    // Delete in selection mode deletes what is selected.
    QTest::keyClick(alan, Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Veritabani::inst().ogrenci().kayitSayisi() == 38; }, 10000));
}

// The other record lists share the keys: Enter on the second row opens the
// sheet of its record.
TEST_F(KlavyeTest, DigerListelerdeEnterSatirinSayfasiniAcar)
{
    for (int i = 0; i < 3; ++i) {
        DersEntity d;
        d.ad = QStringLiteral("Ders %1").arg(i);
        d.sinif = 9;
        ASSERT_TRUE(Veritabani::inst().ders().ekle(d));
        OgretmenEntity o;
        o.adSoyad = QStringLiteral("Ogretmen %1").arg(i);
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(o));
        SalonEntity s;
        s.sinif = 9;
        s.sube = QString(QChar(u'A' + i));
        SalonBlokEntity b;
        b.siraSayisi = 4;
        s.bloklar.append(b);
        ASSERT_TRUE(Veritabani::inst().salon().ekle(s));
    }
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    const std::function<KayitListeEkran*()> ekranlar[] = {[] { return new DersListeEkran; },
                                                         [] { return new OgretmenListeEkran; },
                                                         [] { return new SalonListeEkran; }};
    for (const auto& yap : ekranlar) {
        KayitListeEkran* e = yap();
        SCOPED_TRACE(e->ad().toStdString());
        QWidget* alan = listeyiAc(e, 3);
        alan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(alan, Qt::Key_Down);
        sayfaBasliklari.clear();
        QTest::keyClick(alan, Qt::Key_Return);
        EXPECT_EQ(sayfaBasliklari.size(), 1);
        // Escape goes back, as the back arrow does.
        QTest::keyClick(alan, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this, e] { return gezgin->ust() != e; }, 10000));
    }
}

// Escape in an open search closes the search first (wherever the focus
// is on the screen), and only then goes back.
TEST_F(KlavyeTest, AramaAcikkenEscapeOnceAramayiKapatir)
{
    ASSERT_NO_FATAL_FAILURE(ogrenciler(5));
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto* e = new OgrenciListeEkran;
    QWidget* alan = listeyiAc(e, 5);
    e->findChild<QToolButton*>(QStringLiteral("araDugmesi"))->click();
    ASSERT_TRUE(e->baslikCubugu()->isAramaGorunur());
    EXPECT_EQ(QApplication::focusWidget(), e->baslikCubugu()->aramaAlani());
    // The arrows can reach the rows while the search stays open.
    alan->setFocus(Qt::TabFocusReason);
    QTest::keyClick(alan, Qt::Key_Escape);
    EXPECT_FALSE(e->baslikCubugu()->isAramaGorunur());
    EXPECT_EQ(gezgin->ust(), e);
    EXPECT_TRUE(alan->hasFocus());
    // From the field itself: the focus goes back where it was.
    e->findChild<QToolButton*>(QStringLiteral("araDugmesi"))->click();
    QTest::keyClick(e->baslikCubugu()->aramaAlani(), Qt::Key_Escape);
    EXPECT_FALSE(e->baslikCubugu()->isAramaGorunur());
    EXPECT_TRUE(alan->hasFocus());
    QTest::keyClick(alan, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this, e] { return gezgin->ust() != e; }, 10000));
}

// A new record form opens with the cursor in its first field; Enter saves
// and the cursor is back there for the next record.
TEST_F(KlavyeTest, YeniKayitFormuIlkAlandaAcilirVeKaydedinceOrayaDoner)
{
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    struct Form
    {
        std::function<Sayfa*()> yap;
        std::function<QList<FormAlani*>(Sayfa*)> alanlar; // first field first
        QList<QStringList> turlar; // the values of two records, typed one after the other
        std::function<qint64()> adet;
    };
    const Form formlar[] = {
        {[] { return new OgrenciEditEkran; },
         [](Sayfa* s) {
             auto* e = static_cast<OgrenciEditEkran*>(s);
             return QList<FormAlani*>{e->sinifAlani(), e->subeAlani(), e->numaraAlani(), e->adAlani()};
         },
         {{"9", "A", "15", "Ali"}, {"9", "B", "16", "Veli"}},
         [] { return Veritabani::inst().ogrenci().kayitSayisi(); }},
        {[] { return new DersEditEkran; },
         [](Sayfa* s) {
             auto* e = static_cast<DersEditEkran*>(s);
             return QList<FormAlani*>{e->adAlani(), e->sinifAlani()};
         },
         {{"Tarih", "9"}, {"Fizik", "10"}},
         [] { return Veritabani::inst().ders().kayitSayisi(); }},
        {[] { return new OgretmenEditEkran; },
         [](Sayfa* s) {
             auto* e = static_cast<OgretmenEditEkran*>(s);
             return QList<FormAlani*>{e->adAlani()};
         },
         {{"Ayse Kara"}, {"Can Ak"}},
         [] { return Veritabani::inst().ogretmen().kayitSayisi(); }},
        {[] { return new SalonEditEkran; },
         [](Sayfa* s) {
             auto* e = static_cast<SalonEditEkran*>(s);
             return QList<FormAlani*>{e->sinifAlani(), e->subeAlani(), e->siraAlani(), e->blokSayisiAlani()};
         },
         {{"9", "A", "5", "3"}, {"9", "B", "4", "2"}},
         [] { return Veritabani::inst().salon().kayitSayisi(); }},
    };
    for (const Form& f : formlar) {
        Sayfa* e = f.yap();
        SCOPED_TRACE(e->ad().toStdString());
        gezgin->push(e);
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
        bekle(50);
        const QList<FormAlani*> alanlar = f.alanlar(e);
        EXPECT_EQ(QApplication::focusWidget(), alanlar.first()->alan())
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        const qint64 once = f.adet();
        for (int tur = 0; tur < 2; ++tur) {
            for (int i = 0; i < alanlar.size(); ++i) {
                alanlar.at(i)->alan()->clear();
                QTest::keyClicks(alanlar.at(i)->alan(), f.turlar.at(tur).at(i));
            }
            QTest::keyClick(alanlar.last()->alan(), Qt::Key_Return);
            bekle(50);
            ASSERT_EQ(f.adet(), once + tur + 1) << sunucu.toastlar.join(u'|').toStdString() << sunucu.dialoglar.join(u'|').toStdString();
            EXPECT_EQ(QApplication::focusWidget(), alanlar.first()->alan()) << "after save " << tur;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this, e] { return gezgin->ust() != e; }, 10000));
    }
}

// Tab follows what the eye sees on the student form: the gender beside the
// student number comes right after it, and each switch row is one stop.
TEST_F(KlavyeTest, OgrenciFormundaTabGorulenSirayla)
{
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto* e = new OgrenciEditEkran;
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
    bekle(50);
    QStringList sira;
    e->sinifAlani()->alan()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 7; ++i) {
        QWidget* w = QApplication::focusWidget();
        QString ad = w->objectName();
        if (w == e->sinifAlani()->alan())
            ad = QStringLiteral("sinif");
        else if (w == e->subeAlani()->alan())
            ad = QStringLiteral("sube");
        else if (w == e->numaraAlani()->alan())
            ad = QStringLiteral("numara");
        else if (w == e->adAlani()->alan())
            ad = QStringLiteral("ad");
        sira << ad;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_EQ(sira.join(u' '), QStringLiteral("sinif sube numara cinsiyet ad uyariNotu sabit"));
}

// A form with typed work asks once before it is left, by Escape, by its
// close button or by Back; Escape on the question (an answer of no) keeps
// the form and what was typed. A form with nothing new closes at once.
TEST_F(KlavyeTest, DegisikligiOlanFormBirakilmadanSorar)
{
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    const QString soru = DilGenel::inst().degisikliklerAtilsinMi();
    struct Form
    {
        std::function<KayitEditEkran*()> yap;
        std::function<FormAlani*(KayitEditEkran*)> ilkAlan;
        std::function<qint64()> adet;
    };
    const Form formlar[] = {
        {[] { return new OgrenciEditEkran; }, [](KayitEditEkran* e) { return static_cast<OgrenciEditEkran*>(e)->sinifAlani(); },
         [] { return Veritabani::inst().ogrenci().kayitSayisi(); }},
        {[] { return new DersEditEkran; }, [](KayitEditEkran* e) { return static_cast<DersEditEkran*>(e)->adAlani(); },
         [] { return Veritabani::inst().ders().kayitSayisi(); }},
        {[] { return new OgretmenEditEkran; }, [](KayitEditEkran* e) { return static_cast<OgretmenEditEkran*>(e)->adAlani(); },
         [] { return Veritabani::inst().ogretmen().kayitSayisi(); }},
        {[] { return new SalonEditEkran; }, [](KayitEditEkran* e) { return static_cast<SalonEditEkran*>(e)->sinifAlani(); },
         [] { return Veritabani::inst().salon().kayitSayisi(); }},
    };
    for (const Form& f : formlar) {
        auto ac = [this, &f] {
            KayitEditEkran* e = f.yap();
            gezgin->push(e);
            EXPECT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
            bekle(30);
            return e;
        };
        KayitEditEkran* e = ac();
        SCOPED_TRACE(e->ad().toStdString());
        sunucu.mesajlar.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_NE(gezgin->ust(), e) << "nothing typed: closed at once";
        EXPECT_TRUE(sunucu.mesajlar.isEmpty());

        e = ac();
        QLineEdit* alan = f.ilkAlan(e)->alan();
        QTest::keyClicks(alan, QStringLiteral("9"));
        const struct
        {
            const char* yol;
            std::function<void()> bas;
        } yollar[] = {{"Escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
                      {"close button", [e] { e->baslikCubugu()->kapatDugmesi()->click(); }},
                      {"Back", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier); }},
                      {"closing the window", [this] { EXPECT_FALSE(gezgin->kapanabilir()) << "the window stays"; }}};
        for (const auto& y : yollar) {
            SCOPED_TRACE(y.yol);
            sunucu.mesajlar.clear();
            sunucu.cevaplar.enqueue(false);
            y.bas();
            EXPECT_EQ(sunucu.mesajlar, QStringList{soru});
            ASSERT_EQ(gezgin->ust(), e) << "kept";
            EXPECT_EQ(alan->text(), QStringLiteral("9"));
        }
        const qint64 once = f.adet();
        sunucu.mesajlar.clear();
        sunucu.cevaplar.enqueue(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(sunucu.mesajlar, QStringList{soru}) << "asked once";
        EXPECT_NE(gezgin->ust(), e) << "discarded";
        EXPECT_EQ(f.adet(), once);
        bekle(30);
    }
}

// A stored course opened and left as it was closes at once; a name typed
// and typed back is no change; a student ticked is one.
TEST_F(KlavyeTest, KayitliFormDegismedikceSormaz)
{
    ASSERT_NO_FATAL_FAILURE(ogrenciler(3));
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto ders = std::make_shared<DersEntity>();
    ders->ad = QStringLiteral("Maths");
    ders->sinif = 9;
    ASSERT_TRUE(Veritabani::inst().ders().ekle(*ders));
    const QString soru = DilGenel::inst().degisikliklerAtilsinMi();
    auto ac = [&] {
        auto* e = new DersEditEkran;
        gezgin->push(e, QVariant::fromValue(DersEditControllerArgument{ders}));
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
        bekle(30);
        return e;
    };
    DersEditEkran* e = ac();
    sunucu.mesajlar.clear();
    QTest::keyClick(e->adAlani()->alan(), Qt::Key_Escape);
    EXPECT_NE(gezgin->ust(), e);
    e = ac();
    QTest::keyClick(e->adAlani()->alan(), Qt::Key_End);
    QTest::keyClicks(e->adAlani()->alan(), QStringLiteral("x"));
    QTest::keyClick(e->adAlani()->alan(), Qt::Key_Backspace);
    EXPECT_TRUE(gezgin->kapanabilir()) << "typed back: the window closes unasked";
    QTest::keyClick(e->adAlani()->alan(), Qt::Key_Escape);
    EXPECT_NE(gezgin->ust(), e) << "typed back: no change";
    EXPECT_TRUE(sunucu.mesajlar.isEmpty());

    e = ac();
    auto* grup = e->findChild<SecimGrup2Widget*>();
    ASSERT_NE(grup, nullptr);
    grup->baslikSatiri()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grup->baslikSatiri(), Qt::Key_Space);
    EXPECT_EQ(e->controller()->secilenAdet.sessizDeger(), 3) << "Space ticked the whole grade";
    sunucu.cevaplar.enqueue(false);
    QTest::keyClick(grup->baslikSatiri(), Qt::Key_Escape);
    EXPECT_EQ(sunucu.mesajlar, QStringList{soru});
    ASSERT_EQ(gezgin->ust(), e);
    // Enter saves the form (it does not untick the row): the course now has
    // its three students and the form closes.
    QTest::keyClick(grup->baslikSatiri(), Qt::Key_Return);
    EXPECT_NE(gezgin->ust(), e);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM b")), QStringList{"3"}) << "the course-student links";
}

// Ctrl+F on a record list opens its search, from wherever the focus is on
// the screen, as the search button does.
TEST_F(KlavyeTest, CtrlFListeninAramasiniAcar)
{
    ASSERT_NO_FATAL_FAILURE(ogrenciler(2));
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto* e = new OgrenciListeEkran;
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 2; }, 5000));
    QWidget* odak = QApplication::focusWidget();
    ASSERT_TRUE(odak && e->isAncestorOf(odak));
    QTest::keyClick(odak, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(e->baslikCubugu()->isAramaGorunur());
    EXPECT_EQ(QApplication::focusWidget(), e->baslikCubugu()->aramaAlani());
    QTest::keyClicks(e->baslikCubugu()->aramaAlani(), QStringLiteral("zzz"));
    EXPECT_TRUE(QTest::qWaitFor([e] { return e->liste()->isBosGorunur(); }, 5000));
}

// The forms' texts in English and Turkish: the student's number has one
// name everywhere, and a count of chosen students reads as every selection
// count does.
TEST_F(KlavyeTest, FormMetinleriTekBicimde)
{
    ASSERT_NO_FATAL_FAILURE(etkinAc());
    auto ders = std::make_shared<DersEntity>();
    ders->ad = QStringLiteral("Maths");
    ders->sinif = 9;
    ASSERT_TRUE(Veritabani::inst().ders().ekle(*ders));
    const struct
    {
        const char* dil;
        const char* numara;
        const char* birSecili;
        const char* ucSecili;
    } diller[] = {
        {"en", "Student number", "1 selected", "3 selected"},
        {"tr", "Öğrenci numarası", "1 seçili", "3 seçili"},
    };
    for (const auto& d : diller) {
        SCOPED_TRACE(d.dil);
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
        auto* o = new OgrenciEditEkran;
        gezgin->push(o);
        ASSERT_TRUE(QTest::qWaitFor([o] { return o->isIlkKareCizildi(); }, 10000));
        auto* etiket = o->numaraAlani()->findChild<QLabel*>(QStringLiteral("etiket"));
        ASSERT_NE(etiket, nullptr);
        EXPECT_EQ(etiket->text(), QString::fromUtf8(d.numara));
        EXPECT_EQ(DilGenel::inst().ogrenciNumara(), QString::fromUtf8(d.numara)) << "the lists, workbooks and reports";
        gezgin->pop();
        bekle();

        auto* e = new DersEditEkran;
        gezgin->push(e, QVariant::fromValue(DersEditControllerArgument{ders}));
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
        auto* adet = e->findChild<QLabel*>(QStringLiteral("secilenAdet"));
        ASSERT_NE(adet, nullptr);
        for (const auto& [sayi, metin] : {std::pair{1, d.birSecili}, std::pair{3, d.ucSecili}}) {
            e->controller()->secilenAdet.set(sayi);
            EXPECT_EQ(adet->text(), QString::fromUtf8(metin));
        }
        gezgin->pop();
        bekle();
    }
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

} // namespace
