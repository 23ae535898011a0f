/*
 * Describes the timetable table, in which a row is one cell of one teacher. The cells are read and
 * deleted by teacher, which is what OgretmenDbTablo needs to load, compare and remove them.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenProgramEntity.h"

// The table of OgretmenProgramEntity rows.
class OgretmenProgramDbTablo : public UniqTabloSqlite<OgretmenProgramEntity>
{
public:
    static constexpr SabitAd tablo{u"f"};
    // These names go into the SQL and are the keys of the row map, so changing one also requires a
    // change to existing data bases.
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ogretmenUid{u"c"};
        static constexpr SabitAd gun{u"d"};
        static constexpr SabitAd saat{u"e"};
        static constexpr SabitAd sinifSube{u"f"};
    };

    explicit OgretmenProgramDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgretmenProgramEntity& kayit) const override;
    OgretmenProgramEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<OgretmenProgramEntity> listeleFromOgretmenUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::ogretmenUid), {uid}); }
    bool silFromOgretmenUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::ogretmenUid), {uid}); }
};
