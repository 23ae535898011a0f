#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/DersEntity.h"

class Veritabani;

// The table of courses; keeps the course's student links in step.
class DersDbTablo : public UniqTabloSqlite<DersEntity>
{
public:
    static constexpr SabitAd tablo{u"a"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd sinif{u"d"};
    };

    DersDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), tablo), _vt(vt)
    {
    }

    QVariantMap toMap(const DersEntity& kayit) const override;
    DersEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every course with its student links, in two queries.
    QList<DersEntity> listeleHizli();
    // Exact match of the trimmed name and the grade.
    std::optional<DersEntity> getirFromAdSinif(const QString& ad, qint64 sinif);

protected:
    bool ekleBaglantiliKayitlar(DersEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(DersEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const DersEntity& kayit) override;
    bool listeleBaglantiliKayitlar(DersEntity& kayit) override;

private:
    Veritabani& _vt;
};
