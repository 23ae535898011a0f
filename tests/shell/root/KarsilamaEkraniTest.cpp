/*
 * Tests the start of the program and what its root puts around the screens. The first group
 * replaces the start-up services, the main screen and the error display with hooks that write to
 * lists, so the order of the steps can be compared as plain text. Those hooks are reached through
 * static functions, so they are set before a welcome screen is pushed and emptied after each test.
 * The later groups build the root directly on a navigator and check the text scale, the assistant
 * tab and the palette after a setting changes.
 */
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/Asistan.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"
#include "shell/root/AnaUygulama.h"
#include "shell/root/KarsilamaEkrani.h"
#include "shell/root/UygulamaBaslat.h"
#include "support/TestGezgin.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilHaritasi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include <stdexcept>

namespace {

// A page with only a name, which is what the tests read from the top of the stack to tell where
// they are.
class BosSayfa : public Sayfa
{
public:
    explicit BosSayfa(const QString& ad) { setAd(ad); }
};

class KarsilamaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(400, 600)));
        // The hook captures the fixture, so it must not outlive it. Each step it hands out only
        // appends its own name to gunluk.
        KarsilamaEkrani::servisYapici() = [this] {
            BaslangicServisleri s;
            auto adim = [this](const char* ad) { return [this, ad] { gunluk << QString::fromLatin1(ad); }; };
            s.cihazServisInit = adim("cihazServis");
            s.dilCevirileriniYukle = adim("dilCevirileri");
            // The name is logged before the throw, so a failed database step still shows in
            // gunluk.
            s.veritabaniInit = [this] {
                gunluk << QStringLiteral("veritabani");
                if (veritabaniHatasi)
                    throw std::runtime_error("disk I/O error");
            };
            s.veritabaniSistemInit = adim("veritabaniSistem");
            s.mesajlariEsitle = adim("mesajlar");
            s.guncellemeKontrol = adim("guncellemeKontrol");
            return s;
        };
        KarsilamaEkrani::anaEkranYapici() = [this] {
            gunluk << QStringLiteral("AnaEkran");
            return new BosSayfa(QStringLiteral("AnaEkran"));
        };
        KarsilamaEkrani::veritabaniHatasiGosterici() = [this](const QString& h) { gosterilen << h; };
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
        // The hooks hold this fixture's address, and static storage outlives it: left in place, a
        // later welcome screen would call into a destroyed object.
        KarsilamaEkrani::servisYapici() = {};
        KarsilamaEkrani::anaEkranYapici() = {};
        KarsilamaEkrani::veritabaniHatasiGosterici() = {};
    }

    bool anaEkranda()
    {
        // Runs the event loop for up to 10 seconds, which the steps need to proceed. The top page
        // is tested for null first.
        return QTest::qWaitFor([this] { return gezgin->ust() && gezgin->ust()->ad() == QLatin1String("AnaEkran"); }, 10000);
    }

    Gezgin* gezgin = nullptr;
    QStringList gunluk;
    QStringList gosterilen;
    bool veritabaniHatasi = false;
};

// The whole list is compared, so a missing, repeated or swapped step fails. The update check comes
// after the main screen has been made.
const QStringList beklenenSira = {
    QStringLiteral("cihazServis"), QStringLiteral("dilCevirileri"), QStringLiteral("veritabani"),
    QStringLiteral("veritabaniSistem"), QStringLiteral("mesajlar"), QStringLiteral("AnaEkran"),
    QStringLiteral("guncellemeKontrol"),
};

TEST_F(KarsilamaTest, IlkKaredenSonraAdimlarVeAnaEkran)
{
    gezgin->replaceAll(new KarsilamaEkrani);
    // No event has been processed since replaceAll, so a step run directly from it would already
    // be in the list.
    EXPECT_TRUE(gunluk.isEmpty()) << "the steps wait for the first frame";
    ASSERT_TRUE(anaEkranda());
    EXPECT_EQ(gunluk, beklenenSira);
    EXPECT_EQ(gezgin->derinlik(), 1);
}

