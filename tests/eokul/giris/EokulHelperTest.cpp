/*
 * These tests run the sign-in and import helper of EokulHelper against scripted menus, dialogs and
 * connectivity. The fixture replaces the list dialog with a function that logs each menu and takes
 * its answer from a queue, and real screens are pushed on a test navigator, where a test closes
 * them with pop to supply the result. Calls that return a future need the event loop, so a test
 * starts the call, lets events run, acts on the top screen and only then waits with bekle. Answers
 * have to be queued before the call that asks for them.
 */
#include "support/AyarTestOrtam.h"
#include "support/SenaryoSunucu.h"

#include "eokul/giris/EokulHelper.h"
#include "eokul/mobil/MobilIslemEkran.h"
#include "eokul/secim/OgrenciSecimEkran.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlenebilir.h"
#include "shell/parts/ListeDialog.h"
#include "support/TestGezgin.h"

#include <QDateTime>
#include <QQueue>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Connected unless a test clears the flag, so only the offline test has to deal with it.
class BagliPlatform : public SahtePlatform
{
public:
    bool baglanti = true;
    bool baglantiVar() override { return baglanti; }
};

class EokulHelperTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&dialoglar);
        PlatformServis::kur(&platform);
        // Replaces the dialog's display for the test. Each menu is logged as "title: row, row",
        // with a row's description in parentheses, and answered without any window. The three
        // results stay distinct: nothing for dismissed, false for cancelled, true for confirmed.
        ListeDialog::setGosterici([this](ListeDialogModel& m) -> std::optional<bool> {
            QStringList satirlar;
            for (const MenuElemanPtr& e : m.elemanlar)
                satirlar << e->baslik + (e->aciklama ? QStringLiteral(" (") + *e->aciklama + QLatin1Char(')') : QString());
            menuler << m.baslik + QStringLiteral(": ") + satirlar.join(QStringLiteral(", "));
            if (secimler.isEmpty())
                return std::nullopt;   // dismissed
            // An empty queue and an empty entry differ: the first dismisses the menu, the second
            // presses its cancel button.
            const QList<int> secim = secimler.dequeue();
            if (secim.isEmpty())
                return false;          // cancel button
            for (int i : secim)
                m.sec(m.elemanlar.at(i));
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760), true));
    }
    // The opener and the cache access are static and hold lambdas that capture a test's locals by
    // reference, so they are removed before anything else is taken down and cannot reach the next
    // test.
    void TearDown() override
    {
        EokulHelper::setWebEkranAcici({});
        EokulHelper::setMebbisOnBellekErisimi(std::nullopt);
        gezginiKapat(gezgin);
        AyarTestOrtam::TearDown();
    }
    template <class T>
    T bekle(QFuture<T> f)
    {
        // Runs the event loop for up to five seconds, because the awaited work needs events to go
        // on. After a timeout the failure is recorded, but result() below still blocks until the
        // future finishes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 5000));
        if constexpr (!std::is_void_v<T>)
            return f.result();
    }

    SenaryoSunucu dialoglar;
    BagliPlatform platform;
    QStringList menuler;
    QQueue<QList<int>> secimler;   // per list dialog: chosen rows; empty = cancel
    Gezgin* gezgin = nullptr;
};

OgrenciDataListe ogrenciler(int adet)
{
    OgrenciDataListe liste;
    for (int i = 0; i < adet; ++i) {
        auto o = std::make_shared<OgrenciData>();
        // Numbers start at 1, so ogrenciler(2) holds the students 1 and 2.
        o->numara = i + 1;
        liste << o;
    }
    return liste;
}

} // namespace

