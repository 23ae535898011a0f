#pragma once

#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QByteArray>
#include <QList>
#include <optional>

// A student. cinsiyet: 1 boy, 2 girl, 0 not given.
class OgrenciEntity : public UniqEntity
{
public:
    qint64 numara = 0;    // column "c", school number
    qint64 sinif = 0;     // column "d", grade
    QString sube;         // column "e", trimmed, upper case
    QString adSoyad;      // column "f", trimmed
    qint64 cinsiyet = 0;  // column "g"
    qint64 isUyariNotuEkleInt = 0;     // column "h": 1 set, anything else not set
    std::optional<QByteArray> fotograf; // column "k", JPEG bytes
    qint64 isSinavlardaSabitInt = 0;   // column "l": 1 set, anything else not set
    QList<DersOgrenciEntity> dersler;   // rows of table "b" whose "d" is this uid

    // A warning note beside the student on the seating plan.
    bool isUyariNotuEkle() const { return isUyariNotuEkleInt == 1; }
    void setIsUyariNotuEkle(bool deger) { isUyariNotuEkleInt = deger ? 1 : 0; }
    // Seated in the hall of the student's own class in exams.
    bool isSinavlardaSabit() const { return isSinavlardaSabitInt == 1; }
    void setIsSinavlardaSabit(bool deger) { isSinavlardaSabitInt = deger ? 1 : 0; }

    // "123 Ali Veli"
    QString numaraAdSoyad() const;
    // Search over name, grade, branch and number, case-insensitively.
    bool isEslesiyor(const QString& aranan) const;

    OgrenciEntity getKopya() const;
    void setKopya(const OgrenciEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
