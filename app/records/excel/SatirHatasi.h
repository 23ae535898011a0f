#pragma once

#include "foundation/files/DosyaData.h"

#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

// A row of an import workbook that cannot be taken as it is: the import
// stops with one message that says where (sheet, row, column) and why,
// rather than store a wrong value or leave the row out unseen.
class SatirHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    // "9A, Row 5, Column B: <neden>"; `satir` and `sutun` as the spreadsheet
    // counts them (row 1, column 0 for A).
    static SatirHatasi hucre(const QString& sayfa, qint64 satir, int sutun, const QString& neden);
    // A column as the spreadsheet names it: "A", "Z", "AA".
    static QString sutunAdi(int sutun);
    // A cell's text in a message: cut when long, so one odd cell cannot fill the screen.
    static QString hucreMetni(const QString& metin);

    // Runs `oku` for each file's index in turn. A row error stops it: shown
    // once as a warning with the file's name in front and logged at `yer`;
    // false. The caller then stores nothing.
    static bool dosyalarSirayla(const QList<DosyaData>& dosyalar, const std::function<void(qsizetype)>& oku,
                                const QString& yer);
};
