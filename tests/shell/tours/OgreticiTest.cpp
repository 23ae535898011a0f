/*
 * Checks the guided tours from start to end: when a tour is recorded as shown, what its layer
 * points at, where the text and skip button lie, and how keys move it. Most tests fill in a tour's
 * window and target parts, call goster(), then read or drive the layer that katman() returns; two
 * call initTargets() directly and look only at the computed targets. The record of shown tours
 * lives in the shared GenelKutuServis store and outlasts a tour object, so tests that show one
 * tour several times empty gosterim at the start of each round.
 */
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "shell/tours/OgreticiKatmani.h"
#include "shell/tours/OgreticiTurlari.h"
#include "engine/parts/TurKatmani.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/OdakCercevesi.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// A tour of two steps over two parts of a window.
class IkiAdimliTur : public OgreticiBase
{
public:
    // Both must be set before goster(), because initTargets() reads objectName() through them.
    QPointer<QWidget> bir, iki;
    QString anahtar() const override { return QStringLiteral("ogretici_test"); }
    void initTargets() override
    {
        // The list order is the step order: bir becomes step 0 and iki step 1, the numbers the key
        // tests compare with siradaki().
        for (QWidget* w : {bir.data(), iki.data()}) {
            OgreticiHedef h;
            h.parca = w;
            h.baslik = w->objectName();
            hedefler.append(h);
        }
    }
};

// Gives each test a fresh 400 by 600 window with one button near its right edge. The window is the
// parent of the button and of the widgets tests add, so it deletes them when the fixture goes; a
// tour local to a test is destroyed before that.
class OgreticiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No string table is passed here, so the test that compares tour texts loads a language
        // itself.
        GenelAyar::inst().init(nullptr, {}, {});
        pencere.resize(400, 600);
        hedef = new QPushButton(QStringLiteral("?"), &pencere);
        // The button spans x 370 to 398, two pixels short of the window's right edge.
        hedef->setGeometry(370, 300, 28, 64);
        pencere.show();
    }

    QWidget pencere;
    QPushButton* hedef = nullptr;
};

TEST_F(OgreticiTest, GosterilenTurAnahtariniHemenKaydederVeBirDahaGosterilmez)
{
    OgreticiAna tur;
    tur.baglam = &pencere;
    tur.asistan = hedef;
    int bitti = 0;
    // A counter rather than a flag, so that a second run of the end action would show as 2.
    tur.bitisEylemi = [&] { ++bitti; };
    EXPECT_FALSE(tur.isGosterildi());
    tur.goster();
    ASSERT_NE(tur.katman(), nullptr);
    // Read while the layer is still up and through the key alone, so the record cannot depend on
    // the tour being finished.
    EXPECT_TRUE(OgreticiBase::getGosterildi(QStringLiteral("ogretici_ana"))) << "recorded as it starts";

    // Skipping runs the end action once.
    static_cast<OgreticiKatmani*>(tur.katman())->atla();
    EXPECT_EQ(bitti, 1);

    // This tour has the same window and target as the first, so only the stored record can keep it
    // from showing.
    OgreticiAna ikinci;
    ikinci.baglam = &pencere;
    ikinci.asistan = hedef;
    ikinci.goster();
    EXPECT_EQ(ikinci.katman(), nullptr);
}

TEST_F(OgreticiTest, HedefsizTurKaydedilmezVeSonraTekrarDenenir)
{
    OgreticiAna tur;
    tur.baglam = &pencere; // no assistant tab: nothing to point at
    tur.goster();
    EXPECT_EQ(tur.katman(), nullptr);
    EXPECT_FALSE(tur.isGosterildi());
    // The same object is used again: the second goster() has to take up the newly set target, and
    // the failed first try must have left no record that blocks it.
    tur.asistan = hedef;
    tur.goster();
    EXPECT_NE(tur.katman(), nullptr);
    EXPECT_TRUE(tur.isGosterildi());
}

TEST_F(OgreticiTest, BaglamsizTurGosterilmez)
{
    DosyaOgretici tur;
    tur.goster();
    EXPECT_EQ(tur.katman(), nullptr);
    EXPECT_FALSE(tur.isGosterildi());
}

