#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenProgramEntity.h"

// Table "f" of OgretmenProgramEntity rows.
class OgretmenProgramDbTablo : public UniqTabloSqlite<OgretmenProgramEntity>
{
public:
    explicit OgretmenProgramDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("f"))
    {
    }

    QVariantMap toMap(const OgretmenProgramEntity& kayit) const override;
    OgretmenProgramEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<OgretmenProgramEntity> listeleFromOgretmenUid(qint64 uid) { return listeleBase(true, QStringLiteral("c=?"), {uid}); }
    bool silFromOgretmenUid(qint64 uid) { return silKosulBase(QStringLiteral("c=?"), {uid}); }
};
