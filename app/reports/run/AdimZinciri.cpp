/*
 * Runs a list of future-returning steps from one shared Durum. sonraki starts steps until one is
 * still pending and is called again from that step's continuation; bitir then settles the promise
 * that calistir handed out.
 */
#include "reports/run/AdimZinciri.h"

#include "foundation/util/Gelecek.h"

#include <QCoreApplication>
#include <QPromise>
#include <memory>

namespace {

struct Durum
{
    QList<AdimZinciri::Adim> adimlar;
    std::function<bool()> devam;
    qsizetype sira = 0;
    QPromise<void> soz;
};

void bitir(const std::shared_ptr<Durum>& d, std::exception_ptr hata = nullptr)
{
    if (hata)
        d->soz.setException(hata);
    d->soz.finish();
}

void sonraki(const std::shared_ptr<Durum>& d)
{
    // Steps whose future is already finished are taken in this loop instead of through a
    // continuation, so a long row of them adds no stack depth.
    while (true) {
        if (d->sira >= d->adimlar.size() || (d->devam && !d->devam())) {
            bitir(d);
            return;
        }
        QFuture<void> gelecek;
        try {
            gelecek = d->adimlar[d->sira++]();
            if (gelecek.isFinished()) {
                gelecek.waitForFinished();   // rethrows a stored failure
                continue;
            }
        } catch (...) {
            bitir(d, std::current_exception());
            return;
        }
        // Both lambdas hold d, which keeps the steps and the promise alive after calistir has
        // returned.
        Gelecek::devam(gelecek, QCoreApplication::instance(), [d] { sonraki(d); })
            .onFailed(QCoreApplication::instance(), [d] { bitir(d, std::current_exception()); });
        return;
    }
}

} // namespace

QFuture<void> AdimZinciri::calistir(QList<Adim> adimlar, std::function<bool()> devam)
{
    auto d = std::make_shared<Durum>();
    d->adimlar = std::move(adimlar);
    d->devam = std::move(devam);
    QFuture<void> sonuc = d->soz.future();
    d->soz.start();
    sonraki(d);
    return sonuc;
}
