/*
 * Packs one file into a new ZIP, lists the entry names of an archive, and streams one entry out to
 * a file. The two reading functions open the archive through ac, which has libzip check its
 * structure, and give the handle back with zip_discard on each way out. girisGuvenli looks at a
 * name alone and is not called by girisiCikar, so a caller runs it over the list from girisleriOku
 * before extracting. Failures come back as false with a text in hata, which must not be null; the
 * error number pointers may be.
 */
#include "shell/backup/YedekArsivi.h"

#include "foundation/files/AcilmaSiniri.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/ZipArsiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <zip.h>

namespace {

QString zipHatasi(zip_error_t* hata)
{
    return QString::fromUtf8(zip_error_strerror(hata));
}

// The text belongs to the archive handle, so callers build their message from it before
// zip_discard.
QString arsivHatasi(zip_t* arsiv)
{
    return QString::fromUtf8(zip_strerror(arsiv));
}

zip_t* ac(const QString& zipYolu, int bayrak, QString* hata)
{
    int kod = 0;
    zip_t* arsiv = zip_open(QFile::encodeName(zipYolu).constData(), bayrak, &kod);
    if (!arsiv) {
        // With no archive to ask, libzip leaves only a number; the text is copied out before
        // zip_error_fini frees it.
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        *hata = QStringLiteral("cannot open archive: %1").arg(zipHatasi(&e));
        zip_error_fini(&e);
    }
    return arsiv;
}

} // namespace

namespace YedekArsivi {

bool tekDosyaliYaz(const QString& zipYolu, const QString& kaynak, const QString& girisAdi, QString* hata,
                   int* hataKodu)
{
    if (hataKodu)
        *hataKodu = 0;
    // Packed in memory and written by the one save step: every write's count
    // and the sync are checked before the archive takes its name, so a full
    // disk is told as one and leaves no half archive behind.
    std::optional<QByteArray> bytes;
    // Only DosyaHatasi is turned into a false result; another exception passes through to the
    // caller.
    try {
        ZipYazici zip;
        zip.dosyaEkle(girisAdi, kaynak);
        bytes = zip.bitir();
    } catch (const DosyaHatasi& e) {
        *hata = e.mesaj();
        if (hataKodu)
            *hataKodu = e.hataKodu();
        return false;
    }
    if (!bytes) {
        *hata = QStringLiteral("cannot pack %1: the archive came out empty").arg(kaynak);
        return false;
    }
    return DiskEsitleme::yaz(zipYolu, *bytes, hata, hataKodu);
}

bool girisGuvenli(const QString& girisAdi)
{
    if (girisAdi.isEmpty() || girisAdi.startsWith(u'/') || girisAdi.startsWith(u'\\'))
        return false;
    // A drive without a slash counts too: "C:x.db" passes the test above but is refused here.
    static const QRegularExpression surucu(QStringLiteral("^[A-Za-z]:"));
    if (surucu.match(girisAdi).hasMatch())
        return false;
    // Both separators count: an archive made on Windows may use either.
    const QStringList parcalar = girisAdi.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString& parca : parcalar) {
        // Only a whole part equal to ".." is refused: "a/../b" fails, "notes..db" passes.
        if (parca == QLatin1String(".."))
            return false;
    }
    // A C path ends at its first NUL, so such a name could mean another file than the text checked
    // here.
    return !girisAdi.contains(QChar(0));
}

bool girisleriOku(const QString& zipYolu, QStringList* girisler, QString* hata)
{
    zip_t* arsiv = ac(zipYolu, ZIP_RDONLY | ZIP_CHECKCONS, hata);
    if (!arsiv)
        return false;
    const zip_int64_t adet = zip_get_num_entries(arsiv, 0);
    // Cleared only after a successful open; a failure further down leaves the names read so far,
    // so the list counts only on true.
    girisler->clear();
    for (zip_int64_t i = 0; i < adet; ++i) {
        const char* ad = zip_get_name(arsiv, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!ad) {
            *hata = QStringLiteral("cannot read entry %1: %2").arg(i).arg(arsivHatasi(arsiv));
            zip_discard(arsiv);
            return false;
        }
        girisler->append(QString::fromUtf8(ad));
    }
    // The archive was opened for reading, so there is nothing to save and discarding is enough.
    zip_discard(arsiv);
    return true;
}

