#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/SalonBlokEntity.h"

// Table "l" of SalonBlokEntity rows.
class SalonBlokDbTablo : public UniqTabloSqlite<SalonBlokEntity>
{
public:
    explicit SalonBlokDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("l"))
    {
    }

    QVariantMap toMap(const SalonBlokEntity& kayit) const override;
    SalonBlokEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<SalonBlokEntity> listeleFromSalonUid(qint64 uid) { return listeleBase(true, QStringLiteral("c=?"), {uid}); }
    bool silFromSalonUid(qint64 uid) { return silKosulBase(QStringLiteral("c=?"), {uid}); }
};
