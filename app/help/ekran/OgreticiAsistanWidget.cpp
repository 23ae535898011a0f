/*
 * Shows the assistant panel over the navigator and tears it down again. The layer covers the
 * navigator, places and animates the panel, and hides while a page other than the one it opened on
 * is on top. Inside it the panel wires chips and buttons to its controller, whose close request
 * goes to YuzenDugmeServis. Closing the layer goes from kapat() to _birak(), which hides it and
 * defers its deletion; the destructor then schedules the closing callback and, if needed, the
 * return of the focus. A file-wide guarded pointer holds the open layer.
 */
#include "help/ekran/OgreticiAsistanWidget.h"

#include "engine/state/ControllerKayit.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "help/ekran/Asistan.h"
#include "help/ekran/OgreticiAsistanController.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/OgreticiListeGorunumu.h"
#include "languages/DilGenel.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QApplication>
#include <QVBoxLayout>

OgreticiAsistanWidget::OgreticiAsistanWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ogreticiAsistan"));
    _c = ControllerKayit::inst().put(new OgreticiAsistanController);
    // As a child the controller dies with the panel, after the destructor's body, which may
    // therefore still use it.
    _c->setParent(this);
    _c->detayAc = [](const OgreticiEntity& o) { OgreticiEkranlari::detayEkraniAc(o); };
    _c->grupAc = [](const OgreticiGrupEntity& g) { OgreticiEkranlari::grupEkraniAc(g); };
    // A chip click takes two steps: this handler asks the controller to close the panel, and the
    // controller calls detayAc or grupAc a turn later.
    _c->ogreticiEkrani = [this](const OgreticiEntity& o) { _c->ogreticiEkraniAc(o); };
    _c->grupEkrani = [this](const OgreticiGrupEntity& g) { _c->ogreticiGrupEkraniAc(g); };
    const DilGenel& g = DilGenel::inst();

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(8);

    auto* kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("asistanKart"));
    kart->setStyleSheet(QStringLiteral("#asistanKart{background:%1;border-radius:15px;}").arg(Tema::kart().name()));
    auto* ky = new QVBoxLayout(kart);
    ky->setContentsMargins(6, 4, 6, 4);
    ky->setSpacing(0);
    auto* cubuk = new QHBoxLayout;
    auto* kapat = new QToolButton(kart);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setIcon(Ikonlar::al(Ikon::kapat, Tema::yazi(), 22));
    kapat->setAutoRaise(true);
    kapat->setToolTip(g.kapat());
    connect(kapat, &QToolButton::clicked, this, [this] { _c->onKapat(); });
    auto* baslik = new QLabel(g.asistan(), kart);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:18px;font-weight:600;")));
    auto* mesaj = new QPushButton(g.mesajYazin(), kart);
    mesaj->setObjectName(QStringLiteral("mesajYazin"));
    mesaj->setFlat(true);
    mesaj->setCursor(Qt::PointingHandCursor);
    mesaj->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QPushButton{color:%1;border:none;font-size:14px;padding:4px 8px;}")
                                                     .arg(Tema::ikincil().name())));
    connect(mesaj, &QPushButton::clicked, this, [this] { _c->mesajEkrani(); });
    auto* menu = new QToolButton(kart);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setIcon(Ikonlar::al(Ikon::dahaFazla, Tema::yazi(), 22));
    menu->setAutoRaise(true);
    menu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    auto* acilir = new QMenu(menu);
    const QColor ikonRengi = Tema::ikincil();
    // The menu entries open their targets without asking the panel to close; the layer hides by
    // itself once another page is on top.
    acilir->addAction(Ikonlar::al(Ikon::destek, ikonRengi), g.ogreticiler(), this, [] { OgreticiEkranlari::ogreticilerEkraniAc(); })
        ->setObjectName(QStringLiteral("ogreticiler"));
    acilir->addAction(Ikonlar::al(Ikon::isilti, ikonRengi), g.yenilikler(), this, [] { OgreticiEkranlari::yeniliklerEkraniAc(); })
        ->setObjectName(QStringLiteral("yenilikler"));
    acilir->addAction(Ikonlar::al(Ikon::ayar, ikonRengi), g.itemAyarlari(g.asistan()), this, [this] { _c->asistanAyar(); })
        ->setObjectName(QStringLiteral("asistanAyar"));
    AcilirMenu::bagla(menu, acilir);
    cubuk->addWidget(kapat);
    cubuk->addWidget(baslik, 1);
    cubuk->addWidget(mesaj);
    cubuk->addWidget(menu);
    ky->addLayout(cubuk);
    auto* ayrac = new QFrame(kart);
    ayrac->setFrameShape(QFrame::HLine);
    ayrac->setStyleSheet(QStringLiteral("color:rgba(0,0,0,30);"));
    ky->addWidget(ayrac);
    // Fills _arama, which the layer needs for the starting focus.
    ky->addWidget(OgreticiListeGorunumu::aramaAlani(*_c, kart, &_arama));
    y->addWidget(kart);

    _sonuclar = new OgreticiListeGorunumu(*_c, OgreticiListeGorunumu::konularVarsa, this);
    _sonuclar->setObjectName(QStringLiteral("sonuclar"));
    // The frames float over the panel's dimmed ground.
    _sonuclar->liste()->gorunum()->setAutoFillBackground(false);
    _sonuclar->liste()->gorunum()->installEventFilter(this);
    y->addWidget(_sonuclar, 1);

    // The first listing once the panel is on screen.
    QTimer::singleShot(0, _c, [c = _c] { c->yukle(); });
}

