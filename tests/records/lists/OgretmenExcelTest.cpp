/*
 * Takes teacher lists through the Excel sheet in both directions and merges a read list into the
 * database. Lists built in memory become a sheet, are saved to bytes and a file, and are then
 * inspected with openpyxl or read back through the reader and the parser. The cell and row limit
 * cases skip the file and hand rows straight to the parser. The merge is judged by raw SQL on the
 * stored tables.
 */
#include "records/KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/excel/OgretmenExcel.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QFile>

namespace {

// yaz() ends with a path and oku() starts from one, while satirlardanOku() enters after
// ExcelOkuyucu. The last suits layouts that sayfaOlustur() is not asked for here, such as names in
// column I.
class OgretmenExcelTest : public KayitTestOrtam
{
protected:
    // Days count from 0 for Monday and lessons from 1, so {6, 2, "11C"} is Sunday's second lesson.
    // The entity is not stored and carries no duties.
    static OgretmenEntity ogretmen(const QString& ad, QList<std::tuple<int, int, QString>> hucreler)
    {
        OgretmenEntity o;
        o.adSoyad = ad;
        for (const auto& [gun, saat, sinif] : hucreler) {
            OgretmenProgramEntity p;
            p.gun = gun;
            p.saat = saat;
            p.sinifSube = sinif;
            o.programlar.append(p);
        }
        return o;
    }
    QString yaz(const ExcelSayfa& s, const QString& ad)
    {
        auto kayit = OgretmenExcel::_exceleKaydet(s);
        // Waiting this way keeps the event loop running while the save works, for up to 20
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&kayit] { return kayit.isFinished(); }, 20000));
        // The result is asked for only after the save has finished, so a stalled save fails the
        // expectation above instead of being waited for here.
        const std::optional<DosyaData> dosya = kayit.isFinished() ? kayit.result() : std::nullopt;
        EXPECT_TRUE(dosya);
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Without data an empty file is written and the path still returned, because a fatal
        // assertion cannot be used in a function that returns a value.
        f.write(dosya ? dosya->bytes.value_or(QByteArray()) : QByteArray());
        return yol;
    }
    QList<OgretmenEntity> oku(const QString& yol, const OgretmenExcelAyar& ayar = {})
    {
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The row of the first teacher goes to the reader and the settings as a whole to the
        // parser, so both must come from the same ayar.
        return OgretmenExcel::oku(ExcelOkuyucu::oku(f.readAll(), ayar.ogretmenSatir), ayar);
    }
    // Sheets of the given rows, as the reader answers them.
    static QList<OgretmenEntity> satirlardanOku(const QList<QList<QStringList>>& sayfalar, const OgretmenExcelAyar& ayar)
    {
        ExcelOkuyucu::Sonuc sonuc;
        for (const QList<QStringList>& satirlar : sayfalar)
            sonuc.append({QString(), satirlar});
        return OgretmenExcel::oku(sonuc, ayar);
    }
    static QString program(const OgretmenEntity& o)
    {
        QStringList l;
        // Lessons keep their order in the entity, so comparing the text checks that order too, as
        // in "0.9=9A 1.1=10B".
        for (const OgretmenProgramEntity& p : o.programlar)
            l << QStringLiteral("%1.%2=%3").arg(p.gun).arg(p.saat).arg(p.sinifSube);
        return l.join(QLatin1Char(' '));
    }
};

