#include "shell/parts/MasaustuPlatform.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "shell/parts/KareKirpmaDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariantMap>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

namespace {

void uyar(const QString& kanal, const QString& metot, const KanalSonuc& s)
{
    qWarning("MasaustuPlatform: %s/%s failed (%s): %s", qUtf8Printable(kanal), qUtf8Printable(metot),
             qUtf8Printable(s.hataKodu), qUtf8Printable(s.hataMesaji));
}

struct Bekleyen
{
    std::optional<KanalSonuc> sonuc;
    QEventLoop* dongu = nullptr;
    bool birakildi = false; // the caller went on without the answer
};

// Calls a channel and gives its answer. A handler that answers later is
// waited for only when `bekle` is set, which only the modal dialogs (and the
// permission request, the system's own modal question) do: then the answer
// comes inside a local event loop. Otherwise a late answer gives nothing
// here and, if it is a failure, is only written to the debug console.
std::optional<KanalSonuc> cagir(const char* kanal, const QString& metot, const QVariantMap& arguman, bool bekle)
{
    const QString ad = QString::fromLatin1(kanal);
    auto b = std::make_shared<Bekleyen>();
    Kanallar::inst().cagir(ad, metot, arguman, [b, ad, metot](const KanalSonuc& s) {
        if (b->birakildi) {
            if (!s.basarili)
                uyar(ad, metot, s);
            return;
        }
        b->sonuc = s;
        if (b->dongu)
            b->dongu->quit();
    });
    if (!b->sonuc && bekle && QCoreApplication::instance()) {
        // Quitting the program also ends this loop.
        QEventLoop dongu;
        b->dongu = &dongu;
        dongu.exec();
        b->dongu = nullptr;
    }
    if (!b->sonuc) {
        b->birakildi = true;
        return std::nullopt;
    }
    if (!b->sonuc->basarili)
        uyar(ad, metot, *b->sonuc);
    return b->sonuc;
}

QString belgeler()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString izinAdi(PlatformServis::Izin izin)
{
    switch (izin) {
    case PlatformServis::Izin::depolama: return QStringLiteral("depolama");
    case PlatformServis::Izin::bildirim: return QStringLiteral("bildirim");
    }
    return {};
}

// No answer, a failure or an unknown word: not granted, but may be asked again.
PlatformServis::IzinDurumu izinDurumuCoz(const std::optional<KanalSonuc>& s)
{
    using Durum = PlatformServis::IzinDurumu;
    if (!s || !s->basarili)
        return Durum::reddedildi;
    const QString d = s->deger.toString();
    if (d == u"verildi")
        return Durum::verildi;
    if (d == u"kaliciReddedildi")
        return Durum::kaliciReddedildi;
    return Durum::reddedildi;
}

} // namespace

QStringList MasaustuPlatform::uzantilar(DosyaType tur, const QStringList& ozel)
{
    switch (tur) {
    case DosyaType::custom: return ozel;
    case DosyaType::image: return {"png", "jpg", "jpeg", "bmp", "gif", "webp"};
    case DosyaType::video: return {"mp4", "mkv", "avi", "mov", "webm"};
    case DosyaType::audio: return {"mp3", "wav", "ogg", "flac", "m4a"};
    case DosyaType::media: return {"png", "jpg", "jpeg", "bmp", "gif", "mp4", "mkv", "avi", "mov"};
    case DosyaType::any: break;
    }
    return {};
}

std::optional<QString> MasaustuPlatform::klasorSec()
{
    const auto s = cagir(KanalAdi::dosyaSecici, QStringLiteral("klasorSec"),
                         {{QStringLiteral("baslik"), QString()}, {QStringLiteral("klasor"), belgeler()}}, true);
    if (!s || !s->basarili)
        return std::nullopt;
    const QString klasor = s->deger.toString();
    if (klasor.isEmpty())
        return std::nullopt;
    return klasor;
}

