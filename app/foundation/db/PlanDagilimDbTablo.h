/*
 * Describes the table of a plan's seats. PlanDbTablo is the parent side: it loads the seats by
 * plan and removes them by plan, both when the plan is deleted and before an update writes them
 * again.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/PlanDagilimEntity.h"

// The table of PlanDagilimEntity rows.
class PlanDagilimDbTablo : public UniqTabloSqlite<PlanDagilimEntity>
{
public:
    static constexpr SabitAd tablo{u"h"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd planUid{u"c"};
        static constexpr SabitAd dersUid{u"d"};
        static constexpr SabitAd ogrenciUid{u"e"};
        static constexpr SabitAd salonUid{u"f"};
        static constexpr SabitAd sira{u"g"};
        static constexpr SabitAd blok{u"h"};
    };

    explicit PlanDagilimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const PlanDagilimEntity& kayit) const override;
    PlanDagilimEntity getFromSqlMap(const SqlSatir& satir) const override;

    // The match is on the plan alone, so the result mixes the halls and courses of that plan;
    // callers group them if they need to.
    QList<PlanDagilimEntity> listeleFromPlan(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::planUid), {uid}); }
    bool silFromPlanUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::planUid), {uid}); }
};
