#pragma once

#include <QColor>
#include <QString>

// The coloured button looks of the e-Okul screens.
enum class ButtonStyleType { olumluDolu, olumluBos, olumsuzBos, uyariBos };

struct ButtonStyle
{
    QColor arkaPlan;
    QColor yazi;   // text and border
    int btnPadding = 15;
    int yaricap = 21;

    // The style sheet of a push button in this look.
    QString stilSayfasi() const;
};

ButtonStyle getButtonStyle(ButtonStyleType tur, int btnPadding = 15);
