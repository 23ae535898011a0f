/*
 * Checks the student workbook code from both sides: OgrenciExcel writes files that openpyxl reads,
 * and openpyxl builds files that go through ExcelOkuyucu into OgrenciExcel::oku. The fixture's
 * helpers pass file paths in one shared folder between the C++ code and the Python scripts. The
 * merge and import tests then compare a list of students with the stored ones, and sqlite3 queries
 * look at the tables directly. Answers to dialogs come from sunucu.cevaplar, so an answer must be
 * queued before the call that asks, and the dialogs and toasts shown are compared afterwards.
 */
#include "records/KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/excel/OgrenciExcel.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QFile>

namespace {

class OgrenciExcelTest : public KayitTestOrtam
{
protected:
    // Builds a student in memory only; nothing is stored until a test calls ekle. The value 0
    // stands for "none": no number, no grade, or, by default, no gender.
    static OgrenciEntity ogrenci(const QString& ad, qint64 numara, qint64 sinif, const QString& sube, qint64 cinsiyet = 0)
    {
        OgrenciEntity o;
        o.adSoyad = ad;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = sube;
        o.cinsiyet = cinsiyet;
        return o;
    }
    // The file is closed when f goes out of scope at the return, so the bytes are on disk before a
    // caller hands the path to Python or to oku.
    QString yaz(const DosyaData& d, const QString& ad)
    {
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // A result without bytes gives an empty file, which then fails in the reader rather than
        // here.
        f.write(d.bytes.value_or(QByteArray()));
        return yol;
    }
    // A workbook made by openpyxl from "sheet|row;row" with cells split by ",".
    QString openpyxlKitap(const QString& ad, const QStringList& sayfalar)
    {
        const QString yol = klasor.filePath(ad);
        // Cells are text unless they start with "#:", which makes a float: "9" stays a string
        // while "#:9.0" becomes 9.0. A blank row and a header row go first, so students start at
        // row 3, as in the workbooks OgrenciExcel writes.
        python(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); wb.remove(wb.active)
for tanim in sys.argv[2:]:
    ad, satirlar = tanim.split('|')
    ws = wb.create_sheet(ad)
    ws.append(['']); ws.append(['Sira', 'Sinif', 'Sube', 'No', 'Ad', 'Cinsiyet'])
    for s in satirlar.split(';'):
        hucreler = s.split(',')
        ws.append([float(h[2:]) if h.startswith('#:') else h for h in hucreler])
wb.save(sys.argv[1])
)"),
               QStringList{yol} + sayfalar);
        return yol;
    }
    QList<OgrenciEntity> oku(const QString& yol)
    {
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The 2 matches the title row and the header row that stand above the first student.
        return OgrenciExcel::oku(ExcelOkuyucu::oku(f.readAll(), 2));
    }
    // The workbook the background worker makes.
    static std::optional<DosyaData> kaydet(const QList<OgrenciEntity>& liste, const QString& ad)
    {
        auto f = OgrenciExcel::_exceleKaydet(liste, ad);
        // The wait keeps the event loop running for up to 20 seconds. It is an EXPECT because a
        // function that returns a value cannot use ASSERT; after a timeout the next line returns
        // no value instead of blocking in result().
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.isFinished(); }, 20000));
        return f.isFinished() ? f.result() : std::nullopt;
    }
};

