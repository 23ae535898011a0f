#pragma once

#include "foundation/entities/OgretmenGorevEntity.h"
#include "foundation/entities/PlanDagilimEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QList>
#include <optional>

// An exam plan: date (Unix seconds), lesson period, its seats and its proctors.
class PlanEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd tarih{u"d"};
        static constexpr SabitAd saat{u"e"};
        static constexpr SabitAd isKizErkekYanyanaGelmesinInt{u"f"};
        static constexpr SabitAd isOgretmenMasasinaOgrenciYerlestirInt{u"g"};
    };

    QString ad;          // in the name form (UniqEntity::adKirp)
    qint64 tarih = 0;
    qint64 saat = 0;
    qint64 isKizErkekYanyanaGelmesinInt = 0;
    qint64 isOgretmenMasasinaOgrenciYerlestirInt = 0;
    QList<PlanDagilimEntity> dagilimlar;   // its seats
    QList<OgretmenGorevEntity> gorevler;   // its proctors' duties

    // Girls and boys are not seated side by side.
    bool isKizErkekYanyanaGelmesin() const { return isKizErkekYanyanaGelmesinInt == 1; }
    void setIsKizErkekYanyanaGelmesin(bool deger) { isKizErkekYanyanaGelmesinInt = deger ? 1 : 0; }
    // One student sits at each hall's teacher desk.
    bool isOgretmenMasasinaOgrenciYerlestir() const { return isOgretmenMasasinaOgrenciYerlestirInt == 1; }
    void setIsOgretmenMasasinaOgrenciYerlestir(bool deger) { isOgretmenMasasinaOgrenciYerlestirInt = deger ? 1 : 0; }

    std::optional<PlanDagilimEntity> getOgrenciDagilim(qint64 ogrenciUid) const;
    bool isSalonDagilimVar(qint64 salonUid) const;

    PlanEntity getKopya() const;
    void setKopya(const PlanEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
