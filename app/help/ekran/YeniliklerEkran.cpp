#include "help/ekran/YeniliklerEkran.h"

#include "help/ekran/OgreticiCipleri.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/OgreticiListeGorunumu.h"
#include "help/ekran/YeniliklerController.h"
#include "languages/DilGenel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

YeniliklerEkran::YeniliklerEkran()
{
    setAd(QStringLiteral("YeniliklerEkran"));
    _c = controllerEkle(new YeniliklerController);
    _c->ogreticiEkrani = [](const OgreticiEntity& o) { OgreticiEkranlari::detayEkraniAc(o); };
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(DilGenel::inst().yenilikler(), EkranParcalari::geriDon(this)));
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    _liste = new QVBoxLayout(ic);
    _liste->setContentsMargins(4, 0, 4, 12);
    _liste->setSpacing(0);
    alan->setWidget(ic);
    y->addWidget(alan, 1);
    connect(_c, &YeniliklerController::degisti, this, &YeniliklerEkran::_ciz);
}

void YeniliklerEkran::_ciz()
{
    while (QLayoutItem* item = _liste->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const SurumOgreticiData& grup : _c->gruplar()) {
        auto* cipler = new OgreticiCipleri;
        for (const OgreticiEntity& o : grup.ogreticiler)
            cipler->ekle(o.baslik, [this, o] {
                if (_c->ogreticiEkrani)
                    _c->ogreticiEkrani(o);
            });
        auto* c = new Cerceve(cipler, grup.surum);
        c->setObjectName(QStringLiteral("surum"));
        _liste->addWidget(c);
    }
    if (QLabel* not_ = OgreticiListeGorunumu::cevrimdisiNotu(_c->gruplar().isEmpty(), this))
        _liste->addWidget(not_);
    _liste->addStretch();
}
