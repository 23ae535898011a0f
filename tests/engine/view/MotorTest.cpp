/*
 * Checks how an engine resolves, loads and starts an application library, and how a window close
 * is put to the application's screens. Fake applications in numbered folders are handed to a view
 * controller, which ends up with a running engine and a view, or with neither and an error text.
 * The working fake counts its own calls, and the tests read these counts through functions it
 * exports. The close tests push scripted screens onto that application's navigator and pass window
 * messages straight to the controller.
 */
#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "engine/view/GorunumKontrolcu.h"
#include "engine/view/Motor.h"
#include "engine/view/MotorGorunum.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder 0 holds the application that works, 1 one without the entry point and 2 one whose start
// fails with code 3.
QString sahteKlasor(int tur)
{
    return QDir(QStringLiteral(SAHTE_UYGULAMA_KOKU)).filePath(QString::number(tur));
}

int sahteSayac(int tur, const char* ad)
{
    QLibrary lib(QDir(sahteKlasor(tur)).filePath(QStringLiteral("app.so")));
    auto f = reinterpret_cast<int (*)()>(lib.resolve(ad));
    // A missing function gives -1 both before and after, so a check for "before + 1" expects 0 and
    // fails instead of passing by accident.
    return f ? f() : -1;
}

struct YuklemeDurumu {
    const char* ad;
    // Receives the test's temporary folder so that a row can leave it empty or put a file in it;
    // rows that use a fake ignore it.
    std::function<QString(QTemporaryDir&)> klasor; // the project folder
    bool basarili;
    // Only a part of the message is compared, because the file's path differs between runs and
    // machines.
    const char* hataParcasi;
};

} // namespace

TEST(MotorProje, ResolvesTheDataFolderBesideTheExecutable)
{
    MotorProje proje;
    EXPECT_EQ(proje.veriKlasoru(), QStringLiteral("data"));
    // A relative folder is taken from the executable's place, not from the working directory the
    // program was started in.
    const QString beklenen = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    EXPECT_EQ(proje.cozulmusVeriKlasoru(), beklenen);
    EXPECT_EQ(proje.uygulamaYolu(), beklenen + QStringLiteral("/app.so"));
    EXPECT_EQ(proje.varlikKlasoru(), beklenen + QStringLiteral("/engine_assets"));
    EXPECT_EQ(proje.yerelVeriDosyasi(), beklenen + QStringLiteral("/icudtl.dat"));
    // An absolute folder is kept as it is, and its closing slash does not show up twice in the
    // path.
    MotorProje mutlak(QStringLiteral("/opt/x/data/"));
    EXPECT_EQ(mutlak.uygulamaYolu(), QStringLiteral("/opt/x/data/app.so"));
}

class MotorYukleme : public ::testing::TestWithParam<YuklemeDurumu>
{
};

TEST_P(MotorYukleme, StartsOnlyAWorkingApplicationAndSaysWhyNot)
{
    const YuklemeDurumu& d = GetParam();
    // Declared before the controller so that the folder is removed only after the controller is
    // gone.
    QTemporaryDir gecici;
    ASSERT_TRUE(gecici.isValid());
    GorunumKontrolcu kontrolcu(800, 600, MotorProje(d.klasor(gecici)));
    EXPECT_EQ(kontrolcu.motor() != nullptr, d.basarili);
    EXPECT_EQ(kontrolcu.gorunum() != nullptr, d.basarili);
    if (d.basarili) {
        EXPECT_TRUE(kontrolcu.hata().isEmpty());
        EXPECT_TRUE(kontrolcu.motor()->isCalisiyor());
        EXPECT_EQ(Motor::aktif(), kontrolcu.motor());
    } else {
        EXPECT_TRUE(kontrolcu.hata().contains(QString::fromUtf8(d.hataParcasi))) << kontrolcu.hata().toStdString();
        EXPECT_TRUE(kontrolcu.hata().contains(QStringLiteral("app.so")));
    }
}

