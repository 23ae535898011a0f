#include "languages/DilHaritasi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The top-level keys of a JSON object text in the order they are written.
// The text has already been decoded by QJsonDocument, so it is well formed.
QStringList ustAnahtarlar(const QByteArray& json)
{
    QStringList anahtarlar;
    int derinlik = 0;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            ++derinlik;
        } else if (c == '}' || c == ']') {
            --derinlik;
        } else if (c == '"') {
            const qsizetype bas = i;
            for (++i; i < n && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            if (derinlik != 1)
                continue;
            qsizetype j = i + 1;
            while (j < n && QByteArrayView(" \t\r\n").contains(json.at(j)))
                ++j;
            if (j < n && json.at(j) == ':') {
                // Let the JSON decoder undo escapes in the key.
                const QByteArray dizi = "[" + json.mid(bas, i - bas + 1) + "]";
                anahtarlar << QJsonDocument::fromJson(dizi).array().at(0).toString();
            }
        }
    }
    return anahtarlar;
}

} // namespace

bool DilHaritasi::fromJson(const QByteArray& json, DilHaritasi& sonuc, QString* hata)
{
    QJsonParseError hataBilgi;
    const QJsonDocument belge = QJsonDocument::fromJson(json, &hataBilgi);
    if (hataBilgi.error != QJsonParseError::NoError) {
        if (hata)
            *hata = hataBilgi.errorString() + QStringLiteral(" at offset ") + QString::number(hataBilgi.offset);
        return false;
    }
    if (!belge.isObject()) {
        if (hata)
            *hata = QStringLiteral("the top level is not a JSON object");
        return false;
    }
    const QJsonObject nesne = belge.object();
    DilHaritasi harita;
    for (const QString& anahtar : ustAnahtarlar(json)) {
        if (!harita.contains(anahtar))
            harita.ekle(anahtar, nesne.value(anahtar));
    }
    sonuc = harita;
    return true;
}

QByteArray DilHaritasi::toJson() const
{
    QByteArray json = "{";
    for (const QString& anahtar : _sira) {
        if (json.size() > 1)
            json += ',';
        // QJsonDocument writes non-ASCII text as UTF-8; wrap each pair in an
        // array to borrow its escaping of keys and values.
        QByteArray parca = QJsonDocument(QJsonArray{anahtar, _degerler.value(anahtar)}).toJson(QJsonDocument::Compact);
        parca = parca.mid(1, parca.size() - 2); // "key",value
        const QByteArray anahtarJson = QJsonDocument(QJsonArray{anahtar}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        json += anahtarJson + ':' + parca.mid(anahtarJson.size() + 1);
    }
    json += '}';
    return json;
}

void DilHaritasi::ekle(const QString& anahtar, const QJsonValue& deger)
{
    if (!_degerler.contains(anahtar))
        _sira << anahtar;
    _degerler.insert(anahtar, deger);
}
