#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "shell/parts/SecimGrup.h"

#include <QMetaType>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The route argument of the student edit screen: the list's own student.
struct OgrenciEditControllerArgument
{
    std::shared_ptr<OgrenciEntity> ogrenci;
};
Q_DECLARE_METATYPE(OgrenciEditControllerArgument)

// Where a new photo comes from.
enum class ResimKaynak { kamera, galeri };

// One student created (several in a row) or changed: the fields, the two
// seating flags, the photo and the courses of the student's grade.
class OgrenciEditController : public Controller
{
    Q_OBJECT
public:
    OgrenciEditController();

    QString itemAdi;
    Gozlenebilir<bool> isYukleniyor{false};
    bool isVeriDegisti = false;
    Gozlenebilir<bool> isDuzenleme{false};
    OgrenciEntity kayit;
    Gozlenebilir<int> kayitSurumu{0}; // counts up after every change of the record shown on screen
    Gozlenebilir<QString> adAlani, sinifAlani, subeAlani, numaraAlani;
    Gozlenebilir<int> grupSurumu{0}; // the course card redraws
    std::shared_ptr<OgrenciEntity> verilen;
    Gozlenebilir<int> secilenAdet{0};
    QList<OgrenciEntity> eklenenler;
    bool isGuncellendi = false;
    QList<DersEntity> tumDersler;
    QList<SecimGrupPtr> gruplar;

    // Set by the screen before the load step.
    std::optional<OgrenciEditControllerArgument> arguman;
    // Set by the screen: leave with a result; reset the form's messages.
    std::function<void(const QVariant& sonuc)> kapat;
    std::function<void()> formuSifirla;
    // Set by the screen: the form's own check (true when every field is valid).
    std::function<bool()> formGecerli;

    void sinifDegisti(const QString& metin);
    void subeDegisti(const QString& metin);
    void adDegisti(const QString& metin);
    void numaraDegisti(const QString& metin);
    void cinsiyetDegisti(qint64 cinsiyet);
    void uyariNotuDegisti(bool deger);
    void sabitDegisti(bool deger);

    void onSinifDegisti();
    void onSecimDegisti();
    void onResimDegistir();
    bool fotografAl(ResimKaynak kaynak);
    void fotografSifirla();
    void fotografKirp();
    void onEkle();
    void onGuncelle();
    void onKapat();
    void ayniNumarayaSahilOgrenciMevcutDialog(const OgrenciEntity& mevcut);

    // What the screen hands back when it closes.
    QVariant sonuc() const;
    // Every field's rule; the first broken one's message, if any.
    std::optional<QString> alanHatasi() const;

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    bool _isGecerli();
    void _yenile() { kayitSurumu.set(kayitSurumu.sessizDeger() + 1); }
};
