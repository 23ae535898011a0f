#pragma once

#include "foundation/util/AdDeger.h"

#include <QList>
#include <optional>

// The gender choices of the student edit screen: 0 "secilmedi", 1 "erkek",
// 2 "kiz", made once on first use with the texts of the language in use then.
class CinsiyetType
{
public:
    static const QList<AdDeger>& cinsiyetTypeListe();
    // The pair whose value, written as text, equals the given one as text.
    static std::optional<AdDeger> getCinsiyet(const QVariant& deger);
};
