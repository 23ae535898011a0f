#pragma once

#include "reports/optik/FormOgrenciData.h"

#include <QList>

// One hall of the optical-form file with its students in paper order.
class FormSinifData
{
public:
    QString salonAd;                    // "a"
    QString planAd;                     // "b"
    QList<FormOgrenciData> ogrenciler;  // "c"

    JsonDeger toJson() const;
};
