#pragma once

#include "languages/DilAnahtarlari.h"
#include "languages/DilBase.h"
#include "languages/DilTabloMakrolari.h"

// The app string table: halls, plans, courses, students, teachers, reports,
// exam papers and the messages of the seat distribution. One object for the
// whole run, loaded right after the shared table; every getter answers
// "UNDEFINED" until a load supplies its key.
//   Dil::inst().ogrenci()
//   Dil::inst().adetOgrenciYanyanaGeldi(4)   // "_adet" in the numerals in use
class Dil : public DilBase
{
    VIRELSA_DIL_TABLOSU(VIRELSA_DIL_ANAHTARLARI)

public:
    static Dil& inst();
    DilType dilType() const override { return DilType::uygulama; }

private:
    Dil();
};
