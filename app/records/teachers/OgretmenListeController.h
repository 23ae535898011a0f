#pragma once

#include "foundation/settings/OgretmenAyar.h"
#include "records/liste/KayitListeController.h"

#include <QFuture>
#include <QMetaType>

// The route argument that opens the teacher list to choose teachers.
struct OgretmenListeControllerArgument
{
    bool isSecim = true;
};
Q_DECLARE_METATYPE(OgretmenListeControllerArgument)

// The teacher list: search, sort, delete, the Excel workbook and the
// choosing mode through which the plan editor picks proctors.
class OgretmenListeController : public KayitListeController<OgretmenEntity, OgretmenAyar>
{
    Q_OBJECT
public:
    OgretmenListeController();

    Gozlenebilir<bool> isSecim{false};
    // Set before the load step from the route argument.
    std::optional<OgretmenListeControllerArgument> arguman;
    // Set by the screen: close with a result.
    std::function<void(const QVariant& sonuc)> kapat;
    // Set by the screen: the workbook export (ends when its file screen
    // closed) and import (answers whether the stored teachers changed).
    std::function<QFuture<void>(const QList<OgretmenEntity>& liste)> excelAktarici;
    std::function<QFuture<bool>()> excelAlici;

    QString baslikMetni() const override;
    // Hands back the selected teachers in shown order; a warning with none.
    void onTopluSecimTamam();
    void exceleAktar(bool isSablon = false);
    void exceldenAl();

    // Opens the list in choosing mode; `cevap` gets the chosen teachers, or
    // nothing when the list was closed otherwise.
    static void ogretmenSec(std::function<void(std::optional<QList<OgretmenEntity>>)> cevap);

protected:
    QList<OgretmenEntity> _oku() override;
    bool _tablodanSil(const OgretmenEntity& kayit) override;
    KayitSiralama::Karsilastirma<OgretmenEntity> _karsilastirma(int siralamaType) const override;
    QString _aramaMetni(const OgretmenEntity& kayit) const override;
    QString _baslik(const OgretmenEntity& kayit) const override { return kayit.adSoyad; }
    QString _sinifAdi() const override { return QStringLiteral("OgretmenListeController"); }
    bool _tiklamaSecer() const override { return isSecim.sessizDeger(); }
    void _yuklendiSonrasi() override;
};
