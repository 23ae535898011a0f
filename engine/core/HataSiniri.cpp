/*
 * Turns a caught exception into a log line and then hands it to the one reporter set for the
 * process. The log line comes first, so it is there even if the reporter is unset or fails.
 */
#include "engine/core/HataSiniri.h"

#include <QtGlobal>

namespace {

HataSiniri::Bildirici& bildirici()
{
    // Made on first use, so it can be set during static initialisation.
    static HataSiniri::Bildirici b;
    return b;
}

// A report that itself fails does not report again.
thread_local bool bildiriliyor = false;

} // namespace

void HataSiniri::setBildirici(Bildirici b) { bildirici() = std::move(b); }

QString HataSiniri::metin(std::exception_ptr hata)
{
    // Without an exception the text is empty; rethrowing null is not allowed.
    if (!hata)
        return {};
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An unknown failure");
    }
}

// For use inside a catch block, where the current exception exists.
void HataSiniri::yakalandi(const QString& yer) noexcept { bildir(yer, std::current_exception()); }

void HataSiniri::bildir(const QString& yer, std::exception_ptr hata) noexcept
{
    try {
        const QString mesaj = metin(hata);
        qWarning("%s: %s", qUtf8Printable(yer), qUtf8Printable(mesaj));
        if (bildiriliyor || !bildirici())
            return;
        bildiriliyor = true;
        try {
            bildirici()(yer, hata);
        } catch (...) {
            qWarning("HataSiniri->bildir: the report itself failed");
        }
        bildiriliyor = false;
    } catch (...) {
        // Nothing is left to tell it with.
        bildiriliyor = false;
    }
}
