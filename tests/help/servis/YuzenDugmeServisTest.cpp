/*
 * Checks where the floating buttons stand, when they show and what a tap opens, and then the edge
 * swipe detection. The button tests share the YuzenDugmeServis singleton, whose screen openers are
 * replaced by lambdas that record calls. Saved places go through the preferences file, which the
 * fixture deletes before it calls init(). The swipe listener keeps its moves in static state, so
 * its test resets it for each row.
 */
#include "help/servis/DistanKaydirmaListener.h"
#include "help/servis/YuzenDugmeServis.h"

#include "foundation/platform/Tercihler.h"
#include "support/AyarTestOrtam.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

class YuzenDugmeServisTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        // Must happen before init(), which reads the saved button places; a file left by an
        // earlier test would move the buttons.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tercihler.ini"));
        YuzenDugmeServis& s = YuzenDugmeServis::inst();
        // Openers set by an earlier test capture that test's local variables by reference, so they
        // must be dropped before anything can call them.
        s.ekranlar = {};
        s.sonOgretici.reset();
        s.sonOgreticiAdim = 0;
        s.asistanGorunur = true;
        s.mesajEkraniAcik = false;
        s.mesajDugmeGorunur = false;
        s.ogreticiDugmeGorunur = false;
        s.init();
    }
};

TEST_F(YuzenDugmeServisTest, KayitliYerYokkenPencereyeGoreDurur)
{
    const YuzenDugmeServis& s = YuzenDugmeServis::inst();
    // With no saved place the buttons follow the window: x is 1000 - 80 = 920 for both, and the
    // second one stands 140 below the first.
    EXPECT_EQ(s.dugmeYeri(1, QSizeF(1000, 700)), QPointF(920, 250));
    EXPECT_EQ(s.dugmeYeri(2, QSizeF(1000, 700)), QPointF(920, 390));
}