// One step, on the help block: the account block carries its key only.
TEST_F(OgreticiTest, SolMenuTuruBitinceMenuyuKapatir)
{
    OgreticiSol tur;
    auto* kullanici = new QWidget(&pencere);
    auto* yardim = new QWidget(&pencere);
    kullanici->setGeometry(0, 100, 300, 50);
    yardim->setGeometry(0, 160, 300, 50);
    kullanici->show();
    yardim->show();
    tur.keyKullanici = kullanici;
    tur.keyYardim = yardim;
    tur.baglam = &pencere;
    bool kapandi = false;
    tur.solMenuyuKapat = [&] { kapandi = true; };
    tur.goster();
    auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
    ASSERT_NE(katman, nullptr);
    ASSERT_EQ(tur.hedefler.size(), 1);
    // Both blocks are set and visible, yet the single step must be the help block.
    EXPECT_EQ(tur.hedefler[0].kimlik, QStringLiteral("yardim"));
    // The block at (0, 160), 300 by 50, grows by 2 on each side: x 0 - 2 = -2, y 160 - 2 = 158,
    // width 304, height 54. The area is not cut at the window's edge, hence the negative x.
    EXPECT_EQ(katman->hedefAlani(), QRect(-2, 158, 304, 54)) << "the help block with a margin of 2";
    // With a single step, moving forward passes the last one and ends the tour, which has to call
    // solMenuyuKapat.
    katman->ilerle();
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(QStringLiteral("ogretici_sol"), tur.anahtar());
}

// The side-menu tour's text and skip button stand beside the menu, over no
// menu row, at the reading end in both directions; a narrow window puts
// them under the help block instead, still off the target.
TEST_F(OgreticiTest, SolMenuTuruMetniMenuSatirlarininUzerineGelmez)
{
    struct Durum
    {
        Qt::LayoutDirection yon;
        int genislik;
        // True when the text is expected beside the menu, false when it is expected below the help
        // block.
        bool yanda;
    };
    for (const Durum d : {Durum{Qt::LeftToRight, 1000, true}, Durum{Qt::RightToLeft, 1000, true},
                          Durum{Qt::LeftToRight, 400, false}}) {
        // Without this the first round's record would make goster() return without a layer in the
        // second.
        GenelKutuServis::inst().gosterim.temizle();
        QWidget ekran;
        ekran.setLayoutDirection(d.yon);
        ekran.resize(d.genislik, 700);
        const bool sol = d.yon == Qt::LeftToRight;
        // Both widths give 304: four fifths of 1000 is 800 and of 400 is 320. Beside the menu that
        // leaves 696 pixels in the wide window but only 96 in the narrow one.
        const int menuEn = std::min(304, d.genislik * 4 / 5);
        auto* menu = new QWidget(&ekran);
        menu->setGeometry(sol ? 0 : d.genislik - menuEn, 0, menuEn, 700);
        // The block is a child of the menu, so its own geometry is relative to the menu; in the
        // right-to-left case the tour must map it to x 696 of the window.
        auto* yardim = new QWidget(menu);
        yardim->setGeometry(0, 160, menuEn, 50);
        ekran.show();
        OgreticiSol tur;
        tur.keyYardim = yardim;
        tur.baglam = &ekran;
        tur.goster();
        auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_NE(katman, nullptr);
        const QRect metin = katman->metinAlani();
        const QRect atla = katman->atlaDugmesi()->geometry();
        SCOPED_TRACE(d.genislik);
        EXPECT_TRUE(ekran.rect().contains(metin));
        EXPECT_TRUE(metin.contains(atla)) << "the skip button closes the text";
        EXPECT_FALSE(metin.intersects(katman->hedefAlani()));
        // Checks both ways: beside the menu the text must not touch it, and in the narrow window
        // it must overlap it.
        EXPECT_EQ(!metin.intersects(menu->geometry()), d.yanda);
        if (d.yanda)
            EXPECT_EQ(metin.top(), katman->hedefAlani().top()) << "level with the help block";
        else
            EXPECT_GT(metin.top(), katman->hedefAlani().bottom());
    }
}

