#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Small pieces every dialog of the program is made of, so they all look alike.
namespace DialogParcalari {

// The title of a dialog card (size 20, medium).
QLabel* baslik(const QString& metin, QWidget* parent = nullptr);
// A wrapped body text, aligned to the reading start.
QLabel* metin(const QString& metin, QWidget* parent = nullptr);
// A flat text button in the theme's accent.
QPushButton* metinButonu(const QString& metin, QWidget* parent = nullptr);
// The row of buttons at the bottom of a card, aligned to the reading end.
QHBoxLayout* butonSirasi();

} // namespace DialogParcalari
