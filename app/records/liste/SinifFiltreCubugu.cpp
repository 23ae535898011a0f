/*
 * Shows the class choices in a drop-down inside a card and keeps it in step with two observables
 * owned elsewhere. A pick by the user goes out through the callback alone; the box writes neither
 * observable. The observer then fills the entries and marks the one equal to the filter. Both
 * observables are held by reference, so they must outlive the widget.
 */
#include "records/liste/SinifFiltreCubugu.h"

#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "shell/parts/Cerceve.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

SinifFiltreCubugu::SinifFiltreCubugu(Gozlenebilir<QList<AdDeger>>& secenekler, Gozlenebilir<AdDeger>& filtre,
                                     std::function<void(const AdDeger&)> secildi, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sinifFiltreCubugu"));
    auto* ic = new QWidget;
    auto* y = new QHBoxLayout(ic);
    y->setContentsMargins(8, 4, 8, 4);
    y->addWidget(new QLabel(Dil::inst().sinif(), ic));
    _kutu = new QComboBox(ic);
    _kutu->setObjectName(QStringLiteral("sinifKutusu"));
    _kutu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    y->addWidget(_kutu, 1);
    auto* dis = new QHBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Cerceve(ic));
    // The activated signal comes from a user's pick and not from setCurrentIndex, so redrawing
    // never reports a choice back.
    connect(_kutu, &QComboBox::activated, this, [&secenekler, secildi](int i) {
        const auto& liste = secenekler.sessizDeger();
        if (i >= 0 && i < liste.size())
            secildi(liste.at(i));
    });
    new Gozlemci(this, [this, &secenekler, &filtre] {
        const auto& liste = secenekler.deger();
        const QVariant deger = filtre.deger().deger;
        const QSignalBlocker b(_kutu);
        QStringList adlar;
        adlar.reserve(liste.size());
        // An invalid filter value, or one missing from the choices, leaves -1, which shows the box
        // with nothing chosen.
        int secili = -1;
        for (int i = 0; i < liste.size(); ++i) {
            adlar.append(liste.at(i).ad);
            if (deger.isValid() && liste.at(i).deger == deger)
                secili = i;
        }
        // A new choice alone leaves the entries as they are (a large school
        // has a thousand classes).
        if (adlar != _adlar) {
            _kutu->clear();
            _kutu->addItems(adlar);
            _adlar = adlar;
        }
        _kutu->setCurrentIndex(secili);
    });
}

#include "moc_SinifFiltreCubugu.cpp"
