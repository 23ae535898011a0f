/*
 * Describes the duty table, whose rows hang on two parents: a teacher and a plan. It therefore
 * offers reading and deletion by either one, and the tables of both parents use these to load,
 * compare and remove their duties.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenGorevEntity.h"

// The table of OgretmenGorevEntity rows.
class OgretmenGorevDbTablo : public UniqTabloSqlite<OgretmenGorevEntity>
{
public:
    static constexpr SabitAd tablo{u"e"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ogretmenUid{u"c"};
        static constexpr SabitAd planUid{u"d"};
        static constexpr SabitAd salonUid{u"e"};
    };

    explicit OgretmenGorevDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const OgretmenGorevEntity& kayit) const override;
    OgretmenGorevEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<OgretmenGorevEntity> listeleFromPlanUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::planUid), {uid}); }
    QList<OgretmenGorevEntity> listeleFromOgretmenUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::ogretmenUid), {uid}); }
    // Deletes by condition, without a list of the rows. PlanDbTablo also calls it on an update,
    // just before it inserts the plan's duties again, so it must not touch duties of other plans.
    bool silFromPlanUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::planUid), {uid}); }
    bool silFromOgretmenUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::ogretmenUid), {uid}); }
};