TEST_F(OgretmenExcelTest, DokuzDersliKitapOpenpyxlIle)
{
    // Zehra's lesson 9 is the highest in the list and gives each day nine columns. Monday takes D
    // to L, and Ahmet's Sunday lesson 2 lands in column 4 + 9*6 + 1 = 59, the cell the script
    // reaches as 2 + 9*6 + 2 + 1.
    const QList<OgretmenEntity> liste{ogretmen("Zehra", {{0, 9, "9A"}, {1, 1, "10B"}}), ogretmen("Ahmet", {{6, 2, "11C"}})};
    const QString yol = yaz(OgretmenExcel::sayfaOlustur(liste, false), QStringLiteral("ogretmenler.xlsx"));
    const QString cikti = python(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.active
print(wb.sheetnames == [ws.title], ws['B2'].value == None or True)
r = set(str(x) for x in ws.merged_cells.ranges); print('D1:L1' in r, 'M1:U1' in r, len(r))
print(ws['L2'].value, ws['M2'].value, ws['U2'].value, ws['D1'].font.b)
print([c.value for c in ws[3]][:3], ws['L3'].value, ws.cell(row=3, column=2 + 9*6 + 2 + 1).value)
print([c.value for c in ws[4]][:3], ws['M4'].value)
)"),
                                 {yol});
    const QStringList s = cikti.split(QLatin1Char('\n'));
    // A failed script gives fewer lines, and the at() calls below would go out of range, so the
    // count is asserted first.
    ASSERT_EQ(s.size(), 5) << cikti.toStdString();
    EXPECT_EQ(s.at(1), QStringLiteral("True True 7")) << "Monday over D to L, Tuesday over M to U";
    EXPECT_EQ(s.at(2), QStringLiteral("9 1 9 True")) << "Monday ends at L, Tuesday starts at M";
    EXPECT_EQ(s.at(3), QStringLiteral("[1, 'Ahmet', 1] None 11C")) << "sorted by name; C holds the count";
    EXPECT_EQ(s.at(4), QStringLiteral("[2, 'Zehra', 2] 10B"));
    // Read back with 9 lessons a day.
    OgretmenExcelAyar ayar;
    // The reader must be told the length of the day. With the default of 8, column L would already
    // be Tuesday's lesson 1 and 10B in column M would come back as 1.2.
    ayar.gunlukDersSayisi = 9;
    const auto okunan = oku(yol, ayar);
    ASSERT_EQ(okunan.size(), 2);
    EXPECT_EQ(program(okunan.at(1)), QStringLiteral("0.9=9A 1.1=10B"));
    EXPECT_EQ(program(okunan.at(0)), QStringLiteral("6.2=11C"));
}

TEST_F(OgretmenExcelTest, AltiDersliSablon)
{
    QList<OgretmenEntity> liste;
    // Fifty nameless teachers hold 7 * 6 = 42 lessons of empty class each. The entries only carry
    // lesson numbers, which make six columns a day: 3 + 42 gives the 45 columns checked below.
    for (int i = 0; i < 50; ++i) {
        OgretmenEntity o;
        for (int gun = 0; gun < 7; ++gun)
            for (int saat = 1; saat <= 6; ++saat)
                o.programlar.append(ogretmen("", {{gun, saat, ""}}).programlar.first());
        liste.append(o);
    }
    const QString yol = yaz(OgretmenExcel::sayfaOlustur(liste, true), QStringLiteral("sablon.xlsx"));
    EXPECT_EQ(python(QStringLiteral(R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
rows = list(ws.iter_rows(min_row=3, values_only=True))
print(len(rows), rows[49][:3], round(ws.column_dimensions['B'].width), round(ws.column_dimensions['D'].width), ws.max_column)
)"),
                     {yol}),
              QStringLiteral("50 (50, None, None) 21 4 45"));
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 6;
    // The row numbers in column A do not make a teacher; a row without a name is passed over.
    EXPECT_TRUE(oku(yol, ayar).isEmpty()) << "an unfilled template reads no teacher";
}

