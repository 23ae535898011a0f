#pragma once

#include <QPoint>
#include <QSize>

class QMenu;
class QToolButton;
class QWidget;

// The title bar's ⋮ menus: they open under their button with the button's
// far edge as theirs, so they grow into the window, and are kept inside it.
namespace AcilirMenu {

// Where a menu of the given size opens for the button, in global coordinates.
QPoint konum(const QWidget* dugme, QSize menuBoyu, bool sagdanSola);
// A click on the button opens the menu there (no drop-down arrow).
void bagla(QToolButton* dugme, QMenu* menu);

} // namespace AcilirMenu