bool girisiCikar(const QString& zipYolu, const QString& girisAdi, const QString& hedef, QString* hata,
                 bool* yazilamadi, int* hataKodu)
{
    if (yazilamadi)
        *yazilamadi = false;
    if (hataKodu)
        *hataKodu = 0;
    // A write the disk stops part-way marks no error on the file: the
    // system's reason is in errno.
    int yazmaKodu = 0;
    // Used only for failures of the output file. It reads yazmaKodu when called, so that must be
    // set first; at 0 the text comes from QFile instead.
    const auto yazmaHatasi = [&](QFile& f) {
        if (yazilamadi)
            *yazilamadi = true;
        if (hataKodu)
            *hataKodu = yazmaKodu;
        return QStringLiteral("cannot write %1: %2")
            .arg(hedef, yazmaKodu != 0 ? QString::fromLocal8Bit(std::strerror(yazmaKodu)) : f.errorString());
    };
    zip_t* arsiv = ac(zipYolu, ZIP_RDONLY | ZIP_CHECKCONS, hata);
    if (!arsiv)
        return false;
    // Looked up before the target is opened with Truncate, so a missing entry leaves a file
    // already at hedef as it was.
    const zip_int64_t index = zip_name_locate(arsiv, girisAdi.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        *hata = QStringLiteral("entry %1 missing: %2").arg(girisAdi, arsivHatasi(arsiv));
        zip_discard(arsiv);
        return false;
    }
    QFile cikti(hedef);
    // Cleared first, or a failure that sets no errno would be reported with the reason of an older
    // one.
    errno = 0;
    if (!cikti.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        yazmaKodu = errno;
        *hata = yazmaHatasi(cikti);
        zip_discard(arsiv);
        return false;
    }
    // A crafted archive must not fill the disk: the entry is streamed
    // against the backup's unpacking limit, and libzip checks the checksum.
    QString neden;
    AcilmaSiniri sinir = AcilmaSiniri::yedek();
    const AcilmaSiniri::Sonuc sonuc = sinir.oku(arsiv, zip_uint64_t(index), QFileInfo(zipYolu).size(),
        [&cikti, &yazmaKodu](const char* veri, qint64 n) {
            errno = 0;
            if (cikti.write(veri, n) == n)
                return true;
            yazmaKodu = errno;
            return false;
        }, &neden);
    zip_discard(arsiv);
    bool tamam = sonuc == AcilmaSiniri::Sonuc::tamam;
    switch (sonuc) {
    case AcilmaSiniri::Sonuc::tamam:
        break;
    case AcilmaSiniri::Sonuc::sinirAsildi:
        *hata = QStringLiteral("entry %1 unpacks to more than a backup may hold: %2").arg(girisAdi, neden);
        break;
    // Both are blamed on the archive: yazilamadi stays false and hataKodu 0.
    case AcilmaSiniri::Sonuc::hasarli:
    case AcilmaSiniri::Sonuc::acilamadi:
        *hata = QStringLiteral("cannot read entry %1: %2").arg(girisAdi, neden);
        break;
    case AcilmaSiniri::Sonuc::yazilamadi:
        *hata = yazmaHatasi(cikti);
        break;
    }
    errno = 0;
    // QFile buffers its writes, so a full disk may show only here, after each write reported its
    // full count. close() returns nothing, hence the flush before it.
    if (tamam && !cikti.flush()) {
        yazmaKodu = errno;
        *hata = yazmaHatasi(cikti);
        tamam = false;
    }
    cikti.close();
    if (!tamam)
        QFile::remove(hedef);
    return tamam;
}

} // namespace YedekArsivi
