#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class YedekVeritabani;

// Why a backup or a restore did not happen. The user reads it in table
// words (a full disk as one); the log keeps the detail.
enum class YedekHata {
    yok,
    veritabaniOkunamadi,   // the open data base could not be copied
    arsivYazilamadi,       // the backup archive could not be written
    arsivOkunamadi,        // not a ZIP file, or a damaged or cut-off one
    tehlikeliGiris,        // an entry would land outside the folder
    veritabaniBulunamadi,  // no "virelsa1.db" entry
    birdenFazlaVeritabani, // more than one "virelsa1.db" entry
    veritabaniGecersiz,    // the entry is no SQLite data base, or is damaged
    tablolarEksik,         // a data base, but not the exam data base
    yerlestirilemedi,      // the file could not be put in place, or no copy of the current one kept first
    acilamadi,             // the restored file did not open; the old data is back
};

struct YedekSonuc
{
    YedekHata hata = YedekHata::yok;
    QString aciklama; // detail for the log, in English
    QString dosya;    // the backup file, when one was made
    int hataKodu = 0; // the system's error number when this computer's disk failed, else 0

    bool basarili() const { return hata == YedekHata::yok; }
    // This computer's disk refused a write: the backup file, the copy of
    // the data base, or the restored one.
    bool isDiskHatasi() const
    {
        return hataKodu != 0 || hata == YedekHata::arsivYazilamadi || hata == YedekHata::yerlestirilemedi;
    }
};

// The steps shared by the backup and the restore of the exam data base.
class YedeklemeHelper
{
public:
    explicit YedeklemeHelper(YedekVeritabani& veritabani);

    // "VirelsaYedek_<day>_<month>_<year>_<hour>_<minute>.vrsy" in local time.
    static QString getYedekDosyaAd(const QDateTime& an = QDateTime::currentDateTime());
    // The program's scratch folder "gecici" in the documents folder.
    static QString getGeciciKlasor();
    // Its path, without making it.
    static QString geciciKlasorYolu();
    // Name of the exam data base file and of its entry in a backup.
    static QString veritabaniDosyaAdi();

    // A consistent copy of the open data base (SQLite's online backup) packed
    // into the backup file in the scratch folder. Logs its failures.
    YedekSonuc yedekOlustur(const QDateTime& an = QDateTime::currentDateTime()) const;

    // Restores the data base from the backup file at `yol`. The archive is
    // checked completely before anything is touched; the restore starts only
    // once a copy of the current data base is written and synced beside it
    // (else it is refused and nothing changes); the current data base stays
    // in place until the restored one replaces it in one rename, and that
    // copy comes back when the restored file cannot be opened. Logs its
    // failures.
    YedekSonuc yedekGeriYukle(const QString& yol);

    // Removes what a backup or restore stopped midway (the program killed,
    // the power cut) left behind: its working folders, which hold copies of
    // the exam data base, beside the data base in `veriKlasoru` and in the
    // scratch folder, and a half-written backup file. Finished backups stay.
    // Run at start, while this copy holds the record boxes and before the
    // data base opens, so no backup of this program is running.
    static void artiklariTemizle(const QString& veriKlasoru);

    // Run after a successful restore (empties the deleted-record box and tells
    // the change bookkeeping). Its failures do not undo the restore.
    std::function<void()> geriYuklendi;

private:
    YedekSonuc _arsiviDenetle(const QString& yol, const QString& hedef) const;
    YedekSonuc _yerlestir(const QString& yeni, const QString& onceki);

    YedekVeritabani& _veritabani;
};
