#include "foundation/util/DilBicimi.h"

#include <atomic>

namespace {
SayiSistemi gecerliSistem = SayiSistemi::latin;
bool gecerliSagdanSola = false;
// Report workers sort and re-case texts while the interface thread may apply
// a new language.
std::atomic<int> gecerliDil{QLocale::AnyLanguage};
} // namespace

void DilBicimi::ayarla(SayiSistemi sayiSistemi, bool sagdanSola)
{
    gecerliSistem = sayiSistemi;
    gecerliSagdanSola = sagdanSola;
}

SayiSistemi DilBicimi::sayiSistemi()
{
    return gecerliSistem;
}

bool DilBicimi::isSagdanSola()
{
    return gecerliSagdanSola;
}

void DilBicimi::setDil(const QString& dilKodu)
{
    // "tr_TR" and "tr-TR" name the language "tr".
    const QString kod = dilKodu.trimmed().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    setDil(kod.isEmpty() ? QLocale::AnyLanguage : QLocale::codeToLanguage(kod));
}

void DilBicimi::setDil(QLocale::Language dil)
{
    gecerliDil.store(dil == QLocale::C ? QLocale::AnyLanguage : dil, std::memory_order_relaxed);
}

QLocale::Language DilBicimi::dil()
{
    return QLocale::Language(gecerliDil.load(std::memory_order_relaxed));
}
