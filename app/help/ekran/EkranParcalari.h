#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <functional>

class QFrame;
class QPushButton;
class QToolButton;
class QWidget;

// Small building blocks of the shell and help screens: the title bar, cards,
// large tile buttons and list rows, in the theme's colours.
namespace EkranParcalari {

// The theme's primary colour.
QColor anaRenk();
bool isKoyu();

// A title bar in the primary colour with white text. With `geri` a back
// button at the start runs it; `eylemler` are placed at the end.
QWidget* baslikCubugu(const QString& baslik, std::function<void()> geri, const QList<QWidget*>& eylemler = {});
// A white (dark: surface) rounded card.
QFrame* kart(QWidget* parent = nullptr);
// A large tile with an SVG picture tinted in the primary colour and a text.
QPushButton* buyukDugme(const QString& yazi, const QString& svgVarlik, QWidget* parent = nullptr);
// A flat list row: optional icon text and the text, with an optional subtitle.
QPushButton* satir(const QString& yazi, const QString& altYazi = {}, QWidget* parent = nullptr);
// A white tool button for title bars.
QToolButton* baslikDugmesi(const QString& metin, const QString& ipucu, QWidget* parent = nullptr);
// An SVG asset as a pixmap of the given size and colour (empty when missing).
QPixmap svgResim(const QString& varlik, int boyut, const QColor& renk);

} // namespace EkranParcalari
