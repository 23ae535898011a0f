#pragma once

#include "foundation/entities/SabitAd.h"
#include "help/sistem/OgreticiAdimEntity.h"
#include "help/sistem/OgreticiEntity.h"
#include "help/sistem/OgreticiGrupEntity.h"
#include "help/sistem/OgreticiResimEntity.h"

#include <QList>
#include <QString>

#include <optional>

// A row the service has deleted: its uid and its table by kind.
struct OgreticiSilinenDto
{
    enum Tur : qint64 { ogretici = 1, adim = 2, grup = 3, resim = 4 };
    qint64 uid = 0;
    qint64 tur = 0;
};

// The reply of the tutorial check: tutorials, pictures, steps, groups and
// deleted rows, already in the form of the data base's records (the keys the
// program does not store are read and dropped). Column `b` of each record
// stays 0: the data base sets the local write time.
class OgreticiKontrolCevapDto
{
public:
    struct JsonAnahtar
    {
        static constexpr SabitAd ogreticiler{u"a"};
        static constexpr SabitAd resimler{u"b"};
        static constexpr SabitAd adimlar{u"c"};
        static constexpr SabitAd gruplar{u"d"};
        static constexpr SabitAd silinenler{u"e"};
    };

    QList<OgreticiEntity> ogreticiler;
    QList<OgreticiResimEntity> resimler;
    QList<OgreticiAdimEntity> adimlar;
    QList<OgreticiGrupEntity> gruplar;
    QList<OgreticiSilinenDto> silinenler;

    // The payload text of a reply; none gives five empty lists. A text that
    // is not an object with the five arrays of objects, or a key of the
    // wrong kind, throws std::runtime_error.
    static OgreticiKontrolCevapDto getFromJson(const std::optional<QString>& metin);
};
