/*
 * Checks the drawing feature from the inside out: first painting and export on a bare editor, then
 * the controller through its press, drag and release calls, and last the whole screen with real
 * mouse events. Strokes are one flat list of points, in which an entry with isSon set and an empty
 * position closes a stroke. The editor works on a pointer to that list, so points added after its
 * construction still reach the export. A paint call has to come before an export is measured,
 * because the area it passes sets the export's height.
 */
#include "support/SenaryoSunucu.h"

#include "cloud/cizim/ImageEditor.h"
#include "cloud/cizim/ResimCizimController.h"
#include "cloud/cizim/ResimCizimEkran.h"
#include "engine/state/Gezgin.h"
#include "support/TestGezgin.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Encodes in memory: the buffer writes straight into b, so the bytes are there as soon as save
// returns.
QByteArray png(const QImage& resim)
{
    QByteArray b;
    QBuffer t(&b);
    t.open(QIODevice::WriteOnly);
    resim.save(&t, "PNG");
    return b;
}

// A new QImage has undefined pixels, so the fill is what makes the colour checks repeatable.
QImage duz(int en, int boy, QColor renk = Qt::white)
{
    QImage r(en, boy, QImage::Format_RGB32);
    r.fill(renk);
    return r;
}

// Paints the editor once as the screen would, for an area of that size.
void ekrandaCiz(ImageEditor& e, QSize alan)
{
    // The pixels painted here are thrown away. What counts is the size given to ciz, which the
    // editor uses for its export.
    QImage hedef(alan, QImage::Format_ARGB32);
    QPainter p(&hedef);
    e.ciz(p, QSizeF(alan));
}

// No bytes and undecodable bytes both give a null image, so callers check isNull or the size
// before they read pixels.
QImage coz(const std::optional<QByteArray>& b)
{
    QImage r;
    if (b)
        r.loadFromData(*b, "PNG");
    return r;
}

// Every channel may differ by up to 39, which leaves room for smoothing and scaling at edges. The
// test colours lie further apart: the red 0xF44336 is (244, 67, 54), so against blue (0, 0, 255)
// red alone differs by 244.
bool yakin(QColor a, QColor b) { return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40; }

} // namespace

// One table row: the picture, the area it is shown in, and the two export sizes expected from
// them.
struct BoyutDurumu
{
    int resimEn, resimBoy;
    QSize alan;
    QSize disari;     // before shrinking
    QSize png;        // the exported file
};

// GoogleTest finds this by argument-dependent lookup and prints the row with it when a case fails,
// so it has to stay in the namespace of BoyutDurumu.
void PrintTo(const BoyutDurumu& d, std::ostream* os)
{
    *os << d.resimEn << "x" << d.resimBoy << " in " << d.alan.width() << "x" << d.alan.height();
}

class DisariBoyutTest : public ::testing::TestWithParam<BoyutDurumu>
{
};

TEST_P(DisariBoyutTest, YuksekligeGoreVeKucultme)
{
    const BoyutDurumu d = GetParam();
    // Declared before the editor, which holds its address, so the list outlives it.
    QList<CizimData> noktalar;
    ImageEditor e(duz(d.resimEn, d.resimBoy), &noktalar);
    ekrandaCiz(e, d.alan);
    EXPECT_EQ(e.disariBoyut(), d.disari);
    // Shrinking happens only in the exported bytes; disariBoyut still reports the full size. For
    // 1000 x 500 in 800 rows that is 1600 x 800 against a file of 400 x 200.
    const QImage cikti = coz(e.getUint8List());
    ASSERT_FALSE(cikti.isNull());
    EXPECT_EQ(cikti.size(), d.png);
}

