/*
 * Empties layouts from the front, nested ones recursively, detaching each widget before its
 * deferred deletion.
 */
#include "shell/parts/WidgetSilici.h"

#include <QLayout>
#include <QWidget>

namespace WidgetSilici {

void sonraSil(QWidget* w)
{
    if (!w)
        return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

void duzeniBosalt(QLayout* duzen, int kalan)
{
    while (duzen->count() > kalan) {
        QLayoutItem* oge = duzen->takeAt(0);
        if (QWidget* w = oge->widget())
            sonraSil(w);
        else if (QLayout* ic = oge->layout())
            duzeniBosalt(ic);
        // takeAt passed ownership here: this frees a widget's wrapper, not the widget, or the
        // nested layout itself, already emptied.
        delete oge;
    }
}

} // namespace WidgetSilici
