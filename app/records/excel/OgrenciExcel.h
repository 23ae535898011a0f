#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "records/excel/ExcelBaglanti.h"
#include "reports/documents/DokumanData.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QFuture>
#include <QList>
#include <optional>

// Students to and from workbooks: one sheet per class, a header row, one
// student per row (position, grade, branch, number, name, gender letter).
class OgrenciExcel
{
public:
    // Writes the students (nothing: the empty template) and shows the file
    // screen; the future ends when that screen closed or the export stopped.
    static QFuture<void> exceleAktar(const std::optional<QList<OgrenciEntity>>& liste, const ExcelBaglanti& baglanti);
    // The workbook as a file record, or nothing when the worker made none.
    static QFuture<std::optional<DosyaData>> _exceleKaydet(const QList<OgrenciEntity>& ogrenciler, const QString& dosyaAdi);
    // The document the workbook is made from.
    static DokumanData dokumanOlustur(const QList<OgrenciEntity>& ogrenciler);
    // The indices of the students in the order the workbook lists them:
    // class by class in the natural order, by number within a class, and
    // by uid where those tie. An import pairs stored students that share a
    // key with the rows in this order.
    static QList<qsizetype> yazimSirasi(const QList<OgrenciEntity>& ogrenciler);

    // Asks for workbooks and reads them. Nothing when the user stopped or a
    // workbook could not be read (the user was told why).
    static std::optional<QList<OgrenciEntity>> exceldenAl();
    // The students of the sheets' rows (the two top rows already left out).
    // Throws SatirHatasi with every cell that is not what its column needs
    // (a word, a fraction or a number below zero for a grade or number, an
    // unknown gender letter, a truth value or a formula's error anywhere).
    static QList<OgrenciEntity> oku(const ExcelOkuyucu::Sonuc& sayfalar);
    // Merges what was read into the stored students in one transaction.
    // True when stored students changed.
    static bool birlestir(const QList<OgrenciEntity>& okunanlar);
    // The list's import command: read, then merge. True when stored students changed.
    static bool iceAktar();

    // "9A"; a student with grade 0 and no branch gives "0".
    static QString sinifAnahtari(const OgrenciEntity& ogrenci);
    // A whole number cell (9, 9.0, digits of any script); 0 for an empty
    // cell ("no number"); nothing for anything else (a word, 12a, 12.7).
    static std::optional<qint64> tamSayiOku(const QString& hucre);
    // 1 boy, 2 girl by the first letter, those of both languages read; 0
    // for an empty cell; nothing for another letter.
    static std::optional<qint64> cinsiyetOku(const QString& hucre);
    static QString erkekHarfi();
    static QString kizHarfi();
    // The gender column's heading, naming the letters above: "Gender (F = girl, M = boy)".
    static QString cinsiyetBasligi();
    static const DokumanTema& tema();
};
