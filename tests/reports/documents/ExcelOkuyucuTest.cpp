#include "RaporTestAraclari.h"

#include "foundation/store/DilAyar.h"
#include "languages/DilGenel.h"
#include "reports/documents/excel/ExcelHelper.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest-spi.h>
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
// formula with a text result and an error value; then formula cells, read by
// their stored result: a number, none, a text formula without one, a
// boolean, a shared formula, a formula in a date style.
const char* kHam = R"PY(
import sys, zipfile
sheet = '''<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>1E3</v></c><c r="B1"><v>12.0</v></c><c r="C1" t="inlineStr"><is><t>satir ici</t></is></c>
<c r="D1" t="s"><v>0</v></c><c r="E1" t="str"><f>CONCAT("a","b")</f><v>ab</v></c><c r="F1" t="e"><v>#DIV/0!</v></c>
<c r="G1"><v>-0.25</v></c><c r="H1"><v>1.5E-7</v></c></row>
<row r="2"><c r="A2"><f>B3</f><v>9</v></c><c r="B2"><f>B3</f></c><c r="C2" t="str"><f>A1</f></c>
<c r="D2" t="b"><f>TRUE()</f><v>1</v></c><c r="E2"><f t="shared" ref="E2:E3" si="0">A2*2</f><v>18.0</v></c>
<c r="F2" s="1"><f>DATE(2024,3,5)</f><v>45356</v></c><c r="G2" t="s"><f>X</f><v>0</v></c></row>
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
styles = '''<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>'''
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("xl/workbook.xml", wbx)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
    z.writestr("xl/sharedStrings.xml", sst)
    z.writestr("xl/styles.xml", styles)
)PY";

QByteArray pythonKitabi(const char* betik, const QString& ad, const QStringList& ekler = {})
{
    const QString yol = RaporTestAraclari::dosyaYaz(ad, {});
    const auto sonuc = RaporTestAraclari::python(QString::fromUtf8(betik), QStringList{yol} + ekler);
    EXPECT_EQ(sonuc.kod, 0) << sonuc.hata.constData();
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The reader's refusals are texts of the shared table: read them in English.
void ingilizce()
{
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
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
    // openpyxl stores a formula without its result: an empty cell, as a
    // spreadsheet shows nothing it has not computed.
    EXPECT_EQ(r[3], QStringList({"2024-03-05T00:00:00.000Z", "2024-03-05T14:30:15.000Z", "08:45:00", "", ""}));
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
    ASSERT_EQ(sonuc[0].satirlar.size(), 2);
    EXPECT_EQ(sonuc[0].satirlar[0],
              QStringList({"1000.0", "12", "satir ici", "zengin metin", "ab", "#DIV/0!", "-0.25", "1.5e-7"}));
    EXPECT_EQ(sonuc[0].satirlar[1],
              QStringList({"9", "", "", "true", "18", "2024-03-05T00:00:00.000Z", "zengin metin", ""}));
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
    ingilizce();
    const QList<QByteArray> bozuklar = {
        QByteArray("bu bir kitap degil"),
        QByteArray("PK\x03\x04 kirik", 10),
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

namespace {

const char* kYenidenKaydedin =
    "Open the file in your spreadsheet program, save it as an Excel workbook (.xlsx) and import it again.";

// The reader's one message: a dialog that stays until its OK closes it,
// naming the file, why it cannot be read and what to do; no toast.
void okunamadi(const ToastKaydedici& sunucu, const QString& dosya, const QString& neden,
               const QString& tavsiye = QString::fromUtf8(kYenidenKaydedin))
{
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    ASSERT_EQ(sunucu.dialoglar.size(), 1);
    const MesajDialogIstegi& d = sunucu.dialoglar[0];
    EXPECT_EQ(d.baslik, "The workbook cannot be read");
    EXPECT_EQ(d.mesaj, dosya + u'\n' + neden);
    EXPECT_EQ(d.detayNotu, tavsiye);
    EXPECT_EQ(d.olumluYazi, std::optional<QString>(DilGenel::inst().tamam()));
    EXPECT_FALSE(d.olumsuzYazi.has_value());
    EXPECT_FALSE(d.barrierDismissible);
}

} // namespace

TEST(ExcelOkuyucu, DosyaDatadanBozukDosyaUyariVerir)
{
    ingilizce();
    ToastKaydedici sunucu;
    EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData(), 2).has_value());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    EXPECT_TRUE(sunucu.dialoglar.isEmpty());

    const auto bozuk = ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("x", "bozuk", "xlsx"), 0);
    EXPECT_FALSE(bozuk.has_value());
    okunamadi(sunucu, "x.xlsx", "The file is not an Excel workbook (.xlsx).");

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

namespace {

const QString kLibreOfficeKaynak = QStringLiteral("reports/documents/fixtures/libreoffice_ogrenciler.fods");
const QString kLibreOfficeKitap = QStringLiteral("reports/documents/fixtures/libreoffice_ogrenciler.xlsx");

// The cell texts of the LibreOffice workbook, sheet by sheet.
const QList<std::pair<QString, QList<QStringList>>> kLibreOfficeBeklenen = {
    {"Öğrenciler",
     {
         {"Adı Soyadı", "Şehir", "Numara", "Tutar", "Doğum", "Giriş", "Saat", "Aktif", "Hesap", "Metin"},
         // 1234 and 12.5 as numbers; dates in dd.mm.yyyy, a date-time, a time;
         // a boolean; number and text formulas give their stored results.
         {"Çağla Işık", "İzmir", "1234", "12.5", "2008-03-05T00:00:00.000Z", "2024-09-16T08:30:00.000Z", "08:45:00",
          "true", "2468", "Çağla Işık İzmir"},
         // An empty B3; "007" typed as text; 12 shown as 12.00; mm/dd/yy;
         // a date-time with a month name; the last second of a day; an error.
         {"Ömer Güneş", "", "007", "12", "2010-12-31T00:00:00.000Z", "2024-01-02T13:05:30.000Z", "23:59:59", "false",
          "24.5", "#DIV/0!"},
         // A phone number typed as text, a negative decimal, 1.5E-007, 1000.
         {"Zeynep Ünal", "Muğla", "05321234567", "-0.25", "1.5e-7", "1000", "", "", "", ""},
         {"", "", "", "", "", "", "", "", "", ""},
         // A6:C6 merged: the covered cells are empty.
         {"Birleşik başlık", "", "", "sağında", "", "", "", "", "", ""},
     }},
    {"İkinci Sayfa", {{"ikinci", "", ""}, {"", "", ""}, {"", "", "3.75"}}},
    {"Boş", {}},
};

void libreOfficeKitabiniDenetle(const ExcelOkuyucu::Sonuc& sonuc)
{
    ASSERT_EQ(sonuc.size(), kLibreOfficeBeklenen.size());
    for (qsizetype i = 0; i < sonuc.size(); ++i) {
        EXPECT_EQ(sonuc[i].ad, kLibreOfficeBeklenen[i].first);
        const auto& beklenen = kLibreOfficeBeklenen[i].second;
        ASSERT_EQ(sonuc[i].satirlar.size(), beklenen.size()) << sonuc[i].ad.toStdString();
        for (qsizetype r = 0; r < beklenen.size(); ++r)
            EXPECT_EQ(sonuc[i].satirlar[r], beklenen[r])
                << sonuc[i].ad.toStdString() << " row " << r + 1 << ": "
                << sonuc[i].satirlar[r].join(" | ").toStdString();
    }
}

} // namespace

// A workbook written by LibreOffice Calc 7.4: libreoffice_ogrenciler.fods
// (hand-written flat ODF) converted once with
//   soffice --headless --convert-to xlsx libreoffice_ogrenciler.fods
// and committed, since LibreOffice is not installed where the tests run.
TEST(ExcelOkuyucu, KayitliLibreOfficeFiksturu)
{
    QFile f(TestOrtam::fixture(kLibreOfficeKitap));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kitap = f.readAll();
    libreOfficeKitabiniDenetle(ExcelOkuyucu::oku(kitap, 0));

    // Skipping two rows drops the headings and the first student everywhere.
    const auto atlanmis = ExcelOkuyucu::oku(kitap, 2);
    ASSERT_EQ(atlanmis.size(), 3);
    EXPECT_EQ(atlanmis[0].satirlar.size(), 4);
    EXPECT_EQ(atlanmis[0].satirlar.first().first(), "Ömer Güneş");
    EXPECT_EQ(atlanmis[1].satirlar, QList<QStringList>({{"", "", "3.75"}}));
    EXPECT_TRUE(atlanmis[2].satirlar.isEmpty());
}

// Besides the texts, which cells hold a truth value or a formula's error,
// and the merged ranges with the text they show; the texts stay as they are.
TEST(ExcelOkuyucu, LibreOfficeHucreTurleriVeBirlesikAlanlar)
{
    using Tur = ExcelOkuyucu::Tur;
    QFile f(TestOrtam::fixture(kLibreOfficeKitap));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kitap = f.readAll();
    for (const int atla : {0, 2}) {
        SCOPED_TRACE(atla);
        const auto sonuc = ExcelOkuyucu::oku(kitap, atla);
        ASSERT_EQ(sonuc.size(), 3);
        const ExcelOkuyucu::Sayfa& s = sonuc[0];
        const qsizetype r = 1 - atla; // the row of Çağla Işık
        // H2 and H3 typed TRUE and FALSE; J3 =1/0; the rest values. Two
        // rows left out take H2 with them.
        QHash<std::pair<qsizetype, int>, Tur> beklenen;
        if (atla == 0)
            beklenen.insert({r, 7}, Tur::mantiksal);
        beklenen.insert({r + 1, 7}, Tur::mantiksal);
        beklenen.insert({r + 1, 9}, Tur::hata);
        EXPECT_TRUE(s.turler == beklenen) << s.turler.size();
        EXPECT_EQ(s.tur(r + 1, 9), Tur::hata);
        EXPECT_EQ(s.tur(r + 1, 8), Tur::deger);
        // A6:C6: the covered cells still read empty; the range shows A6's text.
        ASSERT_EQ(s.birlesimler.size(), 1);
        const ExcelOkuyucu::Birlesim& b = s.birlesimler.first();
        EXPECT_EQ(std::tuple(b.ilkSatir, b.sonSatir, b.ilkSutun, b.sonSutun), std::tuple(5 - atla, 5 - atla, 0, 2));
        EXPECT_EQ(b.metin, QStringLiteral("Birleşik başlık"));
        EXPECT_EQ(b.tur, Tur::deger);
        EXPECT_TRUE(sonuc[1].turler.isEmpty());
        EXPECT_TRUE(sonuc[1].birlesimler.isEmpty());
    }
}

// LibreOffice keeps a formula's true or false as a number shown through a
// TRUE/FALSE format: read as the truth value it shows. A merged range that
// begins in the rows left out keeps its text; one that ends there is gone.
TEST(ExcelOkuyucu, LibreOfficeFormulunDogruYanlisiVeAtlananBirlesim)
{
    using Tur = ExcelOkuyucu::Tur;
    QFile f(TestOrtam::fixture("records/excel/fixtures/libreoffice_ogretmen_hatali.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto sonuc = ExcelOkuyucu::oku(f.readAll(), 2);
    ASSERT_EQ(sonuc.size(), 1);
    const ExcelOkuyucu::Sayfa& s = sonuc[0];
    EXPECT_EQ(s.satirlar[0].mid(3, 3), QStringList({"#DIV/0!", "true", "9A"}));
    EXPECT_EQ(s.satirlar[1].mid(12, 2), QStringList({"false", "#N/A"}));
    EXPECT_EQ(s.tur(0, 3), Tur::hata);
    EXPECT_EQ(s.tur(0, 4), Tur::mantiksal);
    EXPECT_EQ(s.tur(0, 5), Tur::deger);
    EXPECT_EQ(s.tur(1, 12), Tur::mantiksal);
    EXPECT_EQ(s.tur(1, 13), Tur::hata);
    EXPECT_EQ(s.satirlar[2][0], "3") << "a number in another format stays a number";

    QFile g(TestOrtam::fixture("records/excel/fixtures/libreoffice_ogretmenler.xlsx"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray program = g.readAll();
    const auto alanlar = [&program](int atla) {
        QStringList l;
        const ExcelOkuyucu::Sonuc sonuc = ExcelOkuyucu::oku(program, atla);
        for (const ExcelOkuyucu::Birlesim& b : sonuc[0].birlesimler)
            l << QStringLiteral("%1:%2,%3:%4=%5").arg(b.ilkSatir).arg(b.ilkSutun).arg(b.sonSatir).arg(b.sonSutun).arg(b.metin);
        return l.join(u' ');
    };
    // The days over D1:K1 and L1:S1; 9A over D3:E3; 12C over H3:H4.
    EXPECT_EQ(alanlar(0), QStringLiteral("0:3,0:10=Pazartesi 0:11,0:18=Salı 2:3,2:4=9A 2:7,3:7=12C"));
    EXPECT_EQ(alanlar(3), QStringLiteral("-1:7,0:7=12C"));
    // The covered E3 keeps the text LibreOffice left hidden in it: the 9A
    // the range shows.
    EXPECT_EQ(ExcelOkuyucu::oku(program, 0)[0].satirlar[2][4], "9A");
}

// A checker that outlives its bound fails the test as a timeout and answers
// no exit code: a run cut short is never read as a finished one.
TEST(RaporTestAraclari, ARunThatOutlivesItsBoundFailsAsATimeout)
{
    static RaporTestAraclari::Sonuc sonuc;
    EXPECT_NONFATAL_FAILURE(sonuc = RaporTestAraclari::calistir("sleep", {"30"}, {}, 1), "timed out after 1 s");
    EXPECT_NE(sonuc.kod, 0);
    EXPECT_EQ(RaporTestAraclari::calistir("sh", {"-c", "exit 3"}).kod, 3);
}

// Where LibreOffice is installed, the committed workbook must still be what
// the source document converts to.
TEST(ExcelOkuyucu, LibreOfficeKaynagiFiksturleAyni)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // A first start with a new profile takes LibreOffice 10 to 40 s on a
    // busy machine: the bound is many times that.
    const auto sonuc = RaporTestAraclari::calistir(
        soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(klasor.filePath("profil")).toString(), "--headless",
                  "--convert-to", "xlsx", "--outdir", klasor.path(), TestOrtam::fixture(kLibreOfficeKaynak)},
        {}, 400);
    ASSERT_EQ(sonuc.kod, 0) << sonuc.hata.constData();
    QFile f(klasor.filePath("libreoffice_ogrenciler.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << sonuc.cikti.constData();
    libreOfficeKitabiniDenetle(ExcelOkuyucu::oku(f.readAll(), 0));
}

namespace {

// A small workbook of one sheet "S" with the given dimension and sheet data.
const char* kElYapimi = R"PY(
import sys, zipfile
dimension = '<dimension ref="%s"/>' % sys.argv[2] if sys.argv[2] else ''
sheet = ('<?xml version="1.0" encoding="UTF-8"?>'
  '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
  + dimension + '<sheetData>' + sys.argv[3] + '</sheetData></worksheet>')
wbx = '''<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="S" sheetId="1" r:id="rId1"/><sheet name="T" sheetId="2" r:id="rId2"/></sheets></workbook>'''
rels = '''<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
</Relationships>'''
styles = '''<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<fonts count="2"><font/><font><b/></font></fonts><fills count="1"><fill/></fills><borders count="1"><border/></borders>
<cellXfs count="2"><xf numFmtId="0" fontId="0"/><xf numFmtId="0" fontId="1" applyFont="1"/></cellXfs></styleSheet>'''
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", wbx)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/styles.xml", styles)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
    z.writestr("xl/worksheets/sheet2.xml",
               '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
               '<row r="1"><c r="A1" t="inlineStr"><is><t>t</t></is></c></row></sheetData></worksheet>')
)PY";

const char* kVeri = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ad</t></is></c><c r="B1" t="inlineStr"><is><t>No</t></is></c></row>)"
                    R"(<row r="2"><c r="A2" t="inlineStr"><is><t>Ali</t></is></c><c r="B2"><v>7</v></c></row>)";

struct UzakHucre
{
    const char* ad;
    const char* boyut;  // the dimension element's range, or none
    QString ekSatirlar; // more sheet data after rows 1 and 2
    int satir;          // the answer's rows and columns for sheet S
    int sutun;
};

QString bicimliSatir(int satir, const QString& hucre)
{
    return QStringLiteral("<row r=\"%1\" customFormat=\"1\" s=\"1\"><c r=\"%2\" s=\"1\"/></row>").arg(satir).arg(hucre);
}

} // namespace

// A stray formatted cell far away must not make the reader build a grid of
// millions of empty texts; nearby formatting still widens the sheet.
TEST(ExcelOkuyucu, UzaktakiBicimliHucreDevGridKurmaz)
{
    const QList<UzakHucre> durumlar = {
        {"dimension of the whole sheet", "A1:XFD1048576", {}, 2, 2},
        {"styled cell at the last row and column", "A1:XFD1048576", bicimliSatir(1048576, "XFD1048576"), 2, 2},
        {"styled cell at row 1,000,000", "A1:J1000000", bicimliSatir(1000000, "J1000000"), 2, 2},
        {"styled cell in the last column", nullptr,
         "<row r=\"3\"><c r=\"XFD3\" s=\"1\"/><c r=\"A3\" s=\"1\"/></row>" + bicimliSatir(400000, "Z400000"), 2, 2},
        {"row of formatting only at the end of the sheet", nullptr,
         "<row r=\"1048576\" customFormat=\"1\" s=\"1\" customHeight=\"1\" ht=\"20\"/>", 2, 2},
        {"styled cells close by", "A1:D5", bicimliSatir(5, "D5"), 5, 4},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArray kitap =
            pythonKitabi(kElYapimi, QStringLiteral("uzak.xlsx"), {QString::fromLatin1(d.boyut ? d.boyut : ""),
                                                                  QString::fromLatin1(kVeri) + d.ekSatirlar});
        EXPECT_LT(kitap.size(), 4096);
        const auto sonuc = ExcelOkuyucu::oku(kitap, 0);
        ASSERT_EQ(sonuc.size(), 2);
        const auto& satirlar = sonuc[0].satirlar;
        ASSERT_EQ(satirlar.size(), d.satir);
        QStringList ilk{"Ad", "No"}, ikinci{"Ali", "7"};
        while (ilk.size() < d.sutun) {
            ilk << "";
            ikinci << "";
        }
        EXPECT_EQ(satirlar[0], ilk);
        EXPECT_EQ(satirlar[1], ikinci);
        for (qsizetype r = 2; r < satirlar.size(); ++r)
            EXPECT_EQ(satirlar[r], QStringList(d.sutun, QString()));
        EXPECT_EQ(sonuc[1].satirlar, QList<QStringList>({{"t"}}));
    }
}

// Texts at both far corners of a sheet cannot be answered as a grid: the
// workbook is refused with a clear message instead of exhausting memory.
TEST(ExcelOkuyucu, DevBoyutluSayfaAnlasilirHatayla)
{
    const QString veri = QString::fromLatin1(kVeri)
        + R"(<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>uzak</t></is></c></row>)";
    const QByteArray kitap = pythonKitabi(kElYapimi, QStringLiteral("dev.xlsx"), {QString(), veri});
    ingilizce();
    ToastKaydedici sunucu;
    EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("dev", kitap, "xlsx"), 0).has_value());
    okunamadi(sunucu, "dev.xlsx", "The sheet “S” is too large to be read.",
              "Open the file in your spreadsheet program, delete the rows and columns after the list, save it and "
              "import it again.");
}

// A character XML cannot carry is written as _xHHHH_ (Excel so writes the
// carriage return of a name pasted with a Windows line ending), a typed
// "_x000D_" as _x005F_x000D_: both read as the spreadsheet shows them.
TEST(ExcelOkuyucu, KacisliKarakterlerCozulur)
{
    const QString veri = QStringLiteral(
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ay&#351;e_x000D_&#10;Kaya</t></is></c>)"
        R"(<c r="B1" t="str"><f>X</f><v>Ela_x000d_&#10;Su</v></c>)"
        R"(<c r="C1" t="inlineStr"><is><t>a_x005F_x000D_b _x41_ _xZZZZ_</t></is></c></row>)");
    const QByteArray kitap = pythonKitabi(kElYapimi, QStringLiteral("kacis.xlsx"), {QString(), veri});
    const auto sonuc = ExcelOkuyucu::oku(kitap, 0);
    ASSERT_FALSE(sonuc.isEmpty());
    EXPECT_EQ(sonuc[0].satirlar, QList<QStringList>({{QStringLiteral("Ay\u015Fe\r\nKaya"), QStringLiteral("Ela\r\nSu"),
                                                       QStringLiteral("a_x000D_b _x41_ _xZZZZ_")}}));
}

// An escape can name what no text holds: a NUL, U+FFFF, or one half of a
// pair. Those go (a lone half would reach the data base as a "?"); a
// character beyond the first plane, written as its two halves, stays.
TEST(ExcelOkuyucu, KacisliBozukKarakterlerAtilir)
{
    const QString veri = QStringLiteral(
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ada_x0000_ Kaya_xFFFF__xFFFE_</t></is></c>)"
        R"(<c r="B1" t="inlineStr"><is><t>Ela_xD83D_ Su_xDE00_</t></is></c>)"
        R"(<c r="C1" t="inlineStr"><is><t>_xD842__xDFB7_&#37326;</t></is></c>)"
        R"(<c r="D1" t="inlineStr"><is><t>Cem_x0009_Can</t></is></c></row>)");
    const QByteArray kitap = pythonKitabi(kElYapimi, QStringLiteral("kacis2.xlsx"), {QString(), veri});
    const auto sonuc = ExcelOkuyucu::oku(kitap, 0);
    ASSERT_FALSE(sonuc.isEmpty());
    EXPECT_EQ(sonuc[0].satirlar, QList<QStringList>({{QStringLiteral("Ada Kaya"), QStringLiteral("Ela Su"),
                                                       QStringLiteral("\U00020BB7\u91CE"),
                                                       QStringLiteral("Cem\tCan")}}));
}

namespace {

// A workbook whose sheet is an unpacking bomb: the sheet unpacks to 1 GiB of
// spaces from about 1 MB. The deflate stream is made of one compressed MiB
// repeated (each piece ends byte-aligned and refers to nothing before it), so
// the test never compresses the whole GiB. The modes lie in the sizes the
// archive declares: "bomba" declares the truth, "yalanci" a small size,
// "ikiGB" declares 2 GB for a small sheet.
const char* kBomba = R"PY(
import sys, struct, zlib
yol, kip = sys.argv[1], sys.argv[2]
def parca(veri, son=False):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(veri) + c.flush(zlib.Z_FINISH if son else zlib.Z_FULL_FLUSH)
bas = (b'<?xml version="1.0" encoding="UTF-8"?>'
       b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>')
son = b'<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row></sheetData></worksheet>'
if kip == "ikiGB":
    veri = parca(bas + son, True)
    crc, boy = zlib.crc32(bas + son), 0x7FFFFFFF
else:
    mib = b' ' * (1 << 20)
    veri = parca(bas) + parca(mib) * 1024 + parca(son, True)
    crc = zlib.crc32(bas)
    for _ in range(1024):
        crc = zlib.crc32(mib, crc)
    crc = zlib.crc32(son, crc)
    boy = len(bas) + 1024 * len(mib) + len(son)
    if kip == "yalanci":
        boy = 4096
wbx = (b'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
       b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
       b'<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
rels = (b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        b'<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        b'Target="worksheets/sheet1.xml"/></Relationships>')
girisler = [(b"xl/workbook.xml", 0, wbx, zlib.crc32(wbx), len(wbx)),
            (b"xl/_rels/workbook.xml.rels", 0, rels, zlib.crc32(rels), len(rels)),
            (b"xl/worksheets/sheet1.xml", 8, veri, crc, boy)]
govde, merkez = b"", b""
for ad, yontem, d, c, b in girisler:
    merkez += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 20, 0, yontem, 0, 0, c, len(d), b,
                          len(ad), 0, 0, 0, 0, 0, len(govde)) + ad
    govde += struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, yontem, 0, 0, c, len(d), b, len(ad), 0) + ad + d
son_kayit = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, len(girisler), len(girisler), len(merkez), len(govde), 0)
open(yol, "wb").write(govde + merkez + son_kayit)
)PY";

} // namespace

// A workbook that unpacks to far more than a school's list is refused with
// the reader's "cannot be read" message, whatever sizes it declares. How
// soon is measured by bench_excel_okuma.
TEST(ExcelOkuyucu, AcilmaBombasiHemenReddedilir)
{
    struct Durum
    {
        const char* kip;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"bomba", "The file could not be read as a workbook."},
        {"ikiGB", "The file could not be read as a workbook."},
        {"yalanci", "The workbook is damaged."},
    };
    ingilizce();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kip);
        const QByteArray kitap = pythonKitabi(kBomba, QStringLiteral("bomba.xlsx"), {QString::fromLatin1(d.kip)});
        ASSERT_GT(kitap.size(), 100);
        EXPECT_LT(kitap.size(), 2 << 20);
        ToastKaydedici sunucu;
        EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("bomba", kitap, "xlsx"), 0).has_value());
        okunamadi(sunucu, "bomba.xlsx", QString::fromLatin1(d.mesaj));
    }
}

namespace {

// 250 sheets all pointing at one sheet part of about 1 MB that packs to a
// few KB; the relationship targets spell the same part in three ways.
const char* kPaylasilanParca = R"PY(
import sys, zipfile
sheet = ('<?xml version="1.0" encoding="UTF-8"?>'
         '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         + '<row><c t="inlineStr"><is><t>x</t></is></c></row>' * 20000 + '</sheetData></worksheet>')
hedefler = ["worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml", "../xl/worksheets/sheet1.xml"]
sheets = "".join('<sheet name="S%d" sheetId="%d" r:id="rId%d"/>' % (i, i + 1, i) for i in range(250))
rels = "".join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
               'Target="%s"/>' % (i, hedefler[i % 3]) for i in range(250))
wbx = ('<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
       'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>' + sheets + '</sheets></workbook>')
rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
        'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' + rels + '</Relationships>')
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", wbx)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
)PY";

} // namespace

// A small workbook whose sheets share one large part is refused before that
// part is unpacked and parsed once per sheet. How soon is measured by
// bench_excel_okuma.
TEST(ExcelOkuyucu, PaylasilanSayfaParcasiHemenReddedilir)
{
    const QByteArray kitap = pythonKitabi(kPaylasilanParca, QStringLiteral("paylasilan.xlsx"));
    ASSERT_GT(kitap.size(), 100);
    EXPECT_LT(kitap.size(), 64 << 10);
    ingilizce();
    ToastKaydedici sunucu;
    EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("paylasilan", kitap, "xlsx"), 0).has_value());
    okunamadi(sunucu, "paylasilan.xlsx", "The sheet “S1” is damaged.");
}

namespace {

// 250 sheets whose parts are 250 names in the zip's central directory, all
// pointing at one deflated sheet of about 1 MB ("ayni"); or one sheet part
// whose stored data holds the next part whole ("icinde").
const char* kOrtakVeri = R"PY(
import sys, struct, zlib
yol, kip = sys.argv[1], sys.argv[2]
sheet = (b'<?xml version="1.0" encoding="UTF-8"?>'
         b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         + b'<row><c t="inlineStr"><is><t>x</t></is></c></row>' * 20000 + b'</sheetData></worksheet>')
c = zlib.compressobj(9, zlib.DEFLATED, -15)
paket = c.compress(sheet) + c.flush()
adet = 250 if kip == "ayni" else 2
sheets = "".join('<sheet name="S%d" sheetId="%d" r:id="rId%d"/>' % (i, i + 1, i) for i in range(adet))
rels = "".join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
               'Target="worksheets/sheet%d.xml"/>' % (i, i) for i in range(adet))
wbx = ('<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
       'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>' + sheets + '</sheets></workbook>').encode()
rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
        'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' + rels + '</Relationships>').encode()
def yerel(ad, yontem, veri, crc, boy):
    return struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, yontem, 0, 0, crc, len(veri), boy, len(ad), 0) + ad + veri
def merkez(ad, yontem, veri, crc, boy, yer):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 20, 0, yontem, 0, 0, crc, len(veri), boy,
                       len(ad), 0, 0, 0, 0, 0, yer) + ad
govde, dizin = b"", b""
for ad, veri in ((b"xl/workbook.xml", wbx), (b"xl/_rels/workbook.xml.rels", rels)):
    dizin += merkez(ad, 0, veri, zlib.crc32(veri), len(veri), len(govde))
    govde += yerel(ad, 0, veri, zlib.crc32(veri), len(veri))
if kip == "ayni":
    yer = len(govde)
    govde += yerel(b"xl/worksheets/sheet0.xml", 8, paket, zlib.crc32(sheet), len(sheet))
    for i in range(adet):
        dizin += merkez(b"xl/worksheets/sheet%d.xml" % i, 8, paket, zlib.crc32(sheet), len(sheet), yer)
else:
    ic = yerel(b"xl/worksheets/sheet1.xml", 8, paket, zlib.crc32(sheet), len(sheet))
    yer = len(govde)
    govde += yerel(b"xl/worksheets/sheet0.xml", 0, ic, zlib.crc32(ic), len(ic))
    dizin += merkez(b"xl/worksheets/sheet0.xml", 0, ic, zlib.crc32(ic), len(ic), yer)
    dizin += merkez(b"xl/worksheets/sheet1.xml", 8, paket, zlib.crc32(sheet), len(sheet), yer + 30 + 24)
n = 2 + (adet if kip == "ayni" else 2)
son = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, n, n, len(dizin), len(govde), 0)
open(yol, "wb").write(govde + dizin + son)
)PY";

} // namespace

// Sheet parts that share packed data in the zip's central directory are
// refused before anything is unpacked, with a clear message. How soon is
// measured by bench_excel_okuma.
TEST(ExcelOkuyucu, OrtakVeriliParcalarAcilmadanReddedilir)
{
    ingilizce();
    for (const char* kip : {"ayni", "icinde"}) {
        SCOPED_TRACE(kip);
        const QByteArray kitap = pythonKitabi(kOrtakVeri, QStringLiteral("ortak.xlsx"), {QString::fromLatin1(kip)});
        ASSERT_GT(kitap.size(), 100);
        EXPECT_LT(kitap.size(), 128 << 10);
        ToastKaydedici sunucu;
        EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray("ortak", kitap, "xlsx"), 0).has_value());
        okunamadi(sunucu, "ortak.xlsx", "The workbook is damaged: several of its parts share the same data.");
    }
}

namespace {

// The sheet as text, a line per row and cells between bars; a truth value
// ends in "(b)", an error in "(e)"; a hidden cell is "[the range that hides
// it]", with "=" and what it keeps of its own.
QString gorunum(const ExcelOkuyucu::Sayfa& s)
{
    QStringList satirlar;
    for (qsizetype r = 0; r < s.satirlar.size(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < s.satirlar[r].size(); ++c) {
            const ExcelOkuyucu::Tur tur = s.tur(r, c);
            QString h = s.satirlar[r][c]
                + (tur == ExcelOkuyucu::Tur::mantiksal ? "(b)" : tur == ExcelOkuyucu::Tur::hata ? "(e)" : "");
            if (const ExcelOkuyucu::Gizli* g = s.gizli(r, c))
                h += u'[' + g->aralik + (g->metin.isEmpty() ? QString() : u'=' + g->metin) + u']';
            hucreler << h;
        }
        satirlar << hucreler.join(u'|');
    }
    return satirlar.join(u'\n');
}

// A range in the rows and columns of the data (the first row read is row 0);
// its name says where it lies.
ExcelOkuyucu::Birlesim alan(qsizetype r1, qsizetype r2, int c1, int c2, const char* metin,
                            ExcelOkuyucu::Tur tur = ExcelOkuyucu::Tur::deger)
{
    return {r1, r2, c1, c2, QString::fromUtf8(metin), tur, QStringLiteral("%1,%2:%3,%4").arg(r1).arg(c1).arg(r2).arg(c2)};
}

} // namespace

// Columns B and C read of a sheet of three data rows, as one field or as two.
// A range that starts in the data gives its text and kind to the cells it
// covers in the field of its first column. One that starts in the rows left
// out (a heading merged down into the data), or in another column than the
// field's, hides them: they read empty, their own text and kind are kept
// aside, and the range is named. Columns outside the fields stay as read.
TEST(ExcelOkuyucu, BirlesimlerYalnizOkunanVeriHucrelerine)
{
    using Tur = ExcelOkuyucu::Tur;
    ExcelOkuyucu::Sayfa sayfa;
    sayfa.ad = "S";
    sayfa.satirlar = {{"a0", "b0", "c0", "d0"}, {"a1", "", "c1", "d1"}, {"a2"}};
    sayfa.turler.insert({0, 2}, Tur::hata);
    const QString okundugu = "a0|b0|c0(e)|d0\na1||c1|d1\na2";
    const QList<ExcelOkuyucu::Alan> tekAlan{{1, 2}};
    const QList<ExcelOkuyucu::Alan> ikiAlan{{1, 1}, {2, 2}};
    struct Durum
    {
        const char* ad;
        QList<ExcelOkuyucu::Alan> alanlar;
        QList<ExcelOkuyucu::Birlesim> birlesimler;
        QString beklenen;
    };
    const QList<Durum> durumlar = {
        {"starts in the data: fills the rows below", ikiAlan, {alan(0, 2, 1, 1, "B")}, "a0|B|c0(e)|d0\na1|B|c1|d1\na2|B"},
        {"a heading merged down into the data", ikiAlan, {alan(-1, 0, 2, 2, "Ad soyad")},
         "a0|b0|[-1,2:0,2=c0]|d0\na1||c1|d1\na2"},
        {"a heading merged down over every row", tekAlan, {alan(-1, 5, 1, 2, "Cinsiyet")},
         "a0|[-1,1:5,2=b0]|[-1,1:5,2=c0]|d0\na1|[-1,1:5,2]|[-1,1:5,2=c1]|d1\na2|[-1,1:5,2]|[-1,1:5,2]"},
        {"a heading that is a truth value", ikiAlan, {alan(-1, 1, 1, 1, "true", Tur::mantiksal)},
         "a0|[-1,1:1,1=b0]|c0(e)|d0\na1|[-1,1:1,1]|c1|d1\na2"},
        {"across the fields: the second one hidden", ikiAlan, {alan(0, 1, 1, 2, "#N/A", Tur::hata)},
         "a0|#N/A(e)|[0,1:1,2=c0]|d0\na1|#N/A(e)|[0,1:1,2=c1]|d1\na2"},
        {"across one field: a value for each cell", tekAlan, {alan(0, 1, 1, 2, "#N/A", Tur::hata)},
         "a0|#N/A(e)|#N/A(e)|d0\na1|#N/A(e)|#N/A(e)|d1\na2"},
        {"starting beside the fields", tekAlan, {alan(1, 2, 0, 3, "X")},
         "a0|b0|c0(e)|d0\na1|[1,0:2,3]|[1,0:2,3=c1]|d1\na2|[1,0:2,3]|[1,0:2,3]"},
        {"past the last row", ikiAlan, {alan(2, 9, 2, 2, "Y")}, "a0|b0|c0(e)|d0\na1||c1|d1\na2||Y"},
        {"wholly in the rows left out", ikiAlan, {alan(-2, -1, 0, 3, "Title")}, okundugu},
        {"beside the fields", tekAlan, {alan(0, 2, 3, 5, "Z"), alan(-1, 2, 0, 0, "A")}, okundugu},
        {"no field", {}, {alan(0, 2, 1, 2, "Z")}, okundugu},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sayfa.birlesimler = d.birlesimler;
        EXPECT_EQ(gorunum(sayfa.birlesimleriYayilmis(d.alanlar)), d.beklenen);
        EXPECT_EQ(gorunum(sayfa), okundugu) << "the sheet read stays as it is";
    }
}

// Workbooks saved by LibreOffice and by gnumeric with headings merged down
// into the first row of data: the covered data cells are hidden and named
// with their range as the sheet names it, and keep what they hide to
// themselves; a range that starts in the data of its field still fills.
TEST(ExcelOkuyucu, BaslikVeriyeBirlesikKayitliFiksturler)
{
    const QList<ExcelOkuyucu::Alan> ogrenci{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    struct Durum
    {
        const char* dosya;
        int sayfa;
        QList<ExcelOkuyucu::Alan> alanlar;
        int ilkSutun;
        int sonSutun;
        QStringList ilkIkiSatir; // the columns read of the first two data rows
    };
    const Durum durumlar[] = {
        {"ogrenciler_baslik_birlesik", 0, ogrenci, 1, 5, {"9|A|101|[E2:E3]|E", "9|A|102|Ayşe Demir|K"}},
        {"ogrenciler_baslik_birlesik", 1, ogrenci, 1, 5, {"9|B|201|Ece Tan|[F2:F3=K]", "9|B|202|Efe Tan|E"}},
        // The name, and Monday's lessons and Tuesday's first two, D to M.
        {"ogretmen_baslik_birlesik", 0, {{1, 1}, {3, 58}}, 1, 12,
         {"Ayla Demir||9A|||[G2:G3]|11C||||[L2:L4=10B]|", "Mehmet Yılmaz||||10B||11C||||[L2:L4]|"}},
    };
    for (const char* program : {"libreoffice_", "gnumeric_"}) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(program) + d.dosya);
            QFile f(TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + program + d.dosya + ".xlsx"));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const auto sonuc = ExcelOkuyucu::oku(f.readAll(), 2);
            ASSERT_GT(sonuc.size(), d.sayfa);
            const ExcelOkuyucu::Sayfa s = sonuc[d.sayfa].birlesimleriYayilmis(d.alanlar);
            const QStringList satirlar = gorunum(s).split(u'\n');
            QStringList ilkIki;
            for (qsizetype r = 0; r < 2; ++r)
                ilkIki << satirlar.value(r).split(u'|').mid(d.ilkSutun, d.sonSutun - d.ilkSutun + 1).join(u'|');
            EXPECT_EQ(ilkIki, d.ilkIkiSatir);
        }
    }
}

// Ranges beside the columns read cost nothing, however many rows they span:
// 100,000 of them over 200,000 rows are passed over. Many ranges over a
// column read, each spanning every row, overlap: refused with a clear
// message once they would cover more cells than are read, never walked to
// the end. Ranges that cover every cell read once are a sound sheet.
TEST(ExcelOkuyucu, BirlesimlerinBedeliOkunanHucrelerKadar)
{
    ingilizce();
    constexpr qsizetype satirSayisi = 200'000;
    ExcelOkuyucu::Sayfa sayfa;
    sayfa.ad = "S";
    sayfa.satirlar = QList<QStringList>(satirSayisi, QStringList{"x"});
    for (int i = 0; i < 100'000; ++i)
        sayfa.birlesimler.append(alan(i % 2 - 1, satirSayisi + i, 6 + i % 100, 6 + i % 100, "yan"));
    for (int c = 0; c < 6; ++c)
        sayfa.birlesimler.append(alan(c == 4 ? -1 : 0, satirSayisi - 1, c, c, "v"));
    const QList<ExcelOkuyucu::Alan> alanlar{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    const ExcelOkuyucu::Sayfa gorunen = sayfa.birlesimleriYayilmis(alanlar);
    ASSERT_EQ(gorunen.satirlar.size(), satirSayisi);
    EXPECT_EQ(gorunen.satirlar.first(), QStringList({"v", "v", "v", "v", "", "v"}));
    EXPECT_EQ(gorunen.satirlar.last(), QStringList({"v", "v", "v", "v", "", "v"}));
    EXPECT_EQ(gorunen.gizliler.size(), satirSayisi) << "the column under the heading is hidden, no other";

    sayfa.birlesimler.clear();
    for (int i = 0; i < 30'000; ++i)
        sayfa.birlesimler.append(alan(i % 2 - 1, satirSayisi + i, 4, 4, "Ad soyad"));
    try {
        sayfa.birlesimleriYayilmis(alanlar);
        ADD_FAILURE() << "overlapping ranges were taken";
    } catch (const ExcelOkuyucu::OkumaHatasi& e) {
        EXPECT_STREQ(e.what(), "The sheet “S” is damaged: its merged cells overlap.");
        EXPECT_EQ(e.tavsiye(), "Open the file in your spreadsheet program, unmerge the merged cells of that sheet, save it "
                               "and import it again.");
    }
}

// Two ranges that share a cell of the fields read are damage however few
// cells they cover: the later one would show its value over the earlier
// one's. Ranges that share cells only beside the fields or in the rows left
// out, or that only touch, are read.
TEST(ExcelOkuyucu, PaylasilanHucresiOlanBirlesimlerHasarli)
{
    ingilizce();
    ExcelOkuyucu::Sayfa sayfa;
    sayfa.ad = "S";
    sayfa.satirlar = QList<QStringList>(4, QStringList{"a", "b", "c"});
    const QList<ExcelOkuyucu::Alan> alanlar{{0, 0}, {1, 2}};
    const struct
    {
        const char* ad;
        QList<ExcelOkuyucu::Birlesim> birlesimler;
        bool hasarli;
    } durumlar[] = {
        {"one cell of one column", {alan(0, 1, 0, 0, "x"), alan(1, 2, 0, 0, "y")}, true},
        {"a column of a wider field", {alan(0, 0, 1, 2, "x"), alan(0, 3, 2, 2, "y")}, true},
        {"a heading merged down over a range", {alan(-1, 0, 1, 1, "H"), alan(0, 2, 1, 1, "v")}, true},
        {"beside the fields", {alan(0, 3, 4, 4, "x"), alan(1, 2, 3, 4, "y")}, false},
        {"in the rows left out", {alan(-3, -1, 0, 0, "x"), alan(-2, -1, 0, 0, "y")}, false},
        {"touching", {alan(0, 1, 0, 0, "x"), alan(2, 3, 0, 0, "y"), alan(0, 3, 1, 1, "z")}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sayfa.birlesimler = d.birlesimler;
        try {
            sayfa.birlesimleriYayilmis(alanlar);
            EXPECT_FALSE(d.hasarli) << "overlapping ranges were taken";
        } catch (const ExcelOkuyucu::OkumaHatasi& e) {
            EXPECT_TRUE(d.hasarli);
            EXPECT_STREQ(e.what(), "The sheet “S” is damaged: its merged cells overlap.");
        }
    }
}

// A workbook saved by LibreOffice, and again by gnumeric, whose grade is
// merged over B6:B8 while B7 keeps its own 10 and B8 its own 9, hidden
// (libreoffice_ogrenciler_ortulu.fods): B7 shows the range's 9 and is listed
// with the range and its own value; B8, keeping what it shows, is not. Each
// cell a range fills names it. The last row left out, the headings, is kept
// as read.
TEST(ExcelOkuyucu, KendiDegeriniSaklayanOrtuluHucreler)
{
    for (const char* program : {"libreoffice_", "gnumeric_"}) {
        SCOPED_TRACE(program);
        QFile f(TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + program + "ogrenciler_ortulu.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray kitap = f.readAll();
        const auto sonuc = ExcelOkuyucu::oku(kitap, 2);
        ASSERT_EQ(sonuc.size(), 1);
        EXPECT_EQ(sonuc[0].baslikSatiri, QStringList({"Sıra", "Sınıf", "Şube", "Öğrenci numarası", "Ad soyad", "Cinsiyet"}));
        EXPECT_TRUE(ExcelOkuyucu::oku(kitap, 0)[0].baslikSatiri.isEmpty());
        const ExcelOkuyucu::Sayfa s = sonuc[0].birlesimleriYayilmis({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        QStringList notlar;
        for (qsizetype r = 0; r < s.satirlar.size(); ++r) {
            const ExcelOkuyucu::Gizli* o = s.ortulu(r, 1);
            const ExcelOkuyucu::Birlesim* b = s.birlesim(r, 1);
            notlar << s.satirlar[r].value(1) + (b ? u'<' + b->aralik + u'>' : QString())
                    + (o ? u'[' + o->aralik + u'=' + o->metin + u']' : QString());
        }
        EXPECT_EQ(notlar, QStringList({"9", "9", "9", "9<B6:B8>", "9<B6:B8>[B6:B8=10]", "9<B6:B8>"}));
        EXPECT_TRUE(s.ortuluDegerler.size() == 1 && s.gizliler.isEmpty());
    }
}

// In the Turkish interface every reason and every piece of advice the reader
// gives is Turkish: a file that is no workbook, a sheet too large to be read
// and merged ranges that overlap.
TEST(ExcelOkuyucu, OkunamayanKitapArayuzDilinde)
{
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("tr")));
    const QString veri = QString::fromLatin1(kVeri)
        + R"(<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>uzak</t></is></c></row>)";
    const QString kaydedin = QStringLiteral("Dosyayı hesap tablosu programınızda açın, Excel çalışma kitabı (.xlsx) olarak "
                                            "kaydedin ve yeniden içe aktarın.");
    const struct
    {
        const char* ad;
        QByteArray kitap;
        QString neden;
        QString tavsiye;
    } durumlar[] = {
        {"liste", "bu bir kitap degil", QStringLiteral("Dosya bir Excel çalışma kitabı (.xlsx) değil."), kaydedin},
        {"dev", pythonKitabi(kElYapimi, QStringLiteral("dev_tr.xlsx"), {QString(), veri}),
         QStringLiteral("“S” sayfası okunamayacak kadar büyük."),
         QStringLiteral("Dosyayı hesap tablosu programınızda açın, listeden sonraki satır ve sütunları silin, kaydedin ve "
                        "yeniden içe aktarın.")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ToastKaydedici sunucu;
        EXPECT_FALSE(ExcelOkuyucu::okuDosyaDatadan(DosyaData::fromByteArray(d.ad, d.kitap, "xlsx"), 0).has_value());
        ASSERT_EQ(sunucu.dialoglar.size(), 1);
        EXPECT_EQ(sunucu.dialoglar[0].baslik, QStringLiteral("Çalışma kitabı okunamıyor"));
        EXPECT_EQ(sunucu.dialoglar[0].mesaj, QString::fromLatin1(d.ad) + QStringLiteral(".xlsx\n") + d.neden);
        EXPECT_EQ(sunucu.dialoglar[0].detayNotu, d.tavsiye);
    }
    ExcelOkuyucu::Sayfa sayfa;
    sayfa.ad = "Ogrenciler";
    sayfa.satirlar = {{"1"}, {"2"}};
    sayfa.birlesimler = {alan(0, 1, 0, 0, "x"), alan(0, 1, 0, 0, "y")};
    try {
        sayfa.birlesimleriYayilmis({{0, 0}});
        ADD_FAILURE() << "overlapping ranges were taken";
    } catch (const ExcelOkuyucu::OkumaHatasi& e) {
        EXPECT_EQ(e.neden(), QStringLiteral("“Ogrenciler” sayfası hasarlı: birleştirilmiş hücreleri üst üste biniyor."));
        EXPECT_EQ(e.tavsiye(), QStringLiteral("Dosyayı hesap tablosu programınızda açın, o sayfadaki birleştirilmiş "
                                              "hücrelerin birleştirmesini kaldırın, kaydedin ve yeniden içe aktarın."));
    }
    ingilizce();
}