TEST_F(KarsilamaTest, YenidenBaslatmaTumYiginiDegistirir)
{
    gezgin->replaceAll(new KarsilamaEkrani);
    ASSERT_TRUE(anaEkranda());
    gezgin->push(new BosSayfa(QStringLiteral("Ayarlar")));
    gezgin->push(new BosSayfa(QStringLiteral("DataIslemleri")));
    ASSERT_EQ(gezgin->derinlik(), 3);
    // Drops the first start's entries, so the comparison below sees the restart alone.
    gunluk.clear();

    UygulamaBaslat::yenidenBaslat();

    // Checked before the event loop runs again: the three pages must be replaced by the time
    // yenidenBaslat returns.
    EXPECT_EQ(gezgin->derinlik(), 1);
    EXPECT_TRUE(qobject_cast<KarsilamaEkrani*>(gezgin->ust()) != nullptr);
    ASSERT_TRUE(anaEkranda());
    EXPECT_EQ(gunluk, beklenenSira) << "every step runs again after a restart";
    EXPECT_EQ(gezgin->derinlik(), 1);
}

TEST_F(KarsilamaTest, AcilmayanVeritabaniKullaniciyaGosterilirVeBaslangicSurer)
{
    // English texts for this test only: the other tests read the empty table.
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    // A destructor puts the empty table back even when an ASSERT returns early from the test.
    struct Geri
    {
        ~Geri() { DilGenel::inst().setDilFromJson(DilHaritasi{}); }
    } geri;
    veritabaniHatasi = true;
    gezgin->replaceAll(new KarsilamaEkrani);
    ASSERT_TRUE(anaEkranda());
    // In the user's words; the engine's own text goes to the log.
    EXPECT_EQ(gosterilen, QStringList{DilGenel::inst().islemBeklenmedikHatayaTakildi()});
    // Both sides of the comparison above come from the same lookup, so it would also hold with no
    // text loaded; this rules that out. On an empty list value(0) gives an empty string instead of
    // failing.
    EXPECT_NE(gosterilen.value(0), DilBase::tanimsiz());
    EXPECT_TRUE(gunluk.contains(QStringLiteral("veritabaniSistem")));
}

TEST(AnaUygulamaTest, MetinOlcegi)
{
    // Settings 1 to 4 go up by 0.2 from 0.8, so 3 gives 1.2. Values outside that range, here 0 and
    // 7, give 1.0.
    const struct { int ayar; double olcek; } durumlar[] = {{1, 0.8}, {2, 1.0}, {3, 1.2}, {4, 1.4}, {7, 1.0}, {0, 1.0}};
    for (const auto& d : durumlar)
        EXPECT_DOUBLE_EQ(AnaUygulama::getMetinOlcek(d.ayar), d.olcek) << d.ayar;
}

} // namespace

