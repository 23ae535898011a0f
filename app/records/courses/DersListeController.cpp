#include "records/courses/DersListeController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "records/eokul/EokulIslemleri.h"

#include <algorithm>

DersListeController::DersListeController()
{
    itemAdi = Dil::inst().ders();
    cogulBaslik = Dil::inst().dersler();
    sinifSecPair = AdDeger{DilGenel::inst().itemSec(Dil::inst().sinif()), 0};
}

QList<DersEntity> DersListeController::_oku()
{
    return Veritabani::inst().ders().listele();
}

bool DersListeController::_tablodanSil(const DersEntity& kayit)
{
    return Veritabani::inst().ders().sil(kayit);
}

KayitSiralama::Karsilastirma<DersEntity> DersListeController::_karsilastirma(int siralamaType) const
{
    return KayitSiralama::ders(siralamaType);
}

bool DersListeController::_gecer(const DersEntity& kayit, const QString& arananBuyuk) const
{
    const QVariant& filtre = sinifFiltre.sessizDeger().deger;
    if (filtre.isValid() && filtre.toLongLong() >= 1 && filtre.toLongLong() != kayit.sinif)
        return false;
    return arananBuyuk.isEmpty() || StringExtension::buyukHarf(kayit.ad).contains(arananBuyuk);
}

void DersListeController::onSiniflariAyarla()
{
    QList<qint64> siniflar;
    for (const KayitT& d : tumKayitlar) {
        if (!siniflar.contains(d->sinif))
            siniflar.append(d->sinif);
    }
    const QVariant& filtre = sinifFiltre.sessizDeger().deger;
    if (filtre.isValid() && filtre.toLongLong() < 1)
        sinifFiltre.set(sinifSecPair);
    std::sort(siniflar.begin(), siniflar.end());
    QList<AdDeger> secenekler{sinifSecPair};
    for (qint64 s : siniflar)
        secenekler.append(AdDeger{QString::number(s), s});
    sinifSecenekleri.set(secenekler);
}

void DersListeController::sinifSecildi(const AdDeger& secim)
{
    sinifFiltre.set(secim);
    onTextDegisti(QString());
}

void DersListeController::sinifFiltreAyari(int deger)
{
    ayar.setSinifFiltre(deger);
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
}

void DersListeController::eokuldanAl()
{
    _eokulIsiniBekle(EokulIslemleri().eokuldanAl(), QStringLiteral("DersListeController->eokuldanAl"));
}
