#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <QString>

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

    // How a step ended; the two operations above say it in one toast, or
    // nothing when the user cancelled. `diskHatasi`: this computer's disk
    // refused a write, told in the words of `Cevap::metin`.
    enum class Sonuc { tamam, iptal, basarisiz, yedekDegil, diskHatasi };
    struct Cevap
    {
        Sonuc sonuc = Sonuc::basarisiz;
        QString metin; // with diskHatasi: the table text that tells it
    };

    static Cevap yedekOlusturDialog();
    static bool yedekGeriYukleOnay();
    static Cevap yedekGeriYukleDialog();
};
