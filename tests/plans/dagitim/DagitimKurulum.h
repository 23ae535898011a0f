#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "plans/dagitim/DagitimDialoglari.h"
#include "plans/dagitim/DersData.h"

#include <deque>

// The inputs of one distribution run, owned in one place so that the
// student records outlive the run (the engine points at them).
struct DagitimKurulum
{
    std::deque<OgrenciEntity> ogrenciDeposu;
    QList<SalonEntity> salonlar;
    QList<DersEntity> dersler;
    QList<QList<OgrenciEntity*>> dersOgrencileri;
    PlanEntity plan;
    qint64 sonrakiUid = 1000;

    // A hall of grade/branch with one block per entry of `siraSayilari`,
    // numbered 0, 1, ... unless `blokNolar` says otherwise.
    SalonEntity& salonEkle(qint64 uid, qint64 sinif, const QString& sube, const QList<qint64>& siraSayilari,
                           const QList<qint64>& blokNolar = {});
    // A course with `adet` students of class 9A, no gender given.
    int dersEkle(qint64 uid, const QString& ad, qint64 sinif, int adet);
    OgrenciEntity* ogrenciEkle(int ders, qint64 cinsiyet = 0, bool sabit = false, qint64 sinif = 9,
                               const QString& sube = QStringLiteral("A"));

    QList<DersData> dersDatalari(quint64 tohum) const;
    int ogrenciSayisi() const;
};

// A class as the records store it, written out here from the rule: a small
// i is the capital İ and a small ı the capital I, other letters their
// capitals; 9I and 9İ are two classes.
inline QString saklananSinif(const QString& sinif)
{
    QString s;
    for (const QChar c : sinif)
        s += c == u'i' ? QChar(0x0130) : c == QChar(0x0131) ? QChar(u'I') : c.toUpper();
    return s;
}

// Answers the run's two questions as told and remembers what was asked.
class SahteDialoglar : public DagitimDialoglari
{
public:
    bool sabitCevap = true;
    bool onayCevap = true;
    QList<SabitOgrenciSorusu> sabitSorulari;
    QList<KaydetOnaySorusu> onaySorulari;

    bool sabitOgrencileriSor(const SabitOgrenciSorusu& soru) override
    {
        sabitSorulari.append(soru);
        return sabitCevap;
    }
    bool kaydetOnayiSor(const KaydetOnaySorusu& soru) override
    {
        onaySorulari.append(soru);
        return onayCevap;
    }
};

// Short English texts for every key the run's questions and lines read.
void dagitimMetinleriniYukle();