TEST_F(EokulHelperTest, MenusOfThisPlatform)
{
    // Nothing is queued, so the menu counts as dismissed, and the kind falls back to 0.
    EXPECT_EQ(EokulHelper::getIslemType(), 0);
    EXPECT_EQ(EokulHelper::getGirisYontemi(), 0) << "dismissed: no sign-in";
    // The returned codes are not row positions: row 1 gives 2 and row 0 gives 4, while 0 is kept
    // for no sign-in.
    secimler.enqueue({1});
    EXPECT_EQ(EokulHelper::getGirisYontemi(), 2);
    secimler.enqueue({0});
    EXPECT_EQ(EokulHelper::getGirisYontemi(), 4);
    EXPECT_EQ(menuler, QStringList({
                           QStringLiteral("İşlem Türü: Otomatik"),
                           QStringLiteral("E-Okula Nasıl Giriş Yapacaksınız: Bilgisayardan (Tavsiye Edilen), E-okul (MEB Dışı Personel)"),
                           QStringLiteral("E-Okula Nasıl Giriş Yapacaksınız: Bilgisayardan (Tavsiye Edilen), E-okul (MEB Dışı Personel)"),
                           QStringLiteral("E-Okula Nasıl Giriş Yapacaksınız: Bilgisayardan (Tavsiye Edilen), E-okul (MEB Dışı Personel)"),
                       }));
}

TEST_F(EokulHelperTest, MethodMenuPrefersTheQuickMethod)
{
    struct Durum {
        std::optional<QList<int>> secim;   // nothing: dismissed
        std::optional<bool> teklif;        // answer to "use the quick one after all"
        bool mobil;
    };
    // Only an explicit choice of row 1 leads to the question about the quick method, and only a
    // yes there turns back to it. Dismissing the menu keeps the quick method, but dismissing the
    // question keeps the old ones.
    const Durum durumlar[] = {
        {std::nullopt, std::nullopt, true},
        {QList<int>{0}, std::nullopt, true},
        {QList<int>{1}, true, true},
        {QList<int>{1}, false, false},
        {QList<int>{1}, std::nullopt, false},
    };
    for (const Durum& d : durumlar) {
        secimler.clear();
        dialoglar.dialoglar.clear();
        if (d.secim)
            secimler.enqueue(*d.secim);
        // Queued for every case, even where no question is expected; the clear at the end of the
        // loop keeps an unused answer from reaching the next case.
        dialoglar.cevaplar.enqueue(d.teklif);
        EXPECT_EQ(EokulHelper::isMobilUzerindenAl(), d.mobil);
        const bool sordu = d.secim && d.secim->first() == 1;
        EXPECT_EQ(dialoglar.dialoglar.size(), sordu ? 1 : 0);
        dialoglar.cevaplar.clear();
    }
    EXPECT_EQ(menuler.first(), QStringLiteral("Giriş Yöntemi: Hızlı (Tavsiye Edilen), Eski Yöntemler (Çalışmayabilir)"));
}

TEST_F(EokulHelperTest, QuickMethodOpensTheMobileScreenAndReportsNoStudents)
{
    auto sonuc = std::make_shared<EokulSonucData>();
    QFuture<bool> f = EokulHelper::bilgileriAl(sonuc, ogrenciler(2));
    // Lets the event loop run so that the screen is on the stack before it is looked up. The
    // method menu was dismissed, which selects the quick method.
    QTest::qWait(30);
    ASSERT_TRUE(qobject_cast<MobilIslemEkran*>(gezgin->ust()));
    // Closing without a value while sonuc is still empty is what leads to false and the message.
    gezgin->pop();
    EXPECT_FALSE(bekle(f));
    ASSERT_EQ(dialoglar.mesajlar.size(), 1);
    EXPECT_TRUE(dialoglar.mesajlar.first().startsWith(QStringLiteral("Öğrenci bulunamadı.")));

    // Students arrived: true and no message.
    dialoglar.mesajlar.clear();
    f = EokulHelper::bilgileriAl(sonuc, {});
    QTest::qWait(30);
    // The test plays the part of the mobile screen: it fills the shared result object first and
    // then closes the screen, since the outcome is judged once the screen is gone.
    sonuc->getOkulYoksaEkle(QStringLiteral("Okul"))->ekleOgrenci(ogrenciler(1).first());
    gezgin->pop(true);
    EXPECT_TRUE(bekle(f));
    EXPECT_TRUE(dialoglar.mesajlar.isEmpty());
}

TEST_F(EokulHelperTest, NoConnectionAnswersFalseAtOnce)
{
    platform.baglanti = false;
    auto sonuc = std::make_shared<EokulSonucData>();
    EXPECT_FALSE(bekle(EokulHelper::bilgileriAl(sonuc, {})));
    // The connection is checked before anything is asked or opened: no menu, still only the root
    // screen, and one toast for the user.
    EXPECT_TRUE(menuler.isEmpty());
    EXPECT_EQ(gezgin->derinlik(), 1);
    EXPECT_EQ(dialoglar.toastlar.size(), 1);
}

