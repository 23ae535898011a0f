#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "help/kullanim/KullanimData.h"

// The how-to screen: the downloaded how-to list, or the program's checklist,
// one row per step with its done state.
class KullanimEkran : public Sayfa
{
    Q_OBJECT
public:
    KullanimEkran();

    const QList<KullanimData>& liste() const { return _liste; }
    // What a tap on a row does: pick one of the step's alternatives, then
    // the way to learn it (its video, or its picture tutorial).
    static void simdiOgren(const KullanimData& veri);

private:
    QList<KullanimData> _liste;
};