// The main-screen tour's circle holds the whole assistant tab, and neither
// the text nor the skip button lies on it.
TEST_F(OgreticiTest, AnaTurDairesiAsistanSekmesiniIcerir)
{
    for (const Qt::LayoutDirection yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        GenelKutuServis::inst().gosterim.temizle();
        // Puts the 28 pixel wide tab flush with a side: 372 + 28 = 400 at the right, 0 at the
        // left. The circle then has the least room.
        hedef->move(yon == Qt::LeftToRight ? 372 : 0, 340);
        OgreticiAna tur;
        tur.baglam = &pencere;
        tur.asistan = hedef;
        tur.goster();
        auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_NE(katman, nullptr);
        const QRect daire = katman->hedefAlani();
        // QRectF keeps a half-pixel centre, which QRect::center() would round to a whole pixel and
        // so shift the distances measured below.
        const QPointF merkez = QRectF(daire).center();
        const qreal r = daire.width() / 2.0;
        const QRect sekme = hedef->geometry();
        // A circle is convex, so if the four corners are inside, the whole tab is. Centred on a 28
        // by 64 tab, the radius has to be about 35, the root of 14² + 32².
        for (const QPoint k : {sekme.topLeft(), sekme.topRight(), sekme.bottomLeft(), sekme.bottomRight()})
            EXPECT_LE(std::hypot(k.x() - merkez.x(), k.y() - merkez.y()), r);
        EXPECT_FALSE(katman->metinAlani().intersects(daire));
        EXPECT_FALSE(katman->atlaDugmesi()->geometry().intersects(daire));
        // Ends this tour before the next round shows another on the same window.
        katman->atla();
    }
}

TEST_F(OgreticiTest, DosyaTuruIlkSatirinUzerinde)
{
    // No ilkSatir is set, so the tour has no real row to measure and must use a fixed area.
    DosyaOgretici tur;
    tur.baglam = &pencere;
    tur.initTargets();
    ASSERT_EQ(tur.hedefler.size(), 1);
    EXPECT_EQ(tur.hedefler[0].sabitAlan(), QRect(15, 112, 380, 40));
    EXPECT_FALSE(tur.hedefler[0].daire);
}

// With rows in the list the step sits exactly on the first one, wherever the
// list lies in the window.
TEST_F(OgreticiTest, DosyaTuruGercekIlkSatiraOturur)
{
    auto* liste = new QWidget(&pencere);
    liste->setGeometry(0, 90, 400, 300);
    // Row positions are relative to the list, which itself starts at y 90 in the window.
    auto* ilk = new QWidget(liste);
    ilk->setGeometry(8, 4, 384, 72);
    auto* ikinci = new QWidget(liste);
    ikinci->setGeometry(8, 76, 384, 72);
    liste->show();
    DosyaOgretici tur;
    tur.baglam = &pencere;
    tur.ilkSatir = [ilk] { return ilk; };
    tur.initTargets();
    ASSERT_EQ(tur.hedefler.size(), 1);
    // In window coordinates the first row is at x 0 + 8 = 8 and y 90 + 4 = 94. Its size stays 384
    // by 72, without the margin the side-menu step adds.
    EXPECT_EQ(tur.hedefler[0].sabitAlan(), QRect(8, 94, 384, 72));
}

// What each key does to a tour, in both reading directions.
TEST(TurTuslariTest, HerTusunEtkisi)
{
    using E = TurKatmani::TusEtkisi;
    struct Durum
    {
        Qt::Key tus;
        Qt::KeyboardModifiers kip;
        // The effect expected when reading from the left and from the right.
        E soldan, sagdan;
    };
    // Only the left and right arrows swap with the direction. The keypad modifier leaves Enter
    // working, while Alt or Control turns an arrow or Return into no effect.
    const QList<Durum> durumlar{
        {Qt::Key_Escape, {}, E::atla, E::atla},          {Qt::Key_Return, {}, E::ileri, E::ileri},
        {Qt::Key_Enter, Qt::KeypadModifier, E::ileri, E::ileri}, {Qt::Key_Space, {}, E::ileri, E::ileri},
        {Qt::Key_Right, {}, E::ileri, E::geri},           {Qt::Key_Left, {}, E::geri, E::ileri},
        {Qt::Key_Tab, {}, E::yok, E::yok},                {Qt::Key_Backtab, Qt::ShiftModifier, E::yok, E::yok},
        {Qt::Key_A, {}, E::yok, E::yok},                  {Qt::Key_Right, Qt::AltModifier, E::yok, E::yok},
        {Qt::Key_Return, Qt::ControlModifier, E::yok, E::yok},
    };
    for (const Durum& d : durumlar) {
        // The event is built and passed straight to the function, never sent, so this test needs
        // no window or fixture.
        const QKeyEvent e(QEvent::KeyPress, d.tus, d.kip);
        SCOPED_TRACE(QKeySequence(d.tus).toString().toStdString());
        EXPECT_EQ(TurKatmani::tusEtkisi(&e, Qt::LeftToRight), d.soldan);
        EXPECT_EQ(TurKatmani::tusEtkisi(&e, Qt::RightToLeft), d.sagdan);
    }
}