OgreticiAsistanWidget::~OgreticiAsistanWidget()
{
    _c->kapat();
}

bool OgreticiAsistanWidget::eventFilter(QObject* nesne, QEvent* olay)
{
    // A click on the result area beside the chips closes the panel.
    if (olay->type() == QEvent::MouseButtonRelease && nesne == _sonuclar->liste()->gorunum()) {
        // Waits a turn so the panel is not closed while the list is still delivering this release;
        // with the controller as context, the call lapses if the panel is gone by then.
        QTimer::singleShot(0, _c, [c = _c] { c->onKapat(); });
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

namespace {
// Turns null by itself when the layer is destroyed together with its navigator, without kapat().
QPointer<OgreticiAsistanKatmani> acikKatman;

// Gives the focus back once the control shows again, tried a few times: the
// assistant's tab comes back a turn or two of the event loop after the panel
// went, made anew (then the tab now shown takes it).
void odagiSonraVer(const OdakDonusu& donus, bool asistan, int kalan)
{
    // The first try comes at the next turn, then up to ten more follow 50 ms apart, about half a
    // second in all. When the assistant's tab is not involved, the tries end as soon as the old
    // target no longer exists.
    QTimer::singleShot(kalan == 10 ? 0 : 50, qApp, [donus, asistan, kalan] {
        const OdakDonusu hedef = asistan ? donus.yerine(Asistan::keyAsistan.data()) : donus;
        if (!hedef.ver() && kalan > 0 && (asistan || donus.hedef()))
            odagiSonraVer(donus, asistan, kalan - 1);
    });
}
} // namespace

OgreticiAsistanKatmani* OgreticiAsistanKatmani::ac(std::function<void()> kapandi)
{
    Gezgin* gezgin = Gezgin::aktif();
    // With no navigator nothing opens, yet the callback still runs, so a caller waiting for the
    // close hears of it.
    if (!gezgin) {
        if (kapandi)
            kapandi();
        return nullptr;
    }
    auto* k = new OgreticiAsistanKatmani(gezgin, std::move(kapandi));
    acikKatman = k;
    return k;
}

OgreticiAsistanKatmani* OgreticiAsistanKatmani::acik()
{
    return acikKatman;
}

void OgreticiAsistanKatmani::kapat()
{
    // Closed from a click inside the panel too: it goes once that is over.
    OgreticiAsistanKatmani* k = acikKatman.data();
    if (!k)
        return;
    // Cleared first, so acik() reports no panel from here on. The filter and the signal are then
    // cut, or a page change before the deferred deletion could show the layer again.
    acikKatman = nullptr;
    k->_gezgin->removeEventFilter(k);
    QObject::disconnect(k->_gezgin, nullptr, k, nullptr);
    k->_birak();
}

void OgreticiAsistanKatmani::_birak()
{
    // The focus goes back to what opened the panel, before it hides: not
    // on to whatever follows it in the window. The assistant's tab hides
    // while the panel is open: it takes the focus once it is back.
    if (isAncestorOf(QApplication::focusWidget()) && (_acan.hedef() || _acanAsistan)) {
        // The assistant's tab is not tried at once; any other target gets one try now, and a
        // failure leaves it to the retries started by the destructor.
        if (_acanAsistan || !_acan.ver())
            _odakBekliyor = true;
    }
    hide();
    deleteLater();
}

// The focus is recorded in the initialiser list, before the search field takes it at the end of
// the body. The navigator is the parent and so owns the layer.
OgreticiAsistanKatmani::OgreticiAsistanKatmani(Gezgin* gezgin, std::function<void()> kapandi)
    : QWidget(gezgin), _gezgin(gezgin), _acildigiSayfa(gezgin->ust()), _acan(OdakDonusu::simdiki()),
      _acanAsistan(qobject_cast<Asistan*>(QApplication::focusWidget()) != nullptr), _kapandi(std::move(kapandi))
{
    setObjectName(QStringLiteral("asistanKatmani"));
    _panel = new OgreticiAsistanWidget(this);
    gezgin->installEventFilter(this);
    connect(gezgin, &Gezgin::degisti, this, [this](Sayfa* ust) {
        setVisible(ust == _acildigiSayfa);
        if (isVisible())
            raise();
    });
    // Must come before the animations: the panel's final position is read from this layout.
    _yerlestir();
    show();
    raise();
    // Sliding in from the reading end's edge.
    const QPoint hedef = _panel->pos();
    // A third of this is the starting offset: at a width of 900 the panel starts 300 to the right,
    // or 300 to the left in a right-to-left layout.
    const int kay = layoutDirection() == Qt::RightToLeft ? -width() : width();
    auto* anim = new QPropertyAnimation(_panel, "pos", this);
    anim->setDuration(250);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    anim->setStartValue(hedef + QPoint(kay / 3, 0));
    anim->setEndValue(hedef);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    // Fading in as it slides; the effect goes once it is in, so the text is
    // drawn directly again.
    auto* soluk = new QGraphicsOpacityEffect(_panel);
    _panel->setGraphicsEffect(soluk);
    auto* belir = new QPropertyAnimation(soluk, "opacity", this);
    belir->setDuration(250);
    belir->setStartValue(0.0);
    belir->setEndValue(1.0);
    // Clearing the effect deletes it, since the panel owns it.
    connect(belir, &QPropertyAnimation::finished, _panel, [p = _panel] { p->setGraphicsEffect(nullptr); });
    belir->start(QAbstractAnimation::DeleteWhenStopped);
    _panel->aramaAlani()->setFocus();
}

OgreticiAsistanKatmani::~OgreticiAsistanKatmani()
{
    // Posted to the application rather than called, so the callback runs when the layer is
    // completely gone.
    if (_kapandi)
        QTimer::singleShot(0, qApp, _kapandi);
    if (_odakBekliyor)
        odagiSonraVer(_acan, _acanAsistan, 10);
}

void OgreticiAsistanKatmani::_yerlestir()
{
    QWidget* ust = parentWidget();
    setGeometry(ust->rect());
    // 112 below the top, 8 at the sides, at most a readable width.
    const int genislik = std::min(width() - 16, 720);
    // The top gap shrinks on low windows: 1000 by 480 gives a panel of 720 by 392 at x 140, y 80,
    // while a height of 672 or more keeps the full 112.
    _panel->setGeometry((width() - genislik) / 2, std::min(112, height() / 6), genislik, height() - std::min(112, height() / 6) - 8);
}

void OgreticiAsistanKatmani::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 178));
}

bool OgreticiAsistanKatmani::eventFilter(QObject* nesne, QEvent* olay)
{
    // The type first: a Gezgin being destroyed is no Gezgin any more.
    if (olay->type() == QEvent::Resize && nesne == _gezgin)
        _yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void OgreticiAsistanKatmani::keyPressEvent(QKeyEvent* olay)
{
    if (Gezgin::isGeriTusu(olay)) {
        // Accepted so the key does not travel on to the navigator, which is the parent widget.
        olay->accept();
        // Not deleted inside its own event.
        if (acikKatman == this)
            kapat();
        else
            _birak();
        return;
    }
    QWidget::keyPressEvent(olay);
}

#include "moc_OgreticiAsistanWidget.cpp"
