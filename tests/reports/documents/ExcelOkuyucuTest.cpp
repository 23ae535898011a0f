#include "RaporTestAraclari.h"

#include "reports/documents/excel/ExcelHelper.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A workbook as another program writes it: numbers, dates, times, booleans,
// formulas, a blank row, a short row, a styled empty cell and an empty sheet.
const char* kOpenpyxl = R"PY(
import sys, datetime, openpyxl
from openpyxl.styles import Font
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Ogrenciler"
ws["A1"] = "Okul"
ws.append([])
ws["A3"] = 1234; ws["B3"] = 12.5; ws["C3"] = "Ali"; ws["D3"] = True
ws["A4"] = datetime.datetime(2024, 3, 5); ws["A4"].number_format = "dd.mm.yyyy"
ws["B4"] = datetime.datetime(2024, 3, 5, 14, 30, 15); ws["B4"].number_format = "yyyy-mm-dd hh:mm:ss"
ws["C4"] = datetime.time(8, 45, 0); ws["C4"].number_format = "hh:mm:ss"
ws["D4"] = "=A3*2"
ws["A6"] = "son"; ws["E6"].font = Font(bold=True)
wb.create_sheet("Bos")
s = wb.create_sheet("Tarih14")
s["A1"] = 45000; s["A1"].number_format = "mm-dd-yy"
s["B1"] = 0.5; s["B1"].number_format = "0%"
wb.save(sys.argv[1])
)PY";

// Raw cells as they are stored: "1E3", "12.0", inline and rich texts, a
// formula with a text result and an error value.
const char* kHam = R"PY(
import sys, zipfile
sheet = '''<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>1E3</v></c><c r="B1"><v>12.0</v></c><c r="C1" t="inlineStr"><is><t>satir ici</t></is></c>
<c r="D1" t="s"><v>0</v></c><c r="E1" t="str"><f>CONCAT("a","b")</f><v>ab</v></c><c r="F1" t="e"><v>#DIV/0!</v></c>
<c r="G1"><v>-0.25</v></c><c r="H1"><v>1.5E-7</v></c></row>
</sheetData></worksheet>'''
wbx = '''<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Ham" sheetId="1" r:id="rId1"/></sheets></workbook>'''
rels = '''<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
</Relationships>'''
sst = '''<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><r><t>zengin </t></r><r><t>metin</t></r><rPh><t>x</t></rPh></si></sst>'''
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("xl/workbook.xml", wbx)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
    z.writestr("xl/sharedStrings.xml", sst)
)PY";

QByteArray pythonKitabi(const char* betik, const QString& ad)
{
    const QString yol = RaporTestAraclari::dosyaYaz(ad, {});
    const auto sonuc = RaporTestAraclari::python(QString::fromUtf8(betik), {yol});
    EXPECT_EQ(sonuc.kod, 0) << sonuc.hata.constData();
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

const ExcelOkuyucu::Sayfa* bul(const ExcelOkuyucu::Sonuc& sonuc, const QString& ad)
{
    for (const auto& s : sonuc)
        if (s.ad == ad)
            return &s;
    return nullptr;
}

} // namespace

TEST(ExcelOkuyucu, OpenpyxlKitabiHucreMetinleri)
{
    const QByteArray kitap = pythonKitabi(kOpenpyxl, "openpyxl.xlsx");
    const auto sonuc = ExcelOkuyucu::oku(kitap, 0);
    ASSERT_EQ(sonuc.size(), 3);
    EXPECT_EQ(sonuc[0].ad, "Ogrenciler");
    EXPECT_EQ(sonuc[1].ad, "Bos");
    EXPECT_TRUE(sonuc[1].satirlar.isEmpty());

    const auto& r = sonuc[0].satirlar;
    ASSERT_EQ(r.size(), 6);
    for (const auto& satir : r)
        EXPECT_EQ(satir.size(), 5); // A to E, E6 carries only formatting
    EXPECT_EQ(r[0], QStringList({"Okul", "", "", "", ""}));
    EXPECT_EQ(r[1], QStringList({"", "", "", "", ""}));
    EXPECT_EQ(r[2], QStringList({"1234", "12.5", "Ali", "true", ""}));
    EXPECT_EQ(r[3], QStringList({"2024-03-05T00:00:00.000Z", "2024-03-05T14:30:15.000Z", "08:45:00", "A3*2", ""}));
    EXPECT_EQ(r[5], QStringList({"son", "", "", "", ""}));

    const auto* t = bul(sonuc, "Tarih14");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->satirlar.first(), QStringList({"2023-03-15T00:00:00.000Z", "0.5"}));
}

