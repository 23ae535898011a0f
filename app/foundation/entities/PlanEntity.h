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
    QString ad;          // column "c", trimmed
    qint64 tarih = 0;    // column "d"
    qint64 saat = 0;     // column "e"
    qint64 isKizErkekYanyanaGelmesinInt = 0;          // column "f"
    qint64 isOgretmenMasasinaOgrenciYerlestirInt = 0; // column "g"
    QList<PlanDagilimEntity> dagilimlar;   // rows of table "h" whose "c" is this uid
    QList<OgretmenGorevEntity> gorevler;   // rows of table "e" whose "d" is this uid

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
