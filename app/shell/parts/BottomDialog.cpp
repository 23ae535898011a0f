/*
 * Builds a modal sheet of tappable rows and waits for it, or hands the rows to a replacement
 * handler when one is set. goster first demands a dialog context; it then calls the handler and
 * returns, or fills a KatmanDialog on the stack with an optional header and a scrolling column and
 * runs it. g_acik points at the innermost running sheet, so a row's action can close it through
 * kapat without holding a handle. Rows find their neighbours through the column that is their
 * common parent.
 */
#include "shell/parts/BottomDialog.h"

#include "shell/parts/KatmanDialog.h"
#include "shell/parts/SatirGezintisi.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetDialogSunucu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The replacement handler, made on first use. While it is empty, goster shows the real sheet.
BottomDialog::Gosterici& gosterici()
{
    static BottomDialog::Gosterici g;
    return g;
}

// Goes null by itself when its dialog is destroyed, so kapat does nothing when no sheet is open.
QPointer<KatmanDialog> g_acik;

// One row of the sheet: a click or, while it is the current row, Enter or
// Space runs its action; Up and Down make the row above or below current.
class SatirWidget : public QWidget
{
public:
    SatirWidget(const BottomDialogItem& item, QWidget* parent) : QWidget(parent), _eylem(item.eylem)
    {
        // Makes Qt repaint the row when the mouse enters or leaves, which the tint in paintEvent
        // relies on.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(52);
        setObjectName(QStringLiteral("bottomSatir"));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(20, 6, 20, 6);
        l->setSpacing(18);
        // A picture wins over an icon. A factory that yields null or something that is no widget
        // falls back to the icon, and with neither the text takes the whole row.
        QWidget* bas = item.resim ? qobject_cast<QWidget*>(item.resim()) : nullptr;
        if (!bas && item.ikon) {
            auto* i = new QLabel;
            i->setPixmap(Ikonlar::pixmap(*item.ikon, Tema::koyu() ? Tema::ikincil() : Tema::ana(), 24,
                                         devicePixelRatioF()));
            bas = i;
        }
        // Adding it to the layout makes this row its parent. Stretch 0 keeps it at its own width.
        if (bas)
            l->addWidget(bas, 0, Qt::AlignVCenter);
        auto* yazi = new QLabel(item.yazi, this);
        yazi->setFont(Tema::yazi(16));
        yazi->setAlignment(Tema::bas(Qt::AlignVCenter));
        yazi->setWordWrap(true);
        l->addWidget(yazi, 1);
        setAccessibleName(item.yazi);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Releasing the mouse after dragging off the row runs nothing.
        if (rect().contains(e->position().toPoint()) && _eylem)
            _eylem();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // The keypad's Enter arrives with the keypad flag; left in, it would count as a modified
        // key and not run the row.
        const auto kip = e->modifiers() & ~Qt::KeypadModifier;
        if (kip != Qt::NoModifier) {
            QWidget::keyPressEvent(e);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (_eylem)
                _eylem();
            return;
        default: {
            // The list is gathered afresh at each key press. A key the navigation does not take
            // goes to QWidget, which ignores it so that it travels on to the parents.
            QList<QWidget*> satirlar;
            for (SatirWidget* s : satirlari(parentWidget()))
                satirlar << s;
            if (!SatirGezintisi::tus(satirlar, this, e))
                QWidget::keyPressEvent(e);
        }
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        SatirGezintisi::gorunurYap(this);
        // paintEvent reads hasFocus, so gaining or losing the focus has to ask for a repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        // The current row is tinted like the row under the mouse.
        if (!underMouse() && !hasFocus())
            return;
        QPainter p(this);
        p.fillRect(rect(), Tema::koyu() ? QColor(255, 255, 255, 18) : QColor(0x43, 0x43, 0x97, 16));
    }

public:
    // The rows of a sheet's column, in order (the dividers are no rows).
    static QList<SatirWidget*> satirlari(QWidget* sutun)
    {
        // Children are listed in the order they were created, so goster must create the rows in
        // display order. The cast is dynamic_cast because SatirWidget has no Q_OBJECT for
        // qobject_cast to use.
        QList<SatirWidget*> liste;
        for (QObject* o : sutun->children())
            if (auto* s = dynamic_cast<SatirWidget*>(o))
                liste << s;
        return liste;
    }

private:

    // May be empty; the mouse and key handlers test it before calling.
    std::function<void()> _eylem;
};

// A plain QFrame, so satirlari leaves it out and the arrow keys pass over it.
QFrame* ayracCiz(QWidget* parent)
{
    auto* a = new QFrame(parent);
    a->setFixedHeight(1);
    a->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::bolucu().name()));
    return a;
}

} // namespace

