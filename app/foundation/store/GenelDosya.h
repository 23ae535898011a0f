/*
 * Holds one optional block of bytes as a record.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 13: a general file, box "gfl"; nothing uses it.
class GenelDosya : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 13;

    // The default makes a record without content, which differs from one holding an empty byte
    // array.
    explicit GenelDosya(std::optional<QByteArray> veri = std::nullopt);
    int tipId() const override { return TIP_ID; }

    std::optional<QByteArray> veri{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<GenelDosya> oku(const KayitOkuyucu& okuyucu);
};

class GenelDosyaAdapter : public TipliAdapter<GenelDosya>
{
};
