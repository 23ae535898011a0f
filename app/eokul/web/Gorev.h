#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QMetaObject>
#include <QPointer>
#include <QPromise>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The web routes are long chains of requests, each waiting for the one
// before. They are written as coroutines that suspend on the interface
// thread while a request runs, so the walks read top to bottom.
//
//   Gorev<int> sayfaOku() { HttpCevap c = co_await bekle(this, istemci.get(url)); co_return c.durum; }
//   QFuture<int> f = baslat(sayfaOku());
//
// A walk whose owner (the screen's controller) is closed or deleted while it
// waits is not resumed into the dead owner: the wait throws SahibiGitti,
// which is no std::exception, so the routines' own catch blocks let it pass
// and the walk unwinds to its start.
struct SahibiGitti {};

namespace gorev_detay {

struct SonBekleyici
{
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
    {
        std::coroutine_handle<> devam = h.promise().devam;
        return devam ? devam : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

struct PromiseTemel
{
    std::coroutine_handle<> devam;
    std::exception_ptr hata;
    std::suspend_always initial_suspend() noexcept { return {}; }
    SonBekleyici final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { hata = std::current_exception(); }
};

template <class T>
struct Promise : PromiseTemel
{
    std::optional<T> deger;
    template <class U>
    void return_value(U&& u)
    {
        deger.emplace(std::forward<U>(u));
    }
};

template <>
struct Promise<void> : PromiseTemel
{
    void return_void() noexcept {}
};

} // namespace gorev_detay

// A lazy coroutine: it starts when awaited (or handed to `baslat`).
template <class T = void>
class [[nodiscard]] Gorev
{
public:
    struct promise_type : gorev_detay::Promise<T>
    {
        Gorev get_return_object() { return Gorev(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Gorev(Gorev&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Gorev& operator=(Gorev&&) = delete;
    ~Gorev()
    {
        if (_h)
            _h.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> devam) noexcept
    {
        _h.promise().devam = devam;
        return _h;
    }
    T await_resume()
    {
        if (_h.promise().hata)
            std::rethrow_exception(_h.promise().hata);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_h.promise().deger);
    }

private:
    explicit Gorev(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

namespace gorev_detay {

// The root of a started chain: runs at once and frees itself at its end.
struct Kok
{
    struct promise_type
    {
        Kok get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };
};

template <class T>
Kok calistir(Gorev<T> g, std::shared_ptr<QPromise<T>> soz)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await g;
        } else {
            soz->addResult(co_await g);
        }
    } catch (const SahibiGitti&) {
        // The owner is gone: the future finishes without a result.
    } catch (...) {
        soz->setException(std::current_exception());
    }
    soz->finish();
}

} // namespace gorev_detay

// Starts a chain; the future finishes when it ends (without a result when
// its owner went away, with the exception when one escaped it).
template <class T>
QFuture<T> baslat(Gorev<T> g)
{
    auto soz = std::make_shared<QPromise<T>>();
    QFuture<T> f = soz->future();
    soz->start();
    gorev_detay::calistir<T>(std::move(g), soz);
    return f;
}

// Waits for a future on the interface thread. The coroutine is always
// resumed from the event loop, never inside the call that completes the
// future, and only while `sahip` lives and `canli` holds.
template <class T>
struct GelecekBekleyici
{
    QFuture<T> gelecek;
    QPointer<QObject> sahip;
    std::function<bool()> canli;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h)
    {
        auto devam = [h] { QMetaObject::invokeMethod(QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection); };
        gelecek.then(QtFuture::Launch::Sync, [devam](const QFuture<T>&) { devam(); }).onCanceled(devam);
    }
    T await_resume()
    {
        if (!sahip || (canli && !canli()))
            throw SahibiGitti{};
        if constexpr (std::is_void_v<T>) {
            gelecek.waitForFinished();   // rethrows a stored exception
        } else {
            if (gelecek.isCanceled() || gelecek.resultCount() == 0)
                throw SahibiGitti{};
            return gelecek.result();
        }
    }
};

template <class T>
GelecekBekleyici<T> bekle(QObject* sahip, QFuture<T> f, std::function<bool()> canli = {})
{
    return GelecekBekleyici<T>{std::move(f), QPointer<QObject>(sahip), std::move(canli)};
}