TEST_F(OgrenciExcelTest, YazilanKitabiOpenpyxlOkur)
{
    // The order is mixed on purpose: grades 10, 9 and 0, and in 9B number 12 before 11, so sorted
    // output cannot come from the input order.
    const QList<OgrenciEntity> liste{ogrenci("Cem", 30, 10, "A", 1), ogrenci("Ada", 12, 9, "B", 2),
                                     ogrenci("Bora", 11, 9, "B", 1), ogrenci("Ece", 5, 9, "A"), ogrenci("Sifir", 0, 0, "")};
    const auto dosya = kaydet(liste, Dil::inst().ogrenciler());
    ASSERT_TRUE(dosya);
    EXPECT_EQ(dosya->uzanti, QStringLiteral("xlsx"));
    const QString yol = yaz(*dosya, QStringLiteral("ogrenciler.xlsx"));
    const QString cikti = python(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print('sheets', wb.sheetnames)
ws = wb['9B']
h = ws['A2']
print('header', h.fill.fgColor.rgb, h.font.color.rgb, h.font.sz, h.alignment.horizontal, ws['E2'].alignment.horizontal)
print('title', ws['A1'].value, ws['A1'].font.b, ws['F1'].font.b)
for r in ws.iter_rows(min_row=3, values_only=True):
    print('row', r)
print('zero', [c for c in wb['0'].iter_rows(min_row=3, values_only=True)])
)"),
                                 {yol});
    const QStringList satirlar = cikti.split(QLatin1Char('\n'));
    ASSERT_GE(satirlar.size(), 5) << cikti.toStdString();
    // Sheets follow the grade as a number, so 10A comes last; sorted as text it would stand before
    // 9A. Grade 0 with an empty branch gives the sheet "0".
    EXPECT_EQ(satirlar.at(0), QStringLiteral("sheets ['0', '9A', '9B', '10A']"));
    EXPECT_EQ(satirlar.at(1), QStringLiteral("header FF4E38B0 FFFFFFFF 14.0 center left"));
    EXPECT_EQ(satirlar.at(2), QStringLiteral("title None True True"));
    // Bora (11) comes before Ada (12) although the list had Ada first. The leading column is a row
    // count, not the student's number.
    EXPECT_EQ(satirlar.at(3), QStringLiteral("row (1, 9, 'B', 11, 'Bora', '%1')").arg(OgrenciExcel::erkekHarfi()));
    EXPECT_EQ(satirlar.at(4), QStringLiteral("row (2, 9, 'B', 12, 'Ada', '%1')").arg(OgrenciExcel::kizHarfi()));
    // Zero number, zero grade, empty branch and gender 0 are written as empty cells, not as 0. The
    // row count starts at 1 again on this sheet.
    EXPECT_EQ(satirlar.at(5), QStringLiteral("zero [(1, None, None, None, 'Sifir', None)]"));
    // And back: what we wrote reads as it was.
    const auto okunan = oku(yol);
    // Students come back sheet by sheet: Sifir, Ece, Bora, Ada, Cem. That puts Bora at index 2 and
    // Ada at index 3.
    ASSERT_EQ(okunan.size(), 5);
    EXPECT_EQ(okunan.at(2).adSoyad, QStringLiteral("Bora"));
    EXPECT_EQ(okunan.at(2).cinsiyet, 1);
    EXPECT_EQ(okunan.at(3).cinsiyet, 2);
}

TEST_F(OgrenciExcelTest, SablonBinNumaraliBosSatir)
{
    // Default students have no name, number or class, so all 1000 land on the single sheet "0"
    // with nothing but their row count filled in.
    QList<OgrenciEntity> bos(1000);
    const auto dosya = kaydet(bos, QStringLiteral("sablon"));
    ASSERT_TRUE(dosya);
    const QString yol = yaz(*dosya, QStringLiteral("sablon.xlsx"));
    EXPECT_EQ(python(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.active
rows = list(ws.iter_rows(min_row=3, values_only=True))
print(wb.sheetnames, len(rows), rows[0], rows[-1])
)"),
                     {yol}),
              QStringLiteral("['0'] 1000 (1, None, None, None, None, None) (1000, None, None, None, None, None)"));
    EXPECT_TRUE(oku(yol).isEmpty()) << "an unfilled template reads no student";
}

