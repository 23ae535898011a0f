#pragma once

#include "records/liste/KayitEditController.h"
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
class OgrenciEditController : public KayitEditController<OgrenciEntity>
{
    Q_OBJECT
public:
    OgrenciEditController();

    Gozlenebilir<QString> adAlani, sinifAlani, subeAlani, numaraAlani;
    Gozlenebilir<int> grupSurumu{0}; // the course card redraws
    Gozlenebilir<int> secilenAdet{0};
    QList<DersEntity> tumDersler;
    QList<SecimGrupPtr> gruplar;

    // Set by the screen before the load step.
    std::optional<OgrenciEditControllerArgument> arguman;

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
    void ayniNumarayaSahilOgrenciMevcutDialog(const OgrenciEntity& mevcut);

    // Every field's rule; the first broken one's message, if any.
    std::optional<QString> alanHatasi() const;

protected:
    void yuklendi() override;
    bool _isGecerli() override;
    bool _tabloyaEkle(OgrenciEntity& k) override;
    bool _tablodaGuncelle(OgrenciEntity& k) override;
    void _eklendi() override;
    QString _sinifAdi() const override { return QStringLiteral("OgrenciEditController"); }
    QByteArray _iz() const override;
};
