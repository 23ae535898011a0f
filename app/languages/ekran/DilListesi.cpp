#include "languages/ekran/DilListesi.h"

#include "engine/state/OdakDonusu.h"
#include "shell/parts/SatirGezintisi.h"
#include "shell/parts/WidgetSilici.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

bool ayniDil(const DilData& a, const DilData& b)
{
    return a.languageCode == b.languageCode && a.scriptCode.value_or(QString()) == b.scriptCode.value_or(QString())
           && a.countryCode.value_or(QString()) == b.countryCode.value_or(QString());
}

} // namespace

DilListesi::DilListesi(SatirYapici yapici, QWidget* parent) : QWidget(parent), _yapici(std::move(yapici))
{
    _y = new QVBoxLayout(this);
    _y->setContentsMargins(0, 0, 0, 0);
    _y->setSpacing(0);
}

void DilListesi::doldur(const QList<DilData>& diller, const QString& bosMetin)
{
    // The row with the focus goes only once its successor has it, so the
    // focus does not wander off the list meanwhile.
    DilSatiri* odakta = odaktakiSatir();
    const OdakDonusu donus = odakta ? OdakDonusu::simdiki(odakta) : OdakDonusu();
    const int eskiSira = odakta ? int(satirlar().indexOf(odakta)) : -1;
    QList<QWidget*> eskiler;
    while (QLayoutItem* oge = _y->takeAt(0)) {
        if (QWidget* w = oge->widget())
            eskiler << w;
        delete oge;
    }
    for (const DilData& dil : diller) {
        DilSatiri* satir = _yapici(dil, this);
        satir->setFocusPolicy(Qt::ClickFocus);
        satir->installEventFilter(this);
        _y->addWidget(satir);
        // Shown now, not on the layout's later turn: it may take the focus at once.
        satir->show();
    }
    if (diller.isEmpty() && !bosMetin.isEmpty()) {
        auto* bos = new QLabel(bosMetin, this);
        bos->setObjectName(QStringLiteral("bosMetin"));
        bos->setContentsMargins(16, 12, 16, 12);
        _y->addWidget(bos);
    }
    // The current row stays on its language; when it is gone, on the
    // language in use, else the first row.
    const QList<DilSatiri*> yeniler = satirlar();
    DilSatiri* guncel = nullptr;
    for (DilSatiri* s : yeniler)
        if (_guncel && ayniDil(s->dil(), *_guncel))
            guncel = s;
    if (!guncel && odakta && !yeniler.isEmpty())
        guncel = yeniler.at(std::clamp(eskiSira, 0, int(yeniler.size()) - 1));
    for (DilSatiri* s : yeniler)
        if (!guncel && s->isSecili())
            guncel = s;
    if (!guncel && !yeniler.isEmpty())
        guncel = yeniler.first();
    _guncelYap(guncel);
    if (odakta && guncel)
        donus.yerine(guncel).ver();
    for (QWidget* w : eskiler)
        WidgetSilici::sonraSil(w);
    if (odakta && guncel) {
        // Into view once the new rows are laid out.
        QMetaObject::invokeMethod(
            guncel, [s = QPointer<QWidget>(guncel)] { SatirGezintisi::gorunurYap(s); }, Qt::QueuedConnection);
    }
}

QList<DilSatiri*> DilListesi::satirlar() const
{
    QList<DilSatiri*> sonuc;
    for (int i = 0; i < _y->count(); ++i) {
        if (auto* s = qobject_cast<DilSatiri*>(_y->itemAt(i)->widget()))
            sonuc << s;
    }
    return sonuc;
}

DilSatiri* DilListesi::guncelSatir() const
{
    for (DilSatiri* s : satirlar())
        if (s->focusPolicy() & Qt::TabFocus)
            return s;
    return nullptr;
}

DilSatiri* DilListesi::odaktakiSatir() const
{
    QWidget* w = QApplication::focusWidget();
    while (w && w->parentWidget() != this)
        w = w->parentWidget();
    auto* s = qobject_cast<DilSatiri*>(w);
    return s && s->isVisible() ? s : nullptr;
}

bool DilListesi::odakla(const std::optional<DilData>& dil, bool isaretli)
{
    DilSatiri* hedef = guncelSatir();
    for (DilSatiri* s : satirlar())
        if (dil && ayniDil(s->dil(), *dil))
            hedef = s;
    if (!hedef)
        return false;
    _guncelYap(hedef);
    hedef->setFocus(isaretli ? Qt::TabFocusReason : Qt::OtherFocusReason);
    QMetaObject::invokeMethod(
        hedef, [s = QPointer<QWidget>(hedef)] { SatirGezintisi::gorunurYap(s); }, Qt::QueuedConnection);
    return true;
}

void DilListesi::_guncelYap(DilSatiri* satir)
{
    // One Tab stop: only the current row takes the focus from Tab.
    for (DilSatiri* s : satirlar())
        s->setFocusPolicy(s == satir ? Qt::StrongFocus : Qt::ClickFocus);
    if (satir)
        _guncel = satir->dil();
}

void DilListesi::keyPressEvent(QKeyEvent* e)
{
    // Keys a row or a text of it left: the arrows, and typing.
    DilSatiri* simdiki = odaktakiSatir();
    QList<QWidget*> liste;
    for (DilSatiri* s : satirlar())
        liste << s;
    // The row becomes the Tab stop before it takes the focus: its ring needs that.
    if (auto* hedef = qobject_cast<DilSatiri*>(SatirGezintisi::hedef(liste, simdiki, e)))
        _guncelYap(hedef);
    if (SatirGezintisi::tus(liste, simdiki, e))
        return;
    const auto kip = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString metin = e->text();
    if (kip == Qt::NoModifier && !metin.isEmpty() && metin.at(0).isPrint() && !metin.at(0).isSpace()) {
        emit yazildi(metin);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool DilListesi::eventFilter(QObject* nesne, QEvent* olay)
{
    // A row clicked, or reached otherwise, becomes the current one.
    if (olay->type() == QEvent::FocusIn)
        if (auto* s = qobject_cast<DilSatiri*>(nesne); s && s->parentWidget() == this)
            _guncelYap(s);
    return QWidget::eventFilter(nesne, olay);
}

#include "moc_DilListesi.cpp"
