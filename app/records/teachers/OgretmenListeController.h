#pragma once

#include "foundation/settings/OgretmenAyar.h"
#include "foundation/ui/Adaslar.h"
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
    // A teacher's name as his row, his sheet and the delete question show
    // it: with his classes when another teacher of the list bears it too.
    QString satirAdi(const OgretmenEntity& ogretmen) const;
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
    QString _baslik(const OgretmenEntity& kayit) const override { return satirAdi(kayit); }
    QString _sinifAdi() const override { return QStringLiteral("OgretmenListeController"); }
    bool _tiklamaSecer() const override { return isSecim.sessizDeger(); }
    void _yuklendiSonrasi() override;
    void _eklendiSonrasi() override { _adaslariYenile(); }
    void _guncellendiSonrasi() override { _adaslariYenile(); }
    void _silindiSonrasi() override { _adaslariYenile(); }

private:
    // The namesakes among all teachers of the list (a search leaves them
    // as they are), made again when the list is another.
    const Adaslar& _adaslar() const;
    // After an add, an edit or a delete, whose rows were drawn before: the
    // rows are drawn again when that changed who shares a name.
    void _adaslariYenile();

    mutable Adaslar _adaslarListesi;
    mutable QList<KayitT> _adaslarKaynak; // shares tumKayitlar's data while _adaslarListesi is its
    mutable bool _adaslarKirli = true;    // a name changed in place
};