// The width before shrinking is picture width * area height / picture height: 409 * 400 / 800 =
// 204.5 is expected as 204. The shrunk height of the 410 x 100 row is 600 * 400 / 2460 = 97.56,
// expected as 98.
INSTANTIATE_TEST_SUITE_P(Tablo, DisariBoyutTest,
                         ::testing::Values(
                             // 1000 wide in a window 800 high: 800 high, wide by its aspect, then 400 wide.
                             BoyutDurumu{1000, 500, {1280, 800}, {1600, 800}, {400, 200}},
                             BoyutDurumu{1000, 1000, {1280, 800}, {800, 800}, {400, 400}},
                             // 409 wide is never shrunk, however wide the export.
                             BoyutDurumu{409, 100, {1280, 800}, {3272, 800}, {3272, 800}},
                             BoyutDurumu{409, 800, {500, 400}, {204, 400}, {204, 400}},
                             // From 410 on it goes through shrinking, which leaves an export of at most 400 as it is.
                             BoyutDurumu{410, 1000, {500, 600}, {246, 600}, {246, 600}},
                             BoyutDurumu{410, 100, {500, 600}, {2460, 600}, {400, 98}},
                             // A window's own screenshot keeps the window's size.
                             BoyutDurumu{1280, 800, {1280, 800}, {1280, 800}, {400, 250}}));

TEST(ImageEditorTest, CizgilerEkrandakiYerlerindeDisariCikar)
{
    // Left half green, right half blue; shown in an area of another aspect.
    QImage resim(200, 100, QImage::Format_RGB32);
    resim.fill(Qt::green);
    // The temporary painter ends with this statement, so nothing is painting on resim when the
    // editor receives it.
    QPainter(&resim).fillRect(100, 0, 100, 100, Qt::blue);
    QList<CizimData> noktalar;
    ImageEditor e(resim, &noktalar);
    // The image below has 100 rows more than this area, because the picture starts at row 84 and
    // ends at 84 + 300 = 384 of 400.
    const QSize alan(900, 300);

    // On screen the picture is 600 x 300 under the title bar: (450, 84 + 150) lies on blue.
    QImage ekran(alan + QSize(0, 100), QImage::Format_ARGB32);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&ekran);
        e.ciz(p, QSizeF(alan));
    }
    EXPECT_TRUE(yakin(ekran.pixelColor(450, 84 + 150 + 20), Qt::blue));
    EXPECT_TRUE(yakin(ekran.pixelColor(250, 84 + 150 + 20), Qt::green));

    const QColor kirmizi(0xF44336);
    // Points are in screen coordinates, title bar included: y 234 becomes 234 - 84 = 150 in the
    // export, while x stays as it is.
    noktalar = {{QPointF(430, 234), 5, kirmizi, false}, {QPointF(470, 234), 5, kirmizi, false}, {QPointF(), 5, kirmizi, true}};
    const QImage cikti = coz(e.getUint8List());
    // The source is 200 wide, below the 410 from which exports are shrunk, so all 600 columns
    // remain.
    ASSERT_EQ(cikti.size(), QSize(600, 300));
    // The stroke lands on the same spot of the picture as on screen.
    EXPECT_TRUE(yakin(cikti.pixelColor(450, 150), kirmizi));
    // Twenty rows off a stroke of width 5 the picture must show through. The halves meet at x 300,
    // so 450 is blue and 250 green.
    EXPECT_TRUE(yakin(cikti.pixelColor(450, 170), Qt::blue));
    EXPECT_TRUE(yakin(cikti.pixelColor(250, 150), Qt::green));
    EXPECT_TRUE(yakin(cikti.pixelColor(450, 130), Qt::blue));
}

TEST(ImageEditorTest, TekAdimCizgiVeNokta)
{
    const QColor mavi(0x2196F3);
    // Two points are the shortest stroke that has a segment. noktalariCiz paints at the raw
    // coordinates, without the 84 rows the export takes off.
    QList<CizimData> noktalar = {{QPointF(10, 100), 5, mavi, false},
                                 {QPointF(30, 100), 5, mavi, false},
                                 {QPointF(), 5, mavi, true},
                                 // a lone dot of a second stroke
                                 {QPointF(80, 100), 5, mavi, false},
                                 {QPointF(), 5, mavi, true}};
    QImage hedef(120, 140, QImage::Format_ARGB32);
    hedef.fill(Qt::white);
    {
        QPainter p(&hedef);
        ImageEditor::noktalariCiz(p, noktalar);
    }
    EXPECT_TRUE(yakin(hedef.pixelColor(20, 100), mavi));
    EXPECT_TRUE(yakin(hedef.pixelColor(80, 100), mavi));
    // Nothing is drawn between the strokes, nor at the end entries' (0, 0).
    EXPECT_TRUE(yakin(hedef.pixelColor(55, 100), Qt::white));
    // An end entry treated as a point would leave a dot or a line at this corner.
    EXPECT_TRUE(yakin(hedef.pixelColor(1, 1), Qt::white));
}

