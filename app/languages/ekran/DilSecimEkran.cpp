#include "languages/ekran/DilSecimEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilListesi.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

DilSecimEkran::DilSecimEkran()
{
    setAd(QStringLiteral("DilSecimEkran"));
    _c = controllerEkle(new DilSecimController);
    _c->kapatici = [this](const DilData& dil) {
        if (gezgin())
            gezgin()->pop(QVariant::fromValue(dil));
    };

    _kur();
}

void DilSecimEkran::yenidenKur()
{
    EkranParcalari::sayfayiTemizle(this);
    // The search field is made anew, empty: show every row again.
    _c->isAramaAcik.set(false);
    if (_c->isYuklendi())
        _c->onAra(QString());
    _kur();
}

void DilSecimEkran::_kur()
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    _cubuk = DilListesi::aramaCubugu(this, _c->isAramaAcik, g.itemSec(g.dil()), [this](const QString& metin) { _c->onAra(metin); });
    y->addWidget(_cubuk);

    _liste = new DilListesi([this](const DilData& dil, QWidget* ust) {
        auto* satir = new DilSatiri(dil, false, ust);
        connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->onKapat(dil); });
        return satir;
    });
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    auto* icY = new QVBoxLayout(ic);
    icY->setContentsMargins(12, 12, 12, 12);
    icY->addWidget(new Cerceve(_liste, g.standartDiller()));
    icY->addStretch(1);
    alan->setWidget(ic);
    y->addWidget(alan, 1);

    new Gozlemci(this, [this] { _liste->doldur(_c->liste.deger()); });
}
