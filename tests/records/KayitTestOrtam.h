#pragma once

#include "support/Sqlite3Sorgu.h"

#include "support/SenaryoSunucu.h"
#include "support/TestOrtam.h"

#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/UniqIdHelper.h"
#include "shell/parts/BottomDialog.h"
#include "support/TestGezgin.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// A fresh exam data base, fresh settings, a scripted dialog presenter and a
// navigator for every test of the record screens (the test main's listener
// closes and resets them after each test).
class KayitTestOrtam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        GenelAyar::inst().init(nullptr, {}, {});
        UniqIdHelper::setCihazNo(5);
        Veritabani::inst().init(yol());
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        BottomDialog::setGosterici([this](const std::optional<QString>& baslik, const QList<BottomDialog::Satir>& satirlar, int) {
            sayfaBasliklari << baslik.value_or(QString());
            sayfaSatirlari = satirlar;
            if (sayfaSecimi >= 0 && sayfaSecimi < satirlar.size()) {
                const int secim = sayfaSecimi;
                sayfaSecimi = -1;
                satirlar.at(secim).dokun();
            }
        });
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
    }

    void gezginAc(QSize boyut = {420, 760})
    {
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, boyut));
    }

    // The edit screen `E` pushed over a first page (its back button's place)
    // once its controller has loaded; `etkin` makes the window the active one
    // too, for focus and keys. Call it through ASSERT_NO_FATAL_FAILURE.
    template <class E>
    void ekranAc(E*& e, QSize boyut = {420, 760}, bool etkin = false)
    {
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, boyut, true));
        if (etkin) {
            gezgin->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
        }
        e = new E;
        gezgin->push(e);
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 10000));
    }

    // Lets the zero-length delays of the screens run.
    static void bekle(int ms = 20) { QTest::qWait(ms); }

    QString yol() const { return klasor.filePath(QStringLiteral("virelsa1.db")); }

    // A student of class `sinif` `sube` stored.
    static OgrenciEntity ogrenciKaydet(const QString& ad, qint64 numara, qint64 sinif = 9,
                                       const QString& sube = QStringLiteral("A"))
    {
        OgrenciEntity o;
        o.adSoyad = ad;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = sube;
        EXPECT_TRUE(Veritabani::inst().ogrenci().ekle(o));
        return o;
    }

    // A query answered by the sqlite3 command-line tool, one line per row.
    QStringList sqlite3(const QString& sql) const
    {
        return sqlite3Sorgu(yol(), sql);
    }

    // /usr/bin/python3 (with openpyxl) runs the script; its standard output.
    QString python(const QString& betik, const QStringList& argumanlar = {}) const
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), betik} + argumanlar);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "python failed: " << p.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir klasor;
    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    QStringList sayfaBasliklari;
    QList<BottomDialog::Satir> sayfaSatirlari;
    int sayfaSecimi = -1; // the sheet row the next sheet taps
};
