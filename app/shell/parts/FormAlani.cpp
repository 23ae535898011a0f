/*
 * Keeps a line edit and a controller's text equal in both directions and shows the message of a
 * rule below the field. Typing passes through textChanged into _metin, then to the callback and,
 * once checking is on, to the rule; a change of _metin comes back through a Gozlemci.
 * _denetleniyor decides whether typing is checked: dogrula, called directly or when the field
 * loses focus, turns it on and sifirla turns it off.
 */
#include "shell/parts/FormAlani.h"

#include "engine/state/Gozlemci.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/UpperCaseTextFormatter.h"
#include "shell/parts/Tema.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

// The text is kept as a reference and the flag in s.gizli as a pointer, so both must outlive this
// widget.
FormAlani::FormAlani(const QString& etiket, Gozlenebilir<QString>& metin, Kural kural,
                     std::function<void(const QString&)> degisti, const Secenekler& s, QWidget* parent)
    : QWidget(parent), _metin(metin), _kural(std::move(kural)), _degisti(std::move(degisti)), _secerekAc(s.secerekAc)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(2);
    auto* baslik = new QLabel(etiket, this);
    baslik->setObjectName(QStringLiteral("etiket"));
    y->addWidget(baslik);
    _alan = new QLineEdit(this);
    _alan->setObjectName(QStringLiteral("alan"));
    _alan->setAccessibleName(etiket);
    if (s.rakam)
        _alan->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), _alan));
    if (s.buyukHarf)
        new UpperCaseTextFormatter(_alan);
    if (s.ortali)
        _alan->setAlignment(Qt::AlignCenter);
    _alan->installEventFilter(this);
    if (Gozlenebilir<bool>* gizli = s.gizli) {
        _goz = _alan->addAction(QIcon(), QLineEdit::TrailingPosition);
        _goz->setObjectName(QStringLiteral("goz"));
        // The eye is a stop of its own after the field: Space shows or hides the text.
        for (QObject* o : _goz->associatedObjects()) {
            if (auto* b = qobject_cast<QToolButton*>(o)) {
                b->setObjectName(QStringLiteral("gozDugmesi"));
                b->setFocusPolicy(Qt::TabFocus);
            }
        }
        // The click changes only the flag; echo mode and icon are set by the Gozlemci below.
        connect(_goz, &QAction::triggered, this, [gizli] { gizli->set(!gizli->sessizDeger()); });
        new Gozlemci(_goz, [this, gizli] {
            const bool gizle = gizli->deger();
            _alan->setEchoMode(gizle ? QLineEdit::Password : QLineEdit::Normal);
            // The crossed-out eye while hidden, the open eye while shown.
            _goz->setIcon(Ikonlar::al(gizle ? Ikon::gorunmez : Ikon::gorunur, EkranParcalari::anaRenk(), 20));
        });
    }
    y->addWidget(_alan);
    _hata = new QLabel(this);
    _hata->setObjectName(QStringLiteral("hata"));
    _hata->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::kirmizi().name()));
    _hata->setWordWrap(true);
    // One line is always kept for the message, shown or not.
    QSizePolicy yer = _hata->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    _hata->setSizePolicy(yer);
    // The X gives the size hint the height of one text line, which becomes the minimum before the
    // label is emptied.
    _hata->setText(QStringLiteral("X"));
    _hata->setMinimumHeight(_hata->sizeHint().height());
    _hata->clear();
    _hata->hide();
    y->addWidget(_hata);

    connect(_alan, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Equal text needs no write back, so the binding cannot run in a circle.
        if (t == _metin.sessizDeger())
            return;
        _metin.set(t);
        if (_degisti)
            _degisti(t);
        if (_denetleniyor)
            _goster(_kural ? _kural(t) : std::nullopt);
    });
    new Gozlemci(this, [this] {
        const QString& t = _metin.deger();
        // Rewriting equal text would move the cursor to the end while the user types. With signals
        // blocked, this write runs neither the callback nor the rule.
        if (_alan->text() != t) {
            const QSignalBlocker b(_alan);
            _alan->setText(t);
        }
    });
}

// Without a rule every text is valid. Checking is turned on even when the result is valid, so
// later typing is checked too.
bool FormAlani::dogrula()
{
    _denetleniyor = true;
    const auto hata = _kural ? _kural(_alan->text()) : std::nullopt;
    _goster(hata);
    return !hata;
}

void FormAlani::sifirla()
{
    _denetleniyor = false;
    _hata->hide();
}

void FormAlani::_goster(const std::optional<QString>& hata)
{
    // An empty message still counts as an error, since only the optional decides.
    _hata->setText(hata.value_or(QString()));
    _hata->setVisible(hata.has_value());
}

bool FormAlani::eventFilter(QObject* o, QEvent* e)
{
    // The selection waits for the event loop because the mouse press that gave the focus would
    // otherwise place the cursor and clear it.
    if (o == _alan && e->type() == QEvent::FocusIn && _secerekAc)
        QTimer::singleShot(0, _alan, [a = _alan] { a->selectAll(); });
    // Leaving the field is when the user is done with it; a menu or another
    // window taking the focus for a moment is not.
    if (o == _alan && e->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent*>(e)->reason();
        if (neden != Qt::PopupFocusReason && neden != Qt::ActiveWindowFocusReason)
            dogrula();
    }
    return QWidget::eventFilter(o, e);
}

#include "moc_FormAlani.cpp"
