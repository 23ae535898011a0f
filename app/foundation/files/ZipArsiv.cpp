/*
 * Writes and reads ZIP archives through libzip and turns its failures into DosyaHatasi. A writer
 * targets a file or a memory buffer; adding an entry only registers a source, and the data is read
 * when bitir closes the archive. So the added bytes and the helper archives are kept in members
 * until then, and nothing can be added afterwards. A reader opens its archive read-only and passes
 * each entry through the unpacking limit. Extraction works out every target path first, then
 * streams the entries one by one into save files.
 */
#include "foundation/files/ZipArsiv.h"

#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/DosyaHatasi.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <exception>
#include <numeric>
#include <zip.h>

namespace {

// The text belongs to the error object, so it is copied into a QString here; callers must call
// this before zip_error_fini.
QString zipHatasi(zip_error_t* hata)
{
    return QString::fromUtf8(zip_error_strerror(hata));
}

QString zipHatasi(zip* z)
{
    return QString::fromUtf8(zip_strerror(z));
}

// Entries as a user's own files: readable by all, writable by the owner
// alone. libzip's default for data from memory is 0666, which unzip then
// gives every extracted report.
void izinVer(zip* z, zip_int64_t index, bool klasor)
{
    // The upper 16 bits of the external attributes hold the Unix mode, type bits included: 0100644
    // is a regular file and becomes 0x81A40000 after the shift, 040755 is a folder and becomes
    // 0x41ED0000.
    const zip_uint32_t mod = klasor ? 040755u : 0100644u;
    // A negative index is libzip's answer to a failed add; there is no entry to mark then.
    if (index >= 0)
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mod << 16);
}

} // namespace

ZipYazici::ZipYazici()
{
    zip_error_t hata;
    zip_error_init(&hata);
    // No data and length 0 give an empty buffer that libzip itself grows while it writes the
    // archive.
    _bellek = zip_source_buffer_create(nullptr, 0, 0, &hata);
    if (!_bellek) {
        const QString m = zipHatasi(&hata);
        zip_error_fini(&hata);
        throw DosyaHatasi(QStringLiteral("Cannot start a ZIP in memory: %1").arg(m));
    }
    zip_error_fini(&hata);
    _ac(_bellek);
}

ZipYazici::ZipYazici(const QString& yol)
{
    int hata = 0;
    // ZIP_TRUNCATE ignores what an archive already at the path holds. The new one is written only
    // by zip_close in bitir.
    _zip = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!_zip) {
        zip_error_t e;
        // zip_open answers a bare code, which must be wrapped in an error object before libzip can
        // put it into words.
        zip_error_init_with_code(&e, hata);
        const QString m = zipHatasi(&e);
        zip_error_fini(&e);
        throw DosyaHatasi(QStringLiteral("Cannot create %1: %2").arg(yol, m));
    }
}

void ZipYazici::_ac(zip_source* kaynak)
{
    zip_error_t hata;
    zip_error_init(&hata);
    // Keep the buffer after the archive is closed: its bytes are the result.
    zip_source_keep(kaynak);
    _zip = zip_open_from_source(kaynak, ZIP_TRUNCATE, &hata);
    if (!_zip) {
        const QString m = zipHatasi(&hata);
        zip_error_fini(&hata);
        zip_source_free(kaynak);
        _bellek = nullptr;
        throw DosyaHatasi(QStringLiteral("Cannot start a ZIP in memory: %1").arg(m));
    }
    zip_error_fini(&hata);
}

ZipYazici::~ZipYazici()
{
    // _zip is still set when bitir was not called or failed. Discarding drops the pending entries
    // without writing, and it comes before the helper archives go because those entries may still
    // read from them.
    if (_zip)
        zip_discard(_zip);
    if (_bellek)
        zip_source_free(_bellek);
    for (zip* kaynak : _kaynaklar)
        zip_discard(kaynak);
}

