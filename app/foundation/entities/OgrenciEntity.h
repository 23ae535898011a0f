#pragma once

#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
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

    using EslesmeAnahtari = std::function<std::optional<QString>(const OgrenciEntity&)>;
    using AdKatlama = std::function<QString(const QString&)>;
    // The keys an import pairs stored students with the students it read
    // by, finest first (ListeKiyaslama::anahtarlarIle), so that of the rows
    // sharing a number each stored student takes the one that agrees most:
    // every field exactly, then the number with the name (folded by
    // `katla`, the interface language's case folding), the class and branch
    // and the gender, dropping the gender first, then the class, then the
    // name. A student without a number (0) pairs only by its name: with its
    // class, then alone.
    static QList<EslesmeAnahtari> eslesmeAnahtarlari(const AdKatlama& katla);
};
