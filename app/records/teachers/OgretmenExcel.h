#pragma once

#include "foundation/entities/OgretmenEntity.h"
#include "foundation/files/DosyaData.h"
#include "records/teachers/OgretmenExcelAyar.h"
#include "reports/documents/excel/ExcelSayfa.h"

#include <QStringList>

#include <functional>
#include <optional>

// Teachers and their weekly timetables to and from Excel workbooks: one
// sheet, a row per teacher, a column per lesson of each day.
class OgretmenExcel
{
public:
    // Writes the workbook (an empty list: the template, after asking for the
    // lessons a day) and opens the file screen with it.
    static void exceleAktar(const QList<OgretmenEntity>& ogretmenler);
    // The sheet of the export; a template leaves the counts empty and keeps
    // the fixed column widths.
    static ExcelSayfa sayfa(QList<OgretmenEntity> ogretmenler, bool isSablon);
    static std::optional<DosyaData> _exceleKaydet(const ExcelSayfa& sayfa);
    // The teachers of read sheets as the settings place them.
    static QList<OgretmenEntity> satirlardanOku(const QList<QList<QStringList>>& sayfalar, const OgretmenExcelAyar& ayar);
    // Merges in one transaction: unmatched stored teachers deleted only
    // after the user agrees, new ones inserted with their timetables, matched
    // ones (same name in any letter case) take name and timetable and keep
    // their duties. False when the write failed (told).
    static bool birlestir(const QList<OgretmenEntity>& okunan);
    // The import command of the teacher list: files, the settings screen,
    // reading and merging; `bitti` runs at the end, whatever happened.
    static void iceAktar(std::function<void()> bitti);
    // The class text of a lesson cell: the first line without blanks,
    // dashes, underscores and slashes, upper-cased.
    static QString sinifMetni(const QString& hucre);
};