TEST_F(EokulHelperTest, OldMethodsOpenTheRegisteredWebScreen)
{
    QList<int> acilan;
    std::shared_ptr<EokulTalepData> talep;
    // Stands in for the web screen: it notes the kind, keeps the request for inspection and adds
    // one student, so the import counts as successful. The returned future is already finished, so
    // nothing has to be closed.
    EokulHelper::setWebEkranAcici([&](int tur, const EokulSonucDataPtr& s, const std::shared_ptr<EokulTalepData>& t) {
        acilan << tur;
        talep = t;
        s->getOkulYoksaEkle(QStringLiteral("Okul"))->ekleOgrenci(ogrenciler(1).first());
        return QtFuture::makeReadyFuture();
    });
    secimler.enqueue({1});               // old methods
    dialoglar.cevaplar.enqueue(false);   // "Hayır" to the quick one
    auto sonuc = std::make_shared<EokulSonucData>();
    EXPECT_TRUE(bekle(EokulHelper::bilgileriAl(sonuc, ogrenciler(3))));
    EXPECT_EQ(acilan, QList<int>{0}) << "İşlem Türü dismissed: automatic";
    ASSERT_TRUE(talep);
    // The three students passed to bilgileriAl must reach the opener inside the request.
    EXPECT_EQ(talep->ogrenciler.size(), 3);

    // A given kind asks nothing; an unknown kind opens nothing and reports.
    for (int tur : {1, 7}) {
        menuler.clear();
        dialoglar.mesajlar.clear();
        secimler.enqueue({1});
        dialoglar.cevaplar.enqueue(false);
        auto bos = std::make_shared<EokulSonucData>();
        if (tur == 7) {
            EXPECT_FALSE(bekle(EokulHelper::bilgileriAl(bos, {}, tur)));
            ASSERT_EQ(dialoglar.mesajlar.size(), 2) << "the offer of the quick method, then the report";
            EXPECT_TRUE(dialoglar.mesajlar.last().startsWith(QStringLiteral("Öğrenciler alınamadı.")));
        } else {
            EXPECT_TRUE(bekle(EokulHelper::bilgileriAl(bos, {}, tur)));
        }
        EXPECT_EQ(menuler.size(), 1) << "only the method menu";
    }
    EXPECT_EQ(acilan, QList<int>({0, 1}));
}

TEST_F(EokulHelperTest, ExtraInformationChoice)
{
    EokulTalepData talep = EokulTalepData::uygulamaIcin(6);
    talep.ogrenciler = ogrenciler(2);

    // Only courses: no student question.
    auto a = std::make_shared<EokulAlinacakData>();
    // Row 2 is the courses entry of the three-row menu checked below.
    secimler.enqueue({2});
    bekle(EokulHelper::setEokulTalepData(a, talep, false));
    EXPECT_EQ(menuler.last(), QStringLiteral("Ek Olarak Alınacak Bilgiler: Öğrenci Fotoğrafları, Cinsiyet, Dersler"));
    EXPECT_TRUE(a->isDers);
    EXPECT_FALSE(a->isFotograf || a->isCinsiyet || a->isTelefon);
    EXPECT_TRUE(dialoglar.dialoglar.isEmpty());

    // Genders without stored students: no question either.
    EokulTalepData bos = talep;
    bos.ogrenciler.clear();
    secimler.enqueue({1});
    // The same object a is used again on purpose, to show that a new choice adds to the earlier
    // flags.
    bekle(EokulHelper::setEokulTalepData(a, bos, false));
    EXPECT_TRUE(a->isCinsiyet);
    EXPECT_TRUE(a->isDers) << "flags already set stay set";
    EXPECT_TRUE(dialoglar.dialoglar.isEmpty());

    // Only courses offered.
    secimler.enqueue({});
    bekle(EokulHelper::setEokulTalepData(std::make_shared<EokulAlinacakData>(), talep, true));
    EXPECT_EQ(menuler.last(), QStringLiteral("Ek Olarak Alınacak Bilgiler: Dersler"));

    // Photos with stored students: asked, and the selection screen answers.
    auto b = std::make_shared<EokulAlinacakData>();
    // A student chosen earlier, a separate object from those in talep, so that keeping and
    // replacing the selection can be told apart.
    b->ogrenciler = ogrenciler(1);
    secimler.enqueue({0});
    dialoglar.cevaplar.enqueue(true);
    QFuture<void> f = EokulHelper::setEokulTalepData(b, talep, false);
    QTest::qWait(30);
    EXPECT_EQ(dialoglar.dialoglar, QStringList{QStringLiteral("Öğrencileri Seçebilirsiniz")});
    ASSERT_TRUE(qobject_cast<OgrenciSecimEkran*>(gezgin->ust()));
    gezgin->pop();   // closed with its close button: the earlier choice stays
    bekle(f);
    EXPECT_EQ(b->ogrenciler.size(), 1);

    dialoglar.cevaplar.enqueue(true);
    secimler.enqueue({0});
    f = EokulHelper::setEokulTalepData(b, talep, false);
    QTest::qWait(30);
    // Closing with a list replaces the earlier selection completely: one student again, but now
    // the second one of talep, compared by pointer.
    gezgin->pop(QVariant::fromValue(OgrenciDataListe{talep.ogrenciler.at(1)}));
    bekle(f);
    ASSERT_EQ(b->ogrenciler.size(), 1);
    EXPECT_EQ(b->ogrenciler.first(), talep.ogrenciler.at(1));
}

