/*
 * Supplies the hall list with its database calls, sort order and search text, and adds a clone row
 * to each hall. Cloning runs through klonlaEkraniAc, which the screen sets, and the halls it
 * returns go to eklendi.
 */
#include "records/halls/SalonListeController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"

SalonListeController::SalonListeController()
{
    itemAdi = Dil::inst().salon();
    cogulBaslik = Dil::inst().salonlar();
}

QList<SalonEntity> SalonListeController::_oku()
{
    return Veritabani::inst().salon().listele();
}

bool SalonListeController::_tablodanSil(const SalonEntity& kayit)
{
    return Veritabani::inst().salon().sil(kayit);
}

KayitSiralama::Karsilastirma<SalonEntity> SalonListeController::_karsilastirma(int siralamaType) const
{
    return KayitSiralama::salon(siralamaType);
}

QString SalonListeController::_aramaMetni(const SalonEntity& kayit) const
{
    return StringExtension::adKatla(kayit.ad());
}

QList<SalonListeController::EkSatir> SalonListeController::_ekSatirlar(const KayitT& kayit)
{
    return {EkSatir{Ikon::dosya, DilGenel::inst().klonla(), [this, kayit] { onKlonlaEkrani(kayit); }}};
}

void SalonListeController::onKlonlaEkrani(const KayitT& salon)
{
    if (!klonlaEkraniAc)
        return;
    // The answer may arrive after this controller is gone; the guarded pointer is then null and
    // the answer is dropped. A result that is not a list of halls adds nothing.
    QPointer<SalonListeController> ben(this);
    klonlaEkraniAc(salon, [ben](const QVariant& sonuc) {
        if (ben && sonuc.canConvert<QList<SalonEntity>>())
            ben->eklendi(sonuc.value<QList<SalonEntity>>());
    });
}

#include "moc_SalonListeController.cpp"
