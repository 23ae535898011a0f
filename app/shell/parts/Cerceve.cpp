/*
 * Wraps content in a card and paints the card's rounded background and shadow itself. The
 * constructor nests the kart frame inside the outer margins, and paintEvent reads that frame's
 * geometry, so the painted shape follows every layout change.
 */
#include "shell/parts/Cerceve.h"

#include "shell/parts/Tema.h"

#include <QPainter>
#include <QLabel>
#include <QVBoxLayout>

Cerceve::Cerceve(QWidget* icerik, const std::optional<QString>& baslik, QWidget* baslikParcasi, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("cerceve"));
    auto* dis = new QVBoxLayout(this);
    // The margins leave room for the shadow, which is painted outside the card's edge.
    dis->setContentsMargins(10, 20, 10, 5);
    auto* kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("cerceveKart"));
    _kart = kart;
    dis->addWidget(kart);

    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    QColor ayrac = Tema::ikincil();
    ayrac.setAlpha(60);
    auto cizgi = [&] {
        auto* a = new QFrame(kart);
        a->setFixedHeight(1);
        // HexArgb keeps the alpha of 60; the plain colour name would drop it and give a solid
        // line.
        a->setStyleSheet(QStringLiteral("background: %1;").arg(ayrac.name(QColor::HexArgb)));
        l->addWidget(a);
    };
    // A text title wins over a header part. With neither, the content starts at the top without a
    // divider.
    if (baslik) {
        auto* b = new QLabel(*baslik, kart);
        b->setObjectName(QStringLiteral("cerceveBaslik"));
        b->setFont(Tema::yazi(15, QFont::Medium));
        b->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::ikincil().name()));
        b->setContentsMargins(11, 11, 8, 5);
        b->setAlignment(Tema::bas(Qt::AlignVCenter));
        l->addWidget(b);
        cizgi();
    } else if (baslikParcasi) {
        l->addWidget(baslikParcasi);
        cizgi();
    }
    l->addWidget(icerik);
}

void Cerceve::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = _kart->geometry();
    Tema::golgeCiz(p, r, 6, 3, QColor(0, 0, 0, 50), QPointF(0, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(Tema::kart());
    p.drawRoundedRect(r, 6, 6);
}

#include "moc_Cerceve.cpp"
