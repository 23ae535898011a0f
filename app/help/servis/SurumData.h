#pragma once

#include <QString>

// Version texts of the program ("2.4.1").
class SurumData
{
public:
    // True when `uzak` is newer than `mevcut`, compared part by part as
    // numbers (a missing part counts 0) with any build suffix left out, so
    // that "1.2.1+45" is not older than "1.2.1".
    static bool isYeniSurumVar(const QString& mevcut, const QString& uzak);
};
