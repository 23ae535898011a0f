/*
 * Finds the value of the member written first in a JSON object. Qt parses and checks the text, and
 * a small scan of the raw bytes supplies the first key, which the parsed object can no longer
 * tell.
 */
#include "eokul/web/JsonOkuyucu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The first key at the top level of an object text, or nothing.
std::optional<QString> ilkAnahtar(const QByteArray& m)
{
    // Runs after Qt has accepted the text, so it checks just what it needs to reach the first key.
    qsizetype i = 0;
    while (i < m.size() && QChar::isSpace(uchar(m[i])))
        ++i;
    if (i >= m.size() || m[i] != '{')
        return std::nullopt;
    ++i;
    while (i < m.size() && QChar::isSpace(uchar(m[i])))
        ++i;
    if (i >= m.size() || m[i] != '"')
        return std::nullopt;
    const qsizetype bas = i;
    for (++i; i < m.size(); ++i) {
        // Skip the escaped character, so the \" in "a\"b" does not end the key.
        if (m[i] == '\\') {
            ++i;
            continue;
        }
        if (m[i] == '"') {
            // Let Qt decode the escapes of the key text.
            const QJsonDocument d = QJsonDocument::fromJson("[" + m.mid(bas, i - bas + 1) + "]");
            return d.isArray() ? std::optional<QString>(d.array().at(0).toString()) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QJsonValue> JsonOkuyucu::ilkUyeDegeri(const QByteArray& metin)
{
    QJsonParseError hata;
    const QJsonDocument d = QJsonDocument::fromJson(metin, &hata);
    if (hata.error != QJsonParseError::NoError || !d.isObject() || d.object().isEmpty())
        return std::nullopt;
    const QJsonObject o = d.object();
    if (o.size() == 1)
        return o.begin().value();
    // For {"z":1,"a":2} the sorted object begins with "a"; the scan gives "z", and so the value 1.
    const std::optional<QString> anahtar = ilkAnahtar(metin);
    if (!anahtar || !o.contains(*anahtar))
        return std::nullopt;
    return o.value(*anahtar);
}
