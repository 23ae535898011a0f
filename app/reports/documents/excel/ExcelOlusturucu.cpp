/*
 * Writes the tables of a document to worksheets and returns the finished workbook as bytes. kaydet
 * takes the tables in order, has TabloData adjust each one in place for the reading direction,
 * then passes it to _tabloYaz, which writes a blank styled row, the main rows and, below them, the
 * extra rows. The two heading-style maps are members but describe only the current table, so they
 * are refilled before its cells are written. A refused cell or sheet throws out of kaydet, and no
 * partial workbook is returned.
 */
#include "reports/documents/excel/ExcelOlusturucu.h"

#include "reports/documents/excel/XlsxKitap.h"

ExcelOlusturucu::ExcelOlusturucu(DokumanData dokumanData)
    : _dokumanData(std::move(dokumanData))
{
}

std::optional<QByteArray> ExcelOlusturucu::kaydet()
{
    // Restarting the count makes the numbered sheet names of a repeated call begin at 1 again.
    _sayfaSayaci = 1;
    XlsxKitap kitap;
    if (_dokumanData.tablolar) {
        for (TabloData& tablo : *_dokumanData.tablolar) {
            TabloData::dileGoreDuzenle(_dokumanData.isRtl, tablo);
            _tabloYaz(kitap, tablo);
        }
    }
    return kitap.kapat();
}

ExcelStil ExcelOlusturucu::_baslikStili(HizalamaType hizalama) const
{
    ExcelStil stil;
    stil.dolguRenk = _dokumanData.dokumanTema.baslikRenk;
    stil.yaziRenk = _dokumanData.dokumanTema.baslikYaziRenk;
    stil.yaziBoyutu = 14;
    switch (hizalama) {
    case HizalamaType::sol: stil.yatay = ExcelStil::Yatay::sol; break;
    case HizalamaType::sag: stil.yatay = ExcelStil::Yatay::sag; break;
    case HizalamaType::orta: stil.yatay = ExcelStil::Yatay::orta; break;
    }
    return stil;
}

void ExcelOlusturucu::_tabloYaz(XlsxKitap& kitap, TabloData& tablo)
{
    _baslikStilleri.clear();
    _ekBaslikStilleri.clear();
    for (int i = 0; i < tablo.hizalamalar.size(); ++i)
        _baslikStilleri.insert(i, _baslikStili(tablo.hizalamalar[i]));
    for (int i = 0; i < tablo.ekHizalamalar.size(); ++i)
        _ekBaslikStilleri.insert(i, _baslikStili(tablo.ekHizalamalar[i]));

    QString ad = tablo.getBaslik();
    // Titled tables advance the counter too: if only the second table lacks a title, its name ends
    // in 2.
    if (ad.isEmpty())
        ad = _dokumanData.sayfaKelimesi + QString::number(_sayfaSayaci);
    lxw_worksheet* sayfa = kitap.sayfa(ad);
    ++_sayfaSayaci;

    // Row 1 stays blank but carries the heading font at both ends of the table.
    ExcelStil bosStil;
    bosStil.kalin = true;
    bosStil.yaziBoyutu = 14;
    kitap.yaz(sayfa, 0, 0, QString(), bosStil);
    ExcelStil sonStil = bosStil;
    sonStil.dikey = ExcelStil::Dikey::orta;
    sonStil.yatay = ExcelStil::Yatay::sag;
    // Five alignments put this cell in column 4. The list must hold at least one entry, as column
    // -1 is refused with an exception.
    kitap.yaz(sayfa, 0, static_cast<int>(tablo.hizalamalar.size()) - 1, QString(), sonStil);

    // A heading names its column: a text, whatever it reads as.
    auto baslikHucresi = [&kitap, sayfa](int satir, int sutun, const QString& metin,
                                         const QMap<int, ExcelStil>& stiller, int stilKonumu) {
        const ExcelDeger deger{};
        std::optional<ExcelStil> stil;
        // A column with no entry in the map is written without any style.
        const auto bulunan = stiller.constFind(stilKonumu);
        if (bulunan != stiller.cend())
            stil = bulunan->numaraBicimiyle(deger.numaraBicimi());
        kitap.yazDeger(sayfa, satir, sutun, metin, deger, stil);
    };
    // A body cell takes the kind of its column's field.
    auto hucre = [&kitap, sayfa](int satir, int sutun, const QString& metin, const QList<bool>& sayiSutunlari,
                                 int konum) {
        // The flags may be fewer than the columns; a column past their end counts as not numeric.
        const bool isSayi = konum < sayiSutunlari.size() && sayiSutunlari.at(konum);
        kitap.yazDeger(sayfa, satir, sutun, metin, ExcelDeger::alandan(metin, isSayi), std::nullopt);
    };

    for (int i = 0; i < tablo.satirlar.size(); ++i) {
        const QStringList& satir = tablo.satirlar[i];
        for (int j = 0; j < satir.size(); ++j) {
            if (i == 0)
                baslikHucresi(1 + i, j, satir[j], _baslikStilleri, j);
            else
                hucre(1 + i, j, satir[j], tablo.sayiSutunlari, j);
        }
    }

    if (tablo.ekSatirlar.isEmpty())
        return;
    // Main rows fill sheet rows 1 to n (zero-based), so n + 3 leaves two rows empty: after 10 rows
    // the extra block starts at row 13.
    const int ilkSatir = static_cast<int>(tablo.satirlar.size()) + 3;
    // Lines up the right edges of both blocks: 6 main and 2 extra columns give a shift of 4, so
    // the extras land in columns 4 and 5. Without main rows the alignment counts serve as widths.
    int kaydirma = 0;
    if (!tablo.satirlar.isEmpty())
        kaydirma = static_cast<int>(tablo.satirlar.first().size() - tablo.ekSatirlar.first().size());
    else
        kaydirma = static_cast<int>(tablo.hizalamalar.size() - tablo.ekHizalamalar.size());
    const bool rtl = _dokumanData.isRtl;
    for (int i = 0; i < tablo.ekSatirlar.size(); ++i) {
        const QStringList& satir = tablo.ekSatirlar[i];
        for (int j = 0; j < satir.size(); ++j) {
            // Right to left, the extra block starts at column 0 instead. Styles and flags are
            // still looked up by j, the position within the extra table.
            const int sutun = rtl ? j : kaydirma + j;
            if (i == 0)
                baslikHucresi(ilkSatir + i, sutun, satir[j], _ekBaslikStilleri, j);
            else
                hucre(ilkSatir + i, sutun, satir[j], tablo.ekSayiSutunlari, j);
        }
    }
}
