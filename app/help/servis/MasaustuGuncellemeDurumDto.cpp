/*
 * Maps the manifest's two text fields from and to JSON, with one local reader that separates an
 * absent key from a wrong type.
 */
#include "help/servis/MasaustuGuncellemeDurumDto.h"

#include <stdexcept>

namespace {

QString metin(const QJsonObject& json, const char* anahtar)
{
    const QJsonValue deger = json.value(QLatin1String(anahtar));
    // Only an absent key is forgiven: an explicit null is not undefined, fails the text test and
    // throws.
    if (deger.isUndefined())
        return {};
    if (!deger.isString())
        throw std::runtime_error(std::string("MasaustuGuncellemeDurumDto: \"") + anahtar + "\" is not a text");
    return deger.toString();
}

} // namespace

MasaustuGuncellemeDurumDto MasaustuGuncellemeDurumDto::fromJson(const QJsonObject& json)
{
    return {metin(json, "a"), metin(json, "b")};
}

JsonDeger MasaustuGuncellemeDurumDto::toJson() const
{
    return JsonDeger::nesne({{QStringLiteral("a"), a}, {QStringLiteral("b"), b}});
}
