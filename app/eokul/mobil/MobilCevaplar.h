#pragma once

#include "foundation/util/KullaniciHatasi.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <stdexcept>

// A failure of the mobile interface: no answer, an unsuccessful status or a
// reply the program cannot read. The text names the fault, never a value
// of the reply (it may be shown and logged).
class MobilIslemHatasi : public KullaniciHatasi
{
public:
    explicit MobilIslemHatasi(const QString& metin) : KullaniciHatasi(metin), _metin(metin) {}
    const QString& metin() const { return _metin; }

private:
    QString _metin;
};

// The replies of the mobile interface, read from their JSON objects. Every
// named key is checked for its type; a key of another type, or a required
// integer that is missing, throws MobilIslemHatasi.

struct CihazKayitCevap
{
    static CihazKayitCevap oku(const QJsonObject& json);
};

struct MobilGirisCevap
{
    QString adSoyad;
    QString kurumAdi;
    QString islemKodu;   // the session key sent with every later request; secret
    QString mesaj;

    static MobilGirisCevap oku(const QJsonObject& json);
};

struct SinifSube
{
    qint64 subeKodu = 0;
    QString sinifSubeAdi;
    qint64 sinifNo = 0;
    QString sube;   // derived: "9/A Şubesi" -> "A"

    static SinifSube oku(const QJsonObject& json);
    static QString subeAyikla(const QString& sinifSubeAdi);
};

struct SinifSubeListeCevap
{
    QList<SinifSube> subeler;
    QString sinifChecksum;

    static SinifSubeListeCevap oku(const QJsonObject& json);
};

struct MobilDers
{
    qint64 dersKodu = -1;
    QString dersAdi;
};

struct DersListeCevap
{
    QList<MobilDers> dersler;   // only codes above 0

    static DersListeCevap oku(const QJsonObject& json);
};

struct MobilOgrenci
{
    qint64 ogrenciNo = 0;
    QString ad;
    QString soyad;
    qint64 sinifNo = 0;
    QString fotograf;   // Base64, "" when none
};

struct DersOgrencileriListeCevap
{
    QList<MobilOgrenci> ogrenciler;

    static DersOgrencileriListeCevap oku(const QJsonObject& json);
};

// The reply body as a JSON object, or MobilIslemHatasi.
QJsonObject mobilJsonNesnesi(const QByteArray& govde);
