/*
 * Puts a process-wide copy in front of GuvenliDepo, so oku() asks the store only while that copy
 * is unfilled.
 */
#include "eokul/web/WebOturumDeposu.h"

#include "foundation/secrets/GuvenliDepo.h"

namespace {

// An empty outer optional means nothing was read or written yet; a filled one holding an empty
// inner optional means the store was read and had no session.
std::optional<std::optional<QString>>& bellek()
{
    static std::optional<std::optional<QString>> b;
    return b;
}

} // namespace

QFuture<std::optional<QString>> WebOturumDeposu::oku()
{
    if (bellek())
        return QtFuture::makeReadyFuture(*bellek());
    return GuvenliDepo::inst().oku(anahtar).then([](std::optional<QString> deger) {
        // An empty entry is no session, the same as none ever written.
        if (deger && deger->isEmpty())
            deger.reset();
        // A yaz() made while the store was still reading has already filled the copy, and its
        // newer value must win over the one read here.
        if (!bellek())
            bellek() = deger;
        return *bellek();
    });
}

QFuture<void> WebOturumDeposu::yaz(const QString& deger)
{
    bellek() = std::optional<QString>(deger);
    return GuvenliDepo::inst().yaz(anahtar, deger).then([](bool) {});
}

void WebOturumDeposu::bellegiUnut()
{
    bellek().reset();
}
