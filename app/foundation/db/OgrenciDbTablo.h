#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgrenciEntity.h"

#include <QHash>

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
    void topluGuncellemeBasliyor(const QList<OgrenciEntity>& liste) override;
    void topluGuncellemeBitti() noexcept override;

private:
    // The stored course links of a student: from the bulk update's one read
    // when it holds them, else read now.
    QList<DersOgrenciEntity> _kayitliDersler(qint64 uid);

    Veritabani& _vt;
    // The links of the students of a running bulk update, read once (the link
    // table has no index by student, so a read per student would scan it
    // whole each time). A student's entry is taken by its first update: a
    // second update of it in the same bulk reads what the first one wrote.
    QHash<qint64, QList<DersOgrenciEntity>> _topluDersler;
};