TEST(ExcelOkuyucu, AtlananSatirlar)
{
    const QByteArray kitap = pythonKitabi(kOpenpyxl, "openpyxl2.xlsx");
    const auto sonuc = ExcelOkuyucu::oku(kitap, 2);
    ASSERT_EQ(sonuc[0].satirlar.size(), 4);
    EXPECT_EQ(sonuc[0].satirlar.first().first(), "1234");
    // Skipping more rows than a sheet has leaves it empty.
    EXPECT_TRUE(ExcelOkuyucu::oku(kitap, 50)[0].satirlar.isEmpty());
}

TEST(ExcelOkuyucu, SaklananMetinlerTablodakiGibi)
{
    const auto sonuc = ExcelOkuyucu::oku(pythonKitabi(kHam, "ham.xlsx"), 0);
    ASSERT_EQ(sonuc.size(), 1);
    EXPECT_EQ(sonuc[0].satirlar.first(),
              QStringList({"1000.0", "12", "satir ici", "zengin metin", "ab", "#DIV/0!", "-0.25", "1.5e-7"}));
}

TEST(ExcelOkuyucu, KendiYazdigimizKitabiGeriOkur)
{
    ExcelSayfa s;
    s.ad = "Liste";
    s.hucreler << ExcelHucre(true, 0, 0, "No") << ExcelHucre(true, 1, 0, "Telefon")
               << ExcelHucre(false, 0, 2, "007") << ExcelHucre(false, 1, 2, "05321234567")
               << ExcelHucre(false, 2, 2, "2.5") << ExcelHucre(false, 3, 2, "Çağrı Öğün");
    const auto sonuc = ExcelOkuyucu::oku(*ExcelHelper::kaydet({s}), 0);
    ASSERT_EQ(sonuc.size(), 1);
    ASSERT_EQ(sonuc[0].satirlar.size(), 3);
    EXPECT_EQ(sonuc[0].satirlar[2], QStringList({"007", "05321234567", "2.5", "Çağrı Öğün"}));
}

TEST(ExcelOkuyucu, KitapOlmayanDosyaAnlasilirHata)
{
    const QList<QByteArray> bozuklar = {
        QByteArray("bu bir kitap degil"),
        QByteArray("PK\x03\x04 kirik", 12),
    };
    for (const auto& b : bozuklar) {
        try {
            ExcelOkuyucu::oku(b, 0);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("not an Excel workbook")) << e.what();
        }
    }
    // A zip without the workbook part.
    QByteArray zip = pythonKitabi(R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("a.txt", "x")
)PY", "zip.xlsx");
    EXPECT_THROW(ExcelOkuyucu::oku(zip, 0), std::runtime_error);
}

#include "ToastKaydedici.h"

TEST(ExcelOkuyucu, DosyaDatadanBozukDosyaUyariVerir)
{
    ToastKaydedici sunucu;
    EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData(), 2).has_value());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());

    const auto bozuk = ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("x", "bozuk", "xlsx"), 0);
    EXPECT_FALSE(bozuk.has_value());
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::uyari);
    EXPECT_TRUE(sunucu.toastlar[0].mesaj.contains("not an Excel workbook"));

    ExcelSayfa s;
    s.ad = "A";
    s.hucreler << ExcelHucre(false, 0, 0, "x");
    const QString yol = RaporTestAraclari::dosyaYaz("yol.xlsx", *ExcelHelper::kaydet({s}));
    const auto okunan = ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromYol(yol), 0);
    ASSERT_TRUE(okunan.has_value());
    EXPECT_EQ(okunan->first().satirlar.first().first(), "x");
}

#include "support/TestOrtam.h"

// A committed workbook written by openpyxl (the same content as kOpenpyxl),
// so the reader is also checked against a file that no code of ours made.
TEST(ExcelOkuyucu, KayitliOpenpyxlFiksturu)
{
    QFile f(TestOrtam::fixture("reports/documents/fixtures/openpyxl_ogrenciler.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto sonuc = ExcelOkuyucu::oku(f.readAll(), 2);
    ASSERT_EQ(sonuc.size(), 3);
    EXPECT_EQ(sonuc[0].satirlar[0], QStringList({"1234", "12.5", "Ali", "true", ""}));
    EXPECT_EQ(sonuc[0].satirlar[1][0], "2024-03-05T00:00:00.000Z");
    EXPECT_EQ(sonuc[2].ad, "Tarih14");
}
