/*
 * Switches a screen's top bar between its normal look and an open search field. Both are pages of
 * one stacked layout, and a boolean observable supplied by the caller decides which one shows: its
 * listener runs _ciz, which swaps the pages and moves the keyboard focus. Text changes pass
 * through _metinDegisti, which hands them to the callback only while reporting is armed; _ciz arms
 * it on opening and kapat disarms it. The observable is held by reference, so it has to outlive
 * the bar.
 */
#include "shell/parts/AppBarArama.h"

#include "engine/state/Sayfa.h"
#include "languages/DilGenel.h"
#include "shell/parts/IconlarGenel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>

namespace {

// The search field: its edit menu offers cut, paste and select-all, not copy.
class AramaAlani : public QLineEdit
{
public:
    std::function<void()> kacis;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu menu(this);
        QAction* kes = menu.addAction(tr("Cut"), this, &QLineEdit::cut);
        kes->setEnabled(hasSelectedText() && !isReadOnly());
        menu.addAction(tr("Paste"), this, &QLineEdit::paste)->setEnabled(!isReadOnly());
        menu.addAction(tr("Select All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
        menu.exec(e->globalPos());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Key events arrive already accepted, so returning here swallows the copy keys: neither
        // QLineEdit nor a parent widget handles them.
        if (e->matches(QKeySequence::Copy))
            return;
        if (e->key() == Qt::Key_Escape && kacis) {
            kacis();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// The open bar: black or white, rounded like the normal bar.
class AramaCubugu : public QWidget
{
public:
    AramaCubugu(qreal yaricap, QWidget* parent) : QWidget(parent), _yaricap(yaricap)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        const QRectF r = rect();
        // The cap at half the height keeps the curves in the lower half of the bar: at height 56 a
        // radius of 40 becomes 28, while 20 stays 20.
        const qreal k = std::min(_yaricap, r.height() / 2);
        yol.moveTo(r.topLeft());
        yol.lineTo(r.topRight());
        yol.lineTo(r.right(), r.bottom() - k);
        yol.quadTo(r.right(), r.bottom(), r.right() - k, r.bottom());
        yol.lineTo(r.left() + k, r.bottom());
        yol.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - k);
        yol.closeSubpath();
        p.fillPath(yol, Tema::koyu() ? QColor(Qt::black) : QColor(Qt::white));
        if (!Tema::koyu()) {
            p.setPen(QPen(Tema::bolucu(), 1));
            p.drawPath(yol);
        }
    }

private:
    qreal _yaricap;
};

} // namespace

AppBarArama::AppBarArama(Gozlenebilir<bool>& isAramaAcik, const Secenekler& s, QWidget* parent)
    : QWidget(parent), _acik(isAramaAcik), _degisti(s.degisti)
{
    setObjectName(QStringLiteral("appBarArama"));
    setFixedHeight(56);
    setLayoutDirection(Tema::yon());
    _katman = new QStackedLayout(this);

    // Without a radius the classic bar is plain; otherwise rounded like AppBarOzel.
    AppBarOzel::Secenekler n;
    n.bas = s.bas;
    n.baslik = s.baslik;
    n.eylemler = s.eylemler;
    n.koseYaricapi = s.koseYaricapi;
    _normal = new AppBarOzel(n, this);
    _katman->addWidget(_normal);

    // The same function gives both pages their radius, so the corners keep their shape when the
    // pages swap.
    const qreal yaricap = AppBarOzel::altKoseYaricapi(s.koseYaricapi);
    _arama = new AramaCubugu(yaricap, this);
    auto* satir = new QHBoxLayout(_arama);
    // Margins of 6 above and below leave 56 - 12 = 44, exactly the height of the back button.
    satir->setContentsMargins(8, 6, 12, 6);
    satir->setSpacing(6);
    const QColor on = Tema::koyu() ? QColor(Qt::white) : QColor(Qt::black);
    auto* geri = new QToolButton(_arama);
    geri->setObjectName(QStringLiteral("aramaGeri"));
    geri->setIcon(IconlarGenel::geri(on, 24));
    geri->setIconSize(QSize(24, 24));
    geri->setFixedSize(44, 44);
    geri->setAutoRaise(true);
    geri->setCursor(Qt::PointingHandCursor);
    geri->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; }"
                                       "QToolButton:hover { background: rgba(128,128,128,40); }"));
    connect(geri, &QToolButton::clicked, this, &AppBarArama::kapat);
    // Escape closes the search before it leaves the screen.
    geri->setProperty(Sayfa::onceKapatirOzelligi, true);
    _geri = geri;
    satir->addWidget(geri);

    // Created without a parent; satir->addWidget below makes it a child of _arama, which then owns
    // it.
    auto* alan = new AramaAlani;
    alan->kacis = [this] { kapat(); };
    alan->setObjectName(QStringLiteral("aramaAlani"));
    alan->setPlaceholderText(s.ipucu.value_or(DilGenel::inst().ara()));
    alan->setFont(Tema::yazi(18));
    alan->setFrame(false);
    const QColor dolgu = Tema::koyu() ? QColor(Qt::black) : QColor(Qt::white);
    alan->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; padding: 4px 6px; }")
                            .arg(dolgu.name(), on.name()));
    QColor temizle = on;
    temizle.setAlphaF(0.6);
    QAction* temizleEylemi = alan->addAction(Ikonlar::al(Ikon::temizle, temizle, 20), QLineEdit::TrailingPosition);
    temizleEylemi->setObjectName(QStringLiteral("aramaTemizle"));
    connect(temizleEylemi, &QAction::triggered, alan, &QLineEdit::clear);
    connect(alan, &QLineEdit::textChanged, this, &AppBarArama::_metinDegisti);
    _alan = alan;
    satir->addWidget(alan, 1);
    _katman->addWidget(_arama);

    // Both pages and the field must exist by now, since _ciz touches them all. The direct call
    // shows the page for the value the flag has at construction.
    _acik.dinle(this, [this](const bool&) { _ciz(); });
    _ciz();
}

