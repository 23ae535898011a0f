/*
 * Keeps the chosen report font as a family name with optional font bytes, so a font can be
 * recorded by its name alone.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 9: the chosen report font, box "rf".
class RaporFont : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 9;

    RaporFont(QString aile, std::optional<QByteArray> veri = std::nullopt);
    int tipId() const override { return TIP_ID; }

    // Read back as a plain text, while veri may be missing.
    QString aile{};
    std::optional<QByteArray> veri{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<RaporFont> oku(const KayitOkuyucu& okuyucu);
};

class RaporFontAdapter : public TipliAdapter<RaporFont>
{
};
