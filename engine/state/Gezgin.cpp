#include "engine/state/Gezgin.h"

#include "engine/core/HataSiniri.h"
#include "engine/state/Sayfa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>

namespace {
// Live navigators, oldest first, and the one chosen explicitly.
QList<Gezgin*>& canliGezginler()
{
    static auto* liste = new QList<Gezgin*>;
    return *liste;
}
QPointer<Gezgin>& seciliGezgin()
{
    static auto* secili = new QPointer<Gezgin>;
    return *secili;
}
// Awaited questions open now, nested ones included.
int acikSoruSayisi = 0;
} // namespace

Gezgin::SoruKapsami::SoruKapsami()
{
    ++acikSoruSayisi;
}

Gezgin::SoruKapsami::~SoruKapsami()
{
    --acikSoruSayisi;
}

bool Gezgin::isSoruAcik()
{
    return acikSoruSayisi > 0;
}

Gezgin::Gezgin(QWidget* parent) : QWidget(parent)
{
    // The ground under the screens, also while none is on the stack.
    setAutoFillBackground(true);
    _yigin = new QStackedLayout(this);
    _yigin->setContentsMargins(0, 0, 0, 0);
    canliGezginler().append(this);
    // Alt+Left as a shortcut: as a key it would not get here from inside a
    // scrolling form, whose scroll area takes the arrows.
    auto* geri = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(geri, &QShortcut::activated, this, [this] {
        if (Sayfa* s = ust(); s && canPop())
            s->geriGit();
    });
}

Gezgin::~Gezgin()
{
    canliGezginler().removeAll(this);
    // Dispose the controllers while the pages are still whole.
    for (qsizetype i = _kayitlar.size() - 1; i >= 0; --i) {
        if (Sayfa* s = _kayitlar.at(i).sayfa)
            s->_kapat();
    }
    _kayitlar.clear();
}

Gezgin* Gezgin::aktif()
{
    if (Gezgin* g = seciliGezgin().data())
        return g;
    const auto& liste = canliGezginler();
    return liste.isEmpty() ? nullptr : liste.last();
}

void Gezgin::setAktif(Gezgin* gezgin)
{
    seciliGezgin() = gezgin;
}

QWidget* Gezgin::baglam()
{
    Gezgin* g = aktif();
    if (!g)
        return nullptr;
    if (Sayfa* s = g->ust())
        return s;
    return g;
}

Sayfa* Gezgin::ust() const
{
    return _kayitlar.isEmpty() ? nullptr : _kayitlar.last().sayfa.data();
}

QList<Sayfa*> Gezgin::sayfalar() const
{
    QList<Sayfa*> liste;
    for (const auto& k : _kayitlar)
        liste << k.sayfa.data();
    return liste;
}

bool Gezgin::kapanabilir()
{
    // A close that comes while a question is open would ask a second one
    // on top, or end the program under the first.
    if (isSoruAcik())
        return false;
    // The pages are read first: a question may let the stack change.
    const QList<Sayfa*> liste = sayfalar();
    for (auto it = liste.crbegin(); it != liste.crend(); ++it) {
        const QPointer<Sayfa> sayfa = *it;
        if (!sayfa || sayfa->isKapatildi())
            continue;
        for (const QPointer<Controller>& c : sayfa->controllerlar()) {
            bool kapanir = true;
            // A question that cannot be shown keeps no one from closing.
            HataSiniri::koru(QStringLiteral("Gezgin->kapanabilir"), [&] { kapanir = !c || c->programKapanabilir(); });
            if (!kapanir)
                return false;
        }
    }
    return true;
}

void Gezgin::_ekle(Sayfa* sayfa, const QVariant& arguman, SonucGeriCagir geriCagir)
{
    sayfa->setArguman(arguman);
    sayfa->_gezgin = this;
    _yigin->addWidget(sayfa);
    _kayitlar.append({sayfa, std::move(geriCagir), {}});
}

void Gezgin::_cikar(Sayfa* sayfa)
{
    if (!sayfa)
        return;
    sayfa->_kapat();
    _yigin->removeWidget(sayfa);
    sayfa->hide();
    sayfa->deleteLater();
}

void Gezgin::_ustuGoster()
{
    Sayfa* s = ust();
    if (s) {
        _yigin->setCurrentWidget(s);
        s->_ilkKareyiBekle();
        // A page new on the stack starts in its first field (the stack may
        // have put the focus on its first button), also when the field
        // shows only once the page is laid out.
        QWidget* odak = QApplication::focusWidget();
        if (!s->_ilkKare && s->ilkAlan() && s->ilkAlan()->isEnabled()) {
            s->ilkAlanaGit();
            QTimer::singleShot(0, s, [s] {
                QWidget* simdi = QApplication::focusWidget();
                if (!simdi || !s->isAncestorOf(simdi) || qobject_cast<QAbstractButton*>(simdi))
                    s->ilkAlanaGit();
            });
        } else if (!odak || !s->isAncestorOf(odak)) {
            // Keys reach the new top page (and through it the navigator)
            // even when the focus was on the page that left or nowhere.
            QWidget* onceki = s->focusWidget();
            if (onceki && s->isAncestorOf(onceki) && onceki->isVisibleTo(s))
                onceki->setFocus(Qt::OtherFocusReason);
            else
                s->setFocus(Qt::OtherFocusReason);
        }
    }
    _snackBarYerlestir();
    emit degisti(s);
}

