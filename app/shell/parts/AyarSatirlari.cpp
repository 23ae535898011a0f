/*
 * Builds rows for settings, each showing a title with its current value and reporting the user's
 * changes. A tap or key on the shared base row emits tiklandi, which the radio and number rows
 * connect to a dialog and the switch row to its toggle; the checkbox row wraps an IsaretSatiri
 * instead. A change is stored and shown first and the callback runs last, so the callback finds
 * the row up to date. An empty callback is allowed.
 */
#include "shell/parts/AyarSatirlari.h"

#include "engine/state/Sayfa.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

// --- AyarSatiri ------------------------------------------------------------

AyarSatiri::AyarSatiri(const QString& baslik, std::optional<Ikon> ikon, QWidget* parent) : QWidget(parent)
{
    // WA_Hover makes Qt repaint the row when the pointer enters or leaves; the highlight in
    // paintEvent depends on it.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(56);
    _satir = new QHBoxLayout(this);
    _satir->setContentsMargins(16, 8, 16, 8);
    _satir->setSpacing(20);
    if (ikon) {
        auto* i = new QLabel(this);
        i->setPixmap(Ikonlar::pixmap(*ikon, Tema::ikincil(), 24, devicePixelRatioF()));
        i->setFixedSize(24, 24);
        _satir->addWidget(i, 0, Qt::AlignVCenter);
    }
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(2);
    _baslik = new QLabel(baslik, this);
    _baslik->setObjectName(QStringLiteral("ayarBaslik"));
    _baslik->setFont(Tema::yazi(16));
    _baslik->setAlignment(Tema::bas(Qt::AlignVCenter));
    _baslik->setWordWrap(true);
    _alt = new QLabel(this);
    _alt->setObjectName(QStringLiteral("ayarAltBaslik"));
    _alt->setFont(Tema::yazi(14));
    _alt->setAlignment(Tema::bas(Qt::AlignVCenter));
    _alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::soluk().name()));
    _alt->setWordWrap(true);
    _alt->hide();
    sutun->addWidget(_baslik);
    sutun->addWidget(_alt);
    _satir->addLayout(sutun, 1);
}

QString AyarSatiri::baslik() const
{
    return _baslik->text();
}

std::optional<QString> AyarSatiri::altBaslik() const
{
    // isHidden rather than isVisible: before the row is on screen no child is visible, yet a
    // subtitle that was set must still be returned.
    if (_alt->isHidden())
        return std::nullopt;
    return _alt->text();
}

// No value hides the label, so it takes no space; an empty string keeps an empty line showing.
// altBaslik tells the two apart, returning nullopt for the first and "" for the second.
void AyarSatiri::setAltBaslik(const std::optional<QString>& metin)
{
    _alt->setText(metin.value_or(QString()));
    _alt->setVisible(metin.has_value());
}

void AyarSatiri::sonaEkle(QWidget* w)
{
    // The text column has stretch 1, so a widget added here keeps its own width and sits at the
    // end of the row.
    _satir->addWidget(w, 0, Qt::AlignVCenter);
}

void AyarSatiri::mouseReleaseEvent(QMouseEvent* e)
{
    // The release must fall inside the row, so dragging off it before letting go cancels the tap.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit tiklandi();
}

void AyarSatiri::keyPressEvent(QKeyEvent* e)
{
    // In a form Enter saves; Space still turns the row's switch.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Sayfa::enterVarsayilaninMi(this)) {
        // An ignored key event travels on to the parent widget, which is how Enter gets past the
        // row.
        e->ignore();
        return;
    }
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit tiklandi();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Paints only the translucent highlight for hover or focus; the labels are child widgets and draw
// themselves on top.
void AyarSatiri::paintEvent(QPaintEvent*)
{
    if (!underMouse() && !hasFocus())
        return;
    QPainter p(this);
    p.fillRect(rect(), Tema::koyu() ? QColor(255, 255, 255, 18) : QColor(0x43, 0x43, 0x97, 14));
}

// --- RadioListAyarWidget ---------------------------------------------------

RadioListAyarWidget::RadioListAyarWidget(int deger, const QString& baslik, MenuElemanListe secenekler,
                                         std::function<void(int)> degisti, std::optional<Ikon> ikon, bool isOrnek,
                                         QWidget* parent)
    : AyarSatiri(baslik, ikon, parent), _secenekler(std::move(secenekler)), _degisti(std::move(degisti)),
      _ornek(isOrnek)
{
    setObjectName(QStringLiteral("radioListAyar"));
    _deger = deger; // the state starts at -1 and takes the value when first built
    _ciz();
    connect(this, &AyarSatiri::tiklandi, this, &RadioListAyarWidget::sec);
}