// While the tour shows, no key reaches a control under it: not Tab then
// Space (which would press the control Tab reached), not a key aimed at
// that control, not a shortcut of the window. The arrows walk the steps;
// Escape skips, and the focus goes back, ring and all, to the control that
// had it before the end action runs.
TEST_F(OgreticiTest, TurTuslariAlttakiDenetimlereUlasmazVeOdagiGeriVerir)
{
    // Set up before the first setFocus() so that the ring can follow it.
    OdakCercevesi::kur();
    pencere.activateWindow();
    // Focus and window shortcuts work only in an active window; without this wait the key checks
    // would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    auto* alt = new QPushButton(QStringLiteral("under"), &pencere);
    alt->setGeometry(10, 10, 100, 30);
    alt->show();
    int basildi = 0;
    QObject::connect(alt, &QPushButton::clicked, [&] { ++basildi; });
    auto* kisayol = new QAction(&pencere);
    kisayol->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    pencere.addAction(kisayol);
    int kisayolCalisti = 0;
    QObject::connect(kisayol, &QAction::triggered, [&] { ++kisayolCalisti; });
    // The keys work before the tour.
    alt->setFocus(Qt::TabFocusReason);
    // Shows that the shortcut can fire at all, so that a count of 0 under the tour means it was
    // held back.
    QTest::keyClick(alt, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(kisayolCalisti, 1);
    ASSERT_EQ(OdakCercevesi::hedef(), alt);

    for (const Qt::LayoutDirection yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(yon));
        GenelKutuServis::inst().gosterim.temizle();
        pencere.setLayoutDirection(yon);
        alt->setFocus(Qt::TabFocusReason);
        // Clears the press made before the tour. basildi is not reset, since it must stay 0
        // through both rounds.
        kisayolCalisti = 0;
        IkiAdimliTur tur;
        tur.bir = hedef;
        tur.iki = alt;
        tur.baglam = &pencere;
        // Holds the focused widget at each run of the end action, so its size also tells how often
        // the action ran.
        QList<QWidget*> bitisteOdak;
        tur.bitisEylemi = [&] { bitisteOdak << QApplication::focusWidget(); };
        tur.goster();
        // A QPointer, because ending the tour may delete the layer; the check after Escape accepts
        // a deleted or a hidden one.
        QPointer<OgreticiKatmani> katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_TRUE(katman);
        ASSERT_EQ(QApplication::focusWidget(), katman.data());
        // Forward is the arrow pointing the way the text reads: right for left-to-right, left for
        // right-to-left.
        const Qt::Key ileri = yon == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key geri = yon == Qt::LeftToRight ? Qt::Key_Left : Qt::Key_Right;
        struct Adim
        {
            QWidget* alici; // where the key is aimed (nullptr: the focused control)
            Qt::Key tus;
            Qt::KeyboardModifiers kip;
            // The step expected after the key, not before it.
            int sira;
        };
        // The rows build on each other. Space moves 0 to 1, back returns to 0, and back again
        // stays at 0 instead of ending the tour. Keys aimed at the covered button still move the
        // tour, to 1 and back to 0. The list ends on step 1, so Escape is then pressed on the last
        // step.
        const QList<Adim> adimlar{
            {nullptr, Qt::Key_Tab, {}, 0},          {nullptr, Qt::Key_Space, {}, 1},
            {nullptr, geri, {}, 0},                 {nullptr, geri, {}, 0},
            {nullptr, Qt::Key_Tab, Qt::ShiftModifier, 0}, {nullptr, Qt::Key_F, Qt::ControlModifier, 0},
            {alt, Qt::Key_Space, {}, 1},            {alt, geri, {}, 0},
            {nullptr, ileri, {}, 1},                {nullptr, Qt::Key_A, {}, 1},
        };
        for (const Adim& a : adimlar) {
            QWidget* alici = a.alici ? a.alici : QApplication::focusWidget();
            ASSERT_TRUE(alici);
            QTest::keyClick(alici, a.tus, a.kip);
            SCOPED_TRACE(QKeySequence(a.tus).toString().toStdString());
            // Stops the test if the layer has gone, since the next lines use the pointer.
            ASSERT_TRUE(katman && katman->isVisible());
            EXPECT_EQ(katman->siradaki(), a.sira);
            EXPECT_EQ(QApplication::focusWidget(), katman.data()) << "the tour keeps the focus";
        }
        EXPECT_EQ(basildi, 0) << "no key pressed the control under the tour";
        EXPECT_EQ(kisayolCalisti, 0) << "no shortcut fired under the tour";
        QTest::keyClick(katman.data(), Qt::Key_Escape);
        EXPECT_TRUE(!katman || !katman->isVisible());
        ASSERT_EQ(bitisteOdak.size(), 1);
        EXPECT_EQ(bitisteOdak.first(), alt) << "the focus is back before the end action runs";
        EXPECT_EQ(QApplication::focusWidget(), alt);
        EXPECT_EQ(OdakCercevesi::hedef(), alt) << "with its ring";
    }
    pencere.setLayoutDirection(Qt::LeftToRight);
}

