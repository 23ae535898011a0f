#pragma once

#include "shell/settings/AyarSatirlari.h"

#include <functional>
#include <optional>

// The single-choice dialog of the setting rows: the choices with the current
// one selected; the chosen value, or nothing when dismissed.
namespace SecimDialogu {
using Sorucu = std::function<std::optional<int>(const QString& baslik, const QList<AyarSecenegi>& secenekler, int secili)>;
std::optional<int> sor(const QString& baslik, const QList<AyarSecenegi>& secenekler, int secili);
// Tests answer instead of the dialog; an empty function restores it.
void setSorucu(Sorucu sorucu);
} // namespace SecimDialogu
