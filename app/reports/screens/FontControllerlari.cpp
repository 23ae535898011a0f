/*
 * Fills the lists that the font screens watch, and downloads a chosen family before handing it to
 * kapatici.
 */
#include "reports/screens/FontControllerlari.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"

#include <QCoreApplication>

void GrupController::yuklendi()
{
    gruplar.set(Fontlar().gruplar);
}

void DetayController::yuklendi()
{
    if (!arguman.canConvert<DetayControllerArguments>())
        return;
    // Set before aileler, because the redraw that the list sets off reads the group's sample text.
    fontGrup = arguman.value<DetayControllerArguments>().fontGrup;
    aileler.set(Fontlar().getListeFromSubset(fontGrup.subset));
}

void DetayController::fontSec(const FontAileData& aile)
{
    if (isMesgul.sessizDeger())
        return;
    isMesgul.set(true);
    _indirici._fontIndir(aile).then(this, [this, aile](bool tamam) {
        // Cleared before the outcome is looked at, so a failed download leaves the screen ready
        // for another choice.
        isMesgul.set(false);
        if (!tamam)
            return;
        Bildirim::hepsiniKapat();
        if (kapatici)
            kapatici(QVariant::fromValue(aile));
    });
}

void fontOnizlemeAc()
{
    InternetHelper::webSayfasiniAc(Yapilandirma::inst().metin(QStringLiteral("font.katalogAdresi")));
}

#include "moc_FontControllerlari.cpp"
