/*
 * Writes a student as a JSON object with a fixed set of keys, three of them filled from the fields
 * and the rest constant.
 */
#include "reports/optik/FormOgrenciData.h"

JsonDeger FormOgrenciData::toJson() const
{
    return JsonDeger::nesne({
        {QStringLiteral("a"), 0},
        {QStringLiteral("b"), 0},
        {QStringLiteral("c"), 0},
        {QStringLiteral("d"), adSoyad},
        {QStringLiteral("e"), numara},
        {QStringLiteral("f"), sinif},
        {QStringLiteral("g"), nullptr},
        {QStringLiteral("h"), nullptr},
        {QStringLiteral("k"), nullptr},
        {QStringLiteral("l"), nullptr},
        {QStringLiteral("m"), 0},
        {QStringLiteral("n"), 0},
    });
}