QStringList MasaustuPlatform::dosyaSec(DosyaType tur, bool coklu, const QStringList& uzantilar)
{
    const auto s = cagir(KanalAdi::dosyaSecici, QStringLiteral("dosyaAc"),
                         {{QStringLiteral("baslik"), QString()},
                          {QStringLiteral("uzantilar"), MasaustuPlatform::uzantilar(tur, uzantilar)},
                          {QStringLiteral("coklu"), coklu},
                          {QStringLiteral("klasor"), belgeler()}},
                         true);
    if (!s || !s->basarili)
        return {};
    QStringList secilen = s->deger.toStringList();
    secilen.removeAll(QString());
    // One file asked for is one file given, whatever the handler sent.
    if (!coklu && secilen.size() > 1)
        secilen = secilen.mid(0, 1);
    return secilen;
}

PlatformServis::AcmaCevabi MasaustuPlatform::dosyaAc(const QString& yol)
{
    // No plug-in opens files: the desktop's default application does.
    if (!QFileInfo::exists(yol))
        return {AcmaSonucu::hata, QStringLiteral("File not found: %1").arg(yol)};
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(yol)))
        return {AcmaSonucu::tamam, {}};
    // The desktop gives no reason: it found no opener or could not start
    // one, which says nothing about the kind of file.
    return {AcmaSonucu::acilamadi, QStringLiteral("The desktop could not open %1").arg(yol)};
}

bool MasaustuPlatform::urlAcilabilir(const QUrl& url)
{
    // Only the kinds of address the program offers; the plug-in then says
    // whether the system can take it.
    if (!url.isValid())
        return false;
    const QString sema = url.scheme().toLower();
    if (sema != u"http" && sema != u"https" && sema != u"mailto" && sema != u"file" && sema != u"tel")
        return false;
    const auto s = cagir(KanalAdi::url, QStringLiteral("acilabilirMi"),
                         {{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}}, false);
    return s && s->basarili && s->deger.toBool();
}

bool MasaustuPlatform::urlAc(const QUrl& url)
{
    const auto s = cagir(KanalAdi::url, QStringLiteral("ac"), {{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}},
                         false);
    // A handler that answers later has taken the address; its failure is logged.
    if (!s)
        return true;
    return s->basarili && s->deger.toBool();
}

bool MasaustuPlatform::baglantiVar()
{
    // Only a plain "no connection" is one; an error or a late answer is unknown.
    const auto s = cagir(KanalAdi::baglanti, QStringLiteral("durum"), {}, false);
    return !(s && s->basarili && s->deger.toString() == u"yok");
}

PlatformServis::IzinDurumu MasaustuPlatform::izinDurumu(Izin izin)
{
    return izinDurumuCoz(cagir(KanalAdi::izinler, QStringLiteral("durum"), {{QStringLiteral("izin"), izinAdi(izin)}}, false));
}

PlatformServis::IzinDurumu MasaustuPlatform::izinIste(Izin izin)
{
    return izinDurumuCoz(cagir(KanalAdi::izinler, QStringLiteral("iste"), {{QStringLiteral("izin"), izinAdi(izin)}}, true));
}

bool MasaustuPlatform::sistemCubuklari(bool)
{
    return true;
}

std::optional<QByteArray> MasaustuPlatform::resimKirp(const QString& yol, const QString& baslik)
{
    return KareKirpmaDialog::kirp(yol, baslik);
}

bool MasaustuPlatform::kameraVar()
{
    // The video devices that can capture, as the media back ends list them;
    // asked of the kernel so the program does not load the media libraries.
    const QDir dev(QStringLiteral("/dev"));
    for (const QString& ad : dev.entryList({QStringLiteral("video*")}, QDir::System)) {
        const int fd = ::open(QFile::encodeName(dev.filePath(ad)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability yetenek{};
        const bool okundu = ::ioctl(fd, VIDIOC_QUERYCAP, &yetenek) == 0;
        ::close(fd);
        const quint32 ozellik = (yetenek.capabilities & V4L2_CAP_DEVICE_CAPS) ? yetenek.device_caps : yetenek.capabilities;
        if (okundu && (ozellik & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)))
            return true;
    }
    return false;
}
