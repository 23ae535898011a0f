#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiAdimEntity.h"

// Table "c" of OgreticiAdimEntity rows in "sistem.db".
class OgreticiAdimDbTablo : public UniqTabloSqlite<OgreticiAdimEntity>
{
public:
    explicit OgreticiAdimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("c"))
    {
    }

    QVariantMap toMap(const OgreticiAdimEntity& kayit) const override;
    OgreticiAdimEntity getFromSqlMap(const SqlSatir& satir) const override;

    // The steps of a tutorial; in the engine's order (callers sort).
    QList<OgreticiAdimEntity> listeleFromOgretici(qint64 ogreticiUid) { return listeleBase(false, QStringLiteral("c=?"), {ogreticiUid}); }
};
