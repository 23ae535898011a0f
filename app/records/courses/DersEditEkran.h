#pragma once

#include "engine/state/Sayfa.h"
#include "records/courses/DersEditController.h"

class EditBaslikCubugu;
class FormAlani;
class Loader;
class QVBoxLayout;

// One course: name, grade and the students of that grade who take it.
class DersEditEkran : public Sayfa
{
    Q_OBJECT
public:
    DersEditEkran();
    DersEditController* controller() const { return _c; }
    EditBaslikCubugu* baslikCubugu() const { return _cubuk; }
    FormAlani* adAlani() const { return _ad; }
    FormAlani* sinifAlani() const { return _sinif; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    DersEditController* _c;
    EditBaslikCubugu* _cubuk;
    FormAlani* _ad;
    FormAlani* _sinif;
    QWidget* _govde;
    QVBoxLayout* _govdeDuzeni;
    Loader* _loader;
};
