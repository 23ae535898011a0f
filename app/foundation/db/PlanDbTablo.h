#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/PlanEntity.h"

class Veritabani;

// The table of plans. A plan's duties and seats are written with
// it; an update replaces them all. Both happen in the plan's own transaction,
// so a failure never leaves half the seats or two sets of them.
class PlanDbTablo : public UniqTabloSqlite<PlanEntity>
{
public:
    static constexpr SabitAd tablo{u"g"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd tarih{u"d"};
        static constexpr SabitAd saat{u"e"};
        static constexpr SabitAd isKizErkekYanyanaGelmesinInt{u"f"};
        static constexpr SabitAd isOgretmenMasasinaOgrenciYerlestirInt{u"g"};
    };

    PlanDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), tablo), _vt(vt)
    {
    }

    QVariantMap toMap(const PlanEntity& kayit) const override;
    PlanEntity getFromSqlMap(const SqlSatir& satir) const override;

protected:
    bool ekleBaglantiliKayitlar(PlanEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(PlanEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const PlanEntity& kayit) override;
    bool listeleBaglantiliKayitlar(PlanEntity& kayit) override;

private:
    Veritabani& _vt;
};
