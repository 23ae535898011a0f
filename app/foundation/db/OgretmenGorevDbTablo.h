#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenGorevEntity.h"

// Table "e" of OgretmenGorevEntity rows.
class OgretmenGorevDbTablo : public UniqTabloSqlite<OgretmenGorevEntity>
{
public:
    explicit OgretmenGorevDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("e"))
    {
    }

    QVariantMap toMap(const OgretmenGorevEntity& kayit) const override;
    OgretmenGorevEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<OgretmenGorevEntity> listeleFromPlanUid(qint64 uid) { return listeleBase(true, QStringLiteral("d=?"), {uid}); }
    QList<OgretmenGorevEntity> listeleFromOgretmenUid(qint64 uid) { return listeleBase(true, QStringLiteral("c=?"), {uid}); }
    bool silFromPlanUid(qint64 uid) { return silKosulBase(QStringLiteral("d=?"), {uid}); }
    bool silFromOgretmenUid(qint64 uid) { return silKosulBase(QStringLiteral("c=?"), {uid}); }
};
