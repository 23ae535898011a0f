#pragma once

#include "foundation/settings/SalonAyar.h"
#include "records/liste/KayitListeController.h"

// The hall list: search, sort, delete and cloning.
class SalonListeController : public KayitListeController<SalonEntity, SalonAyar>
{
    Q_OBJECT
public:
    SalonListeController();

    // Set by the screen: the edit screen opened to clone the hall.
    std::function<void(const KayitT&, SonucGeriCagir)> klonlaEkraniAc;
    void onKlonlaEkrani(const KayitT& salon);

protected:
    QList<SalonEntity> _oku() override;
    bool _tablodanSil(const SalonEntity& kayit) override;
    KayitSiralama::Karsilastirma<SalonEntity> _karsilastirma(int siralamaType) const override;
    QString _aramaMetni(const SalonEntity& kayit) const override;
    QString _baslik(const SalonEntity& kayit) const override { return kayit.ad(); }
    QString _sinifAdi() const override { return QStringLiteral("SalonListeController"); }
    QList<EkSatir> _ekSatirlar(const KayitT& kayit) override;
    // Added or cloned halls: all halls sorted, whatever the search text.
    void _eklendiSonrasi() override { sirala(tumKayitlar); }
};
