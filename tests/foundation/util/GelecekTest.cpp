#include "foundation/util/Gelecek.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Lets the event loop run until the future is done; false when it never is.
template <typename T>
bool bekle(const QFuture<T>& gelecek)
{
    QDeadlineTimer sinir(10000);
    while (!gelecek.isFinished() && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return gelecek.isFinished();
}

void silinenleriSil()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pool thread finishes the future at about the moment the continuation is
// attached, a little before or after from round to round: every continuation
// still runs once, on the context's thread, never inside the call that
// attaches it, and leaves nothing behind. It lets go of the caller's last
// handle to the future, as a run does that is done with its worker's answer.
TEST(GelecekTest, AWorkerFinishingWhileTheContinuationIsAttachedRunsItOnceOnTheContextsThread)
{
    constexpr int TUR = 20000;
    QThreadPool havuz;
    havuz.setMaxThreadCount(1);
    QObject baglam;
    std::vector<int> calisma(TUR, 0);
    std::vector<QThread*> nerede(TUR, nullptr);
    int yanlisSonuc = 0, ekledenOnce = 0;
    for (int tur = 0; tur < TUR; ++tur) {
        auto soz = std::make_shared<QPromise<int>>();
        auto gelecek = std::make_shared<std::optional<QFuture<int>>>(soz->future());
        soz->start();
        havuz.start([soz, tur]() mutable {
            soz->addResult(tur);
            soz->finish();
            soz.reset();
        });
        soz.reset();
        std::atomic<int> adim = 0;
        while (adim.fetch_add(1, std::memory_order_relaxed) < (tur * 7919) % 400) {
        }
        bool ekleniyor = true;
        QFuture<int> sonuc = Gelecek::devam(**gelecek, &baglam, [&, gelecek](int deger) {
            ++calisma[deger];
            nerede[deger] = QThread::currentThread();
            ekledenOnce += ekleniyor;
            gelecek->reset();
            return deger * 2;
        });
        ekleniyor = false;
        gelecek.reset();
        ASSERT_TRUE(bekle(sonuc)) << "round " << tur;
        if (sonuc.isCanceled() || sonuc.result() != tur * 2)
            ++yanlisSonuc;
    }
    havuz.waitForDone();
    QCoreApplication::processEvents();
    silinenleriSil();
    int birdenFazla = 0, hic = 0, baskaIs = 0;
    for (int tur = 0; tur < TUR; ++tur) {
        birdenFazla += calisma[tur] > 1;
        hic += calisma[tur] == 0;
        baskaIs += calisma[tur] > 0 && nerede[tur] != baglam.thread();
    }
    EXPECT_EQ(birdenFazla, 0);
    EXPECT_EQ(hic, 0);
    EXPECT_EQ(baskaIs, 0);
    EXPECT_EQ(ekledenOnce, 0);
    EXPECT_EQ(yanlisSonuc, 0);
    EXPECT_TRUE(baglam.children().isEmpty()) << "watchers left behind";
}

TEST(GelecekTest, AContextOnAnotherThreadRunsTheContinuationThere)
{
    QThread isParcacigi;
    isParcacigi.start();
    auto* baglam = new QObject;
    baglam->moveToThread(&isParcacigi);
    QPromise<int> soz;
    soz.start();
    QFuture<QThread*> sonuc = Gelecek::devam(soz.future(), baglam, [](int) { return QThread::currentThread(); });
    soz.addResult(1);
    soz.finish();
    sonuc.waitForFinished();
    EXPECT_EQ(sonuc.result(), &isParcacigi);
    baglam->deleteLater();
    isParcacigi.quit();
    isParcacigi.wait();
}

// The context goes first: the continuation never runs, the answer is
// cancelled rather than left waiting, and the late finish harms nothing.
TEST(GelecekTest, AContextDestroyedBeforeTheFinishCancelsTheAnswer)
{
    auto* baglam = new QObject;
    QPromise<int> soz;
    soz.start();
    int calisma = 0;
    QFuture<void> sonuc = Gelecek::devam(soz.future(), baglam, [&calisma](int) { ++calisma; });
    delete baglam;
    soz.addResult(7);
    soz.finish();
    QCoreApplication::processEvents();
    silinenleriSil();
    EXPECT_EQ(calisma, 0);
    EXPECT_TRUE(sonuc.isFinished());
    EXPECT_TRUE(sonuc.isCanceled());
}

enum class Kaynak { Deger, Hata, Iptal };

struct Durum
{
    const char* ad;
    Kaynak kaynak;
    bool gelecekAlir;        // the continuation takes the future, not its value
    bool devamAtar;          // the continuation throws
    bool calisir;            // the continuation is expected to run
    const char* hata;        // the failure the answer carries, if any
    bool iptal;              // the answer is cancelled
};

// Failures travel through the answer, the way a future's caller expects.
TEST(GelecekTest, FailuresAndCancelsReachTheAnswer)
{
    const Durum durumlar[] = {
        {"value", Kaynak::Deger, false, false, true, nullptr, false},
        {"continuation throws", Kaynak::Deger, false, true, true, "devam", true},
        {"source fails, value taken", Kaynak::Hata, false, false, false, "kaynak", true},
        {"source fails, future taken", Kaynak::Hata, true, false, true, nullptr, false},
        {"source cancelled, value taken", Kaynak::Iptal, false, false, false, nullptr, true},
        {"source cancelled, future taken", Kaynak::Iptal, true, false, false, nullptr, true},
    };
    QObject baglam;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QPromise<int> soz;
        QFuture<int> gelecek = soz.future();
        soz.start();
        int calisma = 0;
        QFuture<int> sonuc;
        if (d.gelecekAlir) {
            sonuc = Gelecek::devam(gelecek, &baglam, [&calisma](const QFuture<int>& f) {
                ++calisma;
                try {
                    return f.result();
                } catch (const std::runtime_error&) {
                    return -1;   // read the failure and went on
                }
            });
        } else {
            sonuc = Gelecek::devam(gelecek, &baglam, [&calisma, atar = d.devamAtar](int deger) {
                ++calisma;
                if (atar)
                    throw std::runtime_error("devam");
                return deger + 1;
            });
        }
        if (d.kaynak == Kaynak::Deger)
            soz.addResult(4);
        else if (d.kaynak == Kaynak::Hata)
            soz.setException(std::make_exception_ptr(std::runtime_error("kaynak")));
        else
            gelecek.cancel();
        soz.finish();
        ASSERT_TRUE(bekle(sonuc));
        EXPECT_EQ(calisma, d.calisir ? 1 : 0);
        EXPECT_EQ(sonuc.isCanceled(), d.iptal);
        QString yakalanan;
        try {
            sonuc.waitForFinished();
        } catch (const std::runtime_error& e) {
            yakalanan = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(yakalanan, QString::fromUtf8(d.hata ? d.hata : ""));
        if (!d.iptal) {
            EXPECT_EQ(sonuc.result(), d.kaynak == Kaynak::Hata ? -1 : 5);
        }
    }
    silinenleriSil();
}

} // namespace
