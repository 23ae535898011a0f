/*
 * Shows the language in use as a settings row and, on a click, searches upward through the parents
 * for the page whose navigator opens the language settings.
 */
#include "languages/ekran/DilAyarWidget.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "languages/DilData.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilAyarEkrani.h"

DilAyarWidget::DilAyarWidget(QWidget* parent) : AyarSatiri(DilGenel::inst().dil(), Ikon::dil, parent)
{
    setObjectName(QStringLiteral("DilAyarWidget"));
    setAltBaslik(altBaslikMetni());
    connect(this, &AyarSatiri::tiklandi, this, [this] {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* sayfa = qobject_cast<Sayfa*>(w)) {
                if (Gezgin* gezgin = sayfa->gezgin())
                    gezgin->push(new DilAyarEkrani);
                // The search ends at the nearest page, with or without a navigator.
                return;
            }
        }
    });
}

QString DilAyarWidget::altBaslikMetni()
{
    const DilData dil = getKullanimdakiDilData();
    // An unset flag counts as not following the system. When set, "Türkçe" is shown as the word
    // for system followed by "-Türkçe".
    if (dil.isSistem.value_or(false))
        return DilGenel::inst().sistem() + QStringLiteral("-") + dil.yerelAd;
    return dil.yerelAd;
}

#include "moc_DilAyarWidget.cpp"
