#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// One language file's content: key to JSON value, in the order the file lists
// the keys. The order matters when a delivered table is copied into an edited
// one, and QJsonObject would sort it away.
class DilHaritasi
{
public:
    DilHaritasi() = default;

    // Decodes JSON text whose top level must be an object. Answers false (with
    // the reason in `hata`) for undecodable text or any other top-level value.
    static bool fromJson(const QByteArray& json, DilHaritasi& sonuc, QString* hata = nullptr);

    // Compact UTF-8 JSON in key order, characters outside ASCII as they are.
    QByteArray toJson() const;

    int size() const { return int(_sira.size()); }
    bool isEmpty() const { return _sira.isEmpty(); }
    bool contains(const QString& anahtar) const { return _degerler.contains(anahtar); }
    // Undefined for a missing key.
    QJsonValue value(const QString& anahtar) const { return _degerler.value(anahtar, QJsonValue(QJsonValue::Undefined)); }
    const QStringList& anahtarlar() const { return _sira; }

    // Sets a key; a new key is appended at the end of the order.
    void ekle(const QString& anahtar, const QJsonValue& deger);

private:
    QStringList _sira;
    QHash<QString, QJsonValue> _degerler;
};
