#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

// A call that answers a future reports every failure through it, never by
// throwing before it returns: the caller's failure branch (the text kept
// unsent, the input given back) then always runs.
namespace Gelecek {

// From a catch block: the exception being handled, as a failed future.
template <typename T>
QFuture<T> hatali()
{
    return QtFuture::makeExceptionalFuture<T>(std::current_exception());
}

namespace ic {

template <typename T, typename F>
constexpr bool gelecekAlir = std::is_invocable_v<F&, QFuture<T>>;

template <typename T, typename F>
struct DevamSonucu
{
    using Tur = std::invoke_result_t<F&, const T&>;
};
template <typename F>
struct DevamSonucu<void, F>
{
    using Tur = std::invoke_result_t<F&>;
};

template <typename T, typename F>
auto devamSonucuTuru()
{
    if constexpr (gelecekAlir<T, F>)
        return std::type_identity<std::invoke_result_t<F&, QFuture<T>>>();
    else
        return std::type_identity<typename DevamSonucu<T, F>::Tur>();
}

template <typename T, typename F>
using DevamTuru = typename decltype(devamSonucuTuru<T, F>())::type;

template <typename T, typename F>
auto cagir(F& is, QFuture<T>& gelecek)
{
    if constexpr (gelecekAlir<T, F>)
        return std::invoke(is, gelecek);
    else if constexpr (std::is_void_v<T>)
        return std::invoke(is);
    else
        return std::invoke(is, gelecek.result());
}

} // namespace ic

// Runs `is` on `baglam`'s thread once `gelecek` has finished, exactly once,
// like `QFuture::then(baglam, is)`. Qt's own `then` runs the continuation
// inside the call when a pool thread has just finished the future, and locks
// the future's state again afterwards: a continuation that lets go of the
// last handle leaves it waiting on freed memory. A watcher takes the finish
// as an event instead, never inside this call. As with `then`: a failure of `gelecek` skips `is` (unless it takes
// the future) and fails the answer, a cancel cancels it, and whatever `is`
// throws fails the answer. `baglam` gone first: `is` never runs and the
// answer is cancelled.
template <typename T, typename F>
QFuture<ic::DevamTuru<T, std::decay_t<F>>> devam(const QFuture<T>& gelecek, QObject* baglam, F&& is)
{
    using Is = std::decay_t<F>;
    using R = ic::DevamTuru<T, Is>;
    auto soz = std::make_shared<QPromise<R>>();
    QFuture<R> sonuc = soz->future();
    soz->start();

    auto* izleyici = new QFutureWatcher<T>();
    if (baglam->thread() == QThread::currentThread())
        izleyici->setParent(baglam);   // goes with the context, taking the answer's promise along
    else
        izleyici->moveToThread(baglam->thread());
    QObject::connect(izleyici, &QFutureWatcherBase::finished, izleyici, &QObject::deleteLater);
    QObject::connect(
        izleyici, &QFutureWatcherBase::finished, baglam,
        [izleyici, soz, is = Is(std::forward<F>(is))]() mutable {
            QFuture<T> bitmis = izleyici->future();
            try {
                if (bitmis.isCanceled()) {
                    bitmis.waitForFinished();   // rethrows a failure; a plain cancel returns
                    soz->future().cancel();
                    soz->finish();
                    return;
                }
            } catch (...) {
                if constexpr (!ic::gelecekAlir<T, Is>) {
                    soz->setException(std::current_exception());
                    soz->finish();
                    return;
                }
            }
            try {
                if constexpr (std::is_void_v<R>)
                    ic::cagir<T>(is, bitmis);
                else
                    soz->addResult(ic::cagir<T>(is, bitmis));
            } catch (...) {
                soz->setException(std::current_exception());
            }
            soz->finish();
        },
        Qt::SingleShotConnection);
    izleyici->setFuture(gelecek);
    return sonuc;
}

} // namespace Gelecek
