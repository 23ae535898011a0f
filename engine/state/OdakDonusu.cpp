#include "engine/state/OdakDonusu.h"

#include <QApplication>

OdakDonusu OdakDonusu::simdiki(const QWidget* icinde)
{
    OdakDonusu d;
    QWidget* w = QApplication::focusWidget();
    if (!w || (icinde && w != icinde && !icinde->isAncestorOf(w)))
        return d;
    OdakDonusu k = kontrole(w);
    k._kok = icinde;
    return k;
}

OdakDonusu OdakDonusu::kontrole(QWidget* hedef)
{
    OdakDonusu d;
    if (!hedef)
        return d;
    d._hedef = hedef;
    d._isaretli = hedef->property(isaretOzelligi).toBool();
    d._ad = hedef->objectName();
    d._sinif = hedef->metaObject()->className();
    return d;
}

QWidget* OdakDonusu::_bul() const
{
    if (_hedef || !_kok || _ad.isEmpty())
        return _hedef.data();
    // Only one of that name: a row among rows of one name is not told apart.
    QWidget* bulunan = nullptr;
    for (QWidget* w : _kok->findChildren<QWidget*>(_ad)) {
        if (qstrcmp(w->metaObject()->className(), _sinif) != 0 || !w->isVisible())
            continue;
        if (bulunan)
            return nullptr;
        bulunan = w;
    }
    return bulunan;
}

OdakDonusu OdakDonusu::yerine(QWidget* hedef) const
{
    OdakDonusu d = *this;
    d._hedef = hedef;
    d._ad = hedef ? hedef->objectName() : QString();
    d._sinif = hedef ? hedef->metaObject()->className() : nullptr;
    return d;
}

bool OdakDonusu::isVerilebilir() const
{
    const QWidget* w = _bul();
    return w && w->isVisible() && w->isEnabled() && w->window()->isVisible();
}

bool OdakDonusu::ver() const
{
    if (!isVerilebilir())
        return false;
    QWidget* w = _bul();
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
