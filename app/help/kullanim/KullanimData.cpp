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
    if (!alt.isArray())
        throw std::runtime_error("KullanimData: altGruplar missing");
    for (const QJsonValue& eleman : alt.toArray()) {
        if (!eleman.isObject())
            throw std::runtime_error("KullanimData: altGruplar holds a non-object");
        veri.altGruplar.append(fromJson(eleman.toObject()));
    }
    return veri;
}

QJsonObject KullanimData::toJson() const
{
    QJsonArray alt;
    for (const KullanimData& a : altGruplar)
        alt.append(a.toJson());
    QJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("siraAd"), siraAd);
    json.insert(QStringLiteral("ad"), ad);
    json.insert(QStringLiteral("videoUrl"), videoUrl);
    json.insert(QStringLiteral("ogreticiId"), ogreticiId);
    json.insert(QStringLiteral("altGruplar"), alt);
    return json;
}
