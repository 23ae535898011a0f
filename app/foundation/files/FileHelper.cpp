#include "foundation/files/FileHelper.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/ZipArsiv.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw DosyaHatasi(QStringLiteral("Cannot read %1: %2").arg(yol, f.errorString()));
    return f.readAll();
}

// Writes into the folder the user picks and opens it; false when none is
// picked. A cancelled choice is the user's decision, not a failure: nothing
// is said.
bool klasoreKaydet(const QList<QPair<QString, std::function<std::optional<QByteArray>()>>>& dosyalar)
{
    const auto klasor = PlatformServis::inst().klasorSec();
    if (!klasor || klasor->isEmpty())
        return false;
    const QDir dir(*klasor);
    for (const auto& [ad, icerik] : dosyalar) {
        const auto bytes = icerik();
        if (!bytes)
            continue;
        DiskEsitleme::tamYaz(dir.filePath(FileHelper::guvenliAd(ad)), *bytes);
    }
    PlatformServis::inst().dosyaAc(*klasor);
    return true;
}

} // namespace

QString FileHelper::getKlasor(const QString& ad)
{
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString yol = QDir::cleanPath(belgeler + QLatin1Char('/') + ad) + QLatin1Char('/');
    errno = 0;
    if (!QDir().mkpath(yol)) {
        // A full disk refuses a folder too, and is told as one.
        const int kod = errno;
        throw DosyaHatasi(QStringLiteral("Cannot create the folder %1: %2")
                              .arg(yol, kod != 0 ? QString::fromLocal8Bit(std::strerror(kod)) : QStringLiteral("no reason given")),
                          kod, kod != 0);
    }
    return yol;
}

QString FileHelper::getGeciciKlasor(bool isBosalt)
{
    const QString yol = getKlasor(gecici);
    if (isBosalt)
        klasoruBosalt(yol);
    return yol;
}

void FileHelper::klasoruBosalt(const QString& yol, bool isKlasorSilinmesin)
{
    const QFileInfo bilgi(QDir::cleanPath(yol));
    if (!bilgi.isDir() && !isLink(bilgi))
        throw DosyaHatasi(QStringLiteral("Folder not found: %1").arg(yol));
    sil(yol);
    if (isKlasorSilinmesin && !QDir().mkpath(yol))
        throw DosyaHatasi(QStringLiteral("Cannot create the folder %1").arg(yol));
}

void FileHelper::silDosya(const QString& yol)
{
    const QFileInfo bilgi(QDir::cleanPath(yol));
    if (bilgi.isFile() || isLink(bilgi))
        sil(yol);
}

bool FileHelper::isLink(const QFileInfo& bilgi)
{
    return bilgi.isSymLink() || bilgi.isJunction();
}

void FileHelper::sil(const QString& yol)
{
    // Without the trailing "/" the path names the link itself, not its target.
    const QString temiz = QDir::cleanPath(yol);
    const QFileInfo bilgi(temiz);
    if (isLink(bilgi)) {
        // Windows takes a link to a folder (or a junction) with rmdir, which
        // removes the entry, never its target.
        if (!QFile::remove(temiz) && !QDir().rmdir(temiz))
            throw DosyaHatasi(QStringLiteral("Cannot remove the link %1").arg(temiz));
        return;
    }
    if (bilgi.isDir()) {
        // Each entry is looked at on its own, so a link inside goes as a
        // link (QDir::removeRecursively follows a link handed to it). As much
        // as can go goes; the first entry that stays is named.
        std::optional<DosyaHatasi> kalan;
        const QStringList adlar =
            QDir(temiz).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& ad : adlar) {
            try {
                sil(temiz + QLatin1Char('/') + ad);
            } catch (const DosyaHatasi& e) {
                if (!kalan)
                    kalan = e;
            }
        }
        if (kalan)
            throw *kalan;
        if (!QDir().rmdir(temiz))
            throw DosyaHatasi(QStringLiteral("Cannot delete the folder %1").arg(temiz));
        return;
    }
    if (!bilgi.exists())
        return;
    if (QFile::remove(temiz))
        return;
    // A read-only file cannot be deleted on Windows: make it writable and try again.
    const QFile::Permissions izinler = bilgi.permissions();
    if ((izinler & QFileDevice::WriteUser)
        || !QFile::setPermissions(temiz, izinler | QFileDevice::WriteUser) || !QFile::remove(temiz))
        throw DosyaHatasi(QStringLiteral("Cannot delete %1").arg(temiz));
}

