#pragma once

#include <QList>

class QKeyEvent;
class QWidget;

// The current row of a column of row widgets (a sheet's actions, the
// language lists): the row that has the focus. Up and Down make the row
// above or below current, Home and End the first and the last; the row
// comes into view in the scroll area around it and shows the focus ring,
// as the arrows of a list show it.
namespace SatirGezintisi {

// The row a key makes current among `satirlar` (in their order), or
// nullptr when it is no such key or moves nowhere.
QWidget* hedef(const QList<QWidget*>& satirlar, const QWidget* simdiki, const QKeyEvent* e);
// Makes that row current; true when the key was one of these keys, also
// at the end of the column, where it moves nothing.
bool tus(const QList<QWidget*>& satirlar, const QWidget* simdiki, const QKeyEvent* e);
// Scrolls the nearest scroll area around `satir` so that it is in view.
void gorunurYap(QWidget* satir);
// Tab (`ileri`) or Shift+Tab in a part that keeps them inside (a dialog's
// card, the side menu): the stop after or before the focused one among
// `duraklar`, round from the last to the first; from outside them the
// first or the last. It takes the focus with its ring and comes into view.
void sirayla(const QList<QWidget*>& duraklar, bool ileri);

} // namespace SatirGezintisi
