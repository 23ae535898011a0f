/*
 * Describes the teacher table and its link to the duty and timetable tables. The base class does
 * the general reading and writing, and calls on the overrides here for the row conversion and the
 * linked rows.
 */
#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenEntity.h"

class Veritabani;

// The table of teachers; keeps their duties and timetable cells in step.
class OgretmenDbTablo : public UniqTabloSqlite<OgretmenEntity>
{
public:
    static constexpr SabitAd tablo{u"d"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd adSoyad{u"c"};
    };

    OgretmenDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), tablo), _vt(vt)
    {
    }

    QVariantMap toMap(const OgretmenEntity& kayit) const override;
    OgretmenEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every teacher with duties and timetable, in three queries.
    QList<OgretmenEntity> listeleHizli();
    // Gives nullopt when no teacher has the name, and the first row found when several have it.
    std::optional<OgretmenEntity> getirFromAd(const QString& ad);

protected:
    bool ekleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const OgretmenEntity& kayit) override;
    bool listeleBaglantiliKayitlar(OgretmenEntity& kayit) override;

private:
    // Gives access to the linked tables; held by reference, so it must outlive this object.
    Veritabani& _vt;
};
