/*
 * Builds the course list screen on the shared record list. The constructor creates the controller,
 * gives its observables to the grade filter bar, passes that bar and the empty-list part to _kur,
 * then sets the callbacks through which the controller opens the edit screen. Row contents and
 * settings rows come from the two overrides.
 */
#include "records/courses/DersListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "records/courses/DersEditEkran.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "records/liste/SinifFiltreCubugu.h"
#include "records/liste/SiralamaWidget.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DersListeEkran::DersListeEkran()
{
    setAd(QStringLiteral("DersListeEkran"));
    _c = controllerEkle(new DersListeController);

    _filtre = new SinifFiltreCubugu(_c->sinifSecenekleri, _c->sinifFiltre, [this](const AdDeger& a) { _c->sinifSecildi(a); });
    _sinifKutusu = _filtre->kutu();

    Kurulum k;
    k.filtreCubugu = _filtre;
    k.bosParca = _eokulBosParca(DilGenel::inst().itemBulunmuyor(Dil::inst().ders()),
                                QStringLiteral("Dersleri Eokuldan Al"), [this] { _c->eokuldanAl(); });
    _kur(_c, k);

    // Adding pushes the edit screen with an empty argument, updating wraps the course in one.
    // Without a navigator nothing opens and cevap is not called.
    _c->ekleEkraniAc = [this](DersListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new DersEditEkran, {}, std::move(cevap));
    };
    _c->guncelleEkraniAc = [this](const DersListeController::KayitT& d, DersListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new DersEditEkran, QVariant::fromValue(DersEditControllerArgument{d}), std::move(cevap));
    };
    new Gozlemci(this, [this] {
        // The value is discarded: reading it makes the observer run again when it changes, so the
        // bar follows the setting.
        _c->ayarSurumu.deger();
        _filtre->setVisible(_c->ayar.isSinifFiltre());
    });
}

QWidget* DersListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    // A null pointer or a record of another type fails the cast and gets an empty widget.
    auto d = std::dynamic_pointer_cast<DersEntity>(kayit);
    if (!d)
        return new QWidget;
    auto* alt = new QWidget;
    auto* y = new QHBoxLayout(alt);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(_soluk(SayiExtension::toInciDil(d->sinif, Dil::inst().adetinciSinif())));
    y->addStretch();
    y->addWidget(
        _soluk(SayiExtension::toAdetDil(d->ogrenciler.size(), Dil::inst().adetOgrenci(), Dil::inst().adetOgrenciCogul())));
    return _kutucuk(d->ad, alt);
}

QList<ParcaFabrikasi> DersListeEkran::_ayarSatirlari()
{
    // The factories can run after this method returns, so they copy the pointer; the controller
    // must outlive them.
    DersListeController* c = _c;
    return {
        [c]() -> QObject* {
            return GorunurlukTypeWidget(c->ayar.sinifFiltre(), Dil::inst().sinifFiltre(),
                                        [c](int v) { c->sinifFiltreAyari(v); });
        },
        [c]() -> QObject* { return DersSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); }); },
    };
}

#include "moc_DersListeEkran.cpp"
