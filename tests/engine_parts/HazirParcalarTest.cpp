/*
 * These tests drive six ready-made widget parts through their public interface, with no fixture:
 * each test builds its own widget, acts on it and reads back pixels, geometry or signal results.
 * Painting is checked by grabbing the widget into an image and sampling points chosen well inside
 * a filled or empty area. Interaction is simulated with QTest events or by emitting a signal
 * directly, so nothing waits on a user. The direction-dependent bar is checked in both layout
 * directions.
 */
#include "engine/parts/BagliMetin.h"
#include "engine/parts/EkranYakalama.h"
#include "engine/parts/RenkSecici.h"
#include "engine/parts/Rozet.h"
#include "engine/parts/TurKatmani.h"
#include "engine/parts/YuzdeGostergesi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(BagliMetinTest, MarkedPartsBecomeLinksAndTheRestIsEscaped)
{
    // The text outside the brackets has to come out escaped: a literal <b> in the input must be
    // shown as characters and must not become markup beside the generated link.
    const QString html = BagliMetin::html(QStringLiteral("Read [the policy](https://x.example/p) <b>now</b>"), Qt::blue);
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://x.example/p\"")));
    EXPECT_TRUE(html.contains(QStringLiteral(">the policy</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;now&lt;/b&gt;")));
    QString gelen;
    BagliMetin m(QStringLiteral("[a](hedef)"), [&](const QString& h) { gelen = h; });
    // Emitting the label's own signal stands for a click, which shows that the constructor has
    // wired the callback to linkActivated.
    emit m.linkActivated(QStringLiteral("hedef"));
    EXPECT_EQ(gelen, QStringLiteral("hedef"));
}

TEST(EkranYakalamaTest, CapturesThePartAsPng)
{
    QLabel l(QStringLiteral("capture"));
    l.setStyleSheet(QStringLiteral("background: #ff0000;"));
    l.resize(120, 40);
    l.show();
    const QImage r = EkranYakalama::yakala(&l);
    ASSERT_EQ(r.size(), QSize(120, 40));
    EXPECT_EQ(r.pixelColor(2, 2).red(), 255);
    // The second argument scales the capture: 120x40 at 2.0 gives 240x80 pixels in the decoded
    // PNG.
    const QByteArray png = EkranYakalama::pngYakala(&l, 2.0);
    QImage geri;
    ASSERT_TRUE(geri.loadFromData(png, "PNG"));
    EXPECT_EQ(geri.size(), QSize(240, 80));
    EXPECT_TRUE(EkranYakalama::pngYakala(nullptr).isEmpty());
}

TEST(YuzdeGostergesiTest, ClampsAndFillsBarFromTheReadingStart)
{
    YuzdeGostergesi g(YuzdeGostergesi::Tur::cubuk);
    g.setYuzde(1.7);
    EXPECT_EQ(g.yuzde(), 1.0);
    g.setYuzde(-1);
    EXPECT_EQ(g.yuzde(), 0.0);
    g.setRenkler(Qt::red, Qt::white);
    // A quarter of 200 pixels is a 50 pixel bar. Left to right it covers x 0 to 49, so x = 20 is
    // red; right to left it covers 150 to 199, so x = 180 is red.
    g.setYuzde(0.25);
    g.resize(200, 10);
    for (auto yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        g.setLayoutDirection(yon);
        const QImage r = g.grab().toImage();
        // White also has a high red value, so the low green is what tells the bar from its
        // background.
        const bool solKirmizi = r.pixelColor(20, 5).red() > 200 && r.pixelColor(20, 5).green() < 80;
        const bool sagKirmizi = r.pixelColor(180, 5).red() > 200 && r.pixelColor(180, 5).green() < 80;
        EXPECT_EQ(solKirmizi, yon == Qt::LeftToRight);
        EXPECT_EQ(sagKirmizi, yon == Qt::RightToLeft);
    }
}

TEST(RenkSeciciTest, TapChoosesASwatch)
{
    RenkSecici s({Qt::red, Qt::green, Qt::blue});
    s.resize(s.sizeHint());
    s.show();
    QSignalSpy spy(&s, &RenkSecici::secildi);
    // Starting at x = 18, two steps of 46 give x = 110, which must hit the third swatch, blue.
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(18 + 46 * 2, 18));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(s.secili(), QColor(Qt::blue));
}

TEST(RozetTest, SitsOnTheUpperEndCorner)
{
    QWidget kap;
    kap.resize(300, 200);
    auto* b = new QPushButton(QStringLiteral("Mesajlar"), &kap);
    b->setGeometry(100, 50, 100, 40);
    // Declared after kap and therefore destroyed first. A parent widget deletes the children it
    // still has, which must not happen to an object on the stack.
    Rozet r(b);
    r.setMetin(QStringLiteral("3"));
    kap.show();
    EXPECT_GT(r.geometry().center().x(), b->geometry().center().x());
    EXPECT_LT(r.geometry().top(), b->geometry().top());
}

TEST(TurKatmaniTest, StepsThroughTargetsAndReportsTheEnd)
{
    QWidget pencere;
    pencere.resize(600, 400);
    auto* l = new QVBoxLayout(&pencere);
    auto* a = new QPushButton(QStringLiteral("A"));
    auto* gizli = new QPushButton(QStringLiteral("hidden"));
    auto* b = new QPushButton(QStringLiteral("B"));
    l->addWidget(a);
    l->addWidget(gizli);
    l->addWidget(b);
    pencere.show();
    gizli->hide();
    // Both tours append here: true for a tour walked to its end, false for one that was broken
    // off.
    QList<bool> sonuc;
    auto* tur = new TurKatmani(&pencere,
                               {{a, QStringLiteral("Plans"), QStringLiteral("Start here.")},
                                {gizli, QStringLiteral("x"), QStringLiteral("x")},
                                {b, QStringLiteral("Records"), QStringLiteral("Then here.")}},
                               QStringLiteral("Next"), QStringLiteral("Skip"), QStringLiteral("Done"));
    QObject::connect(tur, &TurKatmani::bitti, [&](bool t) { sonuc << t; });
    tur->baslat();
    EXPECT_EQ(tur->adim(), 0);
    EXPECT_TRUE(tur->delik().contains(a->geometry()));
    tur->ileri(); // the hidden target is passed over
    // The step is the index in the list given to the constructor, so passing over the hidden
    // target leads from 0 to 2, not to 1.
    EXPECT_EQ(tur->adim(), 2);
    EXPECT_TRUE(tur->delik().contains(b->geometry()));
    // Step 2 is the last entry, so one more step forward ends the tour and reports true.
    tur->ileri();
    EXPECT_EQ(sonuc, QList<bool>{true});

    auto* ikinci = new TurKatmani(&pencere, {{a, QStringLiteral("t"), QStringLiteral("m")}, {b, {}, {}}},
                                  QStringLiteral("Next"), QStringLiteral("Skip"), QStringLiteral("Done"));
    QObject::connect(ikinci, &TurKatmani::bitti, [&](bool t) { sonuc << t; });
    ikinci->baslat();
    // Escape arrives on the first step, so the second target with its null texts is not reached.
    QTest::keyClick(ikinci, Qt::Key_Escape);
    EXPECT_EQ(sonuc, (QList<bool>{true, false}));
}

} // namespace
