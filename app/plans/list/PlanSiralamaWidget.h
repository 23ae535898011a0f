#pragma once

#include "shell/parts/AyarSatirlari.h"

#include <functional>

// The plan list's sort row: by name, date or lesson hour.
class PlanSiralamaWidget : public RadioListAyarWidget
{
    Q_OBJECT
public:
    PlanSiralamaWidget(int deger, std::function<void(int)> degisti, QWidget* parent = nullptr);
};
