#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

// The one-time question for the user's profession; closes with true after an
// answer that allows the use, and otherwise stays open. No back button.
class KurulumEkran : public Sayfa
{
    Q_OBJECT
public:
    KurulumEkran();

    // The three answers (also what the tiles run).
    void ogretmen();
    void okulYoneticisi();
    void diger();

    // The three answer tiles, in the order above.
    QList<class QPushButton*> secenekler() const { return _secenekler; }

private:
    QList<class QPushButton*> _secenekler;
};
