#pragma once

#include "records/courses/DersListeController.h"
#include "records/liste/KayitListeEkran.h"

class QComboBox;

// All courses: grade filter, search, sort and delete.
class DersListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    DersListeEkran();
    DersListeController* controller() const { return _c; }
    QComboBox* sinifKutusu() const { return _sinifKutusu; }
    QWidget* filtreCubugu() const { return _filtre; }

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;

private:
    QWidget* _bosParca();
    DersListeController* _c;
    QComboBox* _sinifKutusu = nullptr;
    QWidget* _filtre = nullptr;
};
