#pragma once

#include "foundation/util/JsonDeger.h"

#include <QJsonObject>
#include <QString>

// The new-version manifest: the latest version ("a") and the address of its
// download page ("b").
struct MasaustuGuncellemeDurumDto
{
    QString a;
    QString b;

    // A missing key leaves its field empty; a value that is not a text throws
    // std::runtime_error.
    static MasaustuGuncellemeDurumDto fromJson(const QJsonObject& json);
    JsonDeger toJson() const;
};
