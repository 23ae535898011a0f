#pragma once

#include "foundation/util/JsonDeger.h"

#include <QString>

// The device check request.
struct CihazKontrolTalepDto
{
    qint64 a = 0;   // the user id of the stored account, 0 without one
    qint64 b = 0;   // the service's device id
    int c = 0;      // platform type
    int d = 0;      // app id
    QString e;      // app version
    QString f;
    QString g;
    QString h;      // the language with the platform locale's region

    static CihazKontrolTalepDto getCihazKontrolDto();
    // The language with the region parts of the platform locale added when it
    // has none of its own: "tr" with "tr_TR" gives "tr_TR"; "de_DE" stays.
    static QString dilAnahtari(const QString& dil, const QString& platformDil);

    JsonDeger getMap() const;
    QString getJson() const;
};
