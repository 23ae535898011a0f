#pragma once

#include "foundation/db/SqlMetni.h"
#include "foundation/db/TemelTabloSqlite.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"

#include <type_traits>

// The columns every table of records with a unique id starts with; a
// table's own columns extend them.
struct UniqKolon
{
    static constexpr SabitAd uid{u"a"};
    static constexpr SabitAd zaman{u"b"};
};

// A table of records with a unique id: a new record gets its uid and every
// write its time, and every record deleted one by one leaves a
// deleted-record entry with the change bookkeeping.
template <class T>
class UniqTabloSqlite : public TemelTabloSqlite<T>
{
    static_assert(std::is_base_of_v<UniqEntity, T>, "records of a UniqTabloSqlite are UniqEntity");

public:
    UniqTabloSqlite(std::shared_ptr<SqlBaglanti> veritabani, QString tabloAdi)
        : TemelTabloSqlite<T>(std::move(veritabani), std::move(tabloAdi), UniqKolon::uid)
    {
    }

    std::optional<T> getirFromUid(qint64 uid) { return this->getirFromPrimaryKey(uid); }
    bool silFromUid(qint64 uid) { return this->silFromPrimaryKey(uid); }

protected:
    void onEklemeOncesi(T& kayit) override
    {
        kayit.zaman = ZamanHelper::getTimeStamp();
        if (kayit.uid < 1)
            kayit.uid = UniqIdHelper::getUniqueInt();
    }
    void onSilindi(const T& kayit) override
    {
        this->veritabani().degisiklikBildir();
        this->veritabani().silinenBildir(this->tabloAdi(), kayit.uid);
    }
    QVariantList _whereArgs(const T& kayit) const override { return {kayit.uid}; }
};
