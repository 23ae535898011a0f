#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// A name shown in a drop-down list and the value behind it.
struct AdDeger
{
    QString ad;
    QVariant deger;

    static std::optional<AdDeger> getFromDeger(const QList<AdDeger>& liste, const QVariant& deger)
    {
        for (const AdDeger& a : liste)
            if (a.deger == deger)
                return a;
        return std::nullopt;
    }
};
