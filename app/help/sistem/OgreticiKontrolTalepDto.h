#pragma once

#include "foundation/entities/SabitAd.h"

#include <QByteArray>
#include <QString>

// The tutorial check request: the time of the last stored check (0 asks for
// every tutorial), the app id, the platform type, the language and the app
// version of the device record.
struct OgreticiKontrolTalepDto
{
    struct JsonAnahtar
    {
        static constexpr SabitAd sonKontrol{u"a"};
        static constexpr SabitAd uygulamaId{u"b"};
        static constexpr SabitAd platform{u"c"};
        static constexpr SabitAd dil{u"d"};
        static constexpr SabitAd surum{u"e"};
    };

    qint64 sonKontrol = 0;
    int uygulamaId = 0;
    int platform = 0;
    QString dil;
    QString surum;

    // The JSON text in the key order a, b, c, d, e.
    QByteArray getJson() const;
};

// The picture download request: the picture's uid and the language.
struct OgreticiResimDosyaDto
{
    struct JsonAnahtar
    {
        static constexpr SabitAd uid{u"a"};
        static constexpr SabitAd dil{u"b"};
    };
    qint64 uid = 0;
    QString dil;
    QByteArray getJson() const;
};
