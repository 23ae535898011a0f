/*
 * Declares a record with a single text field, and its adapter for the boxes.
 */
#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Record type 6: the signed-in account of box "kl" (encrypted JSON).
class Kullanici : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 6;

    explicit Kullanici(QString sifreliVeri);
    int tipId() const override { return TIP_ID; }

    // Written and read exactly as given; no code in this class encrypts or decrypts it.
    QString sifreliVeri{};

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Kullanici> oku(const KayitOkuyucu& okuyucu);
};

class KullaniciAdapter : public TipliAdapter<Kullanici>
{
};