// Loaded ahead on a worker, as the program does while it makes its window:
// the same outcomes and the same messages.
TEST_P(MotorYukleme, LoadingAheadChangesNothing)
{
    const YuklemeDurumu& d = GetParam();
    QTemporaryDir gecici;
    ASSERT_TRUE(gecici.isValid());
    const MotorProje proje(d.klasor(gecici));
    // The test does not wait for the worker, so the controller built next has to cope with a load
    // that is still under way.
    Motor::uygulamayiOnYukle(proje);
    GorunumKontrolcu kontrolcu(800, 600, proje);
    EXPECT_EQ(kontrolcu.motor() != nullptr, d.basarili);
    if (d.basarili)
        EXPECT_TRUE(kontrolcu.motor()->isCalisiyor());
    else
        EXPECT_TRUE(kontrolcu.hata().contains(QString::fromUtf8(d.hataParcasi))) << kontrolcu.hata().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, MotorYukleme,
    ::testing::Values(
        YuklemeDurumu{"eksik", [](QTemporaryDir& t) { return t.path(); }, false, "is missing"},
        YuklemeDurumu{"bozuk",
                      [](QTemporaryDir& t) {
                          // The file exists, so this row gets past the "is missing" case and fails
                          // at loading. The file object closes when the function returns, so the
                          // text is written before the controller looks for it.
                          QFile f(t.filePath(QStringLiteral("app.so")));
                          f.open(QIODevice::WriteOnly);
                          f.write("bu bir kitaplik degil");
                          return t.path();
                      },
                      false, "cannot be loaded"},
        YuklemeDurumu{"girissiz", [](QTemporaryDir&) { return sahteKlasor(1); }, false, "no entry point \"virelsaAppMain\""},
        YuklemeDurumu{"basarisiz", [](QTemporaryDir&) { return sahteKlasor(2); }, false, "failed to start (code 3)"},
        YuklemeDurumu{"calisan", [](QTemporaryDir&) { return sahteKlasor(0); }, true, ""}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(Motor, TheApplicationsRootScreenLoadsAfterTheFirstFrameAndIsDisposedWithTheView)
{
    // Other tests in this program start the same fake, so its counts need not begin at 0; the
    // checks compare with the values taken here.
    const int girisOnce = sahteSayac(0, "sahteGirisSayisi");
    const int yuklendiOnce = sahteSayac(0, "sahteYuklendiSayisi");
    const int kapatildiOnce = sahteSayac(0, "sahteKapatildiSayisi");
    {
        GorunumKontrolcu kontrolcu(640, 480, MotorProje(sahteKlasor(0)));
        ASSERT_NE(kontrolcu.motor(), nullptr);
        EXPECT_EQ(sahteSayac(0, "sahteGirisSayisi"), girisOnce + 1);
        Gezgin* gezgin = kontrolcu.gorunum()->gezgin();
        EXPECT_EQ(Gezgin::aktif(), gezgin);
        ASSERT_EQ(gezgin->derinlik(), 1);
        EXPECT_EQ(gezgin->ust()->ad(), QStringLiteral("sahte-kok"));

        // The view is hidden: a forced frame draws it into an image, and the
        // next-frame callback and the screen's load step follow.
        bool kare = false;
        // Registered before the frame is forced, so that frame cannot be missed.
        kontrolcu.motor()->sonrakiKaredenSonra([&] { kare = true; });
        EXPECT_EQ(sahteSayac(0, "sahteYuklendiSayisi"), yuklendiOnce);
        kontrolcu.motor()->zorlaCiz();
        ASSERT_TRUE(QTest::qWaitFor([&] { return kare; }, 10000));
        EXPECT_FALSE(kontrolcu.gorunum()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return sahteSayac(0, "sahteYuklendiSayisi") == yuklendiOnce + 1; }, 10000));
        EXPECT_EQ(sahteSayac(0, "sahteKapatildiSayisi"), kapatildiOnce);
    }
    // Leaving the block destroys the controller, and the root screen must be disposed with it,
    // exactly once.
    EXPECT_EQ(sahteSayac(0, "sahteKapatildiSayisi"), kapatildiOnce + 1);
}

