/*
 * Ties picture records to their table by giving the general table class a name, the column names
 * and the two conversions.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiResimEntity.h"

// The table of OgreticiResimEntity rows in "sistem.db".
class OgreticiResimDbTablo : public UniqTabloSqlite<OgreticiResimEntity>
{
public:
    static constexpr SabitAd tablo{u"d"};
    // The columns uid and zaman come from UniqKolon; the create statement uses these same
    // constants.
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd c{u"c"};
        static constexpr SabitAd d{u"d"};
        static constexpr SabitAd aciklama{u"e"};
    };

    explicit OgreticiResimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgreticiResimEntity& kayit) const override;
    OgreticiResimEntity getFromSqlMap(const SqlSatir& satir) const override;
};