TEST_F(OgretmenExcelTest, HucreMetinleriVeSinirlar)
{
    // A separator between grade and branch is dropped, the branch is upper-cased, and text after a
    // line break is ignored. The Kaithi literal is split before the A because a hex escape would
    // take that letter as one more digit.
    const std::pair<const char*, const char*> durumlar[] = {
        {"9-a", "9A"}, {"9 A", "9A"}, {"10_b", "10B"}, {"11\\C", "11C"}, {"12/d", "12D"}, {"9A\nMatematik", "9A"}, {"-", ""},
        // Composed whole, also after a pair beyond the first plane (Kaithi).
        {"9\xF0\x91\x82\x99\xF0\x91\x82\xBA" "A\xCC\x8A", "9\xF0\x91\x82\x9A\xC3\x85"},
        // Unicode's NFC: a Grantha AU in parts after an OO composes too.
        {"9\xF0\x91\x8C\xBE\xF0\x91\x8D\x8B\xF0\x91\x8D\x87\xF0\x91\x8D\x97", "9\xF0\x91\x8C\xBE\xF0\x91\x8D\x8B\xF0\x91\x8D\x8C"}};
    for (auto [hucre, beklenen] : durumlar)
        EXPECT_EQ(OgretmenExcel::sinifMetni(QString::fromUtf8(hucre)), QString::fromUtf8(beklenen)) << hucre;
    // 8 lessons a day: cells after Sunday's lesson 8 are not read.
    QStringList satir{QStringLiteral("1"), QStringLiteral("Ada"), QString()};
    // Sixty cells follow the count column, but 7 days of 8 lessons take 56. The last four are
    // dropped, so the list ends at day 6, lesson 8.
    for (int i = 0; i < 60; ++i)
        satir << QStringLiteral("9A");
    const auto o = satirlardanOku({{satir}}, OgretmenExcelAyar{});
    ASSERT_EQ(o.size(), 1);
    EXPECT_EQ(o.first().programlar.size(), 56);
    EXPECT_EQ(o.first().programlar.last().gun, 6);
    EXPECT_EQ(o.first().programlar.last().saat, 8);
    // Names from column I.
    OgretmenExcelAyar ayar;
    ayar.ogretmenSutun = 8;
    ayar.dersSutun = 9;
    // Eight empty cells fill indexes 0 to 7, which puts the name at index 8 and the first lesson
    // at 9, matching the two settings above.
    QStringList sagda(8);
    sagda << QStringLiteral(" Berk ") << QStringLiteral("10a");
    // The second row has no cells at all and is skipped, unlike the short row below, which has
    // one.
    const auto b = satirlardanOku({{sagda, {}}}, ayar);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b.first().adSoyad, QStringLiteral("Berk"));
    EXPECT_EQ(program(b.first()), QStringLiteral("0.1=10A"));
    // A row with cells that ends before the name column cannot be read.
    EXPECT_THROW(satirlardanOku({{sagda, {QStringLiteral("kisa")}}}, ayar), OgretmenExcel::SatirHatasi);
}

TEST_F(OgretmenExcelTest, BirlestirmeHarfBuyuklugunuYokSayarGorevleriKorur)
{
    OgretmenEntity ada = ogretmen("Ada Yilmaz", {{0, 1, "9A"}});
    OgretmenGorevEntity g;
    // The rows to merge carry no duties, so this one can only survive if the merge leaves the
    // stored duties alone.
    g.planUid = 3;
    ada.gorevler.append(g);
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ada));
    OgretmenEntity gidecek = ogretmen("Gidecek", {});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(gidecek));
    const QList<OgretmenEntity> okunan{ogretmen("ADA YILMAZ", {{2, 3, "10B"}}), ogretmen("Ada Yilmaz", {{4, 4, "11C"}}),
                                       ogretmen("Cem", {}), ogretmen("Cem", {{1, 1, "9B"}})};
    // The answer has to be queued before the merge asks. Gidecek is stored but absent from the
    // rows, and false refuses the deletion; the merge still returns true.
    sunucu.cevaplar.enqueue(false);
    ASSERT_TRUE(OgretmenExcel::birlestir(okunan));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM d WHERE a=%1").arg(ada.uid)), QStringList{"Ada Yilmaz"})
        << "of two rows of her name in any case, the one of her exact name is hers";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || '.' || e || '=' || f FROM f WHERE c=%1").arg(ada.uid)), QStringList{"4.4=11C"});
    // LIKE ignores the case of ASCII letters and would match both rows, so her own uid is
    // excluded.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d.c, f.d || '.' || f.e || '=' || f.f FROM d JOIN f ON f.c = d.a WHERE d.a<>%1 "
                                     "AND d.c LIKE 'ADA%'").arg(ada.uid)),
              QStringList{"ADA YILMAZ|2.3=10B"})
        << "the other row is a new teacher, not dropped";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM e WHERE c=%1").arg(ada.uid)), QStringList{"1"}) << "duties kept";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM d WHERE c='Cem'")), QStringList{"2"}) << "none stored: both inserted";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM d WHERE c='Gidecek'")), QStringList{"1"}) << "deletion refused";
}

} // namespace