void ZipYazici::ekle(const QString& ad, const QByteArray& bytes)
{
    // libzip does not copy the data it is given (the last argument 0 also says it must not free
    // it), so the bytes have to live until zip_close. The copy held here shares its data with the
    // caller's array and keeps it alive even if the caller changes or drops its own.
    _tutulan.push_back(bytes);
    const QByteArray& tutulan = _tutulan.back();
    zip_source_t* src = zip_source_buffer(_zip, tutulan.constData(), static_cast<zip_uint64_t>(tutulan.size()), 0);
    if (!src)
        throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, zipHatasi(_zip)));
    // On success the archive owns the source; on failure it is still ours and must be freed.
    // ZIP_FL_OVERWRITE makes a second entry of the same name replace the first instead of failing.
    const zip_int64_t i = zip_file_add(_zip, ad.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) {
        zip_source_free(src);
        throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, zipHatasi(_zip)));
    }
    // This only notes the method, at its default level; the deflating itself happens in zip_close.
    zip_set_file_compression(_zip, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    izinVer(_zip, i, false);
}

void ZipYazici::ekleHepsi(const QList<std::pair<QString, QByteArray>>& girdiler)
{
    // With one entry there is nothing to run side by side, and the detour through a second archive
    // would only add work.
    if (girdiler.size() < 2) {
        for (const auto& [ad, bytes] : girdiler)
            ekle(ad, bytes);
        return;
    }
    // Deflating is nearly all of an archive's cost: each entry is deflated
    // into an archive of its own, side by side, and its deflated data is
    // then copied into this one as it is.
    std::vector<QByteArray> tekler(size_t(girdiler.size()));
    // An exception that left a worker would arrive as Qt's own exception type and not as the
    // DosyaHatasi callers catch. Each worker therefore parks its failure in its own slot, and the
    // loop below throws it again on the calling thread.
    std::vector<std::exception_ptr> hatalar(size_t(girdiler.size()));
    // The workers run over the indices 0 to n-1, and each writes only to its own index in tekler
    // and hatalar, so no lock is needed.
    std::vector<qsizetype> siralar(size_t(girdiler.size()));
    std::iota(siralar.begin(), siralar.end(), 0);
    QtConcurrent::blockingMap(siralar, [&](qsizetype i) {
        try {
            ZipYazici tek;
            // The name is a mere placeholder: the entry gets its real one when its data is added
            // to this archive.
            tek.ekle(QStringLiteral("-"), girdiler[i].second);
            tekler[size_t(i)] = tek.bitir().value_or(QByteArray());
        } catch (...) {
            hatalar[size_t(i)] = std::current_exception();
        }
    });
    // Joining runs on the calling thread in the order of girdiler, so the entry order does not
    // depend on which worker ended first. With failures at 2 and 5, entries 0 and 1 are already
    // added when the failure of 2 is thrown.
    for (qsizetype i = 0; i < girdiler.size(); ++i) {
        if (hatalar[size_t(i)])
            std::rethrow_exception(hatalar[size_t(i)]);
        const QString& ad = girdiler[i].first;
        _tutulan.push_back(tekler[size_t(i)]);
        const QByteArray& tutulan = _tutulan.back();
        zip_error_t hata;
        zip_error_init(&hata);
        zip_source_t* bellek =
            zip_source_buffer_create(tutulan.constData(), static_cast<zip_uint64_t>(tutulan.size()), 0, &hata);
        // Once opened, the small archive owns its source; when opening fails the source is still
        // ours, hence the free below.
        zip* tek = bellek ? zip_open_from_source(bellek, ZIP_RDONLY, &hata) : nullptr;
        if (!tek) {
            const QString m = zipHatasi(&hata);
            zip_error_fini(&hata);
            if (bellek)
                zip_source_free(bellek);
            throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, m));
        }
        zip_error_fini(&hata);
        // The source made next reads from this archive during zip_close, so it must stay open
        // until bitir or the destructor discards it.
        _kaynaklar.push_back(tek);
        // Entry 0 is the only one in the small archive, and 0 with -1 takes it from start to end.
        // ZIP_FL_COMPRESSED hands its data over still deflated, so no compression method is set
        // afterwards as ekle does.
        zip_source_t* src = zip_source_zip(_zip, tek, 0, ZIP_FL_COMPRESSED, 0, -1);
        if (!src)
            throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, zipHatasi(_zip)));
        const zip_int64_t index = zip_file_add(_zip, ad.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, zipHatasi(_zip)));
        }
        // Only the data comes across from the small archive, not its attributes, so they are set
        // again here.
        izinVer(_zip, index, false);
    }
}

