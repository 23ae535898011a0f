#pragma once

#include "engine/state/Sayfa.h"
#include "reports/papers_ekran/DersOzelEditController.h"

class EditBaslikCubugu;
class FormAlani;
class Loader;
class QVBoxLayout;

// The course-special paper editor: the paper's name, and the classes or the
// students of the course it is for. Save answers the edited paper; close
// answers nothing.
class DersOzelEditEkran : public Sayfa
{
    Q_OBJECT
public:
    DersOzelEditEkran();

    DersOzelEditController* controller() const { return _c; }
    FormAlani* adAlani() const { return _ad; }
    EditBaslikCubugu* baslikCubugu() const { return _cubuk; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _listeyiCiz();

    DersOzelEditController* _c;
    EditBaslikCubugu* _cubuk;
    FormAlani* _ad;
    QWidget* _govde;
    QVBoxLayout* _govdeDuzeni;
    Loader* _loader;
};