void AppBarArama::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (_bulKisayolu)
        return;
    // Ctrl+F anywhere on the screen, not only in the bar; the screen is
    // known once the bar shows on it.
    QWidget* ekran = window();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<Sayfa*>(w)) {
            ekran = w;
            break;
        }
    }
    // ekran is the shortcut's parent and so sets where the keys work. The bar is only the context
    // object: once it is destroyed, the lambda is no longer called. The stored pointer keeps later
    // shows from adding a second shortcut.
    _bulKisayolu = new QShortcut(QKeySequence::Find, ekran, this, [this] { aramayaGit(); }, Qt::WidgetWithChildrenShortcut);
}

// True means that the field got the focus or that the button was pressed; whether a press opens
// the search is up to the button's own handler. The button is found by its object name, which
// neither bar class sets, so the code that builds the actions has to set it.
bool AppBarArama::aramayaGit()
{
    if (isAramaGorunur()) {
        _alan->setFocus(Qt::ShortcutFocusReason);
        _alan->selectAll();
        return true;
    }
    // What the screen's search button does: a screen without one has no search.
    auto* ara = _normal->findChild<QAbstractButton*>(QStringLiteral("araDugmesi"));
    if (!ara || !ara->isVisibleTo(_normal) || !ara->isEnabled())
        return false;
    ara->click();
    return true;
}

bool AppBarArama::isAramaGorunur() const
{
    return _katman->currentWidget() == _arama;
}

// If this runs again while the field has the focus, the field is skipped and _acan keeps the
// widget remembered at opening.
void AppBarArama::_ciz()
{
    if (_acik.sessizDeger()) {
        // Taken before the normal bar hides: its search button may have it.
        if (QWidget* odak = QApplication::focusWidget(); odak && odak != _alan)
            _acan = OdakDonusu::simdiki();
        _katman->setCurrentWidget(_arama);
        // Placing the cursor as the field takes the focus arms the reporting.
        _kurulu = true;
        _alan->setFocus();
    } else {
        // The focus goes back where it was before the search (the layout
        // gives it to the normal bar), not on to whatever follows the field.
        const bool alandaydi = _alan->hasFocus();
        // alandaydi had to be read before this call, because hiding the field takes the focus from
        // it.
        _katman->setCurrentWidget(_normal);
        if (alandaydi)
            _acan.ver();
    }
}

// Typing "ab" letter by letter reports "a", then "ab"; kapat then reports "". A null QString
// equals an empty one, so an empty text is not reported as long as nothing else has been.
void AppBarArama::_metinDegisti(const QString& metin)
{
    if (!_kurulu || metin == _sonBildirilen)
        return;
    _sonBildirilen = metin;
    if (_degisti)
        _degisti(metin);
}

// The order matters: the field is emptied while reporting is still armed, so the callback hears
// the empty text. Only then is reporting disarmed and the flag lowered, whose listener brings back
// the normal bar. An already empty field emits no textChanged, so nothing is reported then.
void AppBarArama::kapat()
{
    _alan->clear();
    _kurulu = false;
    _acik.set(false);
}

#include "moc_AppBarArama.cpp"
