#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiEntity.h"

// Table "b" of OgreticiEntity rows in "sistem.db".
class OgreticiDbTablo : public UniqTabloSqlite<OgreticiEntity>
{
public:
    explicit OgreticiDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("b"))
    {
    }

    QVariantMap toMap(const OgreticiEntity& kayit) const override;
    OgreticiEntity getFromSqlMap(const SqlSatir& satir) const override;

    // The tutorials of a group; in the engine's order (callers sort).
    QList<OgreticiEntity> listeleFromGrup(qint64 grupUid) { return listeleBase(false, QStringLiteral("c=?"), {grupUid}); }
    // The tutorials whose version text is exactly this one.
    QList<OgreticiEntity> listeleFromSurum(const QString& surum) { return listeleBase(false, QStringLiteral("f=?"), {surum}); }
};