TEST_F(EokulHelperTest, MebbisVerificationOnlyForAFreshWaitingSignIn)
{
    // Without a registered cache access there is nothing to verify, so the answer is false.
    EXPECT_FALSE(EokulHelper::isMebbisKodDogrulamaGerekiyor());
    std::optional<EokulHelper::MebbisOnBellek> onBellek;
    int temizlendi = 0;
    // The first function hands out whatever onBellek holds at the moment of the call, so the cases
    // below only reassign that variable. The second merely counts and leaves onBellek set.
    EokulHelper::setMebbisOnBellekErisimi(EokulHelper::MebbisOnBellekErisimi{[&] { return onBellek; }, [&] { ++temizlendi; }, {}});
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    // Each rejected case breaks one condition: here the time is current but the first field is 2
    // instead of 1, next the field is right but the entry is 601 seconds old.
    onBellek = EokulHelper::MebbisOnBellek{2, simdi, 0};
    EXPECT_FALSE(EokulHelper::isMebbisKodDogrulamaGerekiyor());
    onBellek = EokulHelper::MebbisOnBellek{1, simdi - 601, 0};
    EXPECT_FALSE(EokulHelper::isMebbisKodDogrulamaGerekiyor());
    // Ahead of the clock, or so far back that the difference overflows: not fresh.
    for (const qint64 zaman : {simdi + 60, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        onBellek = EokulHelper::MebbisOnBellek{1, zaman, 0};
        EXPECT_FALSE(EokulHelper::isMebbisKodDogrulamaGerekiyor()) << zaman;
    }
    Gozlenebilir<bool> mesgul(false);
    // The cache still holds the last rejected time, so the call ends with false without showing a
    // menu.
    EXPECT_FALSE(bekle(EokulHelper::mebbisKodDogrulama(std::make_shared<EokulSonucData>(), &mesgul, {})));
    EXPECT_TRUE(menuler.isEmpty());

    // A fresh waiting sign-in, the code question cancelled: the cache is
    // cleared and the import starts with the cached kind.
    onBellek = EokulHelper::MebbisOnBellek{1, simdi, 0};
    EXPECT_TRUE(EokulHelper::isMebbisKodDogrulamaGerekiyor());
    QFuture<bool> f = EokulHelper::mebbisKodDogrulama(std::make_shared<EokulSonucData>(), &mesgul, {});
    QTest::qWait(30);
    // The count is the evidence that the cache was cleared, and it is already there while the
    // mobile screen is still open.
    EXPECT_EQ(temizlendi, 1);
    EXPECT_EQ(menuler.size(), 1) << "the method menu is asked as usual";
    ASSERT_TRUE(qobject_cast<MobilIslemEkran*>(gezgin->ust()));
    // Closed without students, so the import started by the verification reports false, and the
    // busy flag must be down again afterwards.
    gezgin->pop();
    EXPECT_FALSE(bekle(f));
    EXPECT_FALSE(mesgul.sessizDeger());
}
