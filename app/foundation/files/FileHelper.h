#pragma once

#include "foundation/files/DosyaData.h"
#include "foundation/platform/PlatformServis.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every file-system operation of the program: the named folders under the
// documents folder, scratch files, ZIP archives, the pickers, opening a file
// with the system and saving produced files into a folder the user picks.
// Failures that "reach the caller" are thrown as DosyaHatasi.
class FileHelper
{
public:
    // Named folders under the documents folder.
    static inline const QString gecici = QStringLiteral("gecici");
    static inline const QString ozelDil = QStringLiteral("ozel_dil");
    static inline const QString kullanim = QStringLiteral("Kullanim");
    static inline const QString sinavKagitlari = QStringLiteral("sinav_kagitlari");
    static inline const QString onBellek = QStringLiteral("on_bellek");

    // The documents folder, "/", the name and "/"; made with its parents.
    static QString getKlasor(const QString& ad);
    // The folder "gecici", emptied first when asked.
    static QString getGeciciKlasor(bool isBosalt = false);
    // Deletes the folder with everything in it and, unless told otherwise,
    // makes it again empty. A missing folder is a failure. A link at the
    // path, or anywhere inside, is removed as a link (see sil).
    static void klasoruBosalt(const QString& yol, bool isKlasorSilinmesin = true);
    // Deletes the file when it exists; a link there goes as a link.
    static void silDosya(const QString& yol);
    // Removes what is at the path: a file, or a folder with everything in
    // it. A link (a junction too) is removed as a link wherever it is met,
    // never followed, so nothing it points at is touched. Nothing there:
    // nothing to do. Throws DosyaHatasi naming what stayed.
    static void sil(const QString& yol);
    // A symbolic link, a shortcut or a junction: not the program's own entry.
    static bool isLink(const QFileInfo& bilgi);
    // Writes the bytes into the system's temporary folder under the name with
    // every "/" and "\" removed, replacing a file there; answers the path.
    static QString dosyaYazGecici(const QByteArray& bytes, const QString& ad);
    static QByteArray getUint8ListFromString(const QString& metin);
    // Copies source to target (replacing it); nothing without storage permission.
    static std::optional<QString> kopyala(const QString& kaynak, const QString& hedef);
    static bool isResimDosyasi(const std::optional<QString>& yol);
    // The storage permission; when refused and an action is given, the
    // message dialog explains it and the action runs after it.
    static bool isYetkiVar(const std::function<void()>& yetkiVerilmediIslemi = {});

    // Saves the records into a folder the user picks, then opens the folder.
    static bool paylasVeyaIndir(const QList<DosyaData>& dosyalar);
    // The same for files on disk.
    static bool paylas(const QStringList& yollar);
    // Opens the file with the system's default application. A file held in
    // memory is written to the temporary folder first; when it cannot be,
    // the failure is told (HataMetni) and nothing is opened.
    static bool dosyaAc(const DosyaData& dosya);

    // A ZIP built in memory, one entry "ad.uzanti" per record with bytes.
    static std::optional<QByteArray> zipOlustur(const QList<DosyaData>& dosyalar);
    // A ZIP written to disk: every folder with its tree under the folder's own
    // name, then every file under its base name. Never throws: nothing on failure.
    static std::optional<QString> zipOlusturIO(const QString& zipYolu, const QStringList& dosyalar,
                                               const QStringList& klasorler);
    // Unpacks a ZIP into the folder. Every entry is checked first: an entry
    // that would land outside the folder (absolute, "..") refuses the whole
    // archive before anything is written.
    static bool zipAcIO(const QString& hedefKlasor, const QString& zipYolu);

    static QStringList dosyaSecDialog(DosyaType tur, bool coklu, const QStringList& uzantilar = {});
    static QList<DosyaData> dosyaDataSecDialog(bool coklu);

    // "0 B", "1023.0 B", "1.5 KB", "1.0 MB" ...
    static QString getFileSize(qint64 bytes);

    // A file name safe to write inside a folder: no "/" or "\", and short
    // enough for the file system (see adKisalt).
    static QString guvenliAd(const QString& ad);
    // A name cut to 240 bytes as UTF-8 (which also keeps it within 240
    // UTF-16 units), keeping a short extension and never splitting a
    // character. File systems take 255; a safe save writes beside the file
    // under the name plus a suffix of its own, which needs the rest.
    static QString adKisalt(const QString& ad);
    static constexpr qsizetype EN_UZUN_AD = 240;
    // User text (a date, a plan or hall name) made into one file or folder
    // name on every desktop: put in the name form (UniqEntity::adKirp),
    // separators become "-", characters that Windows refuses become "_",
    // leading and trailing blanks and dots are trimmed; no name left
    // (UniqEntity::adBos) gives "_"; a long name is cut (adKisalt).
    static QString guvenliDosyaAdi(const QString& metin);
};
