#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The kinds of file the file picker offers. `media` to `audio` exist in the
// picker but the program only asks for `any` and `custom`.
enum class DosyaType { any, media, image, video, audio, custom };

// The system services the application reaches through the host: folder and
// file pickers, opening files, folders and web addresses, connectivity and
// permissions. Logic code calls this interface only; the screen layer (or a
// test) installs the implementation, so no logic module needs Qt Widgets.
class PlatformServis
{
public:
    // `acilamadi`: the desktop could not open the file (no opener it knows
    // of, or the opener would not start), whatever its kind.
    enum class AcmaSonucu { tamam, uygulamaYok, hata, acilamadi };
    struct AcmaCevabi
    {
        AcmaSonucu sonuc = AcmaSonucu::hata;
        QString mesaj; // the system's own text when sonuc is hata or acilamadi
    };
    enum class Izin { depolama, bildirim };
    enum class IzinDurumu { verildi, reddedildi, kaliciReddedildi };

    virtual ~PlatformServis() = default;

    // The folder picker; nothing when the user cancels.
    virtual std::optional<QString> klasorSec() = 0;
    // The file picker; an empty list when the user cancels.
    virtual QStringList dosyaSec(DosyaType tur, bool coklu, const QStringList& uzantilar) = 0;
    // Opens a file or a folder with the system's default application.
    virtual AcmaCevabi dosyaAc(const QString& yol) = 0;
    // Web addresses and mailto links.
    virtual bool urlAcilabilir(const QUrl& url) = 0;
    virtual bool urlAc(const QUrl& url) = 0;
    // False only when the system reports no network connection of any kind.
    virtual bool baglantiVar() = 0;
    virtual IzinDurumu izinDurumu(Izin izin) = 0;
    virtual IzinDurumu izinIste(Izin izin) = 0;
    // Shows or hides the system bars; the desktop has none, so a no-op there.
    virtual bool sistemCubuklari(bool goster) = 0;
    // The picture cropper on a picture file: the cropped picture, or nothing
    // when cancelled or when the platform has no cropper.
    virtual std::optional<QByteArray> resimKirp(const QString& yol, const QString& baslik)
    {
        Q_UNUSED(yol);
        Q_UNUSED(baslik);
        return std::nullopt;
    }

    // Whether the system reports a camera.
    virtual bool kameraVar() { return false; }

    // The installed implementation. Before one is installed a headless one
    // answers: no pickers (cancelled), no opener, storage permission granted.
    static PlatformServis& inst();
    // Installs an implementation (not owned); nullptr restores the headless one.
    static void kur(PlatformServis* servis);
};
