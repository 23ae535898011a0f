#pragma once

#include "engine/state/Sayfa.h"
#include "reports/screens/RaporAyarController.h"

class AyarSatiri;
class QVBoxLayout;

// The report settings: which documents to make, how seat cards look, and the
// page layout with the report font. Every row writes its setting at once;
// OK answers the opener true (run the reports), close answers nothing.
class RaporAyarEkran : public Sayfa
{
    Q_OBJECT
public:
    RaporAyarEkran();

    RaporAyarController* controller() const { return _c; }
    // A row by the number of its setting ("ayar7"), or the font row ("font").
    AyarSatiri* satir(const QString& ad) const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void _kur();
    void _kagitListesiniCiz();
    RaporAyarController* _c;
    QVBoxLayout* _kagitListesi = nullptr;
};