// Drives the controller without a screen. Dialogs are answered from the queue in sunucu, which is
// declared before c and so is destroyed after it.
class ResimCizimControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { DialogSunucu::kur(&sunucu); }

    void yukle(const QByteArray& bytes)
    {
        // The argument has to be set first, since yukle takes the picture from it. Loading ends
        // later, which hazir tells.
        c.arguman = ResimCizimControllerArgument{bytes};
        c.yukle();
    }
    SenaryoSunucu sunucu;
    ResimCizimController c;
};

TEST_F(ResimCizimControllerTest, YukleninceResimHazirVeHareketModunda)
{
    yukle(png(duz(300, 200)));
    EXPECT_TRUE(c.hareketModu.sessizDeger());
    ASSERT_TRUE(QTest::qWaitFor([this] { return c.hazir.sessizDeger(); }, 5000));
    EXPECT_EQ(c.editor()->resim().size(), QSize(300, 200));
    EXPECT_EQ(c.kalemRengi, QColor(0xF44336));
    EXPECT_EQ(ResimCizimController::renkler().size(), 20);
    EXPECT_EQ(ResimCizimController::renkler().last(), QColor(Qt::black));
}

TEST_F(ResimCizimControllerTest, HareketModundaCizilmez)
{
    yukle(png(duz(300, 200)));
    // Loading leaves the controller in move mode, so these calls must add no point, not even the
    // end entry.
    c.basildi({10, 10});
    c.suruklendi({20, 20});
    c.birakildi(true);
    EXPECT_TRUE(c.noktalar.isEmpty());
}

TEST_F(ResimCizimControllerTest, CizimAdimlari)
{
    yukle(png(duz(300, 200)));
    c.setHareketModu(false);
    // A single-step drag: press, one update, release.
    c.basildi({10, 100});
    c.suruklendi({20, 100});
    // The press adds one point and the update another. Only the release adds the third, closing
    // entry.
    EXPECT_EQ(c.noktalar.size(), 2);
    EXPECT_FALSE(c.noktalar.last().isSon); // still being drawn: no end yet
    c.birakildi(true);
    ASSERT_EQ(c.noktalar.size(), 3);
    EXPECT_TRUE(c.noktalar[2].isSon);
    EXPECT_EQ(c.noktalar[2].konum, QPointF());
    // A tap ends no stroke.
    c.basildi({50, 50});
    // With false the release adds nothing: the three earlier entries plus the press make four.
    c.birakildi(false);
    EXPECT_EQ(c.noktalar.size(), 4);
    EXPECT_FALSE(c.noktalar.last().isSon);
    for (const CizimData& n : c.noktalar)
        EXPECT_EQ(n.genislik, 5);

    // Created after the strokes, so it counts the redraw of the clearing alone.
    QSignalSpy ciz(&c, &ResimCizimController::yenidenCiz);
    c.cizimleriTemizle();
    EXPECT_TRUE(c.noktalar.isEmpty());
    EXPECT_EQ(ciz.size(), 1);
}

