#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial of the tutorial data base.
class OgreticiEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd grupUid{u"c"};
        static constexpr SabitAd baslik{u"d"};
        static constexpr SabitAd aciklama{u"e"};
        static constexpr SabitAd surum{u"f"};
        static constexpr SabitAd videoUrl{u"g"};
        static constexpr SabitAd h{u"h"};
        static constexpr SabitAd tur{u"k"};
        static constexpr SabitAd l{u"l"};
        static constexpr SabitAd aramaKelimeleri{u"m"};
    };

    qint64 grupUid = 0; // uid of the group
    QString baslik; // title
    QString aciklama; // description
    QString surum; // app version from which it applies
    QString videoUrl; // video address, empty for none
    qint64 h = 0; // kept, not read
    qint64 tur = 0; // kind: 1 popular, 3 and 4 listed before 1
    qint64 l = 0; // kept, not read
    QString aramaKelimeleri; // search words

    // The search of the list screens: the query, lower-cased, found in the
    // description, the title or the search words. An empty query matches.
    bool isEslesiyor(const QString& arama) const;

    void setKopya(const OgreticiEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
