#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial of the tutorial data base (table "b").
class OgreticiEntity : public UniqEntity
{
public:
    qint64 grupUid = 0; // column "c": uid of the group
    QString baslik; // column "d": title
    QString aciklama; // column "e": description
    QString surum; // column "f": app version from which it applies
    QString videoUrl; // column "g": video address, empty for none
    qint64 h = 0; // column "h": kept, not read
    qint64 tur = 0; // column "k": kind: 1 popular, 3 and 4 listed before 1
    qint64 l = 0; // column "l": kept, not read
    QString aramaKelimeleri; // column "m": search words

    // The search of the list screens: the query, lower-cased, found in the
    // description, the title or the search words. An empty query matches.
    bool isEslesiyor(const QString& arama) const;

    void setKopya(const OgreticiEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
