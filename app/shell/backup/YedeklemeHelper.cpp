#include "shell/backup/YedeklemeHelper.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/DiskEsitleme.h"

#include "shell/backup/YedekArsivi.h"
#include "shell/backup/YedekGunluk.h"
#include "shell/backup/YedekVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace {

const QString yerOlustur = QStringLiteral("YedeklemeHelper->yedekOlustur");
const QString yerTemizle = QStringLiteral("YedeklemeHelper->artiklariTemizle");

// Name patterns of the working folders; the folders are made from them.
const QString yedekCalismaOnEki = QStringLiteral(".yedek-");
const QString geriYuklemeCalismaOnEki = QStringLiteral(".geri_yukleme-");

// Removes the entries of `klasor` that match the patterns; a link is removed
// itself, never what it points to.
void eslesenleriSil(const QString& klasor, const QStringList& desenler)
{
    const QDir dir(klasor);
    if (!dir.exists())
        return;
    const auto girisler = dir.entryInfoList(desenler, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& giris : girisler) {
        const bool silindi = giris.isDir() && !giris.isSymLink() ? QDir(giris.filePath()).removeRecursively()
                                                                 : QFile::remove(giris.filePath());
        if (!silindi)
            YedekGunluk::ekle(QStringLiteral("cannot remove the leftover %1").arg(giris.filePath()), yerTemizle);
    }
}
const QString yerGeriYukle = QStringLiteral("YedeklemeHelper->yedekGeriYukle");


YedekSonuc hata(YedekHata tur, const QString& aciklama, int hataKodu = 0)
{
    YedekSonuc sonuc;
    sonuc.hata = tur;
    sonuc.aciklama = aciklama;
    sonuc.hataKodu = hataKodu;
    return sonuc;
}

QString sqliteHatasi(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Copies the data base at `kaynak` into a new file `hedef` with SQLite's
// online backup: one read transaction, so the copy is consistent even while
// the program holds its own connection open. The copy is complete only when
// every page was written and the file synced: SQLite checks each write and
// syncs the file before it answers done. `hataKodu`, when given, gets the
// system's error number of a write or sync to `hedef` that failed (a full
// disk, a quota, an input/output error).
bool veritabaniKopyala(const QString& kaynak, const QString& hedef, QString* aciklama, int* hataKodu = nullptr)
{
    if (hataKodu)
        *hataKodu = 0;
    QFile::remove(hedef);
    sqlite3* kaynakDb = nullptr;
    sqlite3* hedefDb = nullptr;
    bool tamam = false;
    if (sqlite3_open_v2(QFile::encodeName(kaynak).constData(), &kaynakDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *aciklama = QStringLiteral("cannot open %1: %2").arg(kaynak, sqliteHatasi(kaynakDb));
    } else if (sqlite3_open_v2(QFile::encodeName(hedef).constData(), &hedefDb,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        *aciklama = QStringLiteral("cannot create %1: %2").arg(hedef, sqliteHatasi(hedefDb));
    } else {
        sqlite3_busy_timeout(kaynakDb, 2000);
        // Whatever the build's default, the copy is on the disk when it is done.
        sqlite3_exec(hedefDb, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_backup* yedek = sqlite3_backup_init(hedefDb, "main", kaynakDb, "main");
        if (!yedek) {
            *aciklama = QStringLiteral("cannot start the copy: %1").arg(sqliteHatasi(hedefDb));
        } else {
            errno = 0;
            const int adim = sqlite3_backup_step(yedek, -1);
            // The step keeps its failure to itself until it is finished; errno
            // still holds the reason the system gave for the refused write
            // or sync. A full disk comes back as SQLITE_FULL with none.
            const int sistemKodu = (adim & 0xff) == SQLITE_IOERR ? errno : 0;
            sqlite3_backup_finish(yedek);
            tamam = adim == SQLITE_DONE;
            if (!tamam) {
                *aciklama = QStringLiteral("copy failed: %1").arg(QString::fromUtf8(sqlite3_errstr(adim)));
                if (sistemKodu != 0)
                    *aciklama += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(sistemKodu)));
                if (hataKodu)
                    *hataKodu = sistemKodu != 0 ? sistemKodu
                              : adim == SQLITE_FULL ? ENOSPC
                              : (adim & 0xff) == SQLITE_IOERR ? EIO
                                                               : 0;
            }
        }
    }
    sqlite3_close(kaynakDb);
    if (sqlite3_close(hedefDb) != SQLITE_OK && tamam) {
        *aciklama = QStringLiteral("cannot finish %1").arg(hedef);
        tamam = false;
    }
    if (!tamam)
        QFile::remove(hedef);
    return tamam;
}

// Checks that the file is a sound SQLite data base holding the exam tables.
YedekSonuc sinavVeritabaniMi(const QString& yol)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString neden = sqliteHatasi(db);
        sqlite3_close(db);
        return hata(YedekHata::veritabaniGecersiz, QStringLiteral("not a data base: %1").arg(neden));
    }
    YedekSonuc sonuc;
    sqlite3_stmt* komut = nullptr;
    // quick_check reads every page: a file that is not SQLite, or a cut-off one, fails here.
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &komut, nullptr) != SQLITE_OK) {
        sonuc = hata(YedekHata::veritabaniGecersiz, QStringLiteral("not a data base: %1").arg(sqliteHatasi(db)));
    } else {
        const int adim = sqlite3_step(komut);
        const QString cevap = adim == SQLITE_ROW
            ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 0)))
            : sqliteHatasi(db);
        if (cevap != QLatin1String("ok"))
            sonuc = hata(YedekHata::veritabaniGecersiz, QStringLiteral("damaged data base: %1").arg(cevap));
    }
    sqlite3_finalize(komut);
    if (sonuc.basarili()) {
        QSet<QString> tablolar;
        komut = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &komut, nullptr) == SQLITE_OK) {
            while (sqlite3_step(komut) == SQLITE_ROW)
                tablolar.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 0))));
        }
        sqlite3_finalize(komut);
        QStringList eksik;
        for (const QString& tablo : Veritabani::tabloAdlari()) {
            if (!tablolar.contains(tablo))
                eksik.append(tablo);
        }
        if (!eksik.isEmpty())
            sonuc = hata(YedekHata::tablolarEksik, QStringLiteral("not an exam data base, missing tables: %1").arg(eksik.join(u',')));
    }
    sqlite3_close(db);
    return sonuc;
}

