#pragma once

#include "foundation/files/DosyaData.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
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
    };
    struct Sayfa
    {
        QString ad;
        QList<QStringList> satirlar;
        // The cells of `satirlar` that hold a truth value or an error, by
        // row and column; every other cell is a value (or empty).
        QHash<std::pair<qsizetype, int>, Tur> turler{};
        QList<Birlesim> birlesimler{};

        Tur tur(qsizetype satir, int sutun) const { return turler.value({satir, sutun}, Tur::deger); }
        // The sheet as the spreadsheet shows it in `sutunSayisi` columns from
        // `ilkSutun` on: a merged range gives its text and kind to every cell
        // it covers there, except a range that begins in the rows left out
        // (the headings), which leaves the data cells it covers empty. Other
        // columns stay as read. The cost follows the cells read, whatever the
        // ranges beside them span; ranges that overlap there so much that
        // they would cover more cells than are read throw std::runtime_error
        // with a readable text.
        Sayfa birlesimleriYayilmis(int ilkSutun, int sutunSayisi) const;
    };
    using Sonuc = QList<Sayfa>;

    // Decodes the bytes, leaving out the first `atlanacakSatir` rows of every
    // sheet. Throws std::runtime_error with a readable text when the bytes are
    // no workbook or its content is damaged.
    static Sonuc oku(const QByteArray& baytlar, int atlanacakSatir);

    // The workbook of a picked file. No bytes: nothing, silently. A file that
    // cannot be read as a workbook: a warning toast with the reason, a log
    // entry, and nothing; no part of a damaged workbook is answered.
    static std::optional<Sonuc> okuDosyaDatadan(const DosyaData& dosya, int atlanacakSatir);
};
