#pragma once

#include "foundation/platform/PlatformServis.h"

// The desktop's system services, reached through the host's plug-ins on the
// engine's channels: file and folder dialogs ("virelsa/dosya_secici"), web
// and mail addresses ("virelsa/url"), connectivity ("virelsa/baglanti") and
// permissions ("virelsa/izinler"). No channel opens a file or folder with the
// system, so that one call goes to the desktop's default application
// directly. The desktop shows no notifications and has no system bars.
//
// A channel without a handler (a program or test started without the host)
// fails plainly and is written to the debug console: the pickers answer
// "cancelled", URLs do not open, the connection counts as unknown (so not
// missing), permissions count as refused.
//
// The interface is synchronous while a handler may answer later. Only the
// modal pickers wait for such an answer, in a local event loop; the other
// calls take what arrives at once and otherwise use the fallback each one
// documents.
class MasaustuPlatform : public PlatformServis
{
public:
    std::optional<QString> klasorSec() override;
    QStringList dosyaSec(DosyaType tur, bool coklu, const QStringList& uzantilar) override;
    AcmaCevabi dosyaAc(const QString& yol) override;
    bool urlAcilabilir(const QUrl& url) override;
    bool urlAc(const QUrl& url) override;
    bool baglantiVar() override;
    IzinDurumu izinDurumu(Izin izin) override;
    IzinDurumu izinIste(Izin izin) override;
    bool sistemCubuklari(bool goster) override;
    // A square cut of the picture: the user moves the square, then confirms.
    std::optional<QByteArray> resimKirp(const QString& yol, const QString& baslik) override;
    bool kameraVar() override;

    // The extensions the file picker offers for a kind of file; empty means
    // every file.
    static QStringList uzantilar(DosyaType tur, const QStringList& ozel);
};
