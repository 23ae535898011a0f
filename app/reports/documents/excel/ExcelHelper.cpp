/*
 * Places the cells of each sheet at their row and column in one workbook and returns its bytes. A
 * cell's value kind is settled first, because its style depends on it; then it is written as a
 * merged range or a single cell. Widths come after the cells, since automatic ones need the
 * longest texts and the last column gathered on the way.
 */
#include "reports/documents/excel/ExcelHelper.h"

#include "reports/documents/excel/XlsxKitap.h"

#include <QMap>
#include <algorithm>

namespace {
// Column width from the longest text, in the workbook's character unit.
double icerikGenisligi(int karakter)
{
    // Ten characters give 10 * 1.1 + 2 = 13; an empty column gets 8.43, and 90 characters or more
    // stop at 100.
    return std::clamp(karakter * 1.1 + 2.0, 8.43, 100.0);
}
} // namespace

std::optional<QByteArray> ExcelHelper::kaydet(const QList<ExcelSayfa>& sayfalar)
{
    XlsxKitap kitap;
    for (const ExcelSayfa& s : sayfalar) {
        lxw_worksheet* sayfa = kitap.sayfa(s.ad);
        int sonSutun = -1;
        QMap<int, int> enUzun;
        for (const ExcelHucre& hucre : s.hucreler) {
            const ExcelDeger deger = ExcelDeger::alandan(hucre.icerik, hucre.isSayi);
            // Number cells get a plain style that only sets their format.
            const ExcelStil stil = deger.tur == ExcelDeger::Tur::metin
                ? hucre.style
                : ExcelStil{}.numaraBicimiyle(deger.numaraBicimi());
            if (hucre.sutunBirlesme >= 2) {
                kitap.birlestir(sayfa, hucre.y, hucre.x, hucre.x + hucre.sutunBirlesme - 1, hucre.icerik, deger,
                                stil);
                // The last column is inclusive: x = 2 with a span of 3 ends at 4. The merged text
                // is left out of enUzun, so a long title does not widen its first column.
                sonSutun = std::max(sonSutun, hucre.x + hucre.sutunBirlesme - 1);
            } else {
                kitap.yazDeger(sayfa, hucre.y, hucre.x, hucre.icerik, deger, stil);
                sonSutun = std::max(sonSutun, hucre.x);
                enUzun[hucre.x] = std::max(enUzun.value(hucre.x), static_cast<int>(hucre.icerik.size()));
            }
        }
        if (s.isOtomatikGenislik) {
            // Columns without a single-cell text count as length 0 and get the minimum width; a
            // sheet without cells keeps sonSutun at -1 and sets none.
            for (int k = 0; k <= sonSutun; ++k)
                kitap.sutunGenisligi(sayfa, k, icerikGenisligi(enUzun.value(k)));
        } else {
            // A negative entry leaves its column's width unset while the later entries keep their
            // index.
            for (int k = 0; k < s.sutunGenislikleri.size(); ++k)
                if (s.sutunGenislikleri[k] >= 0)
                    kitap.sutunGenisligi(sayfa, k, s.sutunGenislikleri[k]);
        }
    }
    return kitap.kapat();
}