TEST_F(ResimCizimControllerTest, RenkDialoguKapanincaCizimModu)
{
    yukle(png(duz(300, 200)));
    // Dismissed, confirmed, or a colour chosen: drawing mode afterwards.
    for (std::optional<bool> cevap : {std::optional<bool>(), std::optional<bool>(true)}) {
        // Back to move mode in each round, or the second would pass on what the first left behind.
        c.setHareketModu(true);
        // The answer must be queued before renkSec asks for it.
        sunucu.cevaplar.enqueue(cevap);
        c.renkSec();
        EXPECT_FALSE(c.hareketModu.sessizDeger());
    }
    c.renkSecildi(QColor(0x4CAF50));
    // Drawing mode is still on from the loop, so this press adds a point in the new colour.
    c.basildi({1, 1});
    EXPECT_EQ(c.noktalar.last().renk, QColor(0x4CAF50));
}

TEST_F(ResimCizimControllerTest, OkunamayanResimHazirOlmaz)
{
    yukle(QByteArray("bu bir resim degil"));
    QSignalSpy bitti(&c, &ResimCizimController::bitti);
    // There is no signal to wait for when loading fails, so a fixed time passes before hazir is
    // checked.
    QTest::qWait(200);
    EXPECT_FALSE(c.hazir.sessizDeger());
    c.tamam();
    QTest::qWait(50);
    EXPECT_EQ(bitti.size(), 0);
}

// Shows the real screen in a 640 x 480 navigator, so mouse positions and the export size follow
// from that window.
class ResimCizimEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogSunucu::kur(&sunucu);
        // A fatal failure inside a helper only leaves the helper; the macro makes it end SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(640, 480)));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
    }
    // Null when another kind of screen is on top, hence the check in each test before use.
    ResimCizimEkran* ustEkran() { return qobject_cast<ResimCizimEkran*>(gezgin->ust()); }

    SenaryoSunucu sunucu;
    Gezgin* gezgin = nullptr;
};

TEST_F(ResimCizimEkranTest, CizVeGonder)
{
    auto ilk = new Sayfa;
    // Gives the drawing screen a page to return to, which the last line checks.
    gezgin->push(ilk);
    // The window's own screenshot: exported at the window's size, then 400 wide.
    auto sonuc = ResimCizimEkran::ac(png(duz(640, 480)));
    ResimCizimEkran* e = ustEkran();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->hazir.sessizDeger(); }, 5000));
    QTest::mouseClick(e->kalemDugmesi(), Qt::LeftButton);
    EXPECT_FALSE(e->controller()->hareketModu.sessizDeger());
    QWidget* alan = e->alan();
    QTest::mousePress(alan, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(alan, QPoint(140, 200));
    QTest::mouseMove(alan, QPoint(180, 200));
    QTest::mouseRelease(alan, Qt::LeftButton, {}, QPoint(180, 200));
    // The press and two moves give three points and the release the end entry; releasing at the
    // last position adds no further point.
    EXPECT_EQ(e->controller()->noktalar.size(), 4);
    QTest::mouseClick(e->gonderDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.isFinished(); }, 5000));
    const auto bytes = sonuc.result();
    ASSERT_TRUE(bytes.has_value());
    const QImage cikti = coz(bytes);
    EXPECT_EQ(cikti.width(), 400);
    // Scaled by 400 / 640: x 100..180 becomes 62.5..112.5, y 200 - 84 = 116 becomes 72.5.
    EXPECT_TRUE(yakin(cikti.pixelColor(88, 72), QColor(0xF44336)));
    // About 27 rows below the stroke the white picture is unchanged.
    EXPECT_TRUE(yakin(cikti.pixelColor(88, 100), Qt::white));
    EXPECT_EQ(gezgin->ust(), ilk);
}

TEST_F(ResimCizimEkranTest, KapatmakSonucVermez)
{
    auto ilk = new Sayfa;
    gezgin->push(ilk);
    auto sonuc = ResimCizimEkran::ac(png(duz(64, 64)));
    ResimCizimEkran* e = ustEkran();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->kapatDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.isFinished(); }, 5000));
    // Closing finishes the future with an empty value, so a caller waiting for the picture is not
    // left hanging.
    EXPECT_FALSE(sonuc.result().has_value());
    EXPECT_EQ(gezgin->ust(), ilk);
}
