#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// e-Okul's page methods answer an object whose first member carries the
// data ({"d": ...}). Qt's JSON object sorts its keys, so the first member
// in the text is found here.
class JsonOkuyucu
{
public:
    // The value of the first member of the JSON object in `metin`, or
    // nothing when the text is not an object or has no member.
    static std::optional<QJsonValue> ilkUyeDegeri(const QByteArray& metin);
};