// The dropped corner is kept 20 from the top and left and 80 from the right
// and bottom edges; the place survives a restart (the preferences file).
TEST_F(YuzenDugmeServisTest, BirakilanYerSinirlanirVeSaklanir)
{
    const QSizeF pencere(1000, 700);
    // For the 1000 by 700 window the allowed range is 20 to 920 across and 20 to 620 down. The
    // drop at (-40, 5000) is therefore moved to (20, 620), while (920, 620) lies on the limit and
    // stays.
    const struct { QPointF birakilan; QPointF beklenen; } durumlar[] = {
        {{-40, 5000}, {20, 620}},
        {{5000, -3}, {920, 20}},
        {{300, 200}, {300, 200}},
        {{920, 620}, {920, 620}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YuzenDugmeServis::birakilanYer(d.birakilan, pencere), d.beklenen) << d.birakilan.x() << "," << d.birakilan.y();

    YuzenDugmeServis& s = YuzenDugmeServis::inst();
    const QPointF yer = YuzenDugmeServis::birakilanYer({-40, 5000}, pencere);
    s.mesajDugmesiSuruklendi(yer.x(), yer.y());
    s.ogreticiDugmesiSuruklendi(33.5, 44.25);
    // Clearing the places in memory makes init() take them from the preferences, which stands for
    // a restart of the program.
    s.mesajDugmeX = s.mesajDugmeY = s.ogreticiDugmeX = s.ogreticiDugmeY = std::nullopt;
    s.init();
    // The window is larger than at the time of the drop, yet the place comes back as the same
    // coordinates and is not scaled.
    EXPECT_EQ(s.dugmeYeri(1, QSizeF(1200, 900)), QPointF(20, 620));
    EXPECT_EQ(s.dugmeYeri(2, QSizeF(1200, 900)), QPointF(33.5, 44.25));
    EXPECT_EQ(Tercihler::sayi(QStringLiteral("yuzen_dugme_mesaj_x")), 20.0);
}

TEST_F(YuzenDugmeServisTest, MesajEkraniAcikkenBalonGosterilmez)
{
    YuzenDugmeServis& s = YuzenDugmeServis::inst();
    QSignalSpy akis(&s, &YuzenDugmeServis::durumAkisi);
    s.mesajEkraniAcik = true;
    // With the message screen open the request is ignored completely: the flag stays false and no
    // state signal is sent. The same call after closing it sends exactly one.
    s.mesajDugmeGoster(false);
    EXPECT_FALSE(s.mesajDugmeGorunur);
    EXPECT_EQ(akis.size(), 0);
    s.mesajEkraniAcik = false;
    s.mesajDugmeGoster(false);
    EXPECT_TRUE(s.mesajDugmeGorunur);
    EXPECT_EQ(akis.size(), 1);

    // A start value that no scroll in this test produces, so the check below fails if the opener
    // is not called.
    double acilan = -1;
    s.ekranlar.mesajEkrani = [&](double k) { acilan = k; };
    // The service keeps the scroll offset and hands it to the message screen on the next tap, so
    // the user returns to the same spot. The tap also hides the button.
    s.mesajEkraniKaydirildi(120.5);
    s.mesajDugmeTiklandi();
    EXPECT_EQ(acilan, 120.5);
    EXPECT_FALSE(s.mesajDugmeGorunur);
}

TEST_F(YuzenDugmeServisTest, OgreticiDugmesiSonOgreticiyiAdimindaAcar)
{
    YuzenDugmeServis& s = YuzenDugmeServis::inst();
    int liste = 0;
    std::optional<std::pair<qint64, int>> detay;
    s.ekranlar.ogreticilerEkrani = [&] { ++liste; };
    s.ekranlar.ogreticiDetayEkrani = [&](const OgreticiEntity& o, int adim) { detay = {o.uid, adim}; };
    // No last tutorial is stored, so the tap falls back to the list and the detail opener stays
    // untouched.
    s.ogreticiDugmeGoster();
    s.ogreticiDugmeTiklandi();
    EXPECT_EQ(liste, 1);
    EXPECT_FALSE(detay);
    EXPECT_FALSE(s.ogreticiDugmeGorunur);

    OgreticiEntity o;
    o.uid = 77;
    s.sonOgretici = o;
    // With a last tutorial the detail screen opens instead, and both the uid and the step must
    // arrive unchanged.
    s.sonOgreticiAdim = 2;
    s.ogreticiDugmeGoster();
    s.ogreticiDugmeTiklandi();
    ASSERT_TRUE(detay);
    EXPECT_EQ(*detay, std::make_pair(qint64(77), 2));
    EXPECT_FALSE(s.ogreticiDugmeGorunur);
}

// A second request while the panel is open opens nothing; closing it brings
// the edge tab back.
TEST_F(YuzenDugmeServisTest, AsistanPaneliBirKezAcilir)
{
    YuzenDugmeServis& s = YuzenDugmeServis::inst();
    int acilan = 0;
    std::function<void()> kapandi;
    // The panel opener receives the callback to run on closing. It is kept here so that the fake
    // route below can close the panel later.
    s.ekranlar.asistanPaneli = [&](std::function<void()> k) {
        ++acilan;
        kapandi = std::move(k);
    };
    // Closing goes through the top route, and the callback that runs there is what makes the edge
    // tab visible again.
    s.ekranlar.ustRotayiKapat = [&] {
        if (kapandi)
            kapandi();
    };
    s.ogreticiAsistanGoster();
    EXPECT_FALSE(s.asistanGorunur);
    EXPECT_FALSE(s.isAsistanSekmesiGorunur(0));
    s.ogreticiAsistanGoster();
    EXPECT_EQ(acilan, 1);
    s.ogreticiAsistanKapat();
    EXPECT_TRUE(s.asistanGorunur);
    EXPECT_TRUE(s.isAsistanSekmesiGorunur(0));
    // The tab belongs to index 0 only, and even there an open tutorial detail screen hides it.
    EXPECT_FALSE(s.isAsistanSekmesiGorunur(1));
    EXPECT_FALSE(s.isAsistanSekmesiGorunur(2));
    s.ogreticiDetayEkraniAcik = true;
    EXPECT_FALSE(s.isAsistanSekmesiGorunur(0));
    // SetUp does not reset this flag, so it would stay on in the singleton for later tests.
    s.ogreticiDetayEkraniAcik = false;
}

// The edge swipe: six moves are stored first; then each move is judged
// against the stored ones that lie within 500 ms of it.
TEST(DistanKaydirmaListenerTest, KenardanKaydirmaTablosu)
{
    struct Durum
    {
        const char* ad;
        double genislik;
        bool sagdanSola;
        QList<IsaretciHareketi> ilkAlti;
        IsaretciHareketi yedinci;
        bool beklenen;
    };
    // Builds six moves 20 ms apart, from t0 to t0 + 100, in a straight line. With x0 = 995 and dx
    // = -50 the x values run 995, 985, and so on to 945, while y starts at 300.
    auto surukle = [](double x0, double dx, double dy, qint64 t0 = 1000) {
        QList<IsaretciHareketi> l;
        for (int i = 0; i < 6; ++i)
            l.append({t0 + i * 20, QPointF(x0 + dx * i / 5, 300 + dy * i / 5)});
        return l;
    };
    // The limits are strict: 12 across is too short, 24 down is too much and 250 of 1000, a
    // quarter, is too far. At a width of 48 the quarter is 12, so no travel can be both above 12
    // and below it. The late row comes 600 ms after the last stored move and must stay last,
    // because the count after the loop checks the list it emptied.
    const Durum durumlar[] = {
        {"5 from the right edge, 50 left, 10 down", 1000, false, surukle(995, -50, 10), {1130, {940, 312}}, true},
        {"8 from the edge", 1000, false, surukle(992, -50, 10), {1130, {940, 312}}, false},
        {"travel of exactly 12", 1000, false, surukle(995, -12, 0), {1130, {983, 300}}, false},
        {"vertical travel of exactly 24", 1000, false, surukle(995, -50, 24), {1130, {945, 324}}, false},
        {"a quarter of the width or more", 1000, false, surukle(995, -250, 0), {1130, {745, 300}}, false},
        {"48 wide: nothing is a swipe", 48, false, surukle(45, -12.5, 0), {1130, {30, 300}}, false},
        {"right to left: from the left edge", 1000, true, surukle(3, 50, 5), {1130, {55, 305}}, true},
        {"right to left: not from the right edge", 1000, true, surukle(995, -50, 10), {1130, {940, 312}}, false},
        {"too late", 1000, false, surukle(995, -50, 10), {1700, {940, 312}}, false},
    };
    for (const Durum& d : durumlar) {
        DistanKaydirmaListener::sifirla();
        // The first six moves only fill the list, so they report no swipe even when the path
        // already looks like one.
        for (const IsaretciHareketi& h : d.ilkAlti)
            EXPECT_FALSE(DistanKaydirmaListener::isIkiParmakKaydirildi(h, d.genislik, d.sagdanSola)) << d.ad;
        EXPECT_EQ(DistanKaydirmaListener::isIkiParmakKaydirildi(d.yedinci, d.genislik, d.sagdanSola), d.beklenen) << d.ad;
    }
    // A move more than 500 ms after the stored ones empties the list.
    EXPECT_EQ(DistanKaydirmaListener::tutulanSayisi(), 0);
    DistanKaydirmaListener::sifirla();
}

} // namespace
