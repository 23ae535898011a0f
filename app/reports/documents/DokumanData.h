#pragma once

#include "reports/documents/DokumanTema.h"
#include "reports/documents/TabloData.h"

#include <QByteArray>
#include <optional>

// One document run: tables, report-font bytes, the shared-table word the
// workbook writer needs, direction, colours and page choices. It is a plain
// value, so it can be copied into a background worker whole.
class DokumanData
{
public:
    DokumanData() = default;
    // `sayfaKelimesi` is the shared string table's word for "sheet/page" in
    // force when the record is made; workers have no string tables of their own.
    DokumanData(const QString& sayfaKelimesi, int fontSizeType, int dokumanYonType,
                std::optional<QByteArray> fontData, bool isRtl, int marginType,
                std::optional<QList<TabloData>> tablolar, const DokumanTema& dokumanTema);

    std::optional<QList<TabloData>> tablolar;
    std::optional<QByteArray> fontData;
    QString sayfaKelimesi;
    bool isRtl = false;
    DokumanTema dokumanTema;
    int dokumanYonType = 0;
    int marginType = 1;
    int fontSizeType = 0;
};
