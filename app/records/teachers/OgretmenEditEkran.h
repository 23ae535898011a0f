#pragma once

#include "engine/state/Sayfa.h"
#include "records/teachers/OgretmenEditController.h"

class EditBaslikCubugu;
class FormAlani;
class ProgramWidget;

// One teacher: the name and the weekly timetable.
class OgretmenEditEkran : public Sayfa
{
    Q_OBJECT
public:
    OgretmenEditEkran();
    OgretmenEditController* controller() const { return _c; }
    EditBaslikCubugu* baslikCubugu() const { return _cubuk; }
    FormAlani* adAlani() const { return _ad; }
    FormAlani* gunlukDersAlani() const { return _ders; }
    ProgramWidget* program() const { return _program; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    OgretmenEditController* _c;
    EditBaslikCubugu* _cubuk;
    FormAlani* _ad;
    FormAlani* _ders;
    ProgramWidget* _program;
};
