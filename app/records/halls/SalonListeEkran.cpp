#include "records/halls/SalonListeEkran.h"

#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "records/liste/SiralamaWidget.h"

#include <QLabel>

SalonListeEkran::SalonListeEkran()
{
    setAd(QStringLiteral("SalonListeEkran"));
    _c = controllerEkle(new SalonListeController);
    _kur(_c, {});
}

QWidget* SalonListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    auto s = std::dynamic_pointer_cast<SalonEntity>(kayit);
    if (!s)
        return new QWidget;
    return _kutucuk(s->ad(), _soluk(ListeExtension::toDizDil(
                                 {DilGenel::inst().kapasite(), SayiExtension::toStringDil(s->getKapasite())})));
}

QList<ParcaFabrikasi> SalonListeEkran::_ayarSatirlari()
{
    SalonListeController* c = _c;
    return {[c]() -> QObject* {
        return SalonSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); });
    }};
}
