#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/DersOgrenciEntity.h"

// The table of DersOgrenciEntity rows.
class DersOgrenciDbTablo : public UniqTabloSqlite<DersOgrenciEntity>
{
public:
    static constexpr SabitAd tablo{u"b"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd dersUid{u"c"};
        static constexpr SabitAd ogrenciUid{u"d"};
    };

    explicit DersOgrenciDbTablo(std::shared_ptr<SqlBaglanti> veritabani)
        : UniqTabloSqlite(std::move(veritabani), tablo)
    {
    }

    QVariantMap toMap(const DersOgrenciEntity& kayit) const override;
    DersOgrenciEntity getFromSqlMap(const SqlSatir& satir) const override;

    QList<DersOgrenciEntity> listeleFromDersUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::dersUid), {uid}); }
    QList<DersOgrenciEntity> listeleFromOgrenciUid(qint64 uid) { return listeleBase(true, SqlMetni::esit(Kolon::ogrenciUid), {uid}); }
    // The links of all these students in one read of the table (at most a
    // few hundred students: each is a bound value).
    QList<DersOgrenciEntity> listeleFromOgrenciUidler(const QVariantList& uidler)
    {
        if (uidler.isEmpty())
            return {};
        return listeleBase(true, SqlMetni::icinde(Kolon::ogrenciUid, uidler.size()), uidler);
    }
    bool silFromDersUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::dersUid), {uid}); }
    bool silFromOgrenciUid(qint64 uid) { return silKosulBase(SqlMetni::esit(Kolon::ogrenciUid), {uid}); }
};
