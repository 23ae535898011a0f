#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/SalonEntity.h"

class Veritabani;

// The table of halls; keeps their blocks in step.
class SalonDbTablo : public UniqTabloSqlite<SalonEntity>
{
public:
    static constexpr SabitAd tablo{u"k"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd sinif{u"c"};
        static constexpr SabitAd sube{u"d"};
        static constexpr SabitAd konum{u"e"};
    };

    SalonDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), tablo), _vt(vt)
    {
    }

    QVariantMap toMap(const SalonEntity& kayit) const override;
    SalonEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every hall with its blocks, in two queries.
    QList<SalonEntity> listeleHizli();
    // Exact match: callers pass the trimmed upper-case branch.
    std::optional<SalonEntity> getirFromSinifSube(qint64 sinif, const QString& sube);

protected:
    bool ekleBaglantiliKayitlar(SalonEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(SalonEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const SalonEntity& kayit) override;
    bool listeleBaglantiliKayitlar(SalonEntity& kayit) override;

private:
    Veritabani& _vt;
};
