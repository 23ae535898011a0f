#include "shell/parts/Cerceve.h"

#include "shell/parts/Tema.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

Cerceve::Cerceve(QWidget* icerik, const std::optional<QString>& baslik, QWidget* baslikParcasi, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("cerceve"));
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(10, 20, 10, 5);
    auto* kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("cerceveKart"));
    kart->setStyleSheet(QStringLiteral("QFrame#cerceveKart { background: %1; border-radius: 6px; }").arg(Tema::kart().name()));
    auto* golge = new QGraphicsDropShadowEffect(kart);
    golge->setBlurRadius(4);
    golge->setOffset(0, 1);
    golge->setColor(QColor(0, 0, 0, 60));
    kart->setGraphicsEffect(golge);
    dis->addWidget(kart);

    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    QColor ayrac = Tema::ikincil();
    ayrac.setAlpha(60);
    auto cizgi = [&] {
        auto* a = new QFrame(kart);
        a->setFixedHeight(1);
        a->setStyleSheet(QStringLiteral("background: %1;").arg(ayrac.name(QColor::HexArgb)));
        l->addWidget(a);
    };
    if (baslik) {
        auto* b = new QLabel(*baslik, kart);
        b->setObjectName(QStringLiteral("cerceveBaslik"));
        b->setFont(Tema::yazi(15, QFont::Medium));
        b->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::ikincil().name()));
        b->setContentsMargins(11, 11, 8, 5);
        b->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        l->addWidget(b);
        cizgi();
    } else if (baslikParcasi) {
        l->addWidget(baslikParcasi);
        cizgi();
    }
    l->addWidget(icerik);
}
