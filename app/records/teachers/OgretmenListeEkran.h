#pragma once

#include "records/liste/KayitListeEkran.h"
#include "records/teachers/OgretmenListeController.h"

// All teachers: search, sort, delete, the Excel workbook, and the choosing
// mode opened by OgretmenListeController::ogretmenSec.
class OgretmenListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    OgretmenListeEkran();
    OgretmenListeController* controller() const { return _c; }
    QToolButton* tamamDugmesi() const { return _tamam; }

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    void _menuDoldur(QMenu* menu) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;
    void _basDugmesi() override;
    bool _basKapatir() const override;
    void showEvent(QShowEvent* e) override;

private:
    OgretmenListeController* _c;
    QToolButton* _tamam = nullptr;
};
