#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/PlanDagilimEntity.h"

// Table "h" of PlanDagilimEntity rows.
class PlanDagilimDbTablo : public UniqTabloSqlite<PlanDagilimEntity>
{
public:
    explicit PlanDagilimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("h"))
    {
    }

    QVariantMap toMap(const PlanDagilimEntity& kayit) const override;
    PlanDagilimEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<PlanDagilimEntity> listeleFromPlan(qint64 uid) { return listeleBase(true, QStringLiteral("c=?"), {uid}); }
    bool silFromPlanUid(qint64 uid) { return silKosulBase(QStringLiteral("c=?"), {uid}); }
};
