#pragma once

#include "foundation/files/DosyaData.h"
#include "foundation/util/KullaniciHatasi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

// Reads an xlsx workbook into plain texts: per sheet, in workbook order, its
// rows as lists of cell texts.
class ExcelOkuyucu
{
public:
    // What a cell holds besides its text: most cells hold a text, a number
    // or a date; these two are no value an import can take.
    enum class Tur
    {
        deger,
        mantiksal, // true or false ("true", "false")
        hata,      // an error code a formula gave ("#DIV/0!")
    };
    // A merged range, in the rows and columns of `satirlar` (a range may
    // begin in the rows left out: its first row is then negative). The
    // spreadsheet shows the text of its first cell over the whole range.
    struct Birlesim
    {
        qsizetype ilkSatir = 0;
        qsizetype sonSatir = 0;
        int ilkSutun = 0;
        int sonSutun = 0;
        QString metin;
        Tur tur = Tur::deger;
        QString aralik{}; // as the spreadsheet names it: "B2:B3"
    };
    // The columns an import reads as one field (a class, a name, the week's
    // lessons); a range that begins in a field gives its value to the
    // field's cells it covers.
    struct Alan
    {
        int ilkSutun = 0;
        int sonSutun = -1;
    };
    // A cell of a field that a merged range hides without giving it a
    // value: the range begins in the rows left out (a heading merged down
    // into the data) or in another column than the field's.
    struct Gizli
    {
        QString aralik; // the range that hides it: "B2:B3"
        QString metin;  // what the covered cell keeps of its own, unseen
    };
    struct Sayfa
    {
        QString ad;
        QList<QStringList> satirlar;
        // The cells of `satirlar` that hold a truth value or an error, by
        // row and column; every other cell is a value (or empty).
        QHash<std::pair<qsizetype, int>, Tur> turler{};
        QList<Birlesim> birlesimler{};
        // The hidden cells of the fields read, by row and column; they read
        // as empty in `satirlar` but are no empty cells.
        QHash<std::pair<qsizetype, int>, Gizli> gizliler{};
        // The cells of the fields read that a range gives its value to while
        // they keep another value of their own, unseen (a spreadsheet asked
        // to keep the contents of merged cells): by row and column, with the
        // range and what the cell keeps.
        QHash<std::pair<qsizetype, int>, Gizli> ortuluDegerler{};
        // The range that gives each cell of the fields read its value, as an
        // index into `birlesimler`, by row and column.
        QHash<std::pair<qsizetype, int>, qsizetype> verenBirlesimler{};
        // The last row left out (the headings right above the rows read), as
        // read; empty when no row was left out.
        QStringList baslikSatiri{};

        Tur tur(qsizetype satir, int sutun) const { return turler.value({satir, sutun}, Tur::deger); }
        // The range hiding the cell, nothing for a cell that shows its value.
        const Gizli* gizli(qsizetype satir, int sutun) const
        {
            const auto it = gizliler.constFind({satir, sutun});
            return it == gizliler.cend() ? nullptr : &*it;
        }
        // The range whose value the cell shows over another of its own,
        // nothing for any other cell.
        const Gizli* ortulu(qsizetype satir, int sutun) const
        {
            const auto it = ortuluDegerler.constFind({satir, sutun});
            return it == ortuluDegerler.cend() ? nullptr : &*it;
        }
        // The range that gives the cell its value, nothing for a cell that
        // shows its own.
        const Birlesim* birlesim(qsizetype satir, int sutun) const
        {
            const auto it = verenBirlesimler.constFind({satir, sutun});
            return it == verenBirlesimler.cend() ? nullptr : &birlesimler.at(*it);
        }
        // The sheet as the spreadsheet shows it in the fields given: a merged
        // range gives its text and kind to the cells it covers in the field
        // of its first column; every other data cell it covers (the range
        // begins in the rows left out, or in another field's column) reads
        // empty and is listed in `gizliler`. Other columns stay as read.
        // A covered cell that keeps a value of its own other than the one
        // shown is listed in `ortuluDegerler`. The cost follows the cells
        // read, whatever the ranges beside them span; ranges that share a
        // cell there throw OkumaHatasi: no spreadsheet program writes them.
        Sayfa birlesimleriYayilmis(const QList<Alan>& alanlar) const;
    };
    // Why a workbook cannot be read and what the user can do about it, in
    // the interface's language; `what()` is the reason.
    class OkumaHatasi : public KullaniciHatasi
    {
    public:
        // `ayrinti` goes to the log only (a part's name, Qt's parser text).
        // `baslik` titles the message for a workbook that reads but does
        // not fit the import; empty: the workbook cannot be read.
        OkumaHatasi(const QString& neden, const QString& tavsiye, const QString& ayrinti = {},
                    const QString& baslik = {});
        const QString& neden() const { return _neden; }
        const QString& tavsiye() const { return _tavsiye; }
        const QString& ayrinti() const { return _ayrinti; }
        const QString& baslik() const { return _baslik; }

    private:
        QString _neden;
        QString _tavsiye;
        QString _ayrinti;
        QString _baslik;
    };
    using Sonuc = QList<Sayfa>;

    // Decodes the bytes, leaving out the first `atlanacakSatir` rows of every
    // sheet. Throws OkumaHatasi when the bytes are no workbook or its
    // content is damaged.
    static Sonuc oku(const QByteArray& baytlar, int atlanacakSatir);

    // The workbook of a picked file. No bytes: nothing, silently. A file that
    // cannot be read as a workbook: hataGoster, and nothing; no part of a
    // damaged workbook is answered.
    static std::optional<Sonuc> okuDosyaDatadan(const DosyaData& dosya, int atlanacakSatir);

    // Tells the user that the file `dosyaAdi` cannot be read, why and what
    // to do, in a dialog that stays until closed, and logs it at `yer`. A
    // failure other than OkumaHatasi is told as a file that does not read.
    static void hataGoster(const QString& dosyaAdi, const std::exception& hata, const QString& yer);
};
