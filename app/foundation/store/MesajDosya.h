/*
 * Wraps the bytes of one attachment as a record of its own, apart from the message, whose id gives
 * the key.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 11: a message attachment, box "md" under the message id.
class MesajDosya : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 11;

    // Explicit, so that a byte array is not silently converted to a record.
    explicit MesajDosya(std::optional<QByteArray> veri = std::nullopt);
    int tipId() const override { return TIP_ID; }

    std::optional<QByteArray> veri{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<MesajDosya> oku(const KayitOkuyucu& okuyucu);
};

class MesajDosyaAdapter : public TipliAdapter<MesajDosya>
{
};
