#pragma once

#include "support/Sqlite3Sorgu.h"

#include "foundation/db/DegisiklikDinleyici.h"
#include "foundation/db/Veritabani.h"
#include "foundation/util/UniqIdHelper.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Records what the table layer tells the change bookkeeping.
class SahteDinleyici : public DegisiklikDinleyici
{
public:
    void setSonKayitUtc() override { ++sonKayitSayisi; }
    void silinenEkle(const QString& tablo, qint64 uid) override { silinenler.append({tablo, uid}); }
    void sifirla()
    {
        sonKayitSayisi = 0;
        silinenler.clear();
    }
    int sonKayitSayisi = 0;
    QList<std::pair<QString, qint64>> silinenler;
};

// A fresh exam data base file per test, a device number and a fake bookkeeping
// (the test main's listener closes and resets them after each test).
class VeritabaniOrtam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        UniqIdHelper::setCihazNo(77);
        DegisiklikKaydi::kur(&dinleyici);
        vt().init(yol());
        dinleyici.sifirla();
    }
    QString yol() const { return klasor.filePath(QStringLiteral("virelsa1.db")); }
    static Veritabani& vt() { return Veritabani::inst(); }

    // A query answered by the sqlite3 command-line tool, one line per row.
    QStringList sqlite3(const QString& sql) const
    {
        return sqlite3Sorgu(yol(), sql);
    }

    QTemporaryDir klasor;
    SahteDinleyici dinleyici;
};
