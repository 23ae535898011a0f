#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/documents/excel/ExcelStil.h"

#include <QByteArray>
#include <QMap>
#include <optional>

class XlsxKitap;

// Document-mode workbook writer: one sheet per table, coloured from the
// document's colour set.
class ExcelOlusturucu
{
public:
    explicit ExcelOlusturucu(DokumanData dokumanData);

    // The workbook bytes; throws std::runtime_error when the workbook is refused.
    std::optional<QByteArray> kaydet();

private:
    void _tabloYaz(XlsxKitap& kitap, TabloData& tablo);
    ExcelStil _baslikStili(HizalamaType hizalama) const;

    DokumanData _dokumanData;
    int _sayfaSayaci = 1;
    QMap<int, ExcelStil> _baslikStilleri;
    QMap<int, ExcelStil> _ekBaslikStilleri;
};
