#pragma once

#include "foundation/util/JsonDeger.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The request envelope of the cloud service: service and operation number,
// the operation's own record as JSON text, and the session token.
struct Talep
{
    int s = 0;
    int i = 0;
    std::optional<QString> d;   // JSON text of the operation's record; null when it sends none
    std::optional<QString> o;   // session token; null when the operation needs none

    // {"s","i","d","o"} in this order; the record stays an escaped string.
    JsonDeger getMap() const;
    QByteArray getJson() const;
};
