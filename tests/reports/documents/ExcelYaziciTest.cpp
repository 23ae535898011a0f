/*
 * Builds workbooks through the two Excel writers, ExcelOlusturucu for documents made of tables and
 * ExcelHelper for freely placed cells, and checks them as openpyxl reads them back. The bytes of a
 * save go to a file, an embedded Python script turns that file into JSON, and the tests look cells
 * up by sheet name and coordinate. The assertions therefore cover stored type, number format and
 * style as well as the text. The first two tests need no workbook: they check text classification
 * and sheet name cleaning directly.
 */
#include "RaporTestAraclari.h"

#include "reports/documents/excel/ExcelDeger.h"
#include "reports/documents/excel/ExcelHelper.h"
#include "reports/documents/excel/ExcelOlusturucu.h"
#include "reports/documents/excel/XlsxKitap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The workbook as openpyxl sees it: per sheet its cells, merges and widths.
const char* kDokum = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": []}
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            f = c.font
            cells[c.coordinate] = {
                "v": c.value if not isinstance(c.value, float) else repr(c.value),
                "t": c.data_type,
                "fmt": c.number_format,
                "b": bool(f.b),
                "sz": f.sz,
                "color": f.color.rgb if f.color is not None and f.color.type == "rgb" else None,
                "fill": c.fill.fgColor.rgb if c.fill.fill_type == "solid" else None,
                "h": c.alignment.horizontal,
                "vert": c.alignment.vertical,
            }
    widths = {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}
    out["sheets"].append({"name": ws.title, "cells": cells,
                          "merges": sorted(str(m) for m in ws.merged_cells.ranges), "widths": widths})
print(json.dumps(out))
)PY";

// The counter gives each call its own file name (yazici1.xlsx, yazici2.xlsx), so a test that saves
// twice does not read back its earlier workbook. A script that exits with an error is reported
// here with its error output, and the function still returns whatever JSON could be parsed.
QJsonObject dokum(const QByteArray& xlsx)
{
    static int n = 0;
    const QString yol = RaporTestAraclari::dosyaYaz(QStringLiteral("yazici%1.xlsx").arg(++n), xlsx);
    const auto sonuc = RaporTestAraclari::python(QString::fromUtf8(kDokum), {yol});
    EXPECT_EQ(sonuc.kod, 0) << sonuc.hata.constData();
    return QJsonDocument::fromJson(sonuc.cikti).object();
}

// The name is compared exactly, including case, which matters because one test has both "9A" and
// "9a (2)". A missing sheet is recorded as a failure and gives an empty object, so lookups that
// follow read as empty strings and zeros.
QJsonObject sayfa(const QJsonObject& kitap, const QString& ad)
{
    for (const auto& s : kitap["sheets"].toArray())
        if (s.toObject()["name"].toString() == ad)
            return s.toObject();
    ADD_FAILURE() << "no sheet " << ad.toStdString();
    return {};
}

// Names come back in workbook order, because the script walks the worksheets in that order;
// comparing the list checks the order of the sheets too.
QStringList sayfaAdlari(const QJsonObject& kitap)
{
    QStringList adlar;
    for (const auto& s : kitap["sheets"].toArray())
        adlar << s.toObject()["name"].toString();
    return adlar;
}

// A null title and an empty one differ here: QString() adds no title at all, while "" would still
// be added. Number columns are not set, so a test that wants numbers fills sayiSutunlari itself.
TabloData tablo(const QString& baslik, QList<QStringList> satirlar, QList<HizalamaType> hizalar)
{
    TabloData t;
    if (!baslik.isNull())
        t.baslikEkle("sinif", baslik);
    t.satirlar = std::move(satirlar);
    t.hizalamalar = std::move(hizalar);
    return t;
}

// The theme is fixed because the heading colours asserted below, such as the fill FF434397, depend
// on it.
DokumanData dokuman(QList<TabloData> tablolar, bool rtl = false)
{
    return DokumanData("Sayfa", 0, 0, std::nullopt, rtl, 1, tablolar, TemaSabitleri::koyuTema());
}

} // namespace

