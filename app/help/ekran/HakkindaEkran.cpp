/*
 * Shows the terms text handed over as the page's argument. showEvent passes the argument to the
 * controller, whose yuklendi copies the text into metin, and the watcher puts it in the label.
 * With no usable argument yuklendi calls kapatici and the page pops itself.
 */
#include "help/ekran/HakkindaEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "help/servis/YardimServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/Tema.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

void HakkindaController::yuklendi()
{
    // An invalid variant or one of another type fails this test and leads to closing.
    if (arguman.canConvert<HakkindaControllerArgument>()) {
        metin.set(arguman.value<HakkindaControllerArgument>().metin);
        return;
    }
    if (kapatici)
        kapatici();
}

HakkindaEkran::HakkindaEkran()
{
    setAd(QStringLiteral("HakkindaEkran"));
    _c = controllerEkle(new HakkindaController);
    _c->kapatici = [this] {
        QPointer<HakkindaEkran> ben(this);
        // After the load step has returned: the page is then fully on the stack.
        QTimer::singleShot(0, this, [ben] {
            // ben is null once the page is destroyed, and a page opened above it in the meantime
            // must not be popped in its place.
            if (ben && ben->gezgin() && ben->gezgin()->ust() == ben)
                ben->gezgin()->pop();
        });
    };
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    auto* yaz = new QPushButton(g.mesajYazin());
    yaz->setObjectName(QStringLiteral("mesajYazin"));
    yaz->setFlat(true);
    yaz->setCursor(Qt::PointingHandCursor);
    yaz->setStyleSheet(QStringLiteral("QPushButton{color:white;border:none;font-weight:600;padding:6px 10px;}"));
    connect(yaz, &QPushButton::clicked, this, [this] {
        // Popped first, so the message screen does not open on top of the terms.
        if (gezgin())
            gezgin()->pop();
        if (YardimServis::inst().mesajEkraniAc)
            YardimServis::inst().mesajEkraniAc();
        else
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
    _metin->setObjectName(QStringLiteral("metin"));
    _metin->setWordWrap(true);
    _metin->setAlignment(Tema::bas(Qt::AlignTop));
    _metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ky->addWidget(_metin);
    ky->addStretch();
    // The scroll area takes ownership of the card, which was made without a parent.
    alan->setWidget(kart);
    y->addWidget(alan, 1);
    new Gozlemci(_metin, [this] { _metin->setText(_c->metin.deger()); });
}

QString HakkindaEkran::metin() const
{
    return _metin->text();
}

void HakkindaEkran::showEvent(QShowEvent* olay)
{
    // The argument is set by the navigator before the page is shown.
    if (!_c->arguman.isValid())
        _c->arguman = arguman();
    // Runs last so the argument is in place before the base class handles the show; a later show
    // keeps the first valid one.
    Sayfa::showEvent(olay);
}

#include "moc_HakkindaEkran.cpp"
