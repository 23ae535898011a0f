#pragma once

#include "help/sistem/OgreticiEntity.h"
#include "help/sistem/OgreticiGrupEntity.h"

#include <functional>

// Opening the tutorial screens on the current navigator.
namespace OgreticiEkranlari {
void ogreticilerEkraniAc();
void grupEkraniAc(const OgreticiGrupEntity& grup);
// `kapandi` runs when the detail screen has closed again.
void detayEkraniAc(const OgreticiEntity& ogretici, int sayfa = 0, std::function<void()> kapandi = {});
void yeniliklerEkraniAc();
} // namespace OgreticiEkranlari
