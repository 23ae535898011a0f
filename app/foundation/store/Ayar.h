/*
 * Holds one setting in memory, addressed by group and key, with a time and a value.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 0: one numbered setting of box "ay".
class Ayar : public KutuKaydi
{
public:
    // Differs from the numbers of the other record types, such as 4 for Cihaz.
    static constexpr int TIP_ID = 0;

    Ayar(qint64 grupId, qint64 anahtar, qint64 zaman, KutuDeger deger);
    int tipId() const override { return TIP_ID; }

    qint64 grupId{0};
    qint64 anahtar{0};
    qint64 zaman{0};
    KutuDeger deger{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Ayar> oku(const KayitOkuyucu& okuyucu);
};

class AyarAdapter : public TipliAdapter<Ayar>
{
};
