#pragma once

#include <QString>
#include <optional>

// The platform numbers of the cloud service's device records.
namespace CihazType {
constexpr int android = 1;
constexpr int ios = 2;
constexpr int huawei = 3;
constexpr int web = 4;
constexpr int windows = 5;
constexpr int macos = 6;
constexpr int linux_ = 7;
constexpr int androidPlayDisi = 8;
// The name of a platform number; "bilinmiyor" for any other.
QString adi(int tip);
// The name of the platform number of CihazData::inst().
QString getCihazType();
} // namespace CihazType

// This installation as the maker's cloud service knows it. Empty (0 and empty
// texts) until the device service's init fills it.
class CihazData
{
public:
    static CihazData& inst();

    qint64 id = 0;          // the device id from the cloud service; 0 = not registered
    int uygulamaId = 0;
    int cihazType = 0;
    QString uid;
    QString cihazDetay;
    QString dil;
    QString platformDil;
    QString surum;
    // Carried for the service's device records; nothing here sets them.
    QString ekMetin1;
    QString ekMetin2;
    QString ekMetin3;
    int ekSayi = 0;

    // The local number a device takes while the service has given none
    // (1..99,999,999, kept in the device record); 0 = none yet.
    qint64 yerelNo = 0;
    // The number new unique ids carry: the service's id when there is one,
    // else the local number.
    qint64 cihazNo() const { return id > 0 ? id : yerelNo; }

    // The device uid: the machine's unique id from the system, "yok" when it
    // gives none.
    static QString getCihazId();
    // The platform's locale name, e.g. "tr_TR".
    static QString getCihazDil();
    // The part of the platform's locale name before the first "_"; none when
    // the platform gives no name.
    static std::optional<QString> getCihazSistemLanguageCode();
    // The same for a given locale name: "tr_TR" gives "tr", "tr-TR" stays whole.
    static std::optional<QString> languageCodeOf(const QString& platformDil);
    // "OS:<product> SP:<major>.<minor> MEM:<megabytes / 1000>".
    static QString getCihazDetay();
    // The same text from its parts; the memory as the shortest decimal with
    // at least one digit after the point (16384 gives 16.384, 16000 gives 16.0).
    static QString detayMetni(const QString& urun, int spAna, int spAlt, qint64 megabayt);
    // All digits of the version joined as one number (1.2.10 gives 1210).
    qint64 getSurumSayi() const;

    // Back to the empty state (tests).
    void sifirla();

private:
    CihazData() = default;
};
