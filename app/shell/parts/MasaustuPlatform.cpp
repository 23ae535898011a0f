#include "shell/parts/MasaustuPlatform.h"

#include "shell/parts/WidgetDialogSunucu.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QStandardPaths>

std::optional<QString> MasaustuPlatform::klasorSec()
{
    const QString klasor = QFileDialog::getExistingDirectory(
        WidgetDialogSunucu::baglam(), {}, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (klasor.isEmpty())
        return std::nullopt;
    return klasor;
}

QStringList MasaustuPlatform::dosyaSec(DosyaType tur, bool coklu, const QStringList& uzantilar)
{
    QString filtre;
    switch (tur) {
    case DosyaType::custom: {
        QStringList desenler;
        for (const QString& u : uzantilar)
            desenler << QStringLiteral("*.") + u;
        filtre = desenler.join(u' ');
        break;
    }
    case DosyaType::image: filtre = QStringLiteral("*.png *.jpg *.jpeg *.bmp *.gif *.webp"); break;
    case DosyaType::video: filtre = QStringLiteral("*.mp4 *.mkv *.avi *.mov *.webm"); break;
    case DosyaType::audio: filtre = QStringLiteral("*.mp3 *.wav *.ogg *.flac *.m4a"); break;
    case DosyaType::media: filtre = QStringLiteral("*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mkv *.avi *.mov"); break;
    case DosyaType::any: break;
    }
    QWidget* ust = WidgetDialogSunucu::baglam();
    const QString baslangic = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (coklu)
        return QFileDialog::getOpenFileNames(ust, {}, baslangic, filtre);
    const QString yol = QFileDialog::getOpenFileName(ust, {}, baslangic, filtre);
    return yol.isEmpty() ? QStringList() : QStringList{yol};
}

PlatformServis::AcmaCevabi MasaustuPlatform::dosyaAc(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return {AcmaSonucu::hata, QStringLiteral("File not found: %1").arg(yol)};
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(yol)))
        return {AcmaSonucu::tamam, {}};
    return {AcmaSonucu::uygulamaYok, {}};
}

bool MasaustuPlatform::urlAcilabilir(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString s = url.scheme().toLower();
    return s == u"http" || s == u"https" || s == u"mailto" || s == u"file" || s == u"tel";
}

bool MasaustuPlatform::urlAc(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool MasaustuPlatform::baglantiVar()
{
    auto* bilgi = QNetworkInformation::instance();
    if (!bilgi && QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        bilgi = QNetworkInformation::instance();
    if (!bilgi)
        return true; // nothing reports a connection state: do not claim there is none
    return bilgi->reachability() != QNetworkInformation::Reachability::Disconnected;
}

PlatformServis::IzinDurumu MasaustuPlatform::izinDurumu(Izin)
{
    // Storage is always granted; notifications are allowed and show nothing.
    return IzinDurumu::verildi;
}

PlatformServis::IzinDurumu MasaustuPlatform::izinIste(Izin izin)
{
    return izinDurumu(izin);
}

bool MasaustuPlatform::sistemCubuklari(bool)
{
    return true;
}
