#pragma once

#include "foundation/entities/OgretmenEntity.h"
#include "foundation/util/ListeKiyaslama.h"
#include "records/excel/ExcelBaglanti.h"
#include "records/excel/OgretmenExcelAyar.h"
#include "records/excel/SatirHatasi.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "reports/documents/excel/ExcelSayfa.h"

#include <QFuture>
#include <QList>
#include <optional>

// Teachers and their weekly timetables to and from workbooks: one row per
// teacher, one column per lesson of each day, Monday first.
class OgretmenExcel
{
public:
    // Writes the teachers (an empty list: asks for the lessons a day and
    // writes the template) and shows the file screen; the future ends when
    // that screen closed or the export stopped.
    static QFuture<void> exceleAktar(const QList<OgretmenEntity>& liste, const ExcelBaglanti& baglanti);
    // The sheet of the teachers; a template leaves the cell counts out and
    // keeps the fixed column widths.
    static ExcelSayfa sayfaOlustur(const QList<OgretmenEntity>& ogretmenler, bool isSablon);
    // The indices of the teachers in the order the sheet lists them: by
    // name, and by uid where names tie. An import pairs stored teachers that
    // share a name with the rows in this order.
    static QList<qsizetype> yazimSirasi(const QList<OgretmenEntity>& ogretmenler);
    // The workbook of one sheet as a file record, or nothing when the worker made none.
    static QFuture<std::optional<DosyaData>> _exceleKaydet(const ExcelSayfa& sayfa);
    // 50 nameless teachers with an empty cell for every lesson of the week.
    static QList<OgretmenEntity> sablonOgretmenleri(int gunlukDersSayisi);

    // Asks for workbooks and where their data is, then reads them. Nothing
    // when the user stopped or a workbook could not be read (the user was told why).
    static QFuture<std::optional<QList<OgretmenEntity>>> exceldenAl(const ExcelBaglanti& baglanti);
    // What an import read: the teachers and, per teacher, how many lesson
    // cells of the week count as read (Monday's lessons first: the whole
    // grid of lessons a day times the days, empty cells included), with the
    // lessons a day.
    struct Okuma
    {
        QList<OgretmenEntity> ogretmenler;
        QList<int> okunanHucreler;
        int gunlukDersSayisi = 0;
    };
    // The teachers of the sheets' rows (the rows before the first teacher
    // already left out); a name merged down over rows is one teacher with
    // the lessons of all of them. Throws SatirHatasi with every wrong cell: a
    // row that ends before the name column, a truth value or a formula's
    // error as a name or a lesson, two lessons at one hour under one merged
    // name. Throws ExcelOkuyucu::OkumaHatasi when the hour numbers above the
    // first teacher (1 to k under each day, as the export writes them) give
    // another number of lessons a day than the settings.
    static QList<OgretmenEntity> oku(const ExcelOkuyucu::Sonuc& sayfalar, const OgretmenExcelAyar& ayar);
    static Okuma okuma(const ExcelOkuyucu::Sonuc& sayfalar, const OgretmenExcelAyar& ayar);
    using SatirHatasi = ::SatirHatasi;
    // A lesson cell's class: its first line without blanks, tabs, dashes,
    // underscores and slashes, in upper case.
    static QString sinifMetni(const QString& hucre);
    // Merges what was read into the stored teachers in one transaction.
    // True when stored teachers changed.
    static bool birlestir(const std::optional<QList<OgretmenEntity>>& okunanlar);
    // The same, keeping every stored timetable cell of a day and lesson the
    // workbook did not read (all of them with 0 lessons a day).
    static bool birlestir(const Okuma& okuma);
    // Pairs the stored teachers with the teachers read: the same name and
    // lessons first, then, among namesakes, the row whose lessons in the
    // grid read agree most; rows that agree equally in the export's order.
    static ListeKiyaslama<OgretmenEntity> eslestir(const QList<OgretmenEntity>& kayitlilar, const Okuma& okuma);
    // The list's import command: read, then merge. The future answers
    // whether stored teachers changed.
    static QFuture<bool> iceAktar(const ExcelBaglanti& baglanti);

private:
    static QFuture<std::optional<Okuma>> _exceldenOku(const ExcelBaglanti& baglanti);
};
