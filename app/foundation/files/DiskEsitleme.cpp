#include "foundation/files/DiskEsitleme.h"

#include "foundation/log/LogHelper.h"
#include "foundation/store/KutuDosyasi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString yer = QStringLiteral("DiskEsitleme->");

void hataYaz(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
}

// The system steps are the record store's, with the path in the reason.
bool sistemDosyaEsitle(const QString& yol, QString* hata)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        hataYaz(hata, QStringLiteral("cannot open %1 to sync it: %2").arg(yol, f.errorString()));
        return false;
    }
    if (!KutuDosyaIslem::esitle(f)) {
        hataYaz(hata, QStringLiteral("cannot sync %1: %2").arg(yol, f.errorString()));
        return false;
    }
    return true;
}

bool sistemKlasorEsitle(const QString& klasor, QString* hata)
{
    QString neden;
    if (KutuDosyaIslem::klasoruEsitle(klasor, &neden))
        return true;
    hataYaz(hata, QStringLiteral("cannot sync the folder %1: %2").arg(klasor, neden));
    return false;
}

bool sistemYenidenAdlandir(const QString& kaynak, const QString& hedef, QString* hata)
{
    QString neden;
    if (KutuDosyaIslem::yenidenAdlandir(kaynak, hedef, &neden))
        return true;
    hataYaz(hata, QStringLiteral("cannot replace %1: %2").arg(hedef, neden));
    return false;
}

// After the rename the new file is in place whatever happens here: a folder
// that will not sync (a file system without it) is told to the log only.
void klasoruEsitleVeGunlugeYaz(const QString& dosya, const QString& konum)
{
    QString hata;
    if (!DiskEsitleme::adimlar().klasorEsitle(QFileInfo(dosya).absolutePath(), &hata))
        LogHelper::inst().ekle(hata, yer + konum);
}

} // namespace

namespace DiskEsitleme {

DiskAdimlari sistemAdimlari()
{
    return {&sistemDosyaEsitle, &sistemYenidenAdlandir, &sistemKlasorEsitle};
}

DiskAdimlari& adimlar()
{
    static DiskAdimlari a = sistemAdimlari();
    return a;
}

bool dosyayiEsitle(const QString& yol, QString* hata)
{
    return adimlar().dosyaEsitle(yol, hata);
}

bool klasoruEsitle(const QString& klasor, QString* hata)
{
    return adimlar().klasorEsitle(klasor, hata);
}

bool yerineKoy(const QString& kaynak, const QString& hedef, QString* hata)
{
    if (!adimlar().dosyaEsitle(kaynak, hata) || !adimlar().yenidenAdlandir(kaynak, hedef, hata))
        return false;
    klasoruEsitleVeGunlugeYaz(hedef, QStringLiteral("yerineKoy"));
    return true;
}

bool kaydet(QSaveFile& dosya)
{
    if (!dosya.commit())
        return false;
    klasoruEsitleVeGunlugeYaz(dosya.fileName(), QStringLiteral("kaydet"));
    return true;
}

} // namespace DiskEsitleme
