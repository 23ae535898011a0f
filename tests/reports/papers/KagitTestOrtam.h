#pragma once

#include "RaporVeriOrtam.h"
#include "support/SenaryoSunucu.h"

#include "reports/papers/SinavKagitlariServis.h"

#include <QStringList>

// Fixture papers as real PDF files: one page per text, each page showing its
// text in large letters.
QString kagitYap(const QString& yol, const QStringList& sayfalar);
// Bytes that start like a PDF but are none.
QString bozukKagitYap(const QString& yol);

// A school written into the test's data base: halls, courses, students and
// one plan whose seats the test adds; the paper folder under the test's
// documents folder; dialogs, toasts and pickers answered by the test.
class KagitTestOrtam : public RaporVeriOrtam
{
protected:
    void SetUp() override;
    void TearDown() override;

    SalonEntity salon(qint64 uid, qint64 sinif, const QString& sube);
    DersEntity ders(qint64 uid, const QString& ad, qint64 sinif);
    OgrenciEntity ogrenci(qint64 uid, qint64 numara, qint64 sinif, const QString& sube, const QString& ad);
    void koltuk(qint64 salon, qint64 sira, qint64 blok, qint64 ogrenci, qint64 ders);
    // Writes everything made so far; the plan last.
    void yaz();

    // The general folder of a course in the plan.
    QString dersKlasoru(qint64 dersId) const;

    QList<SalonEntity> salonlar;
    QList<DersEntity> dersler;
    QList<OgrenciEntity> ogrenciler;
    PlanEntity plan;
    SenaryoSunucu sunucu;
    SahtePlatform platform;
    QString kaynak; // a folder for fixture papers outside the store
};
