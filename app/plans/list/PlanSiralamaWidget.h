#pragma once

#include "shell/parts/AyarSatirlari.h"

#include <functional>

// The plan list's sort row: by name, date or lesson hour.
RadioListAyarWidget* PlanSiralamaWidget(int deger, std::function<void(int)> degisti);
