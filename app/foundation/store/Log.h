/*
 * Holds one log entry as four public fields that yaz writes and oku turns into a new record;
 * saving and deleting come from KutuKaydi.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 1: one log entry of box "lg".
class Log : public KutuKaydi
{
public:
    // Must stay within 0..223 and differ from the ids of the other record types.
    static constexpr int TIP_ID = 1;

    Log(QDateTime zaman, QString mesaj, QString konum, std::optional<QString> yigin = std::nullopt);
    int tipId() const override { return TIP_ID; }

    QDateTime zaman{};
    QString mesaj{};
    QString konum{};
    std::optional<QString> yigin{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Log> oku(const KayitOkuyucu& okuyucu);
};

class LogAdapter : public TipliAdapter<Log>
{
};