QString FileHelper::guvenliDosyaAdi(const QString& metin)
{
    // A name first, in the one form names take: invisible characters go, and
    // a text of nothing that shows names no file.
    const QString ad = UniqEntity::adKirp(metin);
    QString s;
    s.reserve(ad.size());
    for (const QChar c : ad) {
        if (c == u'/' || c == u'\\')
            s += QLatin1Char('-');
        else if (c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|')
            s += QLatin1Char('_');
        else if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            s += c;
    }
    // Windows drops trailing dots and blanks; "." and ".." name folders.
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'.'))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'.'))
        s.chop(1);
    if (UniqEntity::adBos(s))
        return QStringLiteral("_");
    s = adKisalt(s);
    // The cut may leave a blank or a dot at the end of the stem.
    while (s.size() > 1 && (s.back() == u' ' || s.back() == u'.'))
        s.chop(1);
    return s;
}

QString FileHelper::adKisalt(const QString& ad)
{
    auto bayt = [](QStringView s) { return s.toUtf8().size(); };
    if (bayt(ad) <= EN_UZUN_AD)
        return ad;
    // An extension is kept when it is a real one: short, after a stem.
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    QString uzanti;
    if (nokta > 0 && ad.size() - nokta <= 16)
        uzanti = ad.mid(nokta);
    QStringView govde = QStringView(ad).left(ad.size() - uzanti.size());
    const qsizetype sinir = EN_UZUN_AD - bayt(uzanti);
    // Whole characters only: a surrogate pair goes or stays together.
    qsizetype toplam = 0;
    qsizetype i = 0;
    while (i < govde.size()) {
        const qsizetype n = (govde[i].isHighSurrogate() && i + 1 < govde.size()) ? 2 : 1;
        const qsizetype b = bayt(govde.mid(i, n));
        if (toplam + b > sinir)
            break;
        toplam += b;
        i += n;
    }
    return govde.left(i).toString() + uzanti;
}

QString FileHelper::guvenliAd(const QString& ad)
{
    QString s = ad;
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char('\\'));
    // "." and ".." would name the folder itself or its parent.
    if (s == u"." || s == u"..")
        s.replace(QLatin1Char('.'), QLatin1Char('_'));
    return adKisalt(s);
}

QString FileHelper::dosyaYazGecici(const QByteArray& bytes, const QString& ad)
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(klasor);
    const QString yol = QDir(klasor).filePath(guvenliAd(ad));
    DiskEsitleme::tamYaz(yol, bytes);
    return yol;
}

QByteArray FileHelper::getUint8ListFromString(const QString& metin)
{
    return metin.toUtf8();
}

std::optional<QString> FileHelper::kopyala(const QString& kaynak, const QString& hedef)
{
    const QByteArray bytes = oku(kaynak);
    if (!isYetkiVar())
        return std::nullopt;
    DiskEsitleme::tamYaz(hedef, bytes);
    return hedef;
}

bool FileHelper::isResimDosyasi(const std::optional<QString>& yol)
{
    if (!yol)
        return false;
    const QString u = DosyaData::getDosyaUzantiNoktasiz(*yol).toLower();
    return u == u"png" || u == u"jpg" || u == u"jpeg" || u == u"bmp";
}

bool FileHelper::isYetkiVar(const std::function<void()>& yetkiVerilmediIslemi)
{
    using Izin = PlatformServis::Izin;
    using Durum = PlatformServis::IzinDurumu;
    auto& p = PlatformServis::inst();
    if (p.izinDurumu(Izin::depolama) == Durum::verildi)
        return true;
    if (p.izinIste(Izin::depolama) == Durum::verildi)
        return true;
    if (yetkiVerilmediIslemi) {
        const auto& d = DilGenel::inst();
        Dialoglar::goster({.baslik = d.islemIcinIzinVermediniz(),
                           .mesaj = d.cihazAyarlarindanIzinVer(),
                           .olumluYazi = d.tamam()});
        yetkiVerilmediIslemi();
    }
    return false;
}

bool FileHelper::paylasVeyaIndir(const QList<DosyaData>& dosyalar)
{
    QList<QPair<QString, std::function<std::optional<QByteArray>()>>> liste;
    for (const DosyaData& d : dosyalar)
        liste.append({d.tamAd(), [d] { return d.getUint8List(); }});
    return klasoreKaydet(liste);
}

bool FileHelper::paylas(const QStringList& yollar)
{
    QList<QPair<QString, std::function<std::optional<QByteArray>()>>> liste;
    for (const QString& yol : yollar)
        liste.append({QFileInfo(yol).fileName(), [yol] { return std::optional<QByteArray>(oku(yol)); }});
    return klasoreKaydet(liste);
}

