#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "shell/parts/Ikonlar.h"

#include <functional>
#include <optional>

class Sayfa;

class QFrame;
class QPushButton;
class QToolButton;
class QWidget;

// Small building blocks of the shell and help screens: the title bar, cards,
// large tile buttons and list rows, in the theme's colours.
class QVBoxLayout;

namespace EkranParcalari {

// A style sheet with every "font-size:Npx" scaled by the text-scale setting
// (general setting 18), so the chosen text size reaches every screen.
QString olcekle(const QString& stil);

// Removes a page's layout, child widgets and redraw watchers, so that it can
// build itself again after a redraw of the app (its controllers stay).
void sayfayiTemizle(QWidget* sayfa);

// The theme's primary colour.
QColor anaRenk();
bool isKoyu();

// A title bar in the primary colour with white text. With `geri` a back
// button at the start runs it; `eylemler` are placed at the end.
QWidget* baslikCubugu(const QString& baslik, std::function<void()> geri, const QList<QWidget*>& eylemler = {});
// The back action of a page: takes it off its navigator.
std::function<void()> geriDon(Sayfa* sayfa);
// The same, handing `sonuc` to whoever opened the page.
std::function<void(const QVariant&)> sonuclaDon(Sayfa* sayfa);
// A thin light line between the parts of a card.
QFrame* ayrac();
// A white (dark: surface) rounded card.
QFrame* kart(QWidget* parent = nullptr);
// A large tile with an SVG picture tinted in the primary colour and a text.
// The picture is `ikonBoyutu` high and keeps a gap to the text.
QPushButton* buyukDugme(const QString& yazi, const QString& svgVarlik, QWidget* parent = nullptr, int ikonBoyutu = 48);
// Starts drawing the icon of a big button on a worker thread, so the screen
// that later builds the button finds it ready.
void buyukDugmeIkonunuHazirla(const QString& svgVarlik, int ikonBoyutu = 48);
// A flat list row: an optional icon, the text and an optional subtitle.
// Its text starts SATIR_IKON + SATIR_ARALIK past the row's start margin when
// there is an icon.
inline constexpr int SATIR_IKON = 22;
inline constexpr int SATIR_ARALIK = 14;
QPushButton* satir(const QString& yazi, const QString& altYazi = {}, QWidget* parent = nullptr,
                   std::optional<Ikon> ikon = std::nullopt);
// The back arrow, pointing to the start edge of the current direction.
QIcon geriIkonu(const QColor& renk);
// A white tool button for title bars.
QToolButton* baslikDugmesi(const QString& metin, const QString& ipucu, QWidget* parent = nullptr);
// A frameless scrolling column that fills the rest of `y`: its content
// resizes with it and has margins of 12; `aralik` is the spacing between its
// rows (none: the style's). The rows go in the layout answered, whose widget
// is the content.
QVBoxLayout* kaydirmaliAlan(QVBoxLayout* y, QWidget* sahibi, std::optional<int> aralik = 12);
// An SVG asset as a pixmap of the given size and colour; a null pixmap when the asset is missing.
QPixmap svgResim(const QString& varlik, int boyut, const QColor& renk);
// Starts drawing an SVG asset on a worker thread; svgResim with the same
// asset, size and colour then takes that picture.
void svgResmiHazirla(const QString& varlik, int boyut, const QColor& renk);

} // namespace EkranParcalari
