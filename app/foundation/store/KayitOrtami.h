#pragma once

#include "foundation/store/Locale.h"

#include <QString>
#include <functional>
#include <optional>

// What a few derived operations of the stored records need from the layers
// above the store (the app-wide settings object, the file helpers). Those
// layers install their answers at start-up; until then neutral ones hold.
namespace KayitOrtami {

std::optional<Locale> kullanimdakiLocale();
int uygulamaId();
bool isResimDosyasi(const std::optional<QString>& dosyaAdi);

void setKullanimdakiLocale(std::function<std::optional<Locale>()> kaynak);
void setUygulamaId(std::function<int()> kaynak);
void setResimDosyasiTesti(std::function<bool(const std::optional<QString>&)> test);

} // namespace KayitOrtami