TEST(Motor, RegistrarsAreOnePerNameInRequestOrderAndTheirChannelsGoWithTheEngine)
{
    {
        // The braces matter: with round brackets this line would declare a function instead of
        // creating an engine.
        Motor motor{MotorProje()};
        KanalKaydedici* a = motor.kaydediciAl(QStringLiteral("B"));
        KanalKaydedici* b = motor.kaydediciAl(QStringLiteral("A"));
        EXPECT_EQ(motor.kaydediciAl(QStringLiteral("B")), a);
        EXPECT_NE(a, b);
        // Asking for "B" a second time adds no entry, and the order is that of the first requests,
        // not the alphabet.
        EXPECT_EQ(motor.kaydediciSirasi(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
        a->kanalKaydet(QStringLiteral("test/motor"), [](auto&, auto&, const KanalYanit& y) { y(KanalSonuc::basari()); });
        EXPECT_TRUE(Kanallar::inst().kayitliMi(QStringLiteral("test/motor")));
    }
    EXPECT_FALSE(Kanallar::inst().kayitliMi(QStringLiteral("test/motor")));
}

namespace {

// A screen whose controller answers the window's close from a script and
// notes who was asked, in order.
class KapanisController : public Controller
{
public:
    // The list belongs to the test and is only pointed to, so it has to outlive the times this
    // controller is asked.
    KapanisController(QString ad, QStringList* sorulanlar, bool cevap) : _ad(std::move(ad)), _sorulanlar(sorulanlar), _cevap(cevap) {}
    // Optional step that runs in the middle of the question, before the answer is given; a test
    // uses it to send another close at that moment.
    std::function<void()> sorarken;

    bool programKapanabilir() override
    {
        *_sorulanlar << _ad;
        if (sorarken)
            sorarken();
        return _cevap;
    }

private:
    QString _ad;
    QStringList* _sorulanlar;
    bool _cevap;
};

} // namespace

// The window's close asks the application's screens first, the top one
// first: one that keeps its work keeps the window (the message is handled),
// and a second close while it asks waits for that answer.
TEST(Motor, TheWindowsCloseAsksTheScreensAndOneThatKeepsItsWorkKeepsTheWindow)
{
    GorunumKontrolcu kontrolcu(640, 480, MotorProje(sahteKlasor(0)));
    ASSERT_NE(kontrolcu.motor(), nullptr);
    Gezgin* gezgin = kontrolcu.gorunum()->gezgin();
    const PencereMesaji kapat{MesajTuru::Kapat};
    // An empty result means the message was not handled and the window goes on to close; a value
    // means it was handled and the window stays.
    EXPECT_EQ(kontrolcu.mesajIsle(nullptr, kapat), std::nullopt) << "nothing to keep: the window closes";
    EXPECT_EQ(kontrolcu.mesajIsle(nullptr, PencereMesaji{MesajTuru::Boyut}), std::nullopt);

    const struct
    {
        const char* ad;
        bool alt, ust;
        // The screens expected to be asked, in order. When the top one refuses, the one below is
        // not asked at all, so the second row lists only "ust".
        QStringList sorulanlar;
        bool kapanir;
    } durumlar[] = {
        {"both let go", true, true, {"ust", "alt"}, true},
        {"the top form keeps its work", true, false, {"ust"}, false},
        {"the form below keeps its work", false, true, {"ust", "alt"}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList sorulanlar;
        auto* alt = new Sayfa;
        alt->controllerEkle(new KapanisController(QStringLiteral("alt"), &sorulanlar, d.alt));
        auto* ust = new Sayfa;
        auto* c = ust->controllerEkle(new KapanisController(QStringLiteral("ust"), &sorulanlar, d.ust));
        gezgin->push(alt);
        gezgin->push(ust);
        std::optional<MesajSonucu> ikinci;
        // Sends the second close from inside the first one's question. If it were asked again
        // instead of held, the top screen would run this step again and the calls would nest
        // without end.
        c->sorarken = [&] { ikinci = kontrolcu.mesajIsle(nullptr, kapat); };
        const auto sonuc = kontrolcu.mesajIsle(nullptr, kapat);
        EXPECT_EQ(sorulanlar, d.sorulanlar);
        EXPECT_EQ(sonuc.has_value(), !d.kapanir);
        EXPECT_EQ(ikinci, std::optional<MesajSonucu>(0)) << "a close while asking is held, not asked again";
        // No page meets the condition, so everything above the root screen goes. The pushed
        // controllers point to this row's list, so they have to be off the stack before the row
        // ends.
        gezgin->popUntil([](Sayfa*) { return false; });
    }
}

// A question a screen opened itself (its own close button's "discard?")
// keeps the window: a close then asks no screen, so no second question
// comes on top and the window does not go under the first one's loop.
TEST(Motor, AWindowCloseWhileAScreensQuestionIsOpenIsRefusedUnasked)
{
    GorunumKontrolcu kontrolcu(640, 480, MotorProje(sahteKlasor(0)));
    Gezgin* gezgin = kontrolcu.gorunum()->gezgin();
    QStringList sorulanlar;
    auto* sayfa = new Sayfa;
    // This screen would let the window close, so the refusal below can only come from the open
    // question.
    sayfa->controllerEkle(new KapanisController(QStringLiteral("form"), &sorulanlar, true));
    gezgin->push(sayfa);
    const PencereMesaji kapat{MesajTuru::Kapat};
    {
        const Gezgin::SoruKapsami soru;
        // A second question inside the first: the state must hold for both and be clear again once
        // both have ended, which is checked after the block.
        const Gezgin::SoruKapsami icteki;
        EXPECT_EQ(kontrolcu.mesajIsle(nullptr, kapat), std::optional<MesajSonucu>(0));
    }
    EXPECT_TRUE(sorulanlar.isEmpty()) << "asked while a question was open: " << sorulanlar.join(u',').toStdString();
    EXPECT_FALSE(Gezgin::isSoruAcik());
    EXPECT_EQ(kontrolcu.mesajIsle(nullptr, kapat), std::nullopt) << "the question answered: the window closes";
    // Asked exactly once, by the close that came after the questions had ended.
    EXPECT_EQ(sorulanlar, QStringList{QStringLiteral("form")});
    gezgin->popUntil([](Sayfa*) { return false; });
}
