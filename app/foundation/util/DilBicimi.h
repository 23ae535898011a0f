#pragma once

#include "foundation/util/SayiSistemi.h"

// The numerals and text direction in use, set by the app-wide settings when
// the language settings are applied; read by the text and number helpers.
// At start: Latin digits, left to right.
class DilBicimi
{
public:
    static void ayarla(SayiSistemi sayiSistemi, bool sagdanSola);
    static SayiSistemi sayiSistemi();
    static bool isSagdanSola();
};
