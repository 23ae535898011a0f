#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 3: one deleted exam-data-base row of box "sl".
class Silinen : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 3;

    // Starts with 0, an empty text and 0 before its owner fills it.
    Silinen() = default;
    Silinen(qint64 uid, QString tablo, qint64 zaman);
    int tipId() const override { return TIP_ID; }

    qint64 uid{0};
    QString tablo{};
    qint64 zaman{0};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Silinen> oku(const KayitOkuyucu& okuyucu);
};

class SilinenAdapter : public TipliAdapter<Silinen>
{
};