// Passing an empty function brings the real sheet back.
void BottomDialog::setGosterici(Gosterici g)
{
    gosterici() = std::move(g);
}

void BottomDialog::kapat()
{
    if (g_acik)
        g_acik->kapat();
}

void BottomDialog::goster(const std::optional<QString>& baslik, const QList<ParcaFabrikasi>& icerik,
                          const QList<BottomDialogItem>& itemListe)
{
    // Checked before the handler is looked at, so a replaced sheet needs a context too.
    if (!DialogSunucu::inst().baglamVar())
        throw BaglamYokHatasi();
    if (gosterici()) {
        // Parts are only counted for the handler and their factories are not run: two parts and
        // three items give no rows and a count of 2.
        QList<Satir> satirlar;
        if (icerik.isEmpty()) {
            for (const BottomDialogItem& i : itemListe)
                satirlar.append({i.isAyrac, i.yazi, i.eylem});
        }
        gosterici()(baslik, satirlar, int(icerik.size()));
        return;
    }

    KatmanDialog d(WidgetDialogSunucu::baglam(), true, KatmanDialog::Tur::alt);
    d.setObjectName(QStringLiteral("bottomDialog"));
    d.setKartGenisligi(640);
    // Sheets can nest. If a row of sheet A opens sheet B, g_acik moves to B and returns to A when
    // B ends; without that, A's actions could no longer close A.
    QPointer<KatmanDialog> onceki = g_acik;
    g_acik = &d;
    if (baslik) {
        // The header stays while the rows scroll: primary colour, white title, close button at its end.
        auto* bas = new QFrame;
        bas->setObjectName(QStringLiteral("bottomBaslik"));
        bas->setStyleSheet(QStringLiteral("QFrame#bottomBaslik { background: %1; border-top-left-radius: 15px;"
                                          " border-top-right-radius: 15px; }")
                               .arg(Tema::ana().name()));
        auto* l = new QHBoxLayout(bas);
        l->setContentsMargins(20, 8, 8, 8);
        auto* yazi = new QLabel(*baslik, bas);
        yazi->setFont(Tema::yazi(18, QFont::Medium));
        yazi->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        yazi->setAlignment(Tema::bas(Qt::AlignVCenter));
        l->addWidget(yazi, 1);
        auto* kapatBtn = new QToolButton(bas);
        kapatBtn->setObjectName(QStringLiteral("kapatButon"));
        kapatBtn->setIcon(Ikonlar::al(Ikon::kapat, Qt::white, 24));
        kapatBtn->setIconSize(QSize(24, 24));
        kapatBtn->setAutoRaise(true);
        kapatBtn->setCursor(Qt::PointingHandCursor);
        kapatBtn->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 8px; border-radius: 20px; }"
                                               "QToolButton:hover { background: rgba(255,255,255,40); }"));
        QObject::connect(kapatBtn, &QToolButton::clicked, &d, [&d] { d.kapat(); });
        l->addWidget(kapatBtn);
        d.icerik()->addWidget(bas);
    }
    auto* alan = new QScrollArea;
    // Fits the column to the visible width, so long texts wrap; there is no horizontal bar to
    // reach them otherwise.
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sutun = new QWidget;
    auto* l = new QVBoxLayout(sutun);
    l->setContentsMargins(0, 8, 0, 16);
    l->setSpacing(0);
    if (!icerik.isEmpty()) {
        // An empty factory, or one that returns no widget, is skipped.
        for (const ParcaFabrikasi& f : icerik) {
            if (auto* w = qobject_cast<QWidget*>(f ? f() : nullptr))
                l->addWidget(w);
        }
    } else {
        for (const BottomDialogItem& i : itemListe)
            l->addWidget(i.isAyrac ? static_cast<QWidget*>(ayracCiz(sutun)) : new SatirWidget(i, sutun));
    }
    alan->setWidget(sutun);
    // Short sheets ask for their full height, long ones for 480 and scroll. Three rows of 52 with
    // margins 8 and 16 ask for 180; twelve would need 648 and ask for 480.
    alan->setMinimumHeight(std::min(sutun->sizeHint().height(), 480));
    d.icerik()->addWidget(alan, 1);
    // The first action is current when the sheet opens: Enter runs it,
    // the arrows choose another.
    QObject::connect(&d, &KatmanDialog::acildi, &d, [&d, sutun] {
        // With custom parts the list is empty and no focus is set here.
        if (const QList<SatirWidget*> satirlar = SatirWidget::satirlari(sutun); !satirlar.isEmpty())
            satirlar.first()->setFocus(d.odakNedeni());
    });
    d.calistir();
    g_acik = onceki;
}
