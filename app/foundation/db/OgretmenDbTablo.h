#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgretmenEntity.h"

class Veritabani;

// Table "d" of teachers; keeps their duties ("e") and timetable cells ("f") in step.
class OgretmenDbTablo : public UniqTabloSqlite<OgretmenEntity>
{
public:
    OgretmenDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("d")), _vt(vt)
    {
    }

    QVariantMap toMap(const OgretmenEntity& kayit) const override;
    OgretmenEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every teacher with duties and timetable, in three queries.
    QList<OgretmenEntity> listeleHizli();
    std::optional<OgretmenEntity> getirFromAd(const QString& ad);

protected:
    bool ekleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const OgretmenEntity& kayit) override;
    bool listeleBaglantiliKayitlar(OgretmenEntity& kayit) override;

private:
    Veritabani& _vt;
};
