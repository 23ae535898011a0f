#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/DersOgrenciEntity.h"

// Table "b" of DersOgrenciEntity rows.
class DersOgrenciDbTablo : public UniqTabloSqlite<DersOgrenciEntity>
{
public:
    explicit DersOgrenciDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("b"))
    {
    }

    QVariantMap toMap(const DersOgrenciEntity& kayit) const override;
    DersOgrenciEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<DersOgrenciEntity> listeleFromDersUid(qint64 uid) { return listeleBase(true, QStringLiteral("c=?"), {uid}); }
    QList<DersOgrenciEntity> listeleFromOgrenciUid(qint64 uid) { return listeleBase(true, QStringLiteral("d=?"), {uid}); }
    bool silFromDersUid(qint64 uid) { return silKosulBase(QStringLiteral("c=?"), {uid}); }
    bool silFromOgrenciUid(qint64 uid) { return silKosulBase(QStringLiteral("d=?"), {uid}); }
};
