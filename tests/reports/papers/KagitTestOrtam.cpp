/*
 * Makes the data for tests of the exam papers: small PDF files, whole or damaged, and a school
 * with one plan. The fixture's methods only gather entities in lists and seats in the plan;
 * nothing reaches the data base until yaz() inserts them all. Whatever is added after that call
 * stays in memory.
 */
#include "KagitTestOrtam.h"

#include "foundation/files/FileHelper.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

QString kagitYap(const QString& yol, const QStringList& sayfalar)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QPdfWriter yazici(yol);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch a unit is one point, so A4 is about 595 by 842 units and the 555 by 800
    // frame fits.
    yazici.setResolution(72);
    QPainter p(&yazici);
    QFont f;
    f.setPointSize(40);
    p.setFont(f);
    for (int i = 0; i < sayfalar.size(); ++i) {
        // The writer starts with a page open: three texts need two new pages, and an empty list
        // still leaves one blank page.
        if (i > 0)
            yazici.newPage();
        p.drawRect(QRect(20, 20, 555, 800));
        p.drawText(QRect(20, 300, 555, 100), Qt::AlignCenter, sayfalar[i]);
    }
    p.end();
    return yol;
}

// The trailer's root names object 9 but the file holds only object 1, so a reader finds no pages.
QString bozukKagitYap(const QString& yol)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 9 0 R >>\n%%EOF\n");
    return yol;
}

void KagitTestOrtam::SetUp()
{
    RaporVeriOrtam::SetUp();
    DialogSunucu::kur(&sunucu);
    PlatformServis::kur(&platform);
    // Seats copy this uid when added and dersKlasoru() builds its path from it, so change it only
    // before either is used.
    plan.uid = 77;
    plan.ad = QStringLiteral("Finals");
    kaynak = klasor.filePath(QStringLiteral("secilen"));
    QDir().mkpath(kaynak);
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/sinav_kagitlari"))
        .removeRecursively();
    SinavKagitlariServis::setArayuz({});
}

void KagitTestOrtam::TearDown()
{
    SinavKagitlariServis::setArayuz({});
    RaporVeriOrtam::TearDown();
}

// Answers a copy: later changes to it do not reach the list that yaz() writes.
SalonEntity KagitTestOrtam::salon(qint64 uid, qint64 sinif, const QString& sube)
{
    SalonEntity s;
    s.uid = uid;
    s.sinif = sinif;
    s.sube = sube;
    salonlar << s;
    return s;
}

DersEntity KagitTestOrtam::ders(qint64 uid, const QString& ad, qint64 sinif)
{
    DersEntity d;
    d.uid = uid;
    d.ad = ad;
    d.sinif = sinif;
    dersler << d;
    return d;
}

OgrenciEntity KagitTestOrtam::ogrenci(qint64 uid, qint64 numara, qint64 sinif, const QString& sube, const QString& ad)
{
    OgrenciEntity o;
    o.uid = uid;
    o.numara = numara;
    o.sinif = sinif;
    o.sube = sube;
    o.adSoyad = ad;
    ogrenciler << o;
    return o;
}

void KagitTestOrtam::koltuk(qint64 salon, qint64 sira, qint64 blok, qint64 ogrenci, qint64 ders)
{
    PlanDagilimEntity k;
    k.planUid = plan.uid;
    k.salonUid = salon;
    k.sira = sira;
    k.blok = blok;
    k.ogrenciUid = ogrenci;
    k.dersUid = ders;
    plan.dagilimlar << k;
}

void KagitTestOrtam::yaz()
{
    Veritabani& vt = Veritabani::inst();
    for (SalonEntity& s : salonlar)
        vt.salon().ekle(s);
    for (OgrenciEntity& o : ogrenciler)
        vt.ogrenci().ekle(o);
    for (DersEntity& d : dersler)
        vt.ders().ekle(d);
    vt.plan().ekle(plan);
}

// For course 10 of plan 77 the folder is sinav_kagitlari/77/10.
QString KagitTestOrtam::dersKlasoru(qint64 dersId) const
{
    return FileHelper::getKlasor(QStringLiteral("sinav_kagitlari/%1/%2").arg(plan.uid).arg(dersId));
}