void Gezgin::push(Sayfa* sayfa, const QVariant& arguman, SonucGeriCagir geriCagir)
{
    if (!sayfa)
        return;
    if (!_kayitlar.isEmpty() && _kayitlar.last().sayfa)
        _kayitlar.last().acan = OdakDonusu::simdiki(_kayitlar.last().sayfa);
    _ekle(sayfa, arguman, std::move(geriCagir));
    _ustuGoster();
}

bool Gezgin::pop(const QVariant& sonuc)
{
    if (!canPop())
        return false;
    Kayit kayit = _kayitlar.takeLast();
    _cikar(kayit.sayfa);
    _ustuGoster();
    // Not the first control of the page, nor the one Qt picks as the page
    // that had the focus goes: the one that opened it.
    const OdakDonusu acan = _kayitlar.last().acan;
    _kayitlar.last().acan = {};
    acan.ver();
    // The page below is on top again before its callback runs, so the
    // callback can push or show a dialog on it.
    if (kayit.geriCagir)
        HataSiniri::koru(QStringLiteral("Gezgin->pop"), [&] { kayit.geriCagir(sonuc); });
    return true;
}

void Gezgin::popUntil(const std::function<bool(Sayfa*)>& kosul)
{
    while (canPop() && !(kosul && kosul(ust())))
        pop();
}

void Gezgin::replace(Sayfa* sayfa, const QVariant& arguman, const QVariant& sonuc)
{
    if (!sayfa)
        return;
    if (_kayitlar.isEmpty()) {
        push(sayfa, arguman);
        return;
    }
    Kayit eski = _kayitlar.takeLast();
    _cikar(eski.sayfa);
    _ekle(sayfa, arguman, {});
    _ustuGoster();
    if (eski.geriCagir)
        HataSiniri::koru(QStringLiteral("Gezgin->replace"), [&] { eski.geriCagir(sonuc); });
}

void Gezgin::replaceAll(Sayfa* sayfa, const QVariant& arguman)
{
    if (!sayfa)
        return;
    QList<Kayit> eskiler;
    eskiler.swap(_kayitlar);
    // Top first, as popping them one by one would.
    for (qsizetype i = eskiler.size() - 1; i >= 0; --i)
        _cikar(eskiler.at(i).sayfa);
    _ekle(sayfa, arguman, {});
    _ustuGoster();
}

void Gezgin::setKenarPaylari(int sol, int sag)
{
    // The widget's own margins: the stacked layout places its screens in
    // the contents area and has no margins of its own.
    const QMargins paylar(sol, 0, sag, 0);
    if (contentsMargins() != paylar)
        setContentsMargins(paylar);
}

void Gezgin::snackBarGoster(const SnackBarIstek& istek)
{
    _snackKuyruk.enqueue(istek);
    if (!_snackBar)
        _sonrakiSnackBar();
}

void Gezgin::snackBarlariKapat()
{
    _snackKuyruk.clear();
    if (_snackBar)
        _snackBar->kapat();
}

void Gezgin::_sonrakiSnackBar()
{
    if (_snackKuyruk.isEmpty())
        return;
    auto* bar = new SnackBar(_snackKuyruk.dequeue(), this);
    _snackBar = bar;
    connect(bar, &SnackBar::kapandi, this, [this, bar] {
        if (_snackBar == bar)
            _snackBar = nullptr;
        _sonrakiSnackBar();
    });
    _snackBarYerlestir();
    bar->show();
    bar->raise();
    bar->baslat();
}

void Gezgin::_snackBarYerlestir()
{
    if (!_snackBar)
        return;
    const int kenar = 16;
    const int genislik = qMax(0, qMin(width() - 2 * kenar, 640));
    _snackBar->setFixedWidth(genislik);
    _snackBar->adjustSize();
    const int x = (width() - genislik) / 2;
    const int y = _snackBar->istek().ustte ? kenar : height() - _snackBar->height() - kenar;
    _snackBar->move(x, qMax(0, y));
    _snackBar->raise();
}

void Gezgin::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _snackBarYerlestir();
}

bool Gezgin::isGeriTusu(const QKeyEvent* olay)
{
    const auto kip = olay->modifiers() & ~Qt::KeypadModifier;
    return ((olay->key() == Qt::Key_Escape || olay->key() == Qt::Key_Back) && kip == Qt::NoModifier)
           || (olay->key() == Qt::Key_Left && kip == Qt::AltModifier);
}

void Gezgin::keyPressEvent(QKeyEvent* olay)
{
    Sayfa* s = ust();
    const auto kip = olay->modifiers() & ~Qt::KeypadModifier;
    if (s && isGeriTusu(olay) && canPop()) {
        olay->accept();
        s->geriGit();
        return;
    }
    if (s && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && kip == Qt::NoModifier) {
        auto* odakta = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QAbstractButton* buton = odakta && s->isAncestorOf(odakta) ? odakta : s->varsayilanButon();
        if (buton && buton->isEnabled()) {
            olay->accept();
            buton->click();
            return;
        }
    }
    QWidget::keyPressEvent(olay);
}

#include "moc_Gezgin.cpp"
