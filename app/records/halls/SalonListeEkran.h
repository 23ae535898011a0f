/*
 * Fits the shared record list screen to halls by overriding how a row's content and the settings
 * rows are built, keeping its own typed controller.
 */
#pragma once

#include "records/halls/SalonListeController.h"
#include "records/liste/KayitListeEkran.h"

// All exam halls: search, sort, delete and cloning.
class SalonListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    SalonListeEkran();
    SalonListeController* controller() const { return _c; }

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;

private:
    SalonListeController* _c;
};