void ZipYazici::_dosyaKaynagi(const QString& ad, const QString& dosyaYolu)
{
    // The content is read only in zip_close, so a missing file is refused here, while its path can
    // be named. The file must stay in place until bitir. A link given as the path is followed.
    if (!QFileInfo(dosyaYolu).isFile())
        throw DosyaHatasi(QStringLiteral("File not found: %1").arg(dosyaYolu));
    zip_source_t* src = zip_source_file(_zip, QFile::encodeName(dosyaYolu).constData(), 0, -1);
    if (!src)
        throw DosyaHatasi(QStringLiteral("Cannot read %1: %2").arg(dosyaYolu, zipHatasi(_zip)));
    const zip_int64_t i = zip_file_add(_zip, ad.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) {
        zip_source_free(src);
        throw DosyaHatasi(QStringLiteral("Cannot add %1 to the ZIP: %2").arg(ad, zipHatasi(_zip)));
    }
    zip_set_file_compression(_zip, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    izinVer(_zip, i, false);
}

void ZipYazici::dosyaEkle(const QString& ad, const QString& dosyaYolu)
{
    _dosyaKaynagi(ad, dosyaYolu);
}

void ZipYazici::klasorEkle(const QString& klasorYolu)
{
    const QDir kok(klasorYolu);
    if (!kok.exists())
        throw DosyaHatasi(QStringLiteral("Folder not found: %1").arg(klasorYolu));
    // A trailing "/" would leave the file name empty; cleaned, "/x/rapor/" gives "rapor", the top
    // folder of every entry below.
    const QString ad = QFileInfo(QDir::cleanPath(klasorYolu)).fileName();
    izinVer(_zip, zip_dir_add(_zip, ad.toUtf8().constData(), ZIP_FL_ENC_UTF_8), true);
    // Without FollowSymlinks the walk does not go down into linked folders; the links themselves
    // are still listed and are skipped below.
    QDirIterator it(klasorYolu, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList yollar;
    while (it.hasNext())
        yollar.append(it.next());
    yollar.sort(); // a stable order, whatever the file system's
    for (const QString& yol : yollar) {
        // For the folder "/x/rapor" the file "/x/rapor/a/b.txt" becomes "rapor/a/b.txt".
        const QString girdi = ad + QLatin1Char('/') + kok.relativeFilePath(yol);
        const QFileInfo bilgi(yol);
        if (bilgi.isSymLink())
            continue; // a link could point anywhere; the archive holds the tree itself
        // Folders get entries of their own so that empty ones survive too.
        if (bilgi.isDir())
            izinVer(_zip, zip_dir_add(_zip, girdi.toUtf8().constData(), ZIP_FL_ENC_UTF_8), true);
        else
            _dosyaKaynagi(girdi, yol);
    }
}

std::optional<QByteArray> ZipYazici::bitir()
{
    // All reading, deflating and writing happens in this call. When it fails the archive stays
    // open, so _zip is left set and the destructor discards it.
    if (zip_close(_zip) < 0) {
        const QString m = zipHatasi(_zip);
        throw DosyaHatasi(QStringLiteral("Cannot write the ZIP: %1").arg(m));
    }
    _zip = nullptr;
    // The helper archives and held bytes may go only now that zip_close has read from them.
    for (zip* kaynak : _kaynaklar)
        zip_discard(kaynak);
    _kaynaklar.clear();
    _tutulan.clear();
    // An archive on disk answers an empty but set value, which means success; nullopt is kept for
    // a memory archive that came out without any bytes.
    if (!_bellek)
        return QByteArray();

    zip_stat_t st;
    zip_stat_init(&st);
    QByteArray sonuc;
    // The size counts only when ZIP_STAT_SIZE is among the valid fields. An archive without
    // entries leaves no bytes, skips this block and ends as nullopt.
    if (zip_source_stat(_bellek, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > 0) {
        if (zip_source_open(_bellek) < 0)
            throw DosyaHatasi(QStringLiteral("Cannot read the ZIP made in memory"));
        sonuc.resize(static_cast<qsizetype>(st.size));
        const zip_int64_t okunan = zip_source_read(_bellek, sonuc.data(), st.size);
        zip_source_close(_bellek);
        if (okunan != static_cast<zip_int64_t>(st.size))
            throw DosyaHatasi(QStringLiteral("Cannot read the ZIP made in memory"));
    }
    zip_source_free(_bellek);
    _bellek = nullptr;
    if (sonuc.isEmpty())
        return std::nullopt;
    return sonuc;
}

ZipOkuyucu::ZipOkuyucu(const QString& yol, AcilmaSiniri sinir)
    : _arsivBoyu(QFileInfo(yol).size()), _sinir(sinir)
{
    int hata = 0;
    _zip = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!_zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, hata);
        const QString m = zipHatasi(&e);
        zip_error_fini(&e);
        throw DosyaHatasi(QStringLiteral("Cannot open the ZIP %1: %2").arg(yol, m));
    }
}

ZipOkuyucu::ZipOkuyucu(const QByteArray& bytes, AcilmaSiniri sinir)
    : _bytes(bytes), _arsivBoyu(bytes.size()), _sinir(sinir)
{
    zip_error_t hata;
    zip_error_init(&hata);
    // libzip reads from _bytes for as long as the archive is open, which is why the reader keeps
    // its own copy of the array.
    zip_source_t* src = zip_source_buffer_create(_bytes.constData(), static_cast<zip_uint64_t>(_bytes.size()), 0, &hata);
    if (src)
        _zip = zip_open_from_source(src, ZIP_RDONLY, &hata);
    // Catches both failures, a source that could not be made and an archive that could not be
    // opened; hata holds the reason of whichever it was.
    if (!_zip) {
        const QString m = zipHatasi(&hata);
        if (src)
            zip_source_free(src);
        zip_error_fini(&hata);
        throw DosyaHatasi(QStringLiteral("Cannot open the ZIP: %1").arg(m));
    }
    zip_error_fini(&hata);
}

ZipOkuyucu::~ZipOkuyucu()
{
    if (_zip)
        zip_discard(_zip);
}

QStringList ZipOkuyucu::girdiler() const
{
    QStringList liste;
    const zip_int64_t n = zip_get_num_entries(_zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* ad = zip_get_name(_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An entry without a readable name still takes its place as an empty string: hepsiniCikar
        // uses the position in this list as the entry's index.
        liste.append(ad ? QString::fromUtf8(ad) : QString());
    }
    return liste;
}

QByteArray ZipOkuyucu::oku(const QString& ad) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(_zip, ad.toUtf8().constData(), 0, &st) < 0)
        throw DosyaHatasi(QStringLiteral("No entry %1 in the ZIP").arg(ad));
    QByteArray bytes;
    _okuIndex(st.index, ad, [&bytes](const char* veri, qint64 n) {
        bytes.append(veri, qsizetype(n));
        return true;
    });
    return bytes;
}

