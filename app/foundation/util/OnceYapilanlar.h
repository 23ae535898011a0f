#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>
#include <optional>

// Work started ahead on the shared pool, by key, for a later step that needs
// its result: the step waits for it, or does the work in place when nothing
// was started for its key. The host and the tests let the pool finish before
// the application object goes.
template <typename T>
class OnceYapilanlar
{
public:
    // Starts `is` unless work for the key is already there.
    void baslat(const QString& anahtar, std::function<T()> is)
    {
        const QMutexLocker kilit(&_kilit);
        if (_isler.contains(anahtar))
            return;
        auto sonuc = std::make_shared<std::promise<T>>();
        _isler.insert(anahtar, sonuc->get_future().share());
        QThreadPool::globalInstance()->start([sonuc, is = std::move(is)] {
            try {
                sonuc->set_value(is());
            } catch (...) {
                sonuc->set_exception(std::current_exception());
            }
        });
    }

    // The result for the key, waited for; none when nothing was started for
    // it. `birak` lets the entry go, so the next asking does the work again.
    std::optional<T> al(const QString& anahtar, bool birak)
    {
        std::shared_future<T> is;
        {
            const QMutexLocker kilit(&_kilit);
            is = birak ? _isler.take(anahtar) : _isler.value(anahtar);
        }
        if (!is.valid())
            return std::nullopt;
        return is.get();
    }

private:
    QMutex _kilit;
    QHash<QString, std::shared_future<T>> _isler;
};
