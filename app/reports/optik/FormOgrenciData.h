#pragma once

#include "foundation/util/JsonDeger.h"

#include <QString>

// One student of the optical-form file. The reader knows the keys by their
// letters; the fixed zeros and nulls are fields it fills itself.
class FormOgrenciData
{
public:
    QString adSoyad;   // "d"
    qint64 numara = 0; // "e"
    QString sinif;     // "f": grade and branch run together

    JsonDeger toJson() const;
};
