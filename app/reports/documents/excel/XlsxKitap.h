#pragma once

#include "reports/documents/excel/ExcelDeger.h"
#include "reports/documents/excel/ExcelStil.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <utility>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A workbook being written: sheets by name, cached cell formats, and the
// encoding to bytes. Refused input (negative positions, too many rows) throws
// std::runtime_error so that the whole workbook fails and nothing half-made is
// answered.
class XlsxKitap
{
public:
    XlsxKitap();
    ~XlsxKitap();
    XlsxKitap(const XlsxKitap&) = delete;
    XlsxKitap& operator=(const XlsxKitap&) = delete;

    // The sheet for a name, made on first use. The name is made valid for
    // Excel; two different names that Excel would take as one get distinct
    // sheets ("Ad", "Ad (2)").
    lxw_worksheet* sayfa(const QString& ad);
    // The name the sheet was given in the workbook.
    QString sayfaAdi(lxw_worksheet* sayfa) const;

    // Writes a text cell (an empty text: a blank cell), whatever the text
    // looks like. `stil` may be null (no style).
    void yaz(lxw_worksheet* sayfa, int satir, int sutun, const QString& metin,
             const std::optional<ExcelStil>& stil);
    // Writes the value of the kind `deger` holds; `metin` is written for a text.
    void yazDeger(lxw_worksheet* sayfa, int satir, int sutun, const QString& metin,
                  const ExcelDeger& deger, const std::optional<ExcelStil>& stil);
    void birlestir(lxw_worksheet* sayfa, int satir, int ilkSutun, int sonSutun, const QString& metin,
                   const ExcelDeger& deger, const std::optional<ExcelStil>& stil);
    void sutunGenisligi(lxw_worksheet* sayfa, int sutun, double genislik);

    // Finishes the workbook; a workbook without any sheet gets the empty
    // "Sheet1", since a workbook must hold one. Throws when encoding fails.
    QByteArray kapat();

    // A name Excel accepts: at most 31 characters, none of []:*?/\, not
    // starting or ending with an apostrophe, not empty.
    static QString gecerliSayfaAdi(const QString& ad);

private:
    lxw_format* _bicim(const ExcelStil& stil);
    static void _konumKontrol(int satir, int sutun);

    QTemporaryDir _klasor;
    QString _yol;
    lxw_workbook* _kitap = nullptr;
    QHash<QString, lxw_worksheet*> _sayfalar;         // by the name asked for
    QList<std::pair<lxw_worksheet*, QString>> _adlar;  // sheet, name in the workbook
    QList<std::pair<ExcelStil, lxw_format*>> _bicimler;
};
