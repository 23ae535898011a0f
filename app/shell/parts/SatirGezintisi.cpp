/*
 * Turns a key press into a focus move along the caller's list of widgets. tus filters the key,
 * asks hedef for the target, then focuses it and scrolls it into view; sirayla does the same for
 * Tab but wraps round. No position is stored: it is looked up in the list on each call.
 */
#include "shell/parts/SatirGezintisi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace SatirGezintisi {

namespace {

bool gezintiTusu(const QKeyEvent* e)
{
    // Keypad arrows carry KeypadModifier, so that one is ignored; with Shift or Ctrl the key is
    // left to others.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

QWidget* hedef(const QList<QWidget*>& satirlar, const QWidget* simdiki, const QKeyEvent* e)
{
    if (!gezintiTusu(e) || satirlar.isEmpty())
        return nullptr;
    const qsizetype i = satirlar.indexOf(const_cast<QWidget*>(simdiki));
    qsizetype j = -1;
    switch (e->key()) {
    case Qt::Key_Up:
        j = i < 0 ? 0 : i - 1;
        break;
    case Qt::Key_Down:
        j = i < 0 ? 0 : i + 1;
        break;
    case Qt::Key_Home:
        j = 0;
        break;
    default:
        j = satirlar.size() - 1;
        break;
    }
    // With 3 rows, Down on row 2 gives 3 and Up on row 0 gives -1: no target.
    if (j < 0 || j >= satirlar.size() || j == i)
        return nullptr;
    return satirlar.at(j);
}

bool tus(const QList<QWidget*>& satirlar, const QWidget* simdiki, const QKeyEvent* e)
{
    if (!gezintiTusu(e))
        return false;
    if (QWidget* s = hedef(satirlar, simdiki, e)) {
        // A keyboard reason: the ring shows on the row.
        s->setFocus(Qt::TabFocusReason);
        gorunurYap(s);
    }
    return true;
}

void gorunurYap(QWidget* satir)
{
    for (QWidget* w = satir->parentWidget(); w; w = w->parentWidget()) {
        if (auto* alan = qobject_cast<QScrollArea*>(w)) {
            alan->ensureWidgetVisible(satir, 0, 0);
            return;
        }
    }
}

void sirayla(const QList<QWidget*>& duraklar, bool ileri)
{
    if (duraklar.isEmpty())
        return;
    const qsizetype i = duraklar.indexOf(QApplication::focusWidget());
    const qsizetype n = duraklar.size();
    // Adding n - 1 steps back without a negative remainder: with n = 4, from 0 it gives 3.
    const qsizetype j = i < 0 ? (ileri ? 0 : n - 1) : (i + (ileri ? 1 : n - 1)) % n;
    QWidget* hedef = duraklar.at(j);
    hedef->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    gorunurYap(hedef);
}

} // namespace SatirGezintisi
