#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiResimEntity.h"

// Table "d" of OgreticiResimEntity rows in "sistem.db".
class OgreticiResimDbTablo : public UniqTabloSqlite<OgreticiResimEntity>
{
public:
    explicit OgreticiResimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("d"))
    {
    }

    QVariantMap toMap(const OgreticiResimEntity& kayit) const override;
    OgreticiResimEntity getFromSqlMap(const SqlSatir& satir) const override;
};