TEST_F(OgrenciExcelTest, OpenpyxlKitabiniOkuruz)
{
    const QString yol = openpyxlKitap(QStringLiteral("el.xlsx"),
                                      {QStringLiteral("A|1,#:9.0,a/\\,#:101,Ada,k;2, 9 ,B,,Bora,E;3,,C,#:7,Cem,F;4,9,D,#:8, ,K"),
                                       QStringLiteral("B|1,10,A,#:5,Deniz,Male;2,10,A,#:6,Ela, ")});
    // The class comes from the cells, not from the sheet name: sheet "A" holds students of
    // branches A, B and C. Text " 9 " and the number 9.0 both read as grade 9, and an empty grade
    // or number reads as 0.
    const auto o = oku(yol);
    // Four rows on the first sheet and two on the second make six; the one numbered 8 has only a
    // space for a name, which leaves five.
    ASSERT_EQ(o.size(), 5) << "a row whose name is blank is skipped";
    struct Beklenen
    {
        const char* ad;
        qint64 sinif;
        const char* sube;
        qint64 numara;
        qint64 cinsiyet;
    };
    // The branch as the store holds it: the cell a/\ reads as "A".
    const Beklenen b[] = {{"Ada", 9, "A", 101, 2}, {"Bora", 9, "B", 0, 1}, {"Cem", 0, "C", 7, 2}, {"Deniz", 10, "A", 5, 1},
                          {"Ela", 10, "A", 6, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.at(i).adSoyad, QString::fromLatin1(b[i].ad));
        EXPECT_EQ(o.at(i).sinif, b[i].sinif) << b[i].ad;
        EXPECT_EQ(o.at(i).sube, QString::fromLatin1(b[i].sube)) << b[i].ad;
        EXPECT_EQ(o.at(i).numara, b[i].numara) << b[i].ad;
        EXPECT_EQ(o.at(i).cinsiyet, b[i].cinsiyet) << b[i].ad;
    }
    // Only five columns: every gender 0.
    const QString bes = klasor.filePath(QStringLiteral("bes.xlsx"));
    python(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active
ws.append(['']); ws.append(['a','b','c','d','e'])
ws.append([1, 9, 'A', 3, 'Fatma'])
wb.save(sys.argv[1])
)"),
           {bes});
    const auto o5 = oku(bes);
    ASSERT_EQ(o5.size(), 1);
    EXPECT_EQ(o5.first().cinsiyet, 0);
}

TEST_F(OgrenciExcelTest, CinsiyetHarfleriHerIkiDilde)
{
    // Another letter is no gender: the import stops on it rather than store "unknown".
    const std::pair<const char*, std::optional<qint64>> durumlar[] = {
        {"E", 1}, {"erkek", 1}, {"M", 1}, {"male", 1}, {"K", 2}, {"kiz", 2}, {"F", 2}, {"female", 2},
        {"", 0},  {" ", 0},     {"X", std::nullopt}, {"1", std::nullopt}};
    // A value of 0 and no value are different results: blank text gives 0, while "1" gives no
    // value even though 1 is the stored code for "E".
    for (auto [metin, beklenen] : durumlar)
        EXPECT_EQ(OgrenciExcel::cinsiyetOku(QString::fromLatin1(metin)), beklenen) << metin;
}

