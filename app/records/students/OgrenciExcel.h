#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/documents/DokumanTema.h"

#include <QList>
#include <QStringList>

#include <optional>

// Students to and from Excel workbooks: one sheet per class (9A, 9B, 10A ...),
// a header row and one student per row, ordered by number.
class OgrenciExcel
{
public:
    // Writes the workbook (no list: the empty template) and opens the file screen with it.
    static void exceleAktar(const std::optional<QList<OgrenciEntity>>& ogrenciler);
    // The workbook as a file record, or nothing when the worker made none.
    static std::optional<DosyaData> _exceleKaydet(const QList<OgrenciEntity>& ogrenciler, const QString& dosyaAdi);
    // Asks for workbooks and reads them: the students read, or nothing when
    // the user stopped or a workbook could not be read (told to the user).
    static std::optional<QList<OgrenciEntity>> exceldenAl();
    // The students of read workbooks; throws std::runtime_error on a row it cannot read.
    static QList<OgrenciEntity> satirlardanOku(const QList<QList<QStringList>>& sayfalar);
    // Merges what was read into the stored students in one transaction:
    // the unmatched stored ones are deleted only after the user agrees, new
    // ones inserted, matched ones take the five workbook columns and keep
    // photo, flags and course links. False when the write failed (told).
    static bool birlestir(const QList<OgrenciEntity>& okunan);
    // The import command of the student list: read, then merge.
    static void iceAktar();

    static const DokumanTema& tema();
    // The gender letters of the interface language.
    static QString erkekHarfi();
    static QString kizHarfi();
    // 1 boy, 2 girl, 0 otherwise; the letters of both languages are read.
    static qint64 cinsiyetOku(const QString& metin);
};
