/*
 * Serialises the request envelope; an absent record or token keeps its key and goes out as JSON
 * null, not as an empty text.
 */
#include "cloud/servis/Talep.h"

namespace {
JsonDeger metinVeyaNull(const std::optional<QString>& metin)
{
    return metin ? JsonDeger(*metin) : JsonDeger();
}
} // namespace

JsonDeger Talep::getMap() const
{
    return JsonDeger::nesne({{QStringLiteral("s"), s},
                             {QStringLiteral("i"), i},
                             {QStringLiteral("d"), metinVeyaNull(d)},
                             {QStringLiteral("o"), metinVeyaNull(o)}});
}

QByteArray Talep::getJson() const { return getMap().yaz(); }