void ZipOkuyucu::_okuIndex(zip_uint64_t index, const QString& ad,
                           const std::function<bool(const char*, qint64)>& yaz) const
{
    QString neden;
    switch (_sinir.oku(_zip, index, _arsivBoyu, yaz, &neden)) {
    case AcilmaSiniri::Sonuc::tamam:
    // The callbacks given in oku and hepsiniCikar answer true or throw. One that answered false
    // would see this method return as if all had been read.
    case AcilmaSiniri::Sonuc::yazilamadi: // the writer throws its own failure
        return;
    case AcilmaSiniri::Sonuc::sinirAsildi:
        throw DosyaHatasi(QStringLiteral("Cannot read %1: it unpacks to more than an archive may (%2)").arg(ad, neden));
    case AcilmaSiniri::Sonuc::hasarli:
        throw DosyaHatasi(QStringLiteral("Cannot read %1: the ZIP is damaged (%2)").arg(ad, neden));
    case AcilmaSiniri::Sonuc::acilamadi:
        throw DosyaHatasi(QStringLiteral("Cannot read %1: %2").arg(ad, neden));
    }
}

std::optional<QString> ZipOkuyucu::guvenliYol(const QString& hedef, const QString& girdiAdi)
{
    QString ad = girdiAdi;
    ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ad.isEmpty() || ad.startsWith(QLatin1Char('/')) || ad.contains(QChar(0)))
        return std::nullopt;
    // A drive ("C:") makes a name absolute on Windows.
    if (ad.size() >= 2 && ad.at(1) == QLatin1Char(':'))
        return std::nullopt;
    // Only a whole part ".." is refused: "a..b" passes, while "a/../b" is refused although it
    // would stay inside.
    for (const QString& parca : ad.split(QLatin1Char('/'))) {
        if (parca == u"..")
            return std::nullopt;
    }
    const QString kok = QDir::cleanPath(QDir(hedef).absolutePath());
    const QString yol = QDir::cleanPath(kok + QLatin1Char('/') + ad);
    // The "/" after the root matters: without it "/x/out2/f" would pass as lying inside "/x/out".
    // A name such as "." comes down to the root itself and is refused as well.
    if (yol == kok || !yol.startsWith(kok + QLatin1Char('/')))
        return std::nullopt;
    return yol;
}

