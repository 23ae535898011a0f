/*
 * Builds a centred column once; afterwards only the text can change, and the getter and setter
 * work straight on the label, which holds the only copy.
 */
#include "shell/parts/KayitBulunmuyor.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QLabel>
#include <QVBoxLayout>

KayitBulunmuyor::KayitBulunmuyor(const QString& metin, QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(24, 24, 24, 24);
    l->setSpacing(12);
    // This stretch and the equal one at the end share the spare height, which keeps icon and text
    // in the vertical middle.
    l->addStretch(1);
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikonlar::pixmap(Ikon::kalkanSoru, Tema::ikincil(), 48, devicePixelRatioF()));
    ikon->setAlignment(Qt::AlignCenter);
    l->addWidget(ikon);
    _metin = new QLabel(metin, this);
    _metin->setObjectName(QStringLiteral("kayitBulunmuyorMetni"));
    _metin->setFont(Tema::yazi(15));
    _metin->setAlignment(Qt::AlignCenter);
    _metin->setWordWrap(true);
    // Called without a size, yazi gives the text colour and not a font.
    _metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::yazi().name()));
    l->addWidget(_metin);
    l->addStretch(1);
}

QString KayitBulunmuyor::metin() const
{
    return _metin->text();
}

void KayitBulunmuyor::setMetin(const QString& metin)
{
    _metin->setText(metin);
}

#include "moc_KayitBulunmuyor.cpp"
