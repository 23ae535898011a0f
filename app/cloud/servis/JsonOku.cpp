/*
 * Reads single fields out of a reply record and turns a wrong type into CevapHatasi, so a caller
 * has one exception to catch. The integer readers share one template, whose type sets the accepted
 * range.
 */
#include "cloud/servis/JsonOku.h"

#include "cloud/servis/Cevap.h"
#include "foundation/util/DisSayi.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace JsonOku {

namespace {

template <typename T>
T tamsayiOku(const QJsonObject& map, const QString& anahtar)
{
    const QJsonValue v = map.value(anahtar);
    // A missing key reads as undefined, which is not the same as a JSON null: a null goes on to
    // the conversion below.
    if (v.isUndefined())
        return 0;
    const std::optional<T> sayi = DisSayi::tamSayi<T>(v);
    if (!sayi)
        throw CevapHatasi(QStringLiteral("\"%1\" is not an integer in range").arg(anahtar).toStdString());
    return *sayi;
}

} // namespace

qint64 tamsayi(const QJsonObject& map, const QString& anahtar) { return tamsayiOku<qint64>(map, anahtar); }

int kod(const QJsonObject& map, const QString& anahtar) { return tamsayiOku<int>(map, anahtar); }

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
    // Null must be caught here, since metin() would throw for it as for a number.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return metin(map, anahtar);
}

QJsonObject nesne(const QString& json)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(json.toUtf8(), &hata);
    // An array such as [1] parses without error, hence the second test.
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        throw CevapHatasi("The reply record is not a JSON object");
    return belge.object();
}

} // namespace JsonOku
