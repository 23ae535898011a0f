#pragma once

#include "foundation/platform/PlatformServis.h"

// The desktop's system services: Qt's file and folder dialogs over the
// current screen, the desktop's default applications for files, folders,
// web pages and mail, and the network reachability the system reports.
// Storage is always granted; the desktop shows no notifications and has no
// system bars to hide.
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
};
