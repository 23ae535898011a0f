#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 12: a tutorial picture, box "ogr".
class OgreticiResim : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 12;

    explicit OgreticiResim(std::optional<QByteArray> veri = std::nullopt);
    int tipId() const override { return TIP_ID; }

    std::optional<QByteArray> veri{};

    // The key of a tutorial picture: the id in decimal followed by the language text.
    static QString getHivId(const QString& dil, qint64 id) { return QString::number(id) + dil; }

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<OgreticiResim> oku(const KayitOkuyucu& okuyucu);
};

class OgreticiResimAdapter : public TipliAdapter<OgreticiResim>
{
};
