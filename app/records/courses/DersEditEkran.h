#pragma once

#include "records/liste/KayitEditEkran.h"
#include "records/courses/DersEditController.h"

class FormAlani;
class QVBoxLayout;

// One course: name, grade and the students of that grade who take it.
class DersEditEkran : public KayitEditEkran
{
    Q_OBJECT
public:
    DersEditEkran();
    DersEditController* controller() const { return _c; }
    FormAlani* adAlani() const { return _ad; }
    FormAlani* sinifAlani() const { return _sinif; }

private:
    DersEditController* _c;
    FormAlani* _ad;
    FormAlani* _sinif;
    QWidget* _govde;
    QVBoxLayout* _govdeDuzeni;
};
