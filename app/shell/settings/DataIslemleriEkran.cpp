/*
 * Lays out one card with two rows: the first pushes the manual backup page onto the navigator, the
 * second passes its click straight to the controller, which does the deletion. The page keeps no
 * state of its own. It shares only the controller's busy flag, which an observer turns into the
 * visibility of the overlay lying over the page.
 */
#include "shell/settings/DataIslemleriEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "shell/parts/EkranParcalari.h"
#include "languages/DilGenel.h"
#include "shell/settings/DataIslemleriController.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Loader.h"
#include "shell/settings/ManuelYedeklemeEkran.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

DataIslemleriEkran::DataIslemleriEkran()
{
    setAd(QStringLiteral("DataIslemleriEkran"));
    _c = controllerEkle(new DataIslemleriController);
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.dataIslemleri(), EkranParcalari::geriDon(this)));
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(12, 12, 12, 12);
    auto* kart = EkranParcalari::kart(this);
    auto* ky = new QVBoxLayout(kart);
    ky->setContentsMargins(0, 4, 0, 4);
    auto* yedek = new AyarSatiri(g.manuelYedekleme(), Ikon::bulut, kart);
    yedek->setAltBaslik(g.manuelYedeklemeAciklama());
    yedek->setObjectName(QStringLiteral("manuelYedekleme"));
    // The navigator is looked up at click time, not when the page is built, and a click without
    // one does nothing.
    connect(yedek, &AyarSatiri::tiklandi, this, [this] {
        if (gezgin())
            gezgin()->push(new ManuelYedeklemeEkran);
    });
    ky->addWidget(yedek);
    auto* ayrac = new QFrame(kart);
    ayrac->setFrameShape(QFrame::HLine);
    ky->addWidget(ayrac);
    auto* sil = new AyarSatiri(g.tumVerileriSil(), Ikon::supurge, kart);
    sil->setAltBaslik(g.tumDatalariSilAciklama());
    sil->setObjectName(QStringLiteral("tumVerileriSil"));
    connect(sil, &AyarSatiri::tiklandi, _c, &DataIslemleriController::tumVerileriSil);
    ky->addWidget(sil);
    govde->addWidget(kart);
    govde->addStretch();
    y->addLayout(govde, 1);
    auto* katman = new Loader(this);
    katman->setAnimasyonlu(false);
    // The flag is read inside the lambda, not captured by value, so each run sets the overlay from
    // the current state.
    new Gozlemci(katman, [this, katman] { katman->setGorunur(_c->mesgul.deger()); });
}

#include "moc_DataIslemleriEkran.cpp"
