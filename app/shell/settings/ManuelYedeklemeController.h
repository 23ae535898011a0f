#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <functional>

// The manual backup screen: make a backup and save it in a folder, or
// restore one the user picks.
class ManuelYedeklemeController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<bool> mesgul{false};

    // Both run to the end before they return, except that `yedekle` first
    // lets the busy overlay be drawn; `bitti` runs when the work is done.
    void yedekle(std::function<void()> bitti = {});
    void yedegiGeriYukle();

    // The steps, answering whether they succeeded (the toasts are shown by
    // the two operations above).
    static bool yedekOlusturDialog();
    static bool yedekGeriYukleOnay();
    static bool yedekGeriYukleDialog();
};
