#pragma once

#include "foundation/entities/SalonEntity.h"
#include "foundation/settings/SalonAyar.h"
#include "records/liste/KayitEditController.h"

#include <QMetaType>

// The route argument of the hall edit screen: the hall to edit, or to copy
// into a new one when `isKlon` is set.
struct SalonEditControllerArgument
{
    bool isKlon = false;
    std::shared_ptr<SalonEntity> salon;
};
Q_DECLARE_METATYPE(SalonEditControllerArgument)

// One hall created, changed or cloned: grade, branch, location and its
// layout of blocks, each a column of desks.
class SalonEditController : public KayitEditController<SalonEntity>
{
    Q_OBJECT
public:
    // A typo must not build a hall of a hundred thousand desk pictures.
    static constexpr int enFazlaBlok = 40;
    static constexpr int enFazlaSira = 40;

    SalonEditController();

    Gozlenebilir<QString> sinifAlani, subeAlani, konumAlani, siraAlani, blokSayisiAlani;
    Gozlenebilir<qint64> kapasite{0};
    SalonAyar ayar;
    bool isKlon = false;
    std::optional<SalonEditControllerArgument> arguman;

    void sinifDegisti(const QString& metin);
    void subeDegisti(const QString& metin);
    void konumDegisti(const QString& metin);
    void blokSayisiDegisti(const QString& metin);
    // The desks-per-block field: stored as the default, given to every block.
    void siraAdediDegisti(const QString& metin);
    // The desk count field of one block.
    void blokSiraDegisti(int blokNo, const QString& metin);
    void onBlokSayisiDegisti(bool isBloklarSabit = true);
    void duzenDegisti();
    // The settings sheet's row.
    void varsayilanSiraAyari(int deger);

    // Field rules of the two count fields (required and within the bound).
    static std::optional<QString> blokSayisiKurali(const QString& metin);
    static std::optional<QString> siraSayisiKurali(const QString& metin);
    std::optional<QString> alanHatasi() const;

protected:
    void yuklendi() override;
    bool _isGecerli() override;
    bool _tabloyaEkle(SalonEntity& k) override;
    bool _tablodaGuncelle(SalonEntity& k) override;
    void _eklendi() override;
    QString _sinifAdi() const override { return QStringLiteral("SalonEditController"); }
    QByteArray _iz() const override;
};
