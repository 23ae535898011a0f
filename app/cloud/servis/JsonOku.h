#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Reading the service's reply records: a missing integer gives 0, a missing
// text the empty text, and a value of another type throws CevapHatasi.
namespace JsonOku {
qint64 tamsayi(const QJsonObject& map, const QString& anahtar);
// A result code or flag: an integer that also fits an int.
int kod(const QJsonObject& map, const QString& anahtar);
QString metin(const QJsonObject& map, const QString& anahtar);
// A text that may also be null: none when missing or null.
std::optional<QString> metinVeyaNull(const QJsonObject& map, const QString& anahtar);
// The JSON object of a record's text; throws CevapHatasi when it is none.
QJsonObject nesne(const QString& json);
} // namespace JsonOku
