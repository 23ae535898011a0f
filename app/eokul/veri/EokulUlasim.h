#pragma once

#include "foundation/net/HttpIstemci.h"

#include <QString>

// Why a call to e-Okul (its web pages or its mobile interface) did not come
// through, in the Turkish of the e-Okul screens. The network layer's own
// text is English: it goes to the log, never to the user.
class EokulUlasim
{
public:
    // `taban` is the configured base address; `httpsDegil` says the call was
    // not sent because the address is not HTTPS.
    static QString ulasilamamaNedeni(const QString& taban, const HttpCevap& c, bool httpsDegil = false);
    // The whole message: "E-Okul'a ulaşılamadı (<reason>)".
    static QString ulasilamadi(const QString& taban, const HttpCevap& c, bool httpsDegil = false);
};
