#pragma once

#include "eokul/web/OkulType.h"
#include "eokul/web/SiraliHarita.h"

#include <QList>
#include <QString>

#include <optional>

// What a sign-in and the fetch found about the signed-in account.
struct GirisBilgileri
{
    std::optional<QString> kurumAdi;
    SiraliHarita liseTurleri;          // option value to label
    std::optional<OkulType> okulType;
    QList<OkulType> okulTypeListe;     // each kind at most once, in the order found

    void okulTypeEkle(OkulType tur)
    {
        if (!okulTypeListe.contains(tur))
            okulTypeListe.append(tur);
    }
};