TEST(ExcelDeger, MetinTurunuBelirler)
{
    using T = ExcelDeger::Tur;
    struct Durum { QString metin; T tur; };
    // A leading zero followed by another digit keeps a text as text, so "007" and phone numbers
    // survive, while "0" and "0.5" are numbers. Sixteen digits are text as well, since Excel keeps
    // just 15 significant digits. Spaces are not trimmed, and a decimal comma does not make a
    // number.
    const QList<Durum> durumlar = {
        {"7", T::tamSayi}, {"-12", T::tamSayi}, {"+3", T::tamSayi}, {"0", T::tamSayi},
        {"007", T::metin}, {"05321234567", T::metin}, {"1234567890123456", T::metin},
        {"2.5", T::ondalik}, {"0.5", T::ondalik}, {".5", T::ondalik}, {"1e3", T::ondalik}, {"-2.5E-3", T::ondalik},
        {"12,5", T::metin}, {"00.5", T::metin}, {"", T::metin}, {"-", T::metin}, {".", T::metin},
        {"e5", T::metin}, {" 7", T::metin}, {"9A", T::metin}, {"inf", T::metin}, {"0x1F", T::metin},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(ExcelDeger::coz(d.metin).tur, d.tur) << d.metin.toStdString();
        // The field decides: a number field reads its text, a text field never.
        EXPECT_EQ(ExcelDeger::alandan(d.metin, true).tur, d.tur) << d.metin.toStdString();
        EXPECT_EQ(ExcelDeger::alandan(d.metin, false).tur, T::metin) << d.metin.toStdString();
    }
}

