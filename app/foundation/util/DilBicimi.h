#pragma once

#include "foundation/util/SayiSistemi.h"

#include <QLocale>

// The numerals, text direction and language in use, set by the app-wide
// settings when the language settings are applied; read by the text and
// number helpers. At start: Latin digits, left to right, no language (the
// helpers then follow English).
class DilBicimi
{
public:
    static void ayarla(SayiSistemi sayiSistemi, bool sagdanSola);
    static SayiSistemi sayiSistemi();
    static bool isSagdanSola();

    // The interface language by its code ("tr", "az", "en", ...); an unknown
    // or empty code leaves no language. Read from report workers too.
    static void setDil(const QString& dilKodu);
    static void setDil(QLocale::Language dil);
    static QLocale::Language dil();
};