bool FileHelper::dosyaAc(const DosyaData& dosya)
{
    QString yol;
    if (dosya.yol) {
        yol = *dosya.yol;
    } else {
        const auto bytes = dosya.getUint8List();
        if (!bytes)
            return false;
        // A file that is not whole on disk is never handed to a viewer.
        try {
            yol = dosyaYazGecici(*bytes, dosya.tamAd());
        } catch (const std::exception& e) {
            HataMetni::goster(e, QStringLiteral("FileHelper->dosyaAc"));
            return false;
        }
    }
    const auto cevap = PlatformServis::inst().dosyaAc(yol);
    switch (cevap.sonuc) {
    case PlatformServis::AcmaSonucu::tamam:
        return true;
    case PlatformServis::AcmaSonucu::uygulamaYok:
        Bildirim::uyari(DilGenel::inst().cihazinizdaDosyayiAcacakUygulamaYok());
        return false;
    case PlatformServis::AcmaSonucu::acilamadi:
        LogHelper::inst().ekle(cevap.mesaj, QStringLiteral("FileHelper->dosyaAc"));
        Bildirim::uyari(DilGenel::inst().dosyaAcilamadi());
        return false;
    case PlatformServis::AcmaSonucu::hata:
        break;
    }
    // The platform's own words (with the path) are for the log.
    LogHelper::inst().ekle(cevap.mesaj, QStringLiteral("FileHelper->dosyaAc"));
    Bildirim::uyari(DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
    return false;
}

std::optional<QByteArray> FileHelper::zipOlustur(const QList<DosyaData>& dosyalar)
{
    ZipYazici zip;
    QList<std::pair<QString, QByteArray>> girdiler;
    for (const DosyaData& d : dosyalar) {
        const auto bytes = d.getUint8List();
        if (!bytes)
            continue;
        girdiler.append({d.tamAd(), *bytes});
    }
    zip.ekleHepsi(girdiler);
    return zip.bitir();
}

std::optional<QString> FileHelper::zipOlusturIO(const QString& zipYolu, const QStringList& dosyalar,
                                                const QStringList& klasorler)
{
    try {
        ZipYazici zip(zipYolu);
        for (const QString& klasor : klasorler)
            zip.klasorEkle(klasor);
        for (const QString& dosya : dosyalar)
            zip.dosyaEkle(QFileInfo(dosya).fileName(), dosya);
        zip.bitir();
        // libzip writes no file for an archive without entries: write the
        // empty archive (its end record alone) so the answer is a real file.
        if (!QFileInfo::exists(zipYolu))
            DiskEsitleme::tamYaz(zipYolu, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        return zipYolu;
    } catch (const std::exception& e) {
        qDebug() << "FileHelper->zipOlusturIO:" << e.what();
        return std::nullopt;
    }
}

bool FileHelper::zipAcIO(const QString& hedefKlasor, const QString& zipYolu)
{
    ZipOkuyucu(zipYolu).hepsiniCikar(hedefKlasor);
    return true;
}

QStringList FileHelper::dosyaSecDialog(DosyaType tur, bool coklu, const QStringList& uzantilar)
{
    QStringList sonuc;
    try {
        const bool izin = isYetkiVar([] { Bildirim::hata(DilGenel::inst().islemIcinIzinVermediniz()); });
        if (!izin)
            return {};
        const QStringList secilen = PlatformServis::inst().dosyaSec(tur, coklu, uzantilar);
        for (const QString& yol : secilen)
            sonuc.append(yol);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("FileHelper->dosyaSec"));
    }
    return sonuc;
}

QList<DosyaData> FileHelper::dosyaDataSecDialog(bool coklu)
{
    QList<DosyaData> sonuc;
    for (const QString& yol : dosyaSecDialog(DosyaType::any, coklu)) {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QFileInfo bilgi(yol);
        const QString ad = bilgi.fileName();
        const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
        sonuc.append(DosyaData::fromByteArray(nokta < 0 ? ad : ad.left(nokta), f.readAll(),
                                              nokta < 0 ? QString() : ad.mid(nokta + 1)));
    }
    return sonuc;
}

QString FileHelper::getFileSize(qint64 bytes)
{
    if (bytes < 1)
        return QStringLiteral("0 B");
    static const char* const birimler[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    const int i = static_cast<int>(std::floor(std::log(static_cast<double>(bytes)) / std::log(1024.0)));
    const double deger = static_cast<double>(bytes) / std::pow(1024.0, i);
    return QString::number(deger, 'f', 1) + QLatin1Char(' ') + QLatin1String(birimler[i]);
}
