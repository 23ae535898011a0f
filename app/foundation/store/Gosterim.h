/*
 * Declares a record made of a name and a time, together with its adapter for the boxes.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 8: when a named item was last shown, box "gs".
class Gosterim : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 8;

    Gosterim(QString ad, qint64 zaman);
    int tipId() const override { return TIP_ID; }

    QString ad{};
    qint64 zaman{0};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Gosterim> oku(const KayitOkuyucu& okuyucu);
};

// Needs no code of its own: TipliAdapter calls Gosterim::yaz and Gosterim::oku.
class GosterimAdapter : public TipliAdapter<Gosterim>
{
};
