#pragma once

#include <QJsonObject>

// The reply record of registration and check: the service's device id.
struct CihazKontrolCevapDto
{
    qint64 a = 0;

    // A missing "a" gives 0; a value of another type throws CevapHatasi.
    static CihazKontrolCevapDto getFromMap(const QJsonObject& map);
};