namespace {

TEST(AnaUygulamaKatmanTest, AsistanSekmesiAyaraGore)
{
    GenelAyar::inst().init(nullptr, {}, {});
    Gezgin gezgin;
    gezgin.resize(400, 600);
    AnaUygulama kok(&gezgin);
    // The last row returns to 0 after two rows without a tab, so the tab must also come back once
    // removed.
    const struct { int ayar; bool sekme; } durumlar[] = {{0, true}, {1, false}, {2, false}, {0, true}};
    for (const auto& d : durumlar) {
        GenelAyar::inst().ayarServis().setAsistan(d.ayar);
        YuzenDugmeServis::inst().durumDegisti();
        EXPECT_EQ(kok.asistan() != nullptr, d.sekme) << d.ayar;
    }
    // The last row leaves the tab on, so this compares the shared pointer with a tab that exists.
    EXPECT_EQ(Asistan::keyAsistan.data(), kok.asistan());
}

// The tab stays on top of whatever screen the stack shows, sits at the
// reading end's edge with its rounded side inwards, and steps off a vertical
// scroll bar along that edge.
TEST(AnaUygulamaKatmanTest, AsistanSekmesiUstteKenardaVeKaydirmaCubugunuKapatmaz)
{
    GenelAyar::inst().init(nullptr, {}, {});
    GenelAyar::inst().ayarServis().setAsistan(0);
    for (const Qt::LayoutDirection yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(yon));
        Gezgin gezgin;
        // Set before the root is built, so the tab is placed for this direction from the start.
        gezgin.setLayoutDirection(yon);
        gezgin.resize(400, 600);
        AnaUygulama kok(&gezgin);
        YuzenDugmeServis::inst().durumDegisti();
        gezgin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gezgin));
        auto* sekme = qobject_cast<Asistan*>(kok.asistan());
        ASSERT_NE(sekme, nullptr);
        // childAt gives the topmost visible child at the point, so a page covering the tab would
        // be returned instead.
        auto ustte = [&] { return gezgin.childAt(sekme->geometry().center()) == sekme; };

        gezgin.replaceAll(new BosSayfa(QStringLiteral("ana")));
        EXPECT_TRUE(ustte()) << "above the main screen";
        auto* liste = new BosSayfa(QStringLiteral("liste"));
        auto* cubuk = new QScrollBar(Qt::Vertical, liste);
        gezgin.push(liste);
        QTest::qWait(10);
        // The screens keep out of the tab's strip: a scroll bar on the
        // screen's edge lies beside the tab, not under it.
        cubuk->setGeometry(yon == Qt::LeftToRight ? liste->width() - 14 : 0, 0, 14, liste->height());
        cubuk->show();
        QTest::qWait(10);
        EXPECT_TRUE(ustte()) << "above a pushed screen";
        const bool sagda = yon == Qt::LeftToRight;
        // QRect::right() is left + width - 1, so the last column of a 400 wide window is 399.
        EXPECT_EQ(sagda ? sekme->geometry().right() : sekme->geometry().left(), sagda ? 400 - 1 : 0) << "on the edge";
        // The bar's position is relative to its page, so it is mapped to the navigator before
        // being compared with the tab.
        EXPECT_FALSE(QRect(cubuk->mapTo(&gezgin, QPoint(0, 0)), cubuk->size()).intersects(sekme->geometry()))
            << "beside the scroll bar";
        EXPECT_TRUE(sekme->styleSheet().contains(sagda ? QStringLiteral("border-top-left-radius")
                                                       : QStringLiteral("border-top-right-radius")));
        gezgin.pop();
        QTest::qWait(10);
        EXPECT_TRUE(ustte()) << "above the main screen again";
        EXPECT_EQ(sagda ? sekme->geometry().right() : sekme->geometry().left(), sagda ? 399 : 0) << "on the edge again";
    }
}

} // namespace

namespace {

// The UI kit's parts paint with its colours, so the program's palette must be
// the kit's one in both looks, also after the root applies the settings again.
TEST(AnaUygulamaPaletTest, TemaninPaletiGecerli)
{
    GenelAyar::inst().init(nullptr, {}, {});
    Gezgin gezgin;
    AnaUygulama kok(&gezgin);
    // Dark, light, then dark again: the look has to change in both directions, whichever one was
    // in force before.
    const struct { int tema; bool koyu; } durumlar[] = {{2, true}, {1, false}, {2, true}};
    for (const auto& d : durumlar) {
        GenelAyar::inst().ayarServis().setTema(d.tema);
        kok.yenidenCiz();
        ASSERT_EQ(Tema::koyu(), d.koyu) << d.tema;
        const QPalette p = QApplication::palette();
        EXPECT_EQ(p.color(QPalette::Window), Tema::arkaPlan()) << d.tema;
        EXPECT_EQ(p.color(QPalette::WindowText), Tema::yazi()) << d.tema;
        EXPECT_EQ(p.color(QPalette::Base), Tema::kart()) << d.tema;
        EXPECT_EQ(p.color(QPalette::Text), Tema::yazi()) << d.tema;
        // Lightness runs from 0 to 255. Comparing it with the middle checks the look itself, not
        // just that palette and Tema agree.
        EXPECT_EQ(p.color(QPalette::Window).lightness() < 128, d.koyu) << d.tema;
    }
}

} // namespace
