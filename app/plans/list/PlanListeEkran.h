#pragma once

#include "plans/list/PlanListeController.h"
#include "records/liste/KayitListeEkran.h"

// Every stored exam plan: search, sort, selection with delete and reports,
// the row sheet, and the editor for adding and changing plans.
class PlanListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    PlanListeEkran();
    PlanListeController* controller() const { return _c; }

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    void _menuDoldur(QMenu* menu) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;

private:
    PlanListeController* _c;
};