// Finds the choice by its value and stops at the first match. With the goruntuKalitesi list, 3
// shows the text of normal(), while 9 matches nothing and hides the subtitle. In sample mode a
// choice without an aciklama leaves an empty subtitle showing.
void RadioListAyarWidget::_ciz()
{
    for (const MenuElemanPtr& e : _secenekler) {
        if (e->deger.toInt() == _deger) {
            setAltBaslik(_ornek ? e->aciklama.value_or(QString()) : e->baslik);
            return;
        }
    }
    setAltBaslik(std::nullopt);
}

// Does not call _degisti, so an owner can call this from inside the callback without starting
// another round.
void RadioListAyarWidget::setDeger(int deger)
{
    _deger = deger;
    _ciz();
}

// Blocks until the dialog has an answer. Choices are matched by value alone, so the values in a
// list should be distinct. If none matches _deger, the dialog gets a null preselection.
void RadioListAyarWidget::sec()
{
    MenuElemanPtr secili;
    for (const MenuElemanPtr& e : _secenekler) {
        if (e->deger.toInt() == _deger)
            secili = e;
    }
    const MenuElemanPtr sonuc = ListeDialog::radioDialog(baslik(), _secenekler, std::nullopt, false, secili);
    // A dismissed dialog answers the preselected choice: nothing changed then.
    if (!sonuc || sonuc->deger.toInt() == _deger)
        return;
    // Going from 3 to 5 stores 5, shows its text and then calls _degisti(5). Because the callback
    // comes last, an owner that refuses and calls setDeger(3) there has the final word.
    _deger = sonuc->deger.toInt();
    _ciz();
    if (_degisti)
        _degisti(_deger);
}

// --- Anahtar and SwitchAyarWidget ------------------------------------------

Anahtar::Anahtar(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(46, 28);
}

void Anahtar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor vurgu = Tema::koyu() ? Tema::ikincil() : Tema::ana();
    // In the 46 x 28 widget the track runs from 2 to 44 across and 4 to 24 down, so it is 20 high
    // with ends of radius 10. The knob's centre is then at x = 34 on the right or x = 12 on the
    // left.
    const QRectF iz = QRectF(rect()).adjusted(2, 4, -2, -4);
    p.setPen(isChecked() ? Qt::NoPen : QPen(Tema::soluk(), 1.5));
    p.setBrush(isChecked() ? vurgu : Tema::dolgu());
    p.drawRoundedRect(iz, iz.height() / 2, iz.height() / 2);
    // On means the right side in left-to-right layouts and the left side in right-to-left ones, so
    // the two conditions are compared for being different.
    const bool sag = isChecked() != (layoutDirection() == Qt::RightToLeft);
    const qreal r = isChecked() ? 8 : 6;
    const QPointF m(sag ? iz.right() - iz.height() / 2 : iz.left() + iz.height() / 2, iz.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? (Tema::koyu() ? QColor(Qt::black) : QColor(Qt::white)) : Tema::soluk());
    p.drawEllipse(m, r, r);
}

SwitchAyarWidget::SwitchAyarWidget(bool deger, const QString& baslik, const std::optional<QString>& altBaslik,
                                   std::function<void(bool)> degisti, std::optional<Ikon> ikon, QWidget* parent)
    : AyarSatiri(baslik, ikon, parent), _deger(deger), _degisti(std::move(degisti))
{
    setObjectName(QStringLiteral("switchAyar"));
    setAltBaslik(altBaslik);
    _anahtar = new Anahtar(this);
    // The row is the one stop: Space on it turns the switch.
    _anahtar->setFocusPolicy(Qt::NoFocus);
    // Set before toggled is connected, so the starting value does not reach the callback.
    _anahtar->setChecked(deger);
    sonaEkle(_anahtar);
    connect(_anahtar, &Anahtar::toggled, this, [this](bool yeni) {
        _deger = yeni;
        if (_degisti)
            _degisti(yeni);
    });
    // A tap on the row goes through the switch, so both ways of changing it end in the toggled
    // handler above. A click on the switch itself is consumed by the button and does not also
    // count as a tap on the row.
    connect(this, &AyarSatiri::tiklandi, _anahtar, &Anahtar::toggle);
}

// --- CheckboxAyarWidget ----------------------------------------------------

