/*
 * Turns one how-to entry and its nested alternatives into the struct and back, with fromJson and
 * toJson each calling themselves once per level. The two local readers take an absent or null
 * field as 0 or an empty text and throw on any other type. Nothing is caught here, so a bad value
 * deep in the tree discards the whole top-level entry being read.
 */
#include "help/kullanim/KullanimData.h"

#include <QJsonArray>

#include <stdexcept>

namespace {

int tamsayi(const QJsonObject& json, const char* anahtar)
{
    const QJsonValue deger = json.value(QLatin1String(anahtar));
    if (deger.isUndefined() || deger.isNull())
        return 0;
    if (!deger.isDouble())
        throw std::runtime_error(std::string("KullanimData: ") + anahtar + " is not a number");
    // A number with a fraction passes the type test above, but toInt then gives its default: 2.5
    // reads as 0, not 2.
    return deger.toInt();
}

QString metin(const QJsonObject& json, const char* anahtar)
{
    const QJsonValue deger = json.value(QLatin1String(anahtar));
    if (deger.isUndefined() || deger.isNull())
        return {};
    if (!deger.isString())
        throw std::runtime_error(std::string("KullanimData: ") + anahtar + " is not a text");
    return deger.toString();
}

} // namespace

KullanimData KullanimData::fromJson(const QJsonObject& json)
{
    KullanimData veri;
    veri.id = tamsayi(json, "id");
    veri.siraAd = metin(json, "siraAd");
    veri.ad = metin(json, "ad");
    veri.videoUrl = metin(json, "videoUrl");
    veri.ogreticiId = tamsayi(json, "ogreticiId");
    const QJsonValue alt = json.value(QLatin1String("altGruplar"));
    // Even an entry without alternatives needs the key; its empty array is what ends the
    // recursion.
    if (!alt.isArray())
        throw std::runtime_error("KullanimData: altGruplar missing");
    for (const QJsonValue& eleman : alt.toArray()) {
        if (!eleman.isObject())
            throw std::runtime_error("KullanimData: altGruplar holds a non-object");
        veri.altGruplar.append(fromJson(eleman.toObject()));
    }
    return veri;
}

JsonDeger KullanimData::toJson() const
{
    JsonDeger alt = JsonDeger::dizi();
    for (const KullanimData& a : altGruplar)
        alt.ekle(a.toJson());
    return JsonDeger::nesne({{QStringLiteral("id"), id},
                             {QStringLiteral("siraAd"), siraAd},
                             {QStringLiteral("ad"), ad},
                             {QStringLiteral("videoUrl"), videoUrl},
                             {QStringLiteral("ogreticiId"), ogreticiId},
                             {QStringLiteral("altGruplar"), alt}});
}
