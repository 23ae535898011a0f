#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "help/sistem/OgreticiEntity.h"

// The table of OgreticiEntity rows in "sistem.db".
class OgreticiDbTablo : public UniqTabloSqlite<OgreticiEntity>
{
public:
    static constexpr SabitAd tablo{u"b"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd grupUid{u"c"};
        static constexpr SabitAd baslik{u"d"};
        static constexpr SabitAd aciklama{u"e"};
        static constexpr SabitAd surum{u"f"};
        static constexpr SabitAd videoUrl{u"g"};
        static constexpr SabitAd h{u"h"};
        static constexpr SabitAd tur{u"k"};
        static constexpr SabitAd l{u"l"};
        static constexpr SabitAd aramaKelimeleri{u"m"};
    };

    explicit OgreticiDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgreticiEntity& kayit) const override;
    OgreticiEntity getFromSqlMap(const SqlSatir& satir) const override;

    // The tutorials of a group; in the engine's order (callers sort).
    QList<OgreticiEntity> listeleFromGrup(qint64 grupUid) { return listeleBase(false, SqlMetni::esit(Kolon::grupUid), {grupUid}); }
    // The tutorials whose version text is exactly this one.
    QList<OgreticiEntity> listeleFromSurum(const QString& surum) { return listeleBase(false, SqlMetni::esit(Kolon::surum), {surum}); }
};
