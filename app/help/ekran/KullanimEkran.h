#pragma once

#include "engine/state/Sayfa.h"
#include "help/ekran/KullanimController.h"

#include <functional>

class QVBoxLayout;
class QWidget;

// The how-to screen: the downloaded how-to list, or the program's checklist,
// one row per step with its done state; a click teaches the step.
class KullanimEkran : public Sayfa
{
    Q_OBJECT
public:
    KullanimEkran();

    KullanimController* controller() const { return _c; }
    const QList<KullanimData>& liste() const { return _c->liste.sessizDeger(); }
    // The rows shown, in order.
    QList<QWidget*> satirlar() const { return _satirlar; }

    // What a click on a row does: pick one of the step's alternatives, then
    // the way to learn it (its video, or its picture tutorial).
    static void simdiOgren(const KullanimData& veri);
    // Opens the picture tutorial of an id instead of the tutorial data base (tests).
    static std::function<void(int ogreticiId)>& ogreticiAcici();

private:
    void _doldur();

    KullanimController* _c;
    QWidget* _kart;
    QVBoxLayout* _kartY;
    QList<QWidget*> _satirlar;
};
