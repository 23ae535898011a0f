#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/entities/OgrenciEntity.h"

class Veritabani;

// Table "c" of students; keeps the student's course links (table "b") in step.
class OgrenciDbTablo : public UniqTabloSqlite<OgrenciEntity>
{
public:
    OgrenciDbTablo(std::shared_ptr<SqlBaglanti> veritabani, Veritabani& vt)
        : UniqTabloSqlite(std::move(veritabani), QStringLiteral("c")), _vt(vt)
    {
    }

    QVariantMap toMap(const OgrenciEntity& kayit) const override;
    OgrenciEntity getFromSqlMap(const SqlSatir& satir) const override;

    // Every student with its course links, in two queries.
    QList<OgrenciEntity> listeleHizli();
    std::optional<OgrenciEntity> getirFromNumara(qint64 numara);

protected:
    bool ekleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch) override;
    bool guncelleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch) override;
    bool silBaglantiliKayitlar(const OgrenciEntity& kayit) override;
    bool listeleBaglantiliKayitlar(OgrenciEntity& kayit) override;

private:
    Veritabani& _vt;
};
