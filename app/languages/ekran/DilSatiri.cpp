/*
 * Lays out a language row and turns a left click, Enter or Space into the one signal `tiklandi`,
 * leaving the reaction to whoever connected it. The selected state is given at construction and
 * has no setter; it decides the label styles, the check mark and the painted background together.
 * Keys the row does not use go on to the parent widget.
 */
#include "languages/ekran/DilSatiri.h"

#include "foundation/util/ListeExtension.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

DilSatiri::DilSatiri(const DilData& dil, bool isSecili, QWidget* parent)
    : QWidget(parent), _dil(dil), _secili(isSecili)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(dil.yerelAd);
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(16, 8, 16, 8);
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    // Both lines start at the reading start of the interface, each name
    // isolated in its own direction: a Latin name in an Arabic list and an
    // Arabic one in an English list stand where the others do.
    const bool rtl = Tema::sagdanSola();
    _baslik = new QLabel(ListeExtension::toDizYalitilmisYonlu({dil.yerelAd}, rtl), this);
    _baslik->setObjectName(QStringLiteral("baslik"));
    const QString ingilizceAd = dil.ingilizceAd.value_or(QString());
    // Without an English name the label stays, empty, so `altaEkle` still has its line to add to.
    auto* alt = new QLabel(ingilizceAd.isEmpty() ? QString() : ListeExtension::toDizYalitilmisYonlu({ingilizceAd}, rtl), this);
    alt->setObjectName(QStringLiteral("altBaslik"));
    for (QLabel* l : {_baslik, alt})
        l->setAlignment(Tema::bas(Qt::AlignVCenter));
    if (isSecili) {
        const QString stil = QStringLiteral("color:%1;font-size:17px;font-weight:600;").arg(Tema::yesil().name());
        _baslik->setStyleSheet(stil);
        alt->setStyleSheet(stil);
    } else {
        alt->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
    }
    metinler->addWidget(_baslik);
    _alt = new QHBoxLayout;
    _alt->setSpacing(16);
    _alt->addWidget(alt);
    _alt->addStretch(1);
    metinler->addLayout(_alt);
    // The texts take all the spare width, which pushes the check mark to the far end.
    y->addLayout(metinler, 1);
    if (isSecili) {
        auto* isaret = new QLabel(this);
        isaret->setObjectName(QStringLiteral("seciliIsareti"));
        isaret->setPixmap(Ikonlar::pixmap(Ikon::onay, Tema::yesil(), 24));
        y->addWidget(isaret);
    }
}

QString DilSatiri::baslik() const
{
    return _dil.yerelAd;
}

void DilSatiri::altaEkle(QWidget* w)
{
    // The stretch stays last, so parts line up after the subtitle in the order added. With
    // subtitle and stretch the count is 2 and the first part goes to index 1, the next to index 2.
    _alt->insertWidget(_alt->count() - 1, w);
}

void DilSatiri::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that is dragged off the row and released outside it does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit tiklandi();
}

void DilSatiri::keyPressEvent(QKeyEvent* e)
{
    // Only on the row itself: Enter on its edit or delete text presses that.
    const bool duz = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && hasFocus();
    // The keypad flag was masked out above, so the keypad's Enter works too; with Shift or Ctrl
    // held the key is not a click.
    if (duz && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        e->accept();
        emit tiklandi();
        return;
    }
    // The base class ignores the key, which lets it travel up to the parent; a list around the
    // rows gets its arrows and typed characters this way.
    QWidget::keyPressEvent(e);
}

void DilSatiri::paintEvent(QPaintEvent*)
{
    if (!_secili)
        return;
    QPainter p(this);
    QColor dolgu = Tema::yesil();
    // Alpha 30 of 255 is about 12 percent, a faint tint under the texts.
    dolgu.setAlpha(30);
    p.fillRect(rect(), dolgu);
}

#include "moc_DilSatiri.cpp"
