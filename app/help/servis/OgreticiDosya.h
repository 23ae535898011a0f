#pragma once

#include "foundation/files/DosyaData.h"

#include <optional>

// A tutorial reference file (extension "ogrt") that the maker's support can
// send as a message attachment: a small JSON object naming a tutorial.
struct OgreticiDosya
{
    static constexpr const char* UZANTI = "ogrt";

    qint64 ogreticiId = 0; // "a"; missing reads as 0
    std::optional<qint64> b; // "b"; not used

    // None when the file has no bytes; throws std::runtime_error when its
    // text (each byte one character) is not such a JSON object.
    static std::optional<OgreticiDosya> getFromDosyaData(const DosyaData& dosya);
};
