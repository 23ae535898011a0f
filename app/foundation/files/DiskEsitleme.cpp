#include "foundation/files/DiskEsitleme.h"

#include "foundation/files/DosyaHatasi.h"

#include "foundation/log/LogHelper.h"
#include "foundation/store/KutuDosyasi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

const QString yer = QStringLiteral("DiskEsitleme->");

void hataYaz(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
}

QString sistemMetni(int kod)
{
    return QString::fromLocal8Bit(std::strerror(kod));
}

int sistemVeriEsitle(int tutamac)
{
    errno = 0;
    if (KutuDosyaIslem::tutamaciEsitle(tutamac))
        return 0;
    return errno != 0 ? errno : EIO;
}

// The system steps are the record store's, with the path in the reason.
bool sistemDosyaEsitle(const QString& yol, QString* hata)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        hataYaz(hata, QStringLiteral("cannot open %1 to sync it: %2").arg(yol, f.errorString()));
        return false;
    }
    // The system's own text: the file object knows nothing of a failed sync.
    if (const int kod = DiskEsitleme::adimlar().veriEsitle(f.handle())) {
        hataYaz(hata, QStringLiteral("cannot sync %1: %2").arg(yol, sistemMetni(kod)));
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
    return {&sistemDosyaEsitle, &sistemYenidenAdlandir, &sistemKlasorEsitle, &sistemVeriEsitle};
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

bool kaydet(QSaveFile& dosya, QString* hata, int* hataKodu)
{
    const QString yol = dosya.fileName();
    auto vazgec = [&](const QString& neden, int kod) {
        hataYaz(hata, QStringLiteral("cannot write %1: %2").arg(yol, neden));
        if (hataKodu)
            *hataKodu = kod;
        // A cancelled save file drops its bytes on the commit that follows.
        dosya.cancelWriting();
        dosya.commit();
        return false;
    };
    if (!dosya.isOpen())
        return vazgec(QStringLiteral("the file is not open"), 0);
    // A write that failed part-way, or a cancel, left its mark on the file.
    const QFileDevice::FileError yazma = dosya.error();
    if (yazma == QFileDevice::WriteError || yazma == QFileDevice::ResourceError)
        return vazgec(dosya.errorString(), 0);
    errno = 0;
    if (!dosya.flush()) {
        const int kod = errno;
        return vazgec(kod != 0 ? sistemMetni(kod) : dosya.errorString(), kod);
    }
    if (const int kod = adimlar().veriEsitle(dosya.handle()))
        return vazgec(sistemMetni(kod), kod);
    if (!dosya.commit()) {
        hataYaz(hata, QStringLiteral("cannot write %1: %2").arg(yol, dosya.errorString()));
        if (hataKodu)
            *hataKodu = 0;
        return false;
    }
    klasoruEsitleVeGunlugeYaz(yol, QStringLiteral("kaydet"));
    return true;
}

bool yaz(const QString& yol, const QByteArray& bytes, QString* hata, int* hataKodu,
         std::optional<QFileDevice::Permissions> izinler)
{
    QSaveFile dosya(yol);
    errno = 0;
    // Qt's text of a failed write is not always the system's: errno is.
    auto olmadi = [&](int kod, const QString& neden) {
        hataYaz(hata, QStringLiteral("cannot write %1: %2").arg(yol, kod != 0 ? sistemMetni(kod) : neden));
        if (hataKodu)
            *hataKodu = kod;
        return false;
    };
    if (!dosya.open(QIODevice::WriteOnly))
        return olmadi(errno, dosya.errorString());
    if (izinler && !dosya.setPermissions(*izinler)) {
        const int kod = errno;
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        dosya.commit();
        return olmadi(kod, neden);
    }
    errno = 0;
    const qint64 yazilan = dosya.write(bytes);
    if (yazilan != bytes.size()) {
        // Stopped part-way, the write marks no error; errno holds the
        // system's reason for the write that took nothing more.
        const int kod = errno;
        const QString neden = yazilan < 0 ? dosya.errorString()
                                          : QStringLiteral("only %1 of %2 bytes were written").arg(yazilan).arg(bytes.size());
        dosya.cancelWriting();
        dosya.commit();
        return olmadi(kod, neden);
    }
    return kaydet(dosya, hata, hataKodu);
}

void tamYaz(const QString& yol, const QByteArray& bytes)
{
    QString hata;
    int kod = 0;
    if (!yaz(yol, bytes, &hata, &kod))
        throw DosyaHatasi(hata, kod, true);
}

} // namespace DiskEsitleme
