#pragma once

#include <QString>

// Version texts of the program ("2.4.1").
class SurumData
{
public:
    // True when `uzak` is newer than `mevcut`: the parts are compared as whole
    // numbers from the first; a part that is not a number, or is missing from
    // the current version, counts 0; the first difference decides.
    static bool isYeniSurumVar(const QString& mevcut, const QString& uzak);

    // The dotted part at the start of a version text: "1.2.1+45" and
    // "1.2.1-beta" give "1.2.1". A build suffix would otherwise turn the last
    // part into a non-number that counts 0.
    static QString noktaliSurum(const QString& metin);
};
