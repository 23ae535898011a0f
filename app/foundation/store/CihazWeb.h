/*
 * Holds a record made of one required text.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 5: box "chw"; nothing writes it.
class CihazWeb : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 5;

    // Explicit, so that a plain QString does not turn into a record unasked.
    explicit CihazWeb(QString veri);
    int tipId() const override { return TIP_ID; }

    QString veri{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<CihazWeb> oku(const KayitOkuyucu& okuyucu);
};

class CihazWebAdapter : public TipliAdapter<CihazWeb>
{
};
