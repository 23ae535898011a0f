#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/settings/UygulamaAyar.h"
#include "shell/startup/IlkAcilisSirasi.h"
#include "shell/tours/OgreticiTurlari.h"

#include <functional>
#include <memory>
#include <optional>

// The main screen's controller: the how-to flag, the busy flag and the
// first-run checks run when the screen is ready.
class AnaController : public Controller
{
    Q_OBJECT
public:
    UygulamaAyar ayar;
    OgreticiAna ogreticiAna;
    OgreticiSol ogreticiSol;
    Gozlenebilir<bool> kullanimGoster{false};
    Gozlenebilir<bool> mesgul{false};
    // The first-run checks ran to their end (the questions they asked are
    // answered, the screens they opened closed); a tour may still show.
    Gozlenebilir<bool> ilkKontrollerBitti{false};

    // What the checks open; the screen binds them, tests replace them.
    std::function<void(std::function<void(std::optional<bool>)>)> kurulumEkrani;
    std::function<void(std::function<void()>)> kullanimEkrani;
    std::function<void()> solMenuyuAc;

    ~AnaController() override;

protected:
    void yuklendi() override;

private:
    std::unique_ptr<IlkAcilisSirasi> _sira;
};
