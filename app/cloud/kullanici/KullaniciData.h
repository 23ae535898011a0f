#pragma once

#include "foundation/entities/UniqEntity.h"
#include "foundation/store/KutuAnahtari.h"
#include "foundation/util/JsonDeger.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The signed-in account of the maker's cloud service. Its uid and change
// time are carried, not stored; the box key remembers where it is stored.
class KullaniciData : public UniqEntity
{
public:
    struct JsonAnahtar
    {
        static constexpr SabitAd kullaniciId{u"a"};
        static constexpr SabitAd oturum{u"b"};
        static constexpr SabitAd telefon{u"c"};
        static constexpr SabitAd email{u"d"};
        static constexpr SabitAd ad{u"e"};
        static constexpr SabitAd bayrak{u"f"};
    };

    qint64 a = 0;    // user id on the service; 0 = none
    QString b;       // session token; empty = not signed in. Never logged or shown.
    QString c;       // phone
    QString d;       // e-mail
    QString e;       // name
    int f = 0;       // the account's flag
    std::optional<KutuAnahtari> kutuAnahtari;

    // {"a".."f"} in this order.
    JsonDeger getMap() const;
    QString getJson() const;
    // A missing integer gives 0, a missing text the empty text; a value of
    // another type throws CevapHatasi.
    static KullaniciData getFromMap(const QJsonObject& map);

    // Session token, e-mail and user id are all set.
    bool isGecerli() const { return !b.isEmpty() && !d.isEmpty() && a != 0; }

    QVariantMap toJson() const override;
    // The same account: the same e-mail address.
    bool isEsit(const Esitlenebilir& diger) const override;
    void setKopya(const Esitlenebilir& diger) override;
};
