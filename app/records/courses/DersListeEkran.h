/*
 * Declares the course list screen, which keeps pointers to its controller, filter bar and grade
 * box for its own overrides and for outside callers.
 */
#pragma once

#include "records/courses/DersListeController.h"
#include "records/liste/KayitListeEkran.h"

class QComboBox;
class SinifFiltreCubugu;

// All courses: grade filter, search, sort and delete.
class DersListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    DersListeEkran();
    DersListeController* controller() const { return _c; }
    QComboBox* sinifKutusu() const { return _sinifKutusu; }
    SinifFiltreCubugu* filtreCubugu() const { return _filtre; }

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;

private:
    // Has no default value: the constructor must assign it before any use.
    DersListeController* _c;
    QComboBox* _sinifKutusu = nullptr;
    SinifFiltreCubugu* _filtre = nullptr;
};
