#include "engine/state/Sayfa.h"

#include "engine/state/Gezgin.h"
#include "engine/state/KareIzleyici.h"
#include "engine/state/OdakDonusu.h"

#include <QAbstractButton>

Sayfa::Sayfa(QWidget* parent) : QWidget(parent)
{
    // Every screen paints its whole area in the window colour: parts above it
    // may be transparent, and nothing else paints the ground they show.
    setAutoFillBackground(true);
}

Sayfa::~Sayfa()
{
    _kapat();
}

Gezgin* Sayfa::gezgin() const
{
    return _gezgin.data();
}

namespace {
bool basilabilir(const QAbstractButton* b)
{
    return b && b->isVisibleTo(b->window()) && b->isEnabled();
}
} // namespace

void Sayfa::geriGit()
{
    const auto parcalar = findChildren<QWidget*>();
    for (QWidget* w : parcalar)
        if (w->property(geriyiEngellerOzelligi).toBool() && w->isVisibleTo(this))
            return;
    const auto dugmeler = findChildren<QAbstractButton*>();
    for (QAbstractButton* d : dugmeler) {
        if (d->property(onceKapatirOzelligi).toBool() && basilabilir(d)) {
            d->click();
            return;
        }
    }
    for (QAbstractButton* d : dugmeler) {
        const bool geriDugmesi = d->objectName() == QLatin1String(geriDugmesiAdi) || d->property(geriDugmesiAdi).toBool();
        if (geriDugmesi && basilabilir(d)) {
            d->click();
            return;
        }
    }
    if (_gezgin && _gezgin->ust() == this)
        _gezgin->pop();
}

void Sayfa::setVarsayilanButon(QAbstractButton* buton)
{
    _varsayilanButon = buton;
}

QAbstractButton* Sayfa::varsayilanButon() const
{
    return basilabilir(_varsayilanButon) ? _varsayilanButon.data() : nullptr;
}

bool Sayfa::enterVarsayilaninMi(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (const auto* s = qobject_cast<const Sayfa*>(p))
            return s->varsayilanButon() != nullptr;
    }
    return false;
}

void Sayfa::setIlkAlan(QWidget* alan, bool isaretli)
{
    _ilkAlan = alan;
    _ilkAlanIsaretli = isaretli;
}

void Sayfa::ilkAlanaGit()
{
    if (!_ilkAlan || !_ilkAlan->isEnabled())
        return;
    // The stack may have given it the focus already, without its mark; Qt
    // sends no focus event to the control that has it.
    if (_ilkAlanIsaretli && _ilkAlan->hasFocus() && !_ilkAlan->property(OdakDonusu::isaretOzelligi).toBool())
        _ilkAlan->clearFocus();
    // Behind another window the focus event waits for the window to come
    // to the front: the mark is asked for now.
    if (_ilkAlanIsaretli && !_ilkAlan->isActiveWindow())
        _ilkAlan->setProperty(OdakDonusu::isaretOzelligi, true);
    _ilkAlan->setFocus(_ilkAlanIsaretli ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
}

QString Sayfa::ad() const
{
    return _ad.isEmpty() ? QString::fromLatin1(metaObject()->className()) : _ad;
}

void Sayfa::_controllerEkle(Controller* c)
{
    if (!c)
        return;
    c->setParent(this);
    _controllerlar.append(c);
    // A controller bound after the first frame still gets its load step.
    if (_ilkKare && !_kapatildi)
        c->yukle();
}

void Sayfa::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    _ilkKareyiBekle();
}

void Sayfa::_ilkKareyiBekle()
{
    if (_ilkKare || _bekliyor || _kapatildi)
        return;
    _bekliyor = true;
    KareIzleyici::sonrakiKaredenSonra(this, this, [this] { _ilkKareCizildi(); });
}

void Sayfa::_ilkKareCizildi()
{
    _bekliyor = false;
    if (_ilkKare || _kapatildi)
        return;
    _ilkKare = true;
    // A load step may take the page off the stack (a welcome screen replacing
    // itself); the remaining controllers then stay unloaded.
    const QList<QPointer<Controller>> controllerlar = _controllerlar;
    for (const auto& c : controllerlar) {
        if (_kapatildi)
            return;
        if (c)
            c->yukle();
    }
    if (!_kapatildi)
        emit yuklendi();
}

void Sayfa::_kapat()
{
    if (_kapatildi)
        return;
    _kapatildi = true;
    // Newest first, the reverse of creation.
    for (qsizetype i = _controllerlar.size() - 1; i >= 0; --i) {
        if (Controller* c = _controllerlar.at(i))
            c->kapat();
    }
    emit kapatildi();
}

#include "moc_Sayfa.cpp"
