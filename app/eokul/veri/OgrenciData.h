#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/entities/SabitAd.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One student of an e-Okul import. Every field may be missing; the same
// object may stand in a school's list and in several courses' lists.
class OgrenciData : public Esitlenebilir
{
public:
    // Keys of the JSON form; the photo and the detail link are not written.
    struct JsonAnahtar
    {
        static constexpr SabitAd tcKimlikNo{u"a"};
        static constexpr SabitAd ad{u"b"};
        static constexpr SabitAd soyad{u"c"};
        static constexpr SabitAd sinif{u"d"};
        static constexpr SabitAd sube{u"e"};
        static constexpr SabitAd numara{u"f"};
        static constexpr SabitAd anneTelefon{u"g"};
        static constexpr SabitAd babaTelefon{u"h"};
        static constexpr SabitAd cinsiyet{u"k"};
    };

    std::optional<QString> tcKimlikNo;
    std::optional<QString> ad;          // all given names
    std::optional<QString> soyad;
    std::optional<qint64> sinif;        // grade
    std::optional<QString> sube;        // branch
    std::optional<qint64> numara;       // school number: the key students are matched by
    std::optional<QByteArray> fotograf; // image bytes; shared, never copied
    std::optional<QString> anneTelefon;
    std::optional<QString> babaTelefon;
    std::optional<qint64> cinsiyet;     // 1 boy, 2 girl
    std::optional<QString> detayLink;   // the student's page on the web pages

    // "Ali Can"; a missing first name leaves a leading blank before the surname.
    QString adSoyad() const;
    // "9A": grade digits then branch, either part empty when missing.
    QString sinifSube() const;

    bool isEsit(const Esitlenebilir& diger) const override;
    // Takes over all fields of another student; the selection stays.
    void setKopya(const Esitlenebilir& diger) override;
    QJsonObject toJson() const;

    // The grade and branch text used by the import records.
    static QString sinifSubeYaz(const std::optional<qint64>& sinif, const std::optional<QString>& sube);
};

using OgrenciDataPtr = std::shared_ptr<OgrenciData>;
using OgrenciDataListe = QList<OgrenciDataPtr>;

// The first student with that school number, or null.
OgrenciDataPtr numaradanBul(const OgrenciDataListe& liste, qint64 numara);
// Replaces the first student of the same number and appends the new one at
// the end; a student without a number is ignored.
void numarayaGoreEkle(OgrenciDataListe& liste, const OgrenciDataPtr& ogrenci);
