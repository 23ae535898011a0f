/*
 * Opens a popup menu at its button on each click, working out the place afresh from the current
 * window and direction.
 */
#include "shell/parts/AcilirMenu.h"

#include "shell/parts/Tema.h"

#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace AcilirMenu {

QPoint konum(const QWidget* dugme, QSize menuBoyu, bool sagdanSola)
{
    const QWidget* pencere = dugme->window();
    const QRect alan(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    const QPoint ust = dugme->mapToGlobal(QPoint(0, 0));
    int x = sagdanSola ? ust.x() : ust.x() + dugme->width() - menuBoyu.width();
    // The inner max keeps clamp's upper bound from falling below its lower; a menu wider than the
    // window starts at its left edge.
    x = std::clamp(x, alan.left(), std::max(alan.left(), alan.left() + alan.width() - menuBoyu.width()));
    int y = ust.y() + dugme->height();
    // Above the button when there is no room under it.
    if (y + menuBoyu.height() > alan.top() + alan.height())
        y = std::max(alan.top(), ust.y() - menuBoyu.height());
    return {x, y};
}

void bagla(QToolButton* dugme, QMenu* menu)
{
    // With the menu as context, the connection ends when either object is destroyed.
    QObject::connect(dugme, &QToolButton::clicked, menu, [dugme, menu] {
        menu->popup(konum(dugme, menu->sizeHint(), Tema::sagdanSola()));
    });
}

} // namespace AcilirMenu