TEST(ExcelYazici, GecerliSayfaAdlari)
{
    // Each character Excel forbids in a sheet name becomes one underscore, and so do apostrophes
    // at the ends. An empty name needs a substitute, and 40 letters are cut to Excel's limit of
    // 31.
    const QList<std::pair<QString, QString>> durumlar = {
        {"9A", "9A"}, {"9A/B", "9A_B"}, {"a[b]c:d*e?f\\g", "a_b_c_d_e_f_g"}, {"'x'", "_x_"}, {"", "Sheet"},
        {QString(40, 'k'), QString(31, 'k')},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(XlsxKitap::gecerliSayfaAdi(girdi), beklenen);
}

TEST(ExcelYazici, BelgeKipiSayfaAdlariBaslikStilleriVeSayilar)
{
    QList<TabloData> tablolar;
    tablolar << tablo("9A", {{"No", "Ad", "2.5"}, {"007", "Ali", "2.5"}, {"12", "Veli", "12,5"}},
                      {HizalamaType::orta, HizalamaType::sol, HizalamaType::sag});
    // Columns A and C are number fields and B is text. The flags permit a number but do not force
    // one: "007" in A stays text while "12" below it becomes a number.
    tablolar.first().sayiSutunlari = {true, false, true};
    tablolar << tablo(QString(), {{"A", "B"}, {"1", "2"}}, {HizalamaType::sol, HizalamaType::sol});
    tablolar << tablo("9A:B/C", {{"x"}}, {HizalamaType::sol});
    // Excel treats sheet names that differ in case alone as equal, so "9a" cannot stand beside
    // "9A" and is expected as "9a (2)".
    tablolar << tablo("9a", {{"y"}}, {HizalamaType::sol});
    const auto baytlar = ExcelOlusturucu(dokuman(tablolar)).kaydet();
    ASSERT_TRUE(baytlar.has_value());
    const QJsonObject kitap = dokum(*baytlar);

    EXPECT_EQ(sayfaAdlari(kitap), QStringList({"9A", "Sayfa2", "9A_B_C", "9a (2)"}));
    const QJsonObject s = sayfa(kitap, "9A")["cells"].toObject();
    // Row 1 blank with the bold 14-pt font at both ends.
    EXPECT_TRUE(s["A1"].toObject()["b"].toBool());
    EXPECT_EQ(s["C1"].toObject()["h"].toString(), "right");
    EXPECT_EQ(s["C1"].toObject()["vert"].toString(), "center");
    // Heading row: theme colours, 14 pt, not bold, alignment of its column.
    const QJsonObject b = s["B2"].toObject();
    EXPECT_EQ(b["fill"].toString(), "FF434397");
    EXPECT_EQ(b["color"].toString(), "FFFFFFFF");
    EXPECT_EQ(b["sz"].toDouble(), 14);
    EXPECT_FALSE(b["b"].toBool());
    EXPECT_EQ(b["h"].toString(), "left");
    EXPECT_EQ(s["A2"].toObject()["h"].toString(), "center");
    // A heading names its column: a text even over a number column.
    EXPECT_EQ(s["C2"].toObject()["fmt"].toString(), "General");
    EXPECT_EQ(s["C2"].toObject()["t"].toString(), "s");
    EXPECT_EQ(s["C2"].toObject()["v"].toString(), "2.5");
    // Body rows: values only. In a number column leading zeros stay text,
    // "12,5" too.
    EXPECT_EQ(s["C3"].toObject()["t"].toString(), "n");
    // The script passes floats through repr, so a decimal arrives as the string "2.5", while an
    // integer such as 12 stays a JSON number and is read with toInt.
    EXPECT_EQ(s["C3"].toObject()["v"].toString(), "2.5");
    EXPECT_EQ(s["A3"].toObject()["t"].toString(), "s");
    EXPECT_EQ(s["A3"].toObject()["v"].toString(), "007");
    EXPECT_EQ(s["A4"].toObject()["v"].toInt(), 12);
    EXPECT_EQ(s["A4"].toObject()["t"].toString(), "n");
    EXPECT_EQ(s["A4"].toObject()["fmt"].toString(), "General");
    EXPECT_EQ(s["C4"].toObject()["v"].toString(), "12,5");
}

TEST(ExcelYazici, AyniBaslikliTablolarBirSayfayiPaylasir)
{
    QList<TabloData> tablolar;
    tablolar << tablo("9A", {{"a", "b"}, {"1", "2"}}, {HizalamaType::sol, HizalamaType::sol});
    tablolar << tablo("9A", {{"c"}}, {HizalamaType::sol});
    const QJsonObject kitap = dokum(*ExcelOlusturucu(dokuman(tablolar)).kaydet());
    EXPECT_EQ(sayfaAdlari(kitap), QStringList({"9A"}));
    const QJsonObject s = sayfa(kitap, "9A")["cells"].toObject();
    // Both tables start at row 2 of the shared sheet, so the second is written over the first: "c"
    // replaces "a" in A2, and "b" stays in B2 because the second table has no second column.
    EXPECT_EQ(s["A2"].toObject()["v"].toString(), "c");
    EXPECT_EQ(s["B2"].toObject()["v"].toString(), "b");
}

TEST(ExcelYazici, SagdanSolaSutunlarTersHizaAynen)
{
    QList<TabloData> tablolar;
    tablolar << tablo("9A", {{"No", "Ad"}, {"1", "Ali"}}, {HizalamaType::orta, HizalamaType::sol});
    tablolar.first().sayiSutunlari = {true, false};
    const DokumanData d = dokuman(tablolar, true);
    const QJsonObject s = sayfa(dokum(*ExcelOlusturucu(d).kaydet()), "9A")["cells"].toObject();
    EXPECT_EQ(s["A2"].toObject()["v"].toString(), "Ad");
    // Columns swap places but keep their own alignment: "Ad" moves from B to A and is still
    // left-aligned, not mirrored to the right.
    EXPECT_EQ(s["A2"].toObject()["h"].toString(), "left");
    // The number column went to B with its kind.
    EXPECT_EQ(s["B3"].toObject()["v"].toInt(), 1);
    EXPECT_EQ(s["A3"].toObject()["t"].toString(), "s");
    // The caller's table keeps its order.
    EXPECT_EQ(tablolar.first().satirlar.first().first(), "No");
}

TEST(ExcelYazici, EkSatirlarSagKenaraHizalanir)
{
    TabloData t = tablo("T", {{"a", "b", "c"}, {"1", "2", "3"}}, {HizalamaType::sol, HizalamaType::sol, HizalamaType::sol});
    // The second block is two columns wide under a first block of three, so it is shifted by 3 - 2
    // = 1 column and ends at the same right edge, C. Its alignments and number flags count from
    // its own first column: {false, true} makes B text and C a number.
    t.ekSatirlar = {{"x", "y"}, {"4", "5"}};
    t.ekHizalamalar = {HizalamaType::sag, HizalamaType::sag};
    t.ekSayiSutunlari = {false, true};
    const QJsonObject s = sayfa(dokum(*ExcelOlusturucu(dokuman({t})).kaydet()), "T")["cells"].toObject();
    // Two rows of the first block go to rows 2 and 3; the second block starts at row 6, column B.
    EXPECT_EQ(s["B6"].toObject()["v"].toString(), "x");
    EXPECT_EQ(s["B6"].toObject()["h"].toString(), "right");
    EXPECT_EQ(s["C7"].toObject()["v"].toInt(), 5);
    EXPECT_EQ(s["B7"].toObject()["t"].toString(), "s") << "the second block's first column is a text field";
    EXPECT_EQ(s["B7"].toObject()["v"].toString(), "4");
}

TEST(ExcelYazici, TablosuzBelgeVeHizasizTablo)
{
    // An empty table list and an absent one must both give a workbook with one sheet, since an
    // xlsx file needs at least one.
    const QJsonObject kitap = dokum(*ExcelOlusturucu(dokuman({})).kaydet());
    EXPECT_EQ(sayfaAdlari(kitap), QStringList({"Sheet1"}));
    DokumanData tablosuz("Sayfa", 0, 0, std::nullopt, false, 1, std::nullopt, TemaSabitleri::koyuTema());
    EXPECT_EQ(sayfaAdlari(dokum(*ExcelOlusturucu(tablosuz).kaydet())), QStringList({"Sheet1"}));

    // A cell without an alignment for its column is an error raised by kaydet; the constructor
    // accepts the document, which is why it stands outside the EXPECT_THROW.
    ExcelOlusturucu hizasiz(dokuman({tablo("T", {{"a"}}, {})}));
    EXPECT_THROW(hizasiz.kaydet(), std::runtime_error);
}

TEST(ExcelYazici, SayfaKipiBirlesmeGenislikVeSayiBicimi)
{
    ExcelSayfa s;
    s.ad = "Program";
    // Column comes before row and both count from zero, so (2, 0) is C1. The merge width includes
    // the cell itself: 3 columns from C give C1:E1.
    ExcelHucre baslik(true, 2, 0, "Pazartesi");
    baslik.sutunBirlesme = 3;
    ExcelHucre saat(true, 0, 1, "12");
    saat.isSayi = true;
    ExcelHucre puan(false, 1, 2, "2.5");
    puan.isSayi = true;
    s.hucreler << baslik << saat << ExcelHucre(true, 1, 1, "Ders") << puan << ExcelHucre(false, 0, 2, "05321234567");
    // A negative width means the column gets none of its own, so B must be absent from the widths
    // read back.
    s.sutunGenislikleri = {12.0, -1, 30.0};
    ExcelSayfa oto;
    oto.ad = "Oto";
    oto.isOtomatikGenislik = true;
    // Automatic width has to win over this 50: the short text should leave column A below 20.
    oto.sutunGenislikleri = {50.0};
    oto.hucreler << ExcelHucre(false, 0, 0, "kisa");
    const QJsonObject kitap = dokum(*ExcelHelper::kaydet({s, oto}));
    EXPECT_EQ(sayfaAdlari(kitap), QStringList({"Program", "Oto"}));
    const QJsonObject p = sayfa(kitap, "Program");
    const QJsonObject c = p["cells"].toObject();
    EXPECT_EQ(p["merges"].toArray().first().toString(), "C1:E1");
    EXPECT_TRUE(c["C1"].toObject()["b"].toBool());
    // A heading cell with a number loses its bold and gets format "0".
    EXPECT_FALSE(c["A2"].toObject()["b"].toBool());
    EXPECT_EQ(c["A2"].toObject()["fmt"].toString(), "0");
    EXPECT_TRUE(c["B2"].toObject()["b"].toBool());
    // The free-cell writer picks a format by the kind of number, "0" for the integer 12 and "0.00"
    // for the decimal 2.5, whereas number cells of the table writer stay "General".
    EXPECT_EQ(c["B3"].toObject()["fmt"].toString(), "0.00");
    EXPECT_EQ(c["A3"].toObject()["v"].toString(), "05321234567");
    const QJsonObject g = p["widths"].toObject();
    EXPECT_NEAR(g["A"].toDouble(), 12.0, 0.8);
    EXPECT_NEAR(g["C"].toDouble(), 30.0, 0.8);
    EXPECT_FALSE(g.contains("B"));
    EXPECT_LT(sayfa(kitap, "Oto")["widths"].toObject()["A"].toDouble(), 20.0);
}

// A text field is a text cell whatever it reads as, in both writers and in
// a merged cell; only a number field becomes a number.
TEST(ExcelYazici, MetinAlanlariSayiGibiOkunsaDaMetinKalir)
{
    // Texts that a spreadsheet could take for something else: exponents, a boolean, a formula,
    // padded digits. Had "=1+1" been stored as a formula, openpyxl would report type "f" instead
    // of "s".
    const QStringList metinler = {"1E5", "12.50", "0012", "TRUE", "=1+1", " 7 ", "7", "-3", "1e-3", ".5", "2.5"};
    TabloData t = tablo("T", {{"Ad", "No"}}, {HizalamaType::sol, HizalamaType::orta});
    t.sayiSutunlari = {false, true};
    for (const QString& m : metinler)
        t.satirlar << QStringList{m, "7"};
    const QJsonObject belge = sayfa(dokum(*ExcelOlusturucu(dokuman({t})).kaydet()), "T")["cells"].toObject();

    ExcelSayfa s;
    s.ad = "S";
    // Even rows are heading cells and odd rows body cells, so both styles are tried with text that
    // looks like numbers.
    for (int i = 0; i < metinler.size(); ++i)
        s.hucreler << ExcelHucre(i % 2 == 0, 0, i, metinler[i]);
    ExcelHucre birlesik(true, 2, 0, "12");
    birlesik.sutunBirlesme = 3;
    s.hucreler << birlesik;
    const QJsonObject serbest = sayfa(dokum(*ExcelHelper::kaydet({s})), "S")["cells"].toObject();

    for (int i = 0; i < metinler.size(); ++i) {
        // The same text sits at different rows: the table sheet has a blank row and a heading
        // first, so index 0 is A3, while the free sheet starts at A1.
        const QJsonObject b = belge[QStringLiteral("A%1").arg(i + 3)].toObject();
        EXPECT_EQ(b["t"].toString(), "s") << metinler[i].toStdString();
        EXPECT_EQ(b["v"].toString(), metinler[i]);
        EXPECT_EQ(belge[QStringLiteral("B%1").arg(i + 3)].toObject()["t"].toString(), "n");
        const QJsonObject h = serbest[QStringLiteral("A%1").arg(i + 1)].toObject();
        EXPECT_EQ(h["t"].toString(), "s") << metinler[i].toStdString();
        EXPECT_EQ(h["v"].toString(), metinler[i]);
        // A heading keeps its bold: the style of a text cell.
        EXPECT_EQ(h["b"].toBool(), i % 2 == 0) << metinler[i].toStdString();
    }
    EXPECT_EQ(serbest["C1"].toObject()["t"].toString(), "s");
    EXPECT_EQ(serbest["C1"].toObject()["v"].toString(), "12");
}

TEST(ExcelYazici, GecersizKonumTumKitabiReddeder)
{
    ExcelSayfa s;
    s.ad = "X";
    // Column -1 has no coordinate. The save must throw instead of dropping the cell and returning
    // the rest of the workbook.
    s.hucreler << ExcelHucre(false, -1, 0, "a");
    EXPECT_THROW(ExcelHelper::kaydet({s}), std::runtime_error);
}