// Journal files of a data base file; a stale one must never meet another file.
void gunlukDosyalariniSil(const QString& veritabani)
{
    for (const char* ek : {"-wal", "-shm", "-journal"})
        QFile::remove(veritabani + QLatin1String(ek));
}

} // namespace

YedeklemeHelper::YedeklemeHelper(YedekVeritabani& veritabani)
    : _veritabani(veritabani)
{
}

QString YedeklemeHelper::getYedekDosyaAd(const QDateTime& an)
{
    const QDateTime yerel = an.toLocalTime();
    return QStringLiteral("VirelsaYedek_") + yerel.toString(QStringLiteral("dd_MM_yyyy_HH_mm")) + QStringLiteral(".vrsy");
}

QString YedeklemeHelper::geciciKlasorYolu()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("gecici"));
}

QString YedeklemeHelper::getGeciciKlasor()
{
    const QString klasor = geciciKlasorYolu();
    QDir().mkpath(klasor);
    return klasor;
}

void YedeklemeHelper::artiklariTemizle(const QString& veriKlasoru)
{
    eslesenleriSil(veriKlasoru, {geriYuklemeCalismaOnEki + QLatin1Char('*')});
    // The save step writes a backup into "<name>.XXXXXX" and renames it
    // when complete.
    eslesenleriSil(geciciKlasorYolu(), {yedekCalismaOnEki + QLatin1Char('*'), QStringLiteral("VirelsaYedek_*.vrsy.*")});
}

QString YedeklemeHelper::veritabaniDosyaAdi()
{
    return QStringLiteral("virelsa1.db");
}

YedekSonuc YedeklemeHelper::yedekOlustur(const QDateTime& an) const
{
    const QString zipYolu = QDir(getGeciciKlasor()).filePath(getYedekDosyaAd(an));
    errno = 0;
    QTemporaryDir calisma(QDir(getGeciciKlasor()).filePath(yedekCalismaOnEki + QStringLiteral("XXXXXX")));
    const int klasorKodu = calisma.isValid() ? 0 : errno;
    YedekSonuc sonuc;
    QString aciklama;
    int kod = 0;
    const QString kopya = calisma.filePath(veritabaniDosyaAdi());
    if (!calisma.isValid()) {
        sonuc = hata(YedekHata::arsivYazilamadi, QStringLiteral("cannot create a work folder: %1").arg(calisma.errorString()),
                     klasorKodu);
    } else if (!veritabaniKopyala(_veritabani.yol(), kopya, &aciklama, &kod)) {
        sonuc = hata(YedekHata::veritabaniOkunamadi, aciklama, kod);
    } else if (!YedekArsivi::tekDosyaliYaz(zipYolu, kopya, veritabaniDosyaAdi(), &aciklama, &kod)) {
        sonuc = hata(YedekHata::arsivYazilamadi, aciklama, kod);
    } else {
        sonuc.dosya = zipYolu;
    }
    if (!sonuc.basarili())
        YedekGunluk::ekle(sonuc.aciklama, yerOlustur);
    return sonuc;
}

