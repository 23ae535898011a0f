#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiGrupEntity.h"

// Table "a" of OgreticiGrupEntity rows in "sistem.db".
class OgreticiGrupDbTablo : public UniqTabloSqlite<OgreticiGrupEntity>
{
public:
    explicit OgreticiGrupDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("a"))
    {
    }

    QVariantMap toMap(const OgreticiGrupEntity& kayit) const override;
    OgreticiGrupEntity getFromSqlMap(const SqlSatir& satir) const override;
};
