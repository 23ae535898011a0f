/*
 * Keeps one shared list of choices and finds an entry by comparing values as text, so the number 1
 * and the string "1" both give the second entry.
 */
#include "shell/parts/CinsiyetType.h"

#include "languages/DilGenel.h"

const QList<AdDeger>& CinsiyetType::cinsiyetTypeListe()
{
    static const QList<AdDeger> liste{
        {DilGenel::inst().secilmedi(), 0},
        {DilGenel::inst().erkek(), 1},
        {DilGenel::inst().kiz(), 2},
    };
    return liste;
}

std::optional<AdDeger> CinsiyetType::getCinsiyet(const QVariant& deger)
{
    const QString aranan = deger.toString();
    for (const AdDeger& a : cinsiyetTypeListe()) {
        if (a.deger.toString() == aranan)
            return a;
    }
    return std::nullopt;
}