CheckboxAyarWidget::CheckboxAyarWidget(bool deger, const QString& baslik, const std::optional<QString>& altBaslik,
                                       std::function<void(bool)> degisti, QWidget* parent)
    : QWidget(parent), _deger(deger), _degisti(std::move(degisti))
{
    setObjectName(QStringLiteral("checkboxAyar"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    _satir = new IsaretSatiri(IsaretSatiri::Tur::onayKutusu, baslik, altBaslik, this);
    _satir->setIsaretli(deger);
    l->addWidget(_satir);
    // A tap carries no new state, so it is worked out as the opposite of _deger; isaretDegisti
    // brings its own.
    connect(_satir, &IsaretSatiri::tiklandi, this, [this] { degistir(!_deger); });
    connect(_satir, &IsaretSatiri::isaretDegisti, this, &CheckboxAyarWidget::degistir);
}

// There is no check for an unchanged value: calling this with the value already in force still
// calls _degisti.
void CheckboxAyarWidget::degistir(bool yeni)
{
    _deger = yeni;
    _satir->setIsaretli(yeni);
    if (_degisti)
        _degisti(yeni);
}

// --- TamsayiAyarWidget -----------------------------------------------------

TamsayiAyarWidget::TamsayiAyarWidget(int deger, const QString& baslik, std::function<void(int)> degisti, QWidget* parent,
                                     const QString& etiket)
    : AyarSatiri(baslik, Ikon::sayi, parent), _deger(deger), _degisti(std::move(degisti)), _etiket(etiket.isEmpty() ? baslik : etiket)
{
    setObjectName(QStringLiteral("tamsayiAyar"));
    setAltBaslik(Tema::sayi(_deger));
    connect(this, &AyarSatiri::tiklandi, this, &TamsayiAyarWidget::sec);
}

// A cancelled dialog gives no value and leaves the row as it was. The answer is not compared with
// the old number, so confirming 12 on a row that holds 12 still calls _degisti(12).
void TamsayiAyarWidget::sec()
{
    const auto sonuc = Dialoglar::adedDialog(_etiket, baslik(), true, _deger);
    if (!sonuc)
        return;
    _deger = *sonuc;
    setAltBaslik(Tema::sayi(_deger));
    if (_degisti)
        _degisti(_deger);
}

// --- Shared choice rows ----------------------------------------------------

namespace AyarSecenekleri {

// The numbers are what rows store and pass to their callbacks, so renumbering changes the meaning
// of values already kept by callers. They start at 1: a row given 0 shows no subtitle.
MenuElemanListe goruntuKalitesi()
{
    const auto& d = DilGenel::inst();
    return {MenuEleman::yap(1, d.cokDusuk()), MenuEleman::yap(2, d.dusuk()),  MenuEleman::yap(3, d.normal()),
            MenuEleman::yap(4, d.iyi()),      MenuEleman::yap(5, d.cokIyi()), MenuEleman::yap(6, d.yuksek()),
            MenuEleman::yap(7, d.cokYuksek())};
}

// Here 0 stands for goster() and 1 for gosterme(), so the value cannot be used directly as a
// "shown" boolean.
MenuElemanListe gorunurluk()
{
    return {MenuEleman::yap(0, DilGenel::inst().goster()), MenuEleman::yap(1, DilGenel::inst().gosterme())};
}

MenuElemanListe siralamaYonu()
{
    return {MenuEleman::yap(0, DilGenel::inst().artan()), MenuEleman::yap(1, DilGenel::inst().azalan())};
}

} // namespace AyarSecenekleri

// A function, not a type, despite its name. The row comes back without a parent, so the caller
// owns it until it is put in a layout; the two functions below work the same way.
RadioListAyarWidget* GoruntuKaliteWidget(int deger, std::function<void(int)> degisti)
{
    return new RadioListAyarWidget(deger, DilGenel::inst().goruntuKalitesi(), AyarSecenekleri::goruntuKalitesi(),
                                   std::move(degisti), Ikon::resim);
}

RadioListAyarWidget* GorunurlukTypeWidget(int deger, const QString& baslik, std::function<void(int)> degisti)
{
    return new RadioListAyarWidget(deger, baslik, AyarSecenekleri::gorunurluk(), std::move(degisti), Ikon::gorunur);
}

RadioListAyarWidget* SiralamaYonTypeWidget(int deger, std::function<void(int)> degisti)
{
    return new RadioListAyarWidget(deger, DilGenel::inst().siralamaYonu(), AyarSecenekleri::siralamaYonu(),
                                   std::move(degisti), Ikon::sirala);
}

#include "moc_AyarSatirlari.cpp"
