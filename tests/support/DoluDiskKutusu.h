#pragma once

#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Kutu.h"

#include <QFileInfo>

#include <cerrno>

#include <memory>

// The data file of a box on a full disk: it opens and reads what it holds,
// and every write, cut and sync fails as the system reports it then.
class DoluDiskDosyasi : public KutuDosyasi
{
public:
    bool yaz(qint64, const char*, qint64) override { return false; }
    bool kes(qint64) override { return false; }
    bool esitle() override { return false; }
    QString hata() const override { return QStringLiteral("No space left on device"); }
    int hataKodu() const override { return ENOSPC; }
};

// Opens one of the program's boxes (GenelKutuServis::inst().mesaj, ...) again
// on a full disk: its records read as before, every write throws
// KutuYazmaHatasi. The next GenelKutuServis init opens the real box again.
template <typename T>
void diskiDoldur(TipliKutu<T>& kutu)
{
    Kutu& eski = kutu.kutu();
    const QString klasor = QFileInfo(eski.dosyaYolu()).absolutePath();
    const QString ad = eski.ad();
    const KutuTuru tur = eski.tur();
    eski.kapat();
    KutuSecenekleri secenekler;
    secenekler.dosyaFabrikasi = [] { return std::make_unique<DoluDiskDosyasi>(); };
    kutu = TipliKutu<T>(Kutu::ac(klasor, ad, tur, GenelKutuServis::inst().adapterler(),
                                 std::move(secenekler)));
}
