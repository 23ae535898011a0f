#pragma once

#include "foundation/files/DosyaData.h"

#include <QByteArray>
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
    struct Sayfa
    {
        QString ad;
        QList<QStringList> satirlar;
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
