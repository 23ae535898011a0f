/*
 * Connects the hall list to the edit screen. Adding, editing and cloning share one helper that
 * pushes the same screen and differ only in the argument, and the screen's result goes back
 * through the callback handed over by the list controller.
 */
#include "records/halls/SalonListeEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/util/SayiExtension.h"
#include "records/halls/SalonEditEkran.h"
#include "languages/Dil.h"
#include "records/liste/SiralamaWidget.h"

#include <QLabel>

SalonListeEkran::SalonListeEkran()
{
    setAd(QStringLiteral("SalonListeEkran"));
    _c = controllerEkle(new SalonListeController);
    _kur(_c, {});
    // Without a navigator nothing opens and the callback is never called. An empty argument
    // becomes an invalid QVariant, which stands for a new hall.
    auto ac = [this](std::optional<SalonEditControllerArgument> arg, SalonListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new SalonEditEkran, arg ? QVariant::fromValue(*arg) : QVariant(), std::move(cevap));
    };
    _c->ekleEkraniAc = [ac](SalonListeController::SonucGeriCagir cevap) { ac(std::nullopt, std::move(cevap)); };
    _c->guncelleEkraniAc = [ac](const SalonListeController::KayitT& s, SalonListeController::SonucGeriCagir cevap) {
        ac(SalonEditControllerArgument{false, s}, std::move(cevap));
    };
    _c->klonlaEkraniAc = [ac](const SalonListeController::KayitT& s, SalonListeController::SonucGeriCagir cevap) {
        ac(SalonEditControllerArgument{true, s}, std::move(cevap));
    };
}

QWidget* SalonListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    // A record of another type gives an empty widget, so the caller never gets null.
    auto s = std::dynamic_pointer_cast<SalonEntity>(kayit);
    if (!s)
        return new QWidget;
    return _kutucuk(s->ad(), _soluk(ListeExtension::toDizDil(
                                 {DilGenel::inst().kapasite(), SayiExtension::toStringDil(s->getKapasite())})));
}

QList<ParcaFabrikasi> SalonListeEkran::_ayarSatirlari()
{
    // The factory holds the controller, not the screen, and reads the sort setting only when it is
    // run.
    SalonListeController* c = _c;
    return {[c]() -> QObject* {
        return SalonSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); });
    }};
}

#include "moc_SalonListeEkran.cpp"
