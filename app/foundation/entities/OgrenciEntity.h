#pragma once

#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A student. cinsiyet: 1 boy, 2 girl, 0 not given.
class OgrenciEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd numara{u"c"};
        static constexpr SabitAd sinif{u"d"};
        static constexpr SabitAd sube{u"e"};
        static constexpr SabitAd adSoyad{u"f"};
        static constexpr SabitAd cinsiyet{u"g"};
        static constexpr SabitAd isUyariNotuEkleInt{u"h"};
        static constexpr SabitAd isSinavlardaSabitInt{u"k"};
    };

    qint64 numara = 0;    // school number
    qint64 sinif = 0;     // grade
    QString sube;         // trimmed, upper case
    QString adSoyad;      // trimmed
    qint64 cinsiyet = 0;
    qint64 isUyariNotuEkleInt = 0;     // 1 set, anything else not set
    std::optional<QByteArray> fotograf; // JPEG bytes
    qint64 isSinavlardaSabitInt = 0;   // 1 set, anything else not set
    QList<DersOgrenciEntity> dersler;   // its links to courses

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
    // Its names in the form they are stored and matched in (UniqEntity::adKirp).
    void adlariDuzelt();
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
