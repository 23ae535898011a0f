#pragma once

#include "foundation/settings/OgrenciAyar.h"
#include "foundation/util/AdDeger.h"
#include "records/liste/KayitListeController.h"

#include <QFuture>
#include <QHash>

// The student list: class filter, search, sort, delete, class renaming and
// the Excel and e-Okul entries.
class OgrenciListeController : public KayitListeController<OgrenciEntity, OgrenciAyar>
{
    Q_OBJECT
public:
    OgrenciListeController();

    Gozlenebilir<AdDeger> sinifFiltre{AdDeger{}};
    Gozlenebilir<QList<AdDeger>> sinifSecenekleri{QList<AdDeger>{}};
    AdDeger sinifSecPair;

    // Set by the screen: the renaming dialog over the sorted class texts;
    // answers the new text of every class, or nothing when cancelled.
    std::function<std::optional<QHash<QString, QString>>(const QStringList& siniflar)> sinifDialogu;
    // Set by the screen: the workbook export (ends when its file screen
    // closed) and import (answers whether the stored students changed).
    std::function<QFuture<void>(std::optional<QList<OgrenciEntity>> liste)> excelAktarici;
    std::function<QFuture<bool>()> excelAlici;

    void onSiniflariAyarla();
    // The drop-down's choice: filter by it with an empty search text.
    void sinifSecildi(const AdDeger& secim);
    void sinifFiltreAyari(int deger);

    void siniflariGuncelle();
    // Renames the classes as the map says, all students in one transaction.
    // False, with a warning and nothing changed, when a new text breaks a
    // branch rule or the write fails.
    bool sinifYenidenAdlandir(const QHash<QString, QString>& yeniAdlar);

    void exceleAktar(bool isSablon = false);
    void exceldenAl();
    void eokuldanAl();

    // The grade and branch a renaming text gives a class: the text's digits
    // make the grade (kept when none), the rest in the name form
    // (UniqEntity::adKirp) and upper-cased the branch (kept when there is no
    // other character or only invisible ones, as for an empty field; spaces
    // alone leave none).
    static void sinifUygula(const QString& yeniMetin, qint64& sinif, QString& sube);
    // The message of a branch text the edit screen would refuse, if any.
    static std::optional<QString> subeHatasi(const QString& yeniMetin);

protected:
    QList<OgrenciEntity> _oku() override;
    std::optional<IlkKayitlar> _ilkKayitlar(int adet) override;
    bool _tablodanSil(const OgrenciEntity& kayit) override;
    KayitSiralama::Karsilastirma<OgrenciEntity> _karsilastirma(int siralamaType) const override;
    QString _aramaMetni(const OgrenciEntity& kayit) const override;
    std::optional<QString> _filtreDegeri() const override;
    QString _filtreMetni(const OgrenciEntity& kayit) const override;
    QString _baslik(const OgrenciEntity& kayit) const override { return kayit.numaraAdSoyad(); }
    QString _sinifAdi() const override { return QStringLiteral("OgrenciListeController"); }
    void _yuklendiSonrasi() override { onSiniflariAyarla(); }
    void _eklendiSonrasi() override { onSiniflariAyarla(); }
    void _guncellendiSonrasi() override { onSiniflariAyarla(); }
    void _silindiSonrasi() override { onSiniflariAyarla(); }

private:
    // Every class text once, in natural order.
    QStringList _siniflar() const;
};
