#pragma once

#include "foundation/store/DilAyar.h"

#include <optional>

// A string table that can load its texts for a language choice. The app's
// table and the shared table derive from it; the app-wide settings object
// loads both through this interface.
class DilTablosu
{
public:
    virtual ~DilTablosu() = default;

    // Loads the texts of the choice (none: the saved or the system language).
    // Handles its own failures (falling back to English) and answers whether
    // the chosen language was loaded.
    virtual bool diliYukle(const std::optional<DilAyar>& dilAyar) = 0;
    // Starts reading the choice's delivered texts on a worker thread, so that
    // a later load of the same choice finds them read. Optional.
    virtual void diliOnceOku(const std::optional<DilAyar>& /*dilAyar*/) {}
};
