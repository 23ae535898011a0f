/*
 * Holds the device's registration in memory, where only the device id is required.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 4: the device's registration, box "ch".
class Cihaz : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 4;

    Cihaz(QString sifreliCihazId, std::optional<QString> uid = std::nullopt, std::optional<qint64> yerelCihazNo = std::nullopt);
    int tipId() const override { return TIP_ID; }

    QString sifreliCihazId{};
    // Absent is kept apart from empty: the optional goes to the writer as it is and comes back
    // through metinYoksa.
    std::optional<QString> uid{};
    std::optional<qint64> yerelCihazNo{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Cihaz> oku(const KayitOkuyucu& okuyucu);
};

class CihazAdapter : public TipliAdapter<Cihaz>
{
};
