/*
 * Maps hall blocks onto one table and adds two shortcuts keyed by the owning hall's uid, which
 * SalonDbTablo uses to load, compare and remove the blocks of a hall.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/SalonBlokEntity.h"

// The table of SalonBlokEntity rows.
class SalonBlokDbTablo : public UniqTabloSqlite<SalonBlokEntity>
{
public:
    static constexpr SabitAd tablo{u"l"};
    struct Kolon : UniqKolon
    {
        // The owning hall's uid; SalonDbTablo fills it in when it saves the hall's blocks.
        static constexpr SabitAd salonUid{u"c"};
        static constexpr SabitAd blokNo{u"d"};
        static constexpr SabitAd siraSayisi{u"e"};
    };

    explicit SalonBlokDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const SalonBlokEntity& kayit) const override;
    SalonBlokEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<SalonBlokEntity> listeleFromSalonUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::salonUid), {uid}); }
    bool silFromSalonUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::salonUid), {uid}); }
};
