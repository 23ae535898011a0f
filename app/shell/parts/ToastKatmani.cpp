/*
 * Shows short messages as cards stacked at the bottom of a window. The constructor enters a toast
 * in the shared list g_toastlar, starts its timer and has yerlestir() place the window's whole
 * stack. The timer and a click both end in kapat(), which takes the toast off the list before the
 * rest are placed again; a resize of the window, seen through the event filter, places them anew
 * as well.
 */
#include "shell/parts/ToastKatmani.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// In order of creation, which yerlestir() relies on. A toast destroyed along with its window turns
// to null here, and acik() skips it.
QList<QPointer<Toast>> g_toastlar;

Ikon ikonu(ToastTuru t)
{
    switch (t) {
    case ToastTuru::hata: return Ikon::hata;
    case ToastTuru::uyari: return Ikon::uyari;
    case ToastTuru::olumlu: return Ikon::onay;
    case ToastTuru::bilgi: return Ikon::bilgi;
    }
    return Ikon::bilgi;
}
} // namespace

Toast::Toast(const ToastIstegi& istek, QWidget* pencere) : QFrame(pencere), _istek(istek), _pencere(pencere)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Tema::yon());
    // The colour is see-through over the screen; on the light information
    // colour dark text reads better than white.
    const QColor arka = QColor::fromRgba(istek.renk);
    // paintEvent() picks the underlay by the same limit of 170; the two must change together, or
    // the text may lose its contrast.
    const bool acikRenk = arka.lightness() > 170;
    const QColor yazi = acikRenk ? QColor(0x10, 0x2a, 0x3a) : QColor(Qt::white);

    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(14, 12, 18, 12);
    satir->setSpacing(12);
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikonlar::pixmap(ikonu(istek.ikon), yazi, 28, devicePixelRatioF()));
    ikon->setAlignment(Qt::AlignTop);
    satir->addWidget(ikon, 0, Qt::AlignTop);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(2);
    auto* baslik = new QLabel(istek.baslik, this);
    baslik->setFont(Tema::yazi(16, QFont::Bold));
    baslik->setObjectName(QStringLiteral("toastBaslik"));
    auto* mesaj = new QLabel(istek.mesaj, this);
    mesaj->setFont(Tema::yazi(14, QFont::Light));
    mesaj->setWordWrap(true);
    mesaj->setObjectName(QStringLiteral("toastMesaj"));
    for (QLabel* l : {baslik, mesaj}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, yazi);
        l->setPalette(p);
        // A window's style sheet with a QLabel colour would win over the palette, so the colour is
        // set here as well.
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(yazi.name()));
        l->setAlignment(Tema::bas(Qt::AlignVCenter));
    }
    sutun->addWidget(baslik);
    sutun->addWidget(mesaj);
    mesaj->setVisible(!istek.mesaj.isEmpty());
    satir->addLayout(sutun, 1);

    // Must come before yerlestir() below, which places just the toasts on the list.
    g_toastlar.append(this);
    if (pencere)
        pencere->installEventFilter(this);
    // With the toast as context, the shot is dropped if the toast is destroyed first.
    QTimer::singleShot(istek.sureMs, this, &Toast::kapat);
    show();
    raise();
    yerlestir(pencere);
}

QList<Toast*> Toast::acik(QWidget* pencere)
{
    QList<Toast*> liste;
    for (const auto& t : g_toastlar) {
        if (t && (!pencere || t->_pencere == pencere))
            liste.append(t);
    }
    return liste;
}

void Toast::kapat()
{
    // The timer may fire after a click but before the deferred deletion; the second call ends
    // here.
    if (!g_toastlar.contains(this))
        return;
    g_toastlar.removeAll(this);
    QWidget* p = _pencere;
    hide();
    // Deferred, because this can run inside the toast's own mouse handler.
    deleteLater();
    if (p)
        yerlestir(p);
}

void Toast::hepsiniKapat()
{
    // acik() returns a list of its own, so kapat() can shorten g_toastlar during the loop.
    for (Toast* t : acik())
        t->kapat();
}

void Toast::yerlestir(QWidget* pencere)
{
    if (!pencere)
        return;
    // In an 800 x 600 window two toasts 60 high are 520 wide at x = 140: the newest at y = 576 -
    // 60 = 516, the older at 508 - 60 = 448.
    int alt = pencere->height() - 24;
    const auto liste = acik(pencere);
    // Newest at the bottom, older ones pushed up.
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        Toast* t = *it;
        const int en = std::min(520, pencere->width() - 32);
        t->setFixedWidth(en);
        // heightForWidth() gives -1 when the layout's height does not depend on its width; the
        // size hint serves then.
        const int boy = t->heightForWidth(en) > 0 ? t->heightForWidth(en) : t->sizeHint().height();
        t->resize(en, boy);
        alt -= boy;
        t->move((pencere->width() - en) / 2, alt);
        t->raise();
        alt -= 8;
    }
}

void Toast::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    // The colour is see-through; an opaque underlay keeps the text readable
    // over whatever the screen shows (white under the light information colour).
    const QColor renk = QColor::fromRgba(_istek.renk);
    p.fillPath(yol, renk.lightness() > 170 ? QColor(Qt::white) : QColor(0x2b, 0x2b, 0x30));
    p.fillPath(yol, renk);
}

void Toast::mousePressEvent(QMouseEvent*)
{
    kapat();
}

bool Toast::eventFilter(QObject* o, QEvent* e)
{
    if (o == _pencere && e->type() == QEvent::Resize)
        yerlestir(_pencere);
    return QFrame::eventFilter(o, e);
}

#include "moc_ToastKatmani.cpp"
