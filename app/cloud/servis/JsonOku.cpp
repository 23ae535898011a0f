#include "cloud/servis/JsonOku.h"

#include "cloud/servis/Cevap.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

namespace JsonOku {

qint64 tamsayi(const QJsonObject& map, const QString& anahtar)
{
    const QJsonValue v = map.value(anahtar);
    if (v.isUndefined())
        return 0;
    const double sayi = v.toDouble();
    if (!v.isDouble() || std::floor(sayi) != sayi)
        throw CevapHatasi(QStringLiteral("\"%1\" is not an integer").arg(anahtar).toStdString());
    return static_cast<qint64>(sayi);
}

QString metin(const QJsonObject& map, const QString& anahtar)
{
    const QJsonValue v = map.value(anahtar);
    if (v.isUndefined())
        return {};
    if (!v.isString())
        throw CevapHatasi(QStringLiteral("\"%1\" is not a text").arg(anahtar).toStdString());
    return v.toString();
}

std::optional<QString> metinVeyaNull(const QJsonObject& map, const QString& anahtar)
{
    const QJsonValue v = map.value(anahtar);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return metin(map, anahtar);
}

QJsonObject nesne(const QString& json)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(json.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        throw CevapHatasi("The reply record is not a JSON object");
    return belge.object();
}

} // namespace JsonOku