TEST_F(OgrenciExcelTest, YenidenAlmaFotografBayrakVeDersleriKorur)
{
    DersEntity ders;
    ders.ad = QStringLiteral("Fizik");
    ders.sinif = 9;
    // The course is stored before the student because the student's course link below takes
    // ders.uid.
    ASSERT_TRUE(Veritabani::inst().ders().ekle(ders));
    // The number and the gender agree within the child's class, moved up a
    // grade: the same child, renamed.
    OgrenciEntity ali = ogrenci("Ali", 10, 9, "A", 1);
    ali.fotograf = QByteArray("jpeg");
    ali.setIsSinavlardaSabit(true);
    ali.dersler.append(DersOgrenciEntity{});
    ali.dersler.first().dersUid = ders.uid;
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    OgrenciEntity numarasiz1 = ogrenci("Numarasiz Bir", 0, 9, "A");
    OgrenciEntity numarasiz2 = ogrenci("Numarasiz Iki", 0, 9, "A");
    OgrenciEntity gidecek = ogrenci("Gidecek", 99, 9, "A");
    for (OgrenciEntity* o : {&numarasiz1, &numarasiz2, &gidecek})
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(*o));
    // Read: Ali renamed and moved up, one new row without a number, twice the new number 50.
    const QList<OgrenciEntity> okunan{ogrenci("Ali Veli", 10, 10, "A", 1), ogrenci("Yeni Numarasiz", 0, 9, "C"),
                                      ogrenci("Elli", 50, 9, "A"), ogrenci("Elli Iki", 50, 9, "A")};
    sunucu.cevaplar.enqueue(false); // keep the stored students missing from the workbook
    ASSERT_TRUE(OgrenciExcel::birlestir(okunan));
    // The workbook rows carry no photo, flag or courses, so these must survive from the stored
    // student. The 4 is the length of "jpeg", and the last 1 is the flag set above.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f || ':' || d || e || ':' || g || ':' || length(k) || ':' || l FROM c WHERE a=%1").arg(ali.uid)),
              QStringList{"Ali Veli:10A:1:4:1"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM b WHERE d=%1").arg(ali.uid)), QStringList{QString::number(ders.uid)});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c WHERE c=0 ORDER BY f")),
              (QStringList{"Numarasiz Bir", "Numarasiz Iki", "Yeni Numarasiz"}))
        << "number 0 never pairs: no stored student takes the row's name";
    // Two rows sharing a number that no stored student has are both added; neither replaces the
    // other.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM c WHERE c=50")), QStringList{"2"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM c WHERE c=99")), QStringList{"1"}) << "deletion refused";
    // Confirmed this time: those not in the list go.
    ASSERT_TRUE(OgrenciExcel::birlestir(okunan));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM c WHERE c=99")), QStringList{"0"});
}

TEST_F(OgrenciExcelTest, BozukKitapHicbirSeyiDegistirmez)
{
    OgrenciEntity kalan = ogrenci("Kalan", 1, 9, "A");
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(kalan));
    // The good workbook is first in the selection, so a merge done file by file would already have
    // stored "Yeni" before the bad one is reached.
    const QString iyi = openpyxlKitap(QStringLiteral("iyi.xlsx"), {QStringLiteral("A|1,9,A,#:2,Yeni,E")});
    const QString bozuk = klasor.filePath(QStringLiteral("bozuk.xlsx"));
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text opens with the ZIP signature that a real xlsx has, so looking at the first bytes
    // alone would not reject it.
    f.write("PK\x03\x04 this is no workbook");
    // Closing writes the buffered bytes out; f lives until the end of the test, so the import
    // would otherwise read the file too early.
    f.close();
    platform.dosyalar = {iyi, bozuk};
    EXPECT_FALSE(OgrenciExcel::exceldenAl()) << "a read error stops the import";
    OgrenciExcel::iceAktar();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c")), QStringList{"Kalan"});
    // Each run: the template question, then the reader's message naming the
    // file; no deletion question.
    EXPECT_EQ(sunucu.dialoglar, (QStringList{DilGenel::inst().uyari(), DilGenel::inst().calismaKitabiOkunamiyor(),
                                             DilGenel::inst().uyari(), DilGenel::inst().calismaKitabiOkunamiyor()}));
    // Messages line up with the dialogs: 0 and 2 are the template questions, 1 and 3 the read
    // errors. value() gives an empty string when an entry is absent, so the check fails without a
    // crash.
    EXPECT_TRUE(sunucu.mesajlar.value(1).startsWith(QStringLiteral("bozuk.xlsx\n")));
    EXPECT_TRUE(sunucu.mesajlar.value(3).startsWith(QStringLiteral("bozuk.xlsx\n")));
    // Nothing read at all: the warning, nothing changes.
    platform.dosyalar = {openpyxlKitap(QStringLiteral("bos.xlsx"), {QStringLiteral("A|1")})};
    // Earlier toasts are dropped so that the comparison below sees this run alone. The single row
    // has a count but no name, so the import ends up with an empty list.
    sunucu.toastlar.clear();
    OgrenciExcel::iceAktar();
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().islemGerceklestirilemedi()});
    // "Kalan" is not in the workbook either, yet stays: an empty list must not be taken as "delete
    // every student".
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c")), QStringList{"Kalan"});
}

} // namespace
