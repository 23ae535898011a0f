#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgrenciEntity.h"

class Veritabani;

// The table of students; keeps the student's course links in step.
class OgrenciDbTablo : public UniqTabloSqlite<OgrenciEntity>
{
public:
    static constexpr SabitAd tablo{u"c"};
    struct Kolon : UniqKolon
    {
        static constexpr SabitAd numara{u"c"};
        static constexpr SabitAd sinif{u"d"};
        static constexpr SabitAd sube{u"e"};
        static constexpr SabitAd adSoyad{u"f"};
        static constexpr SabitAd cinsiyet{u"g"};
        static constexpr SabitAd isUyariNotuEkleInt{u"h"};
        static constexpr SabitAd fotograf{u"k"};
        static constexpr SabitAd isSinavlardaSabitInt{u"l"};
    };

    OgrenciDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), tablo), _vt(vt)
    {
    }

    QVariantMap toMap(const OgrenciEntity& kayit) const override;
    OgrenciEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every student with its course links, in two queries.
    QList<OgrenciEntity> listeleHizli();
    // The first `adet` students by school number, rising or falling, with
    // their course links. Equal numbers keep the order the whole table is
    // read in.
    QList<std::shared_ptr<OgrenciEntity>> listeleIlkNumaraSirali(int adet, bool artan);
    std::optional<OgrenciEntity> getirFromNumara(qint64 numara);

protected:
    bool ekleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const OgrenciEntity& kayit) override;
    bool listeleBaglantiliKayitlar(OgrenciEntity& kayit) override;

private:
    Veritabani& _vt;
};
