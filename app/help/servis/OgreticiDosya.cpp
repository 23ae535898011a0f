/*
 * Reads a tutorial reference out of an attachment's bytes, telling an empty file (none) from a
 * damaged one (exception).
 */
#include "help/servis/OgreticiDosya.h"

#include "foundation/util/DisSayi.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

std::optional<OgreticiDosya> OgreticiDosya::getFromDosyaData(const DosyaData& dosya)
{
    const std::optional<QByteArray> bytes = dosya.getUint8List();
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    // Each byte is one character.
    const QString metin = QString::fromLatin1(*bytes);
    // The parser expects UTF-8, so the characters are encoded anew: a byte E9 becomes C3 A9 and
    // stays one character instead of breaking the parse.
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(metin.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        throw std::runtime_error("The tutorial reference is not a JSON object");
    const QJsonObject o = belge.object();
    auto tamsayi = [&o](const QString& anahtar) -> std::optional<qint64> {
        // An absent key is none, which the caller may replace by a default; a value that is
        // present but no whole number throws.
        const QJsonValue v = o.value(anahtar);
        if (v.isUndefined())
            return std::nullopt;
        const std::optional<qint64> sayi = DisSayi::tamSayi<qint64>(v);
        if (!sayi)
            throw std::runtime_error("The tutorial reference holds a key of the wrong kind");
        return *sayi;
    };
    OgreticiDosya d;
    d.ogreticiId = tamsayi(QStringLiteral("a")).value_or(0);
    d.b = tamsayi(QStringLiteral("b"));
    return d;
}
