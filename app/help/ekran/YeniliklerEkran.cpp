/*
 * Shows the tutorials grouped by version as sections of chips. The controller reads the groups and
 * emits degisti; _ciz() then rebuilds the whole list from them, and a click on a chip goes back
 * through the controller's callback to open the tutorial.
 */
#include "help/ekran/YeniliklerEkran.h"

#include "help/ekran/OgreticiBolumListesi.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/OgreticiListeGorunumu.h"
#include "help/ekran/YeniliklerController.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"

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
    auto* ic = new QWidget(this);
    auto* iy = new QVBoxLayout(ic);
    iy->setContentsMargins(4, 0, 4, 12);
    _liste = new OgreticiBolumListesi(ic);
    iy->addWidget(_liste);
    y->addWidget(ic, 1);
    // Drawing happens only through this signal, so the list stays unfilled until the first
    // successful listing.
    connect(_c, &YeniliklerController::degisti, this, &YeniliklerEkran::_ciz);
}

void YeniliklerEkran::_ciz()
{
    QList<OgreticiBolumListesi::Bolum> bolumler;
    for (const SurumOgreticiData& grup : _c->gruplar()) {
        OgreticiBolumListesi::Bolum b{QStringLiteral("surum"), grup.surum, {}};
        // Each chip copies its tutorial, because the controller's groups are cleared on the next
        // listing while the chips may still be on screen.
        for (const OgreticiEntity& o : grup.ogreticiler)
            b.cipler << OgreticiBolumListesi::Cip{o.baslik, [this, o] {
                                                      // Tested at the click, not while drawing, so a
                                                      // callback bound later still works.
                                                      if (_c->ogreticiEkrani)
                                                          _c->ogreticiEkrani(o);
                                                  }};
        bolumler << b;
    }
    // Only an empty page has the note: it stands where the frames would.
    _liste->goster(bolumler, OgreticiListeGorunumu::cevrimdisiNotu(_c->gruplar().isEmpty()));
}

#include "moc_YeniliklerEkran.cpp"
