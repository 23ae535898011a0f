/*
 * Decides whether a tour may be shown, puts its overlay over the screen's window and cleans up
 * when it ends. `goster` has the subclass fill the targets, remembers the focused control, shows
 * the overlay and records the key. The overlay's end signal then gives the focus back and runs the
 * end action.
 */
#include "shell/tours/OgreticiBase.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/tours/OgreticiKatmani.h"

#include <QDebug>

OgreticiBase::~OgreticiBase()
{
    if (_katman)
        _katman->deleteLater();
}

void OgreticiBase::setGosterildi(const QString& anahtar)
{
    if (GenelAyar::inst().isInit())
        GenelAyar::inst().ayarServis().gosterimKaydet(anahtar);
}

// Before the settings are ready this answers false, so the tour counts as not yet shown.
bool OgreticiBase::getGosterildi(const QString& anahtar)
{
    return GenelAyar::inst().isInit() && GenelAyar::inst().ayarServis().getGosterim(anahtar) != nullptr;
}

void OgreticiBase::bitti()
{
    if (bitisEylemi)
        bitisEylemi();
}

void OgreticiBase::goster()
{
    if (!baglam) {
        qDebug() << "OgreticiBase BuildContext ayarlanmadı";
        return;
    }
    if (!isGosterilebilir() || isGosterildi())
        return;
    hedefler.clear();
    initTargets();
    // Leaves before the key is recorded, so a tour without targets can still be shown another
    // time.
    if (hedefler.isEmpty())
        return;
    QWidget* pencere = baglam->window();
    if (!odakDonusu.hedef())
        odakDonusu = OdakDonusu::simdiki(pencere);
    auto* katman = new OgreticiKatmani(pencere, hedefler, renk, StringExtension::buyukHarf(DilGenel::inst().atla()));
    _katman = katman;
    // The page is held weakly, as it may be destroyed while the tour runs. The exchange empties
    // `odakDonusu`, so the next showing remembers a new control.
    QObject::connect(katman, &OgreticiKatmani::bitti, katman, [this, sayfa = QPointer<QWidget>(baglam)] {
        // Back where the user was, not on whatever follows the tour in the
        // focus chain; with nothing to go back to, on the screen itself.
        if (!std::exchange(odakDonusu, OdakDonusu()).ver()) {
            Gezgin* gezgin = Gezgin::aktif();
            QWidget* ust = sayfa.data();
            // The navigator's top page is preferred only when it lies in the same window as the
            // tour's page.
            if (gezgin && gezgin->ust() && ust && gezgin->ust()->window() == ust->window())
                ust = gezgin->ust();
            if (ust && ust->isVisible())
                ust->setFocus(Qt::OtherFocusReason);
        }
        bitti();
    });
    katman->show();
    katman->setFocus();
    setGosterildi(anahtar());
}