YedekSonuc YedeklemeHelper::yedekGeriYukle(const QString& yol)
{
    YedekSonuc sonuc;
    try {
        // The work folder lies beside the data base, so the final rename stays
        // on one file system and is atomic.
        const QString vtYolu = _veritabani.yol();
        errno = 0;
        QTemporaryDir calisma(QDir(QFileInfo(vtYolu).absolutePath()).filePath(geriYuklemeCalismaOnEki + QStringLiteral("XXXXXX")));
        const int klasorKodu = calisma.isValid() ? 0 : errno;
        if (!calisma.isValid()) {
            sonuc = hata(YedekHata::yerlestirilemedi, QStringLiteral("cannot create a work folder: %1").arg(calisma.errorString()),
                         klasorKodu);
        } else {
            const QString yeni = calisma.filePath(veritabaniDosyaAdi());
            sonuc = _arsiviDenetle(yol, yeni);
            if (sonuc.basarili())
                sonuc = _yerlestir(yeni, calisma.filePath(QStringLiteral("onceki.db")));
        }
    } catch (const std::exception& e) {
        sonuc = hata(YedekHata::acilamadi, QString::fromUtf8(e.what()));
    }
    if (!sonuc.basarili()) {
        YedekGunluk::ekle(sonuc.aciklama, yerGeriYukle);
        return sonuc;
    }
    if (geriYuklendi) {
        try {
            geriYuklendi();
        } catch (const std::exception& e) {
            YedekGunluk::ekle(QString::fromUtf8(e.what()), yerGeriYukle);
        }
    }
    return sonuc;
}

YedekSonuc YedeklemeHelper::_arsiviDenetle(const QString& yol, const QString& hedef) const
{
    QStringList girisler;
    QString aciklama;
    if (!QFileInfo(yol).isFile())
        return hata(YedekHata::arsivOkunamadi, QStringLiteral("no file at %1").arg(yol));
    if (!YedekArsivi::girisleriOku(yol, &girisler, &aciklama))
        return hata(YedekHata::arsivOkunamadi, aciklama);

    QString vtGirisi;
    int vtAdedi = 0;
    for (const QString& giris : girisler) {
        if (!YedekArsivi::girisGuvenli(giris))
            return hata(YedekHata::tehlikeliGiris, QStringLiteral("entry outside the target folder: %1").arg(giris));
        // Any entry named like the data base counts, wherever it lies: a
        // backup holds exactly one, at the top.
        if (giris.section(u'/', -1) == veritabaniDosyaAdi()) {
            if (giris == veritabaniDosyaAdi())
                vtGirisi = giris;
            ++vtAdedi;
        }
    }
    if (vtGirisi.isEmpty() && vtAdedi <= 1)
        return hata(YedekHata::veritabaniBulunamadi, QStringLiteral("no %1 in %2").arg(veritabaniDosyaAdi(), yol));
    if (vtAdedi > 1)
        return hata(YedekHata::birdenFazlaVeritabani, QStringLiteral("%1 holds %2 data bases").arg(yol).arg(vtAdedi));

    // A full disk here is this computer's failure, not a bad backup.
    bool yazilamadi = false;
    int kod = 0;
    if (!YedekArsivi::girisiCikar(yol, vtGirisi, hedef, &aciklama, &yazilamadi, &kod))
        return yazilamadi ? hata(YedekHata::yerlestirilemedi, aciklama, kod) : hata(YedekHata::arsivOkunamadi, aciklama);
    return sinavVeritabaniMi(hedef);
}

YedekSonuc YedeklemeHelper::_yerlestir(const QString& yeni, const QString& onceki)
{
    const QString vtYolu = _veritabani.yol();
    QString aciklama;
    // Nothing is touched before a whole copy of the current data is on the
    // disk: it is what comes back if the restored file will not open.
    const bool oncekiVar = QFileInfo::exists(vtYolu);
    int kod = 0;
    if (oncekiVar && !veritabaniKopyala(vtYolu, onceki, &aciklama, &kod))
        return hata(YedekHata::yerlestirilemedi, QStringLiteral("cannot keep a copy of the current data base: %1").arg(aciklama),
                    kod);

    _veritabani.kapat();
    // Before the swap: a cut after it must not leave a mark of the old file.
    _veritabani.yerineBaskasiKonacak();
    gunlukDosyalariniSil(vtYolu);
    // The new file reaches the disk before the rename and the rename after
    // it: a power cut leaves the old data base or the whole new one.
    if (!DiskEsitleme::yerineKoy(yeni, vtYolu, &aciklama)) {
        _veritabani.ac();
        return hata(YedekHata::yerlestirilemedi, aciklama);
    }
    try {
        _veritabani.ac();
        return {};
    } catch (const std::exception& e) {
        aciklama = QStringLiteral("restored data base does not open: %1").arg(QString::fromUtf8(e.what()));
    }
    _veritabani.kapat();
    gunlukDosyalariniSil(vtYolu);
    QString geriAlma;
    if (oncekiVar && DiskEsitleme::yerineKoy(onceki, vtYolu, &geriAlma))
        aciklama += QStringLiteral("; the previous data base was put back");
    _veritabani.ac();
    return hata(YedekHata::acilamadi, aciklama);
}