void ZipOkuyucu::hepsiniCikar(const QString& hedef) const
{
    // The first pass only computes paths, so one bad name stops the extraction while the disk is
    // still untouched. Both lists keep the same order: yollar at i belongs to entry i.
    const QStringList adlar = girdiler();
    QStringList yollar;
    for (const QString& ad : adlar) {
        const auto yol = guvenliYol(hedef, ad);
        if (!yol)
            throw DosyaHatasi(QStringLiteral("The archive holds an entry outside its folder: %1").arg(ad));
        yollar.append(*yol);
    }
    if (!QDir().mkpath(hedef))
        throw DosyaHatasi(QStringLiteral("Cannot create the folder %1").arg(hedef));
    // A canonical path exists only for something on disk, so this comes after mkpath. It resolves
    // links in the target's own path, as is done for each parent folder it is compared with.
    const QString kokGercek = QFileInfo(hedef).canonicalFilePath();
    for (qsizetype i = 0; i < adlar.size(); ++i) {
        const QString& ad = adlar.at(i);
        const QString& yol = yollar.at(i);
        // The backslash counts too, because guvenliYol has already treated it as a separator.
        if (ad.endsWith(QLatin1Char('/')) || ad.endsWith(QLatin1Char('\\'))) {
            if (!QDir().mkpath(yol))
                throw DosyaHatasi(QStringLiteral("Cannot create the folder %1").arg(yol));
            continue;
        }
        // An archive may list "a/b.txt" without an entry for "a/", so the parent folder is made
        // here.
        if (!QDir().mkpath(QFileInfo(yol).absolutePath()))
            throw DosyaHatasi(QStringLiteral("Cannot create the folder for %1").arg(yol));
        // A link already inside the folder must not carry the file elsewhere.
        const QString ust = QFileInfo(QFileInfo(yol).absolutePath()).canonicalFilePath();
        if (ust != kokGercek && !ust.startsWith(kokGercek + QLatin1Char('/')))
            throw DosyaHatasi(QStringLiteral("The archive holds an entry outside its folder: %1").arg(ad));
        // A save file writes through a link at its path: replace the link itself.
        if (QFileInfo(yol).isSymLink() && !QFile::remove(yol))
            throw DosyaHatasi(QStringLiteral("Cannot replace the link %1").arg(yol));
        // Streamed to the file, so a big entry never sits in memory; a failed
        // or refused entry leaves no file (the save file is not committed).
        QSaveFile f(yol);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly))
            throw DosyaHatasi(QStringLiteral("Cannot write %1: %2").arg(yol, f.errorString()), errno, true);
        _okuIndex(static_cast<zip_uint64_t>(i), ad, [&](const char* veri, qint64 n) {
            // errno keeps old values after a success; cleared first, a value other than 0 below
            // comes from this write.
            errno = 0;
            const qint64 yazilan = f.write(veri, n);
            if (yazilan != n) {
                // A write the disk stops part-way marks no error on the
                // file: the system's reason is in errno.
                const int kod = errno;
                // The system's text comes first, then Qt's for a write that answered -1, and last
                // the bare counts when a short write left no reason.
                const QString neden = kod != 0 ? QString::fromLocal8Bit(std::strerror(kod))
                                      : yazilan < 0 ? f.errorString()
                                                    : QStringLiteral("only %1 of %2 bytes were written").arg(yazilan).arg(n);
                throw DosyaHatasi(QStringLiteral("Cannot write %1: %2").arg(yol, neden), kod, true);
            }
            return true;
        });
        QString hata;
        int kod = 0;
        // Each entry is committed on its own: when the third one fails, the first two stay in the
        // folder. The count check above is needed because kaydet cannot see a short write.
        if (!DiskEsitleme::kaydet(f, &hata, &kod))
            throw DosyaHatasi(hata, kod, true);
    }
}
