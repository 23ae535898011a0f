#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// The boundary no exception crosses: an event handler, a slot, a channel's
// answer, a navigation callback or a worker's continuation catches what
// escapes it here. The failure itself is handed to the reporter the
// application installs, which chooses the words the user reads by its kind
// (log with its place, show through the toasts); until one is installed it
// goes to Qt's warning output. An exception that left a Qt event handler
// would end the process.
class HataSiniri
{
public:
    using Bildirici = std::function<void(const QString& yer, std::exception_ptr hata)>;

    static void setBildirici(Bildirici bildirici);

    // Call from a catch block: reports the exception being handled.
    static void yakalandi(const QString& yer) noexcept;
    static void bildir(const QString& yer, std::exception_ptr hata) noexcept;

    // Runs `is`; whatever it throws is reported, never passed on.
    template <typename F>
    static void koru(const QString& yer, F&& is) noexcept
    {
        try {
            std::forward<F>(is)();
        } catch (...) {
            yakalandi(yer);
        }
    }

    // The text of an exception: its message, or a fixed text for one that
    // is no std::exception.
    static QString metin(std::exception_ptr hata);
};