// Enter walks the tour to its end: the end action runs once.
TEST_F(OgreticiTest, EnterTuruSonunaKadarYurutur)
{
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    auto* iki = new QPushButton(QStringLiteral("2"), &pencere);
    iki->setGeometry(10, 10, 100, 30);
    iki->show();
    IkiAdimliTur tur;
    tur.bir = hedef;
    tur.iki = iki;
    tur.baglam = &pencere;
    int bitti = 0;
    tur.bitisEylemi = [&] { ++bitti; };
    tur.goster();
    QPointer<OgreticiKatmani> katman = static_cast<OgreticiKatmani*>(tur.katman());
    ASSERT_TRUE(katman);
    // Two steps need two presses: this one goes from 0 to 1, and the keypad Enter goes past the
    // last step and ends the tour.
    QTest::keyClick(katman.data(), Qt::Key_Return);
    EXPECT_EQ(katman->siradaki(), 1);
    QTest::keyClick(katman.data(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(!katman || !katman->isVisible());
    EXPECT_EQ(bitti, 1);
}

// The file screen's tour says what works on a desktop, in English and in Turkish.
TEST_F(OgreticiTest, DosyaTuruMasaustundeTuslariVeSuruklemeyiSoyler)
{
    struct Durum
    {
        const char* dil;
        QString metin;
    };
    for (const Durum& d : {Durum{"en", QStringLiteral("Choose a file with the arrow keys and press Enter, or drag it left or right.")},
                           Durum{"tr", QStringLiteral("Dosyayı ok tuşlarıyla seçip Enter'a basın ya da sağa veya sola sürükleyin.")}}) {
        // Loaded before the tour is made, so that its title is taken from this language.
        GenelAyar::inst().dilCevirileriniYukle(DilAyar(QString::fromLatin1(d.dil)), false);
        GenelKutuServis::inst().gosterim.temizle();
        DosyaOgretici tur;
        tur.baglam = &pencere;
        tur.goster();
        auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_NE(katman, nullptr);
        ASSERT_EQ(tur.hedefler.size(), 1);
        EXPECT_EQ(tur.hedefler[0].baslik, d.metin);
        EXPECT_TRUE(pencere.rect().contains(katman->metinAlani())) << "the whole text on the window";
        katman->atla();
    }
    // The settings object is shared, so the Turkish of the last round would otherwise stay loaded
    // after this test.
    GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
}

} // namespace
