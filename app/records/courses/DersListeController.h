#pragma once

#include "foundation/settings/DersAyar.h"
#include "foundation/util/AdDeger.h"
#include "records/liste/KayitListeController.h"

// The course list: grade filter, search, sort, delete and the e-Okul entry.
class DersListeController : public KayitListeController<DersEntity, DersAyar>
{
    Q_OBJECT
public:
    DersListeController();

    Gozlenebilir<AdDeger> sinifFiltre{AdDeger{}};
    Gozlenebilir<QList<AdDeger>> sinifSecenekleri{QList<AdDeger>{}};
    AdDeger sinifSecPair;

    void onSiniflariAyarla();
    void sinifSecildi(const AdDeger& secim);
    void sinifFiltreAyari(int deger);
    void eokuldanAl();

protected:
    QList<DersEntity> _oku() override;
    bool _tablodanSil(const DersEntity& kayit) override;
    KayitSiralama::Karsilastirma<DersEntity> _karsilastirma(int siralamaType) const override;
    QString _aramaMetni(const DersEntity& kayit) const override;
    std::optional<QString> _filtreDegeri() const override;
    QString _filtreMetni(const DersEntity& kayit) const override;
    // Its sheet and delete question: with the grade when another course
    // bears the name (the rows show the grade already).
    QString _baslik(const DersEntity& kayit) const override;
    QString _sinifAdi() const override { return QStringLiteral("DersListeController"); }
    void _yuklendiSonrasi() override { onSiniflariAyarla(); }
    void _eklendiSonrasi() override { onSiniflariAyarla(); }
    void _guncellendiSonrasi() override { onSiniflariAyarla(); }
    void _silindiSonrasi() override { onSiniflariAyarla(); }
};
