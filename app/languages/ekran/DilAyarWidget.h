#pragma once

#include "shell/parts/AyarSatirlari.h"

// The settings screen's language row: the language in use (with the system
// mark when none was chosen); a click opens the language settings.
class DilAyarWidget : public AyarSatiri
{
    Q_OBJECT
public:
    explicit DilAyarWidget(QWidget* parent = nullptr);

    // The subtitle for the language in use.
    static QString altBaslikMetni();
};
