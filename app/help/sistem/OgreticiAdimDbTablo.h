#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiAdimEntity.h"

// The table of OgreticiAdimEntity rows in "sistem.db".
class OgreticiAdimDbTablo : public UniqTabloSqlite<OgreticiAdimEntity>
{
public:
    static constexpr SabitAd tablo{u"c"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ogreticiUid{u"c"};
        static constexpr SabitAd resimUid{u"d"};
        static constexpr SabitAd sira{u"e"};
    };

    explicit OgreticiAdimDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgreticiAdimEntity& kayit) const override;
    OgreticiAdimEntity getFromSqlMap(const SqlSatir& satir) const override;

    // The steps of a tutorial; in the engine's order (callers sort).
    QList<OgreticiAdimEntity> listeleFromOgretici(qint64 ogreticiUid) { return listeleBase(false, SqlMetni::esit(Kolon::ogreticiUid), {ogreticiUid}); }
};
