/*
 * Keeps the controller and the input parts of the teacher form reachable through accessors. The
 * pointers have no initial value and are set in the constructor, so nothing may read them earlier.
 */
#pragma once

#include "records/liste/KayitEditEkran.h"
#include "records/teachers/OgretmenEditController.h"

class FormAlani;
class ProgramWidget;

// One teacher: the name and the weekly timetable.
class OgretmenEditEkran : public KayitEditEkran
{
    Q_OBJECT
public:
    OgretmenEditEkran();
    OgretmenEditController* controller() const { return _c; }
    FormAlani* adAlani() const { return _ad; }
    FormAlani* gunlukDersAlani() const { return _ders; }
    ProgramWidget* program() const { return _program; }

private:
    OgretmenEditController* _c;
    FormAlani* _ad;
    FormAlani* _ders;
    ProgramWidget* _program;
};
