#pragma once

#include "records/liste/KayitEditEkran.h"
#include "reports/papers_ekran/DersOzelEditController.h"

class QVBoxLayout;

// The course-special paper editor: the paper's name, and the classes or the
// students of the course it is for. Save answers the edited paper; close
// answers nothing.
class DersOzelEditEkran : public KayitEditEkran
{
    Q_OBJECT
public:
    DersOzelEditEkran();

    DersOzelEditController* controller() const { return _c; }
    FormAlani* adAlani() const { return _ad; }

private:
    void _listeyiCiz();

    DersOzelEditController* _c;
    FormAlani* _ad;
    QWidget* _govde;
    QVBoxLayout* _govdeDuzeni;
};
