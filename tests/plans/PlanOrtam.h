#pragma once

#include "support/Sqlite3Sorgu.h"

#include "support/AyarTestOrtam.h"
#include "support/SenaryoSunucu.h"

#include "foundation/db/DegisiklikDinleyici.h"
#include "foundation/db/Veritabani.h"
#include "foundation/store/DilAyar.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QDateTime>
#include <QTemporaryDir>

// A fresh exam data base, fresh settings, English texts and a scripted
// dialog presenter for every test of the plan screens; small builders for
// the records a plan needs.
class PlanOrtam : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        ASSERT_TRUE(klasor.isValid());
        DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
        Dil::inst().diliYukle(DilAyar(QStringLiteral("en")));
        UniqIdHelper::setCihazNo(77);
        // No change bookkeeping, also in a program's first test: the sync
        // service installs itself when the program loads.
        DegisiklikKaydi::kur(nullptr);
        Veritabani::inst().init(yol());
        DialogSunucu::kur(&sunucu);
    }

    // Puts another presenter in place for one test's scope: the fixture's
    // own comes back when it ends.
    struct BaskaSunucu
    {
        BaskaSunucu(DialogSunucu& yeni, SenaryoSunucu& eski) : _eski(eski) { DialogSunucu::kur(&yeni); }
        ~BaskaSunucu() { DialogSunucu::kur(&_eski); }
        BaskaSunucu(const BaskaSunucu&) = delete;
        BaskaSunucu& operator=(const BaskaSunucu&) = delete;

    private:
        SenaryoSunucu& _eski;
    };

    QString yol() const { return klasor.filePath(QStringLiteral("virelsa1.db")); }
    static Veritabani& vt() { return Veritabani::inst(); }

    // A query answered by the sqlite3 tool, one line per row.
    QStringList sqlite3(const QString& sql) const
    {
        return sqlite3Sorgu(yol(), sql);
    }
    int sayi(const QString& sql) const
    {
        const QStringList s = sqlite3(sql);
        return s.isEmpty() ? -1 : s.first().toInt();
    }

    SalonEntity salonEkle(qint64 sinif, const QString& sube, const QList<qint64>& siraSayilari)
    {
        SalonEntity s;
        s.sinif = sinif;
        s.sube = sube;
        for (int i = 0; i < siraSayilari.size(); ++i) {
            SalonBlokEntity b;
            b.blokNo = i;
            b.siraSayisi = siraSayilari.at(i);
            s.bloklar.append(b);
        }
        EXPECT_TRUE(vt().salon().ekle(s));
        return s;
    }
    OgrenciEntity ogrenciEkle(qint64 numara, qint64 sinif, const QString& sube, qint64 cinsiyet = 0)
    {
        OgrenciEntity o;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = sube;
        o.adSoyad = QStringLiteral("Student %1").arg(numara);
        o.cinsiyet = cinsiyet;
        EXPECT_TRUE(vt().ogrenci().ekle(o));
        return o;
    }
    DersEntity dersEkle(const QString& ad, qint64 sinif, const QList<OgrenciEntity>& ogrenciler)
    {
        DersEntity d;
        d.ad = ad;
        d.sinif = sinif;
        for (const OgrenciEntity& o : ogrenciler) {
            DersOgrenciEntity bag;
            bag.ogrenciUid = o.uid;
            d.ogrenciler.append(bag);
        }
        EXPECT_TRUE(vt().ders().ekle(d));
        return d;
    }
    // A teacher teaching `sinifSube` on weekday `gun` (1 Monday) at lesson `saat`.
    OgretmenEntity ogretmenEkle(const QString& ad, const QString& sinifSube = {}, int gun = 1, qint64 saat = 1)
    {
        OgretmenEntity t;
        t.adSoyad = ad;
        if (!sinifSube.isEmpty()) {
            OgretmenProgramEntity p;
            p.gun = gun - 1;
            p.saat = saat;
            p.sinifSube = sinifSube;
            t.programlar.append(p);
        }
        EXPECT_TRUE(vt().ogretmen().ekle(t));
        return t;
    }
    // Noon of a Monday, local time.
    static qint64 pazartesi() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toSecsSinceEpoch(); }

    QTemporaryDir klasor;
    SenaryoSunucu sunucu;
};
