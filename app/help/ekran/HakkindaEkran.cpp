#include "help/ekran/HakkindaEkran.h"

#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

HakkindaEkran::HakkindaEkran()
{
    setAd(QStringLiteral("HakkindaEkran"));
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    auto* yaz = new QPushButton(g.mesajYazin());
    yaz->setFlat(true);
    yaz->setStyleSheet(QStringLiteral("QPushButton{color:white;border:none;font-weight:600;padding:6px 10px;}"));
    // The support message screen comes with a later part of the program.
    connect(yaz, &QPushButton::clicked, this, [this] {
        if (gezgin())
            gezgin()->pop();
        EkranYok::bildir();
    });
    y->addWidget(EkranParcalari::baslikCubugu(g.kullanimKosullari(), EkranParcalari::geriDon(this), {yaz}));
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* kart = EkranParcalari::kart();
    auto* ky = new QVBoxLayout(kart);
    ky->setContentsMargins(16, 16, 16, 16);
    _metin = new QLabel(kart);
    _metin->setWordWrap(true);
    _metin->setAlignment(Tema::bas(Qt::AlignTop));
    _metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ky->addWidget(_metin);
    ky->addStretch();
    alan->setWidget(kart);
    y->addWidget(alan, 1);
}

QString HakkindaEkran::metin() const
{
    return _metin->text();
}

void HakkindaEkran::showEvent(QShowEvent* olay)
{
    Sayfa::showEvent(olay);
    if (arguman().canConvert<HakkindaControllerArgument>()) {
        _metin->setText(arguman().value<HakkindaControllerArgument>().metin);
        return;
    }
    QPointer<HakkindaEkran> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben && ben->gezgin() && ben->gezgin()->ust() == ben)
            ben->gezgin()->pop();
    });
}
