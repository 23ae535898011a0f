#pragma once

#include "foundation/entities/OgretmenEntity.h"
#include "records/liste/KayitEditController.h"

#include <QMetaType>
#include <QStringList>

// The route argument of the teacher edit screen: the list's own teacher.
struct OgretmenEditControllerArgument
{
    std::shared_ptr<OgretmenEntity> ogretmen;
};
Q_DECLARE_METATYPE(OgretmenEditControllerArgument)

// One teacher created (several in a row) or changed: the name and the weekly
// timetable, seven days by the lessons of a day, each cell a class. The
// proctor duties are carried along unchanged.
class OgretmenEditController : public KayitEditController<OgretmenEntity>
{
    Q_OBJECT
public:
    OgretmenEditController();

    Gozlenebilir<QString> adAlani, gunlukDersAlani;
    Gozlenebilir<int> hucreSayisi{0};
    QStringList siniflar; // classes that have students, natural order
    int gunlukDersSayisi = 8;
    std::optional<OgretmenEditControllerArgument> arguman;

    void adDegisti(const QString& metin);
    void gunlukDersDegisti(const QString& metin);
    // The lessons shown: the field's number, 0 when it is none.
    int gosterilenDersSayisi() const;
    void onSecimDegisti();
    void programSecildi(int gun, int saat, const QString& sinif);
    void programKaldir(int gun, int saat);
    std::optional<QString> alanHatasi() const;

protected:
    void yuklendi() override;
    bool _isGecerli() override;
    bool _tabloyaEkle(OgretmenEntity& k) override;
    bool _tablodaGuncelle(OgretmenEntity& k) override;
    void _eklendi() override;
    QString _sinifAdi() const override { return QStringLiteral("OgretmenEditController"); }
    QByteArray _iz() const override;
};
