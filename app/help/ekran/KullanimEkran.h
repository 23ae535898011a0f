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
    // What a tap on a row does: the video when there is one, else the
    // picture tutorial (not part of this version).
    static void simdiOgren(const KullanimData& veri);

private:
    QList<KullanimData> _liste;
};
