#include "engine/state/OdakDonusu.h"

#include <QApplication>

OdakDonusu OdakDonusu::simdiki(const QWidget* icinde)
{
    OdakDonusu d;
    QWidget* w = QApplication::focusWidget();
    if (!w || (icinde && w != icinde && !icinde->isAncestorOf(w)))
        return d;
    return kontrole(w);
}

OdakDonusu OdakDonusu::kontrole(QWidget* hedef)
{
    OdakDonusu d;
    if (!hedef)
        return d;
    d._hedef = hedef;
    d._isaretli = hedef->property(isaretOzelligi).toBool();
    return d;
}

OdakDonusu OdakDonusu::yerine(QWidget* hedef) const
{
    OdakDonusu d = *this;
    d._hedef = hedef;
    return d;
}

bool OdakDonusu::isVerilebilir() const
{
    const QWidget* w = _hedef.data();
    return w && w->isVisible() && w->isEnabled() && w->window()->isVisible();
}

bool OdakDonusu::ver() const
{
    if (!isVerilebilir())
        return false;
    QWidget* w = _hedef.data();
    // A keyboard reason is what makes the mark show again.
    const Qt::FocusReason neden = _isaretli ? Qt::ShortcutFocusReason : Qt::OtherFocusReason;
    if (w->hasFocus()) {
        if (!_isaretli || w->property(isaretOzelligi).toBool())
            return true;
        // Qt sends no focus event to the control that has the focus already.
        w->clearFocus();
    }
    w->setFocus(neden);
    return true;
}
