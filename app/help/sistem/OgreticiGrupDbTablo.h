/*
 * Ties the group entity to its table, leaving the general queries to the base class and supplying
 * the row conversion.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiGrupEntity.h"

// The table of OgreticiGrupEntity rows in "sistem.db".
class OgreticiGrupDbTablo : public UniqTabloSqlite<OgreticiGrupEntity>
{
public:
    // These are the names stored in the data base file, so changing one breaks the match with
    // existing files.
    static constexpr SabitAd tablo{u"a"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd sira{u"d"};
    };

    explicit OgreticiGrupDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgreticiGrupEntity& kayit) const override;
    OgreticiGrupEntity getFromSqlMap(const SqlSatir& satir) const override;
};
