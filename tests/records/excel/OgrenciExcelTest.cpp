#include "ExcelTestOrtam.h"

#include "foundation/store/Locale.h"
#include "foundation/ui/SilmeSorusu.h"
#include "foundation/util/DilBicimi.h"
#include "records/excel/OgrenciExcel.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/WidgetDialogSunucu.h"
#include "support/AdOrnekleri.h"
#include "support/TestOrtam.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <deque>
#include <map>

namespace {

OgrenciEntity ogrenci(qint64 sinif, const QString& sube, qint64 numara, const QString& ad, qint64 cinsiyet = 0)
{
    OgrenciEntity o;
    o.sinif = sinif;
    o.sube = sube;
    o.numara = numara;
    o.adSoyad = ad;
    o.cinsiyet = cinsiyet;
    return o;
}

// Every sheet as "name: B|C|D|E|F / ..." from row 3, A checked to count from 1.
const char* sayfalarBetigi = R"(
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    rows = []
    for i, r in enumerate(ws.iter_rows(min_row=3, values_only=True), 1):
        assert r[0] == i, (ws.title, r[0], i)
        rows.append('|'.join('' if v is None else str(v) for v in r[1:6]))
    print(ws.title + ': ' + ' / '.join(rows))
)";

} // namespace

class OgrenciExcelTest : public ExcelTestOrtam
{
protected:
    QString disaAktar(const std::optional<QList<OgrenciEntity>>& liste, const QString& ad)
    {
        bitir(OgrenciExcel::exceleAktar(liste, baglanti()));
        return kitapYolu(ad);
    }
    // The stored students as "number name grade branch gender", by number and name.
    QStringList kayitlar()
    {
        return sqlite3(QStringLiteral("SELECT c||' '||f||' '||d||e||' '||g FROM c ORDER BY c, f"));
    }
    // Imports a fixture workbook that has no wrong cell, answering its
    // template question: no other question, no message.
    bool fiksturuAktar(const char* dosya)
    {
        platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + QLatin1String(dosya))};
        sunucu.dialoglar.clear();
        cevapla(sunucu, {true});
        const bool aktarildi = OgrenciExcel::iceAktar();
        EXPECT_EQ(sunucu.dialoglar.size(), 1) << "only the template question";
        EXPECT_TRUE(sunucu.toastlar.isEmpty());
        return aktarildi;
    }
};

TEST_F(OgrenciExcelTest, SheetsPerClassInNaturalOrderSortedByNumber)
{
    const QString yol = disaAktar(QList<OgrenciEntity>{ogrenci(10, "A", 7, "Can", 1), ogrenci(9, "B", 3, "Ece", 2),
                                                       ogrenci(9, "A", 12, "Ali", 1), ogrenci(9, "A", 4, "Ayla", 2),
                                                       ogrenci(0, "", 0, "Numarasız")},
                                  QStringLiteral("siniflar.xlsx"));
    EXPECT_EQ(dosyalar.first().ad, Dil::inst().ogrenciler());
    EXPECT_EQ(dosyalar.first().uzanti, QStringLiteral("xlsx"));
    EXPECT_EQ(dosyaBasligi, Dil::inst().ogrenciler());
    EXPECT_EQ(py(QString::fromUtf8(sayfalarBetigi), {yol}).split(u'\n'),
              (QStringList{QStringLiteral("0: |||Numarasız|"), QStringLiteral("9A: 9|A|4|Ayla|F / 9|A|12|Ali|M"),
                           QStringLiteral("9B: 9|B|3|Ece|F"), QStringLiteral("10A: 10|A|7|Can|M")}));
}

TEST_F(OgrenciExcelTest, HeaderRowStyleAndGenderLegendFollowTheLanguage)
{
    const char* betik = R"(
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
h = [ws.cell(2, c) for c in range(1, 7)]
print(h[0].fill.fgColor.rgb[-6:], h[0].font.color.rgb[-6:], int(h[0].font.sz), h[0].alignment.horizontal, h[4].alignment.horizontal)
print(ws.cell(3, 1).fill.fill_type, ws.cell(3, 6).value)
print(h[5].value)
)";
    // The delivered English texts; the Turkish letters then show against
    // them as a table of another language would.
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    const DilGenel& g = DilGenel::inst();
    for (const bool turkce : {false, true}) {
        if (turkce)
            GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("tr"), QStringLiteral("TR")));
        ASSERT_EQ(GenelAyar::inst().isTurkce(), turkce);
        const QString kiz = turkce ? QStringLiteral("K") : QStringLiteral("F");
        const QString erkek = turkce ? QStringLiteral("E") : QStringLiteral("M");
        const QString yol = disaAktar(QList<OgrenciEntity>{ogrenci(9, "A", 1, "Ayla", 2)}, QStringLiteral("stil.xlsx"));
        EXPECT_EQ(py(QString::fromUtf8(betik), {yol}).split(u'\n'),
                  (QStringList{QStringLiteral("4E38B0 FFFFFF 14 center left"), QStringLiteral("None ") + kiz,
                               turkce ? g.cinsiyet() + QStringLiteral(" (K = ") + g.kiz() + QStringLiteral(", E = ")
                                            + g.erkek() + u')'
                                      : QStringLiteral("Gender (F = girl, M = boy)")}));
    }
}

TEST_F(OgrenciExcelTest, TemplateHasOneSheetOfThousandNumberedRowsAndReadsNothing)
{
    const QString yol = disaAktar(std::nullopt, QStringLiteral("sablon.xlsx"));
    EXPECT_EQ(dosyalar.first().ad, Dil::inst().bosOgrenciSablonu());
    const char* betik = R"(
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
rows = list(ws.iter_rows(min_row=3, values_only=True))
print(wb.sheetnames, len(rows), [r[0] for r in rows] == list(range(1, 1001)), all(v is None for r in rows for v in r[1:]))
)";
    EXPECT_EQ(py(QString::fromUtf8(betik), {yol}), QStringLiteral("['0'] 1000 True True"));

    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali");
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    platform.dosyalar = {yol};
    EXPECT_FALSE(OgrenciExcel::iceAktar());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("1 Ali 9A 0")});
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().islemGerceklestirilemedi());
}

TEST_F(OgrenciExcelTest, EmptyListOnlyWarns)
{
    bitir(OgrenciExcel::exceleAktar(QList<OgrenciEntity>{}, baglanti()));
    EXPECT_TRUE(dosyalar.isEmpty());
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci())});
}

// Cells as openpyxl writes them, whatever the interface language.
TEST_F(OgrenciExcelTest, ReadsCellsWrittenByOpenpyxl)
{
    const char* betik = R"(
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Liste'
ws.append(['baslik'])
ws.append(['No', 'Sinif', 'Sube', 'Numara', 'Ad', 'Cinsiyet'])
ws.append([1, 9.0, 'a/b', 15, 'Ayşe Kaya', 'kız'])
ws.append([2, ' 9 ', 'B\\', '16.0', 'Fatma', 'F'])
ws.append([3, None, 'C', None, 'Numarasız', 'e'])
ws.append([4, 10, 'D', 17, '   ', 'E'])
ws.append([5, 11, 'E', 18, 'Mehmet', 'm'])
ws.append([6, 11, 'E', 19, 'Bilinmez', None])
ws.append([7, 10, 'D', 21, '_x200B__x00AD_', 'E'])
ws.append([8, 10, 'D', 22, '\u200b\u200e', 'E'])
ws2 = wb.create_sheet('Bes')
ws2.append([])
ws2.append([])
ws2.append([1, 12, 'F', 20, 'Beş Sütun'])
wb.save(sys.argv[1])
)";
    const QString yol = klasor.filePath(QStringLiteral("openpyxl.xlsx"));
    py(QString::fromUtf8(betik), {yol});
    for (const bool turkce : {false, true}) {
        if (turkce)
            GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("tr"), QStringLiteral("TR")));
        platform.dosyalar = {yol};
        const auto okunan = OgrenciExcel::exceldenAl();
        ASSERT_TRUE(okunan.has_value());
        QStringList metin;
        for (const OgrenciEntity& o : *okunan)
            metin << QStringLiteral("%1|%2|%3|%4|%5").arg(o.sinif).arg(o.sube).arg(o.numara).arg(o.adSoyad).arg(o.cinsiyet);
        // The branch in the form the store holds: "a/b" is the stored "AB".
        EXPECT_EQ(metin, (QStringList{QStringLiteral("9|AB|15|Ayşe Kaya|2"), QStringLiteral("9|B|16|Fatma|2"),
                                      QStringLiteral("0|C|0|Numarasız|1"), QStringLiteral("11|E|18|Mehmet|1"),
                                      QStringLiteral("11|E|19|Bilinmez|0"), QStringLiteral("12|F|20|Beş Sütun|0")}))
            << "turkish: " << turkce;
    }
}

TEST_F(OgrenciExcelTest, NumbersAndGenderCells)
{
    // Only an empty cell means "no number"; anything but a whole number is none.
    const std::optional<qint64> yok;
    const struct { const char* hucre; std::optional<qint64> sayi; } sayilar[] = {
        {"9", 9}, {"9.0", 9}, {" 9 ", 9}, {"1000.0", 1000}, {"", 0}, {"  ", 0}, {"\u0669", 9}, {"\u06F1\u06F2", 12},
        {"9.9", yok}, {"12.7", yok}, {"IX", yok}, {"dokuz", yok}, {"12a", yok}, {"abc", yok}, {"inf", yok}, {"1e30", yok},
    };
    for (const auto& s : sayilar)
        EXPECT_EQ(OgrenciExcel::tamSayiOku(QString::fromUtf8(s.hucre)), s.sayi) << s.hucre;
    const struct { const char* hucre; std::optional<qint64> cinsiyet; } cinsiyetler[] = {
        {"E", 1}, {"erkek", 1}, {"M", 1}, {"male", 1}, {"K", 2}, {"kız", 2}, {"F", 2}, {"female", 2}, {"", 0}, {"X", yok},
    };
    for (const auto& c : cinsiyetler)
        EXPECT_EQ(OgrenciExcel::cinsiyetOku(QString::fromUtf8(c.hucre)), c.cinsiyet) << c.hucre;
}

// A name that shows nothing leaves its row out, as an empty name does; a
// joiner that joins nothing is not read into a name, the joiners scripts
// and emoji need are.
TEST_F(OgrenciExcelTest, NamesFollowTheOneRuleOfNames)
{
    QStringList satirlar;
    QStringList beklenen;
    int numara = 100;
    for (const auto& tablo : {AdOrnekleri::bosAdlar(), AdOrnekleri::kalanAdlar()})
        for (const AdOrnekleri::Ornek& o : tablo) {
            ++numara;
            satirlar << QStringLiteral("[%1, 9, 'A', %1, %2, 'E']").arg(numara).arg(AdOrnekleri::pythonMetni(AdOrnekleri::metin(o.girdi)));
            if (!o.saklanan.empty())
                beklenen << QStringLiteral("%1|%2").arg(numara).arg(AdOrnekleri::metin(o.saklanan));
        }
    const QString yol = klasor.filePath(QStringLiteral("adlar.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nws.append(['baslik'])\n"
                      "ws.append(['No', 'Sinif', 'Sube', 'Numara', 'Ad', 'Cinsiyet'])\n"
                      "for r in [%1]:\n    ws.append(r)\nwb.save(sys.argv[1])\n")
           .arg(satirlar.join(u',')),
       {yol});
    platform.dosyalar = {yol};
    const auto okunan = OgrenciExcel::exceldenAl();
    ASSERT_TRUE(okunan.has_value());
    QStringList metin;
    for (const OgrenciEntity& o : *okunan)
        metin << QStringLiteral("%1|%2").arg(o.numara).arg(o.adSoyad);
    EXPECT_EQ(metin, beklenen);
}

// A re-import updates the five columns, keeps photo, flags and course links,
// pairs a row without a number only with the stored student of its class
// and name, adds a second row of a stored number as a new student and
// offers the missing for deletion.
TEST_F(OgrenciExcelTest, ReimportKeepsPhotoFlagsAndLinks)
{
    DersEntity ders;
    ders.ad = QStringLiteral("Matematik");
    ders.sinif = 9;
    ASSERT_TRUE(Veritabani::inst().ders().ekle(ders));
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ali.fotograf = QByteArray("\xff\xd8jpeg", 6);
    ali.setIsUyariNotuEkle(true);
    ali.setIsSinavlardaSabit(true);
    DersOgrenciEntity bag;
    bag.dersUid = ders.uid;
    ali.dersler = {bag};
    OgrenciEntity numarasiz = ogrenci(9, "A", 0, "Eski Numarasız");
    OgrenciEntity gidecek = ogrenci(9, "B", 3, "Gidecek");
    for (OgrenciEntity* o : {&ali, &numarasiz, &gidecek})
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(*o));

    const QString yol = disaAktar(Veritabani::inst().ogrenci().listeleHizli(), QStringLiteral("geri.xlsx"));
    const char* betik = R"(
wb = openpyxl.load_workbook(sys.argv[1])
a = wb['9A']
a.cell(3, 5).value = 'Yeni Numarasız'
a.cell(4, 2).value = 10
a.cell(4, 5).value = 'Ali Veli'
a.cell(4, 6).value = 'E'
wb.remove(wb['9B'])
a.append([3, 9, 'A', 1, 'Ali İkinci', 'E'])
a.append([4, 9, 'C', 8, 'Yeni', 'K'])
a.append([5, 9, 'C', 8, 'Yeni İkiz', 'K'])
wb.save(sys.argv[1])
)";
    py(QString::fromUtf8(betik), {yol});
    platform.dosyalar = {yol};
    cevapla(sunucu, {true, false}); // take the workbook, keep the missing
    ASSERT_TRUE(OgrenciExcel::iceAktar());
    // The question counts the missing records and names them as typed.
    EXPECT_EQ(sunucu.mesajlar.last(), SilmeSorusu::metin(2, Dil::inst().ogrenci(),
                                                         {QStringLiteral("Eski Numarasız"), QStringLiteral("Gidecek")}));
    EXPECT_TRUE(sunucu.mesajlar.last().endsWith(QStringLiteral("Eski Numarasız, Gidecek")));
    EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("0 Eski Numarasız 9A 0"), QStringLiteral("0 Yeni Numarasız 9A 0"),
                                       QStringLiteral("1 Ali Veli 10A 1"), QStringLiteral("1 Ali İkinci 9A 1"),
                                       QStringLiteral("3 Gidecek 9B 0"),
                                       QStringLiteral("8 Yeni 9C 2"), QStringLiteral("8 Yeni İkiz 9C 2")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT hex(k), h, l FROM c WHERE a=%1").arg(ali.uid)),
              QStringList{QStringLiteral("FFD86A706567|1|1")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM b WHERE d=%1 AND c=%2").arg(ali.uid).arg(ders.uid)),
              QStringList{QStringLiteral("1")});

    // Second run: the missing are deleted this time.
    platform.dosyalar = {yol};
    cevapla(sunucu, {true, true});
    ASSERT_TRUE(OgrenciExcel::iceAktar());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM c WHERE f IN ('Gidecek', 'Eski Numarasız')")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT hex(k), h, l FROM c WHERE a=%1").arg(ali.uid)),
              QStringList{QStringLiteral("FFD86A706567|1|1")});
}

// A file that is no workbook stops the import before anything is written,
// even after a good file was read.
TEST_F(OgrenciExcelTest, BrokenWorkbookChangesNothing)
{
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    const char* betik = R"(
wb = openpyxl.Workbook()
ws = wb.active
ws.append([])
ws.append([])
ws.append([1, 9, 'A', 2, 'Başka', 'K'])
wb.save(sys.argv[1])
)";
    const QString iyi = klasor.filePath(QStringLiteral("iyi.xlsx"));
    py(QString::fromUtf8(betik), {iyi});
    QByteArray yarim = [&] {
        QFile f(iyi);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    yarim.truncate(yarim.size() / 2);
    const QString bozuk = yaz(QStringLiteral("bozuk.xlsx"), yarim);
    const QString metin = yaz(QStringLiteral("liste.xlsx"), "no workbook here");
    for (const QString& kotu : {bozuk, metin}) {
        platform.dosyalar = {iyi, kotu};
        sunucu.dialoglar.clear();
        sunucu.mesajlar.clear();
        sunucu.toastlar.clear();
        EXPECT_FALSE(OgrenciExcel::iceAktar());
        // The template question, then the reader's message; no deletion question.
        EXPECT_EQ(sunucu.dialoglar, (QStringList{DilGenel::inst().uyari(), DilGenel::inst().calismaKitabiOkunamiyor()}));
        EXPECT_TRUE(sunucu.mesajlar.last().startsWith(QFileInfo(kotu).fileName() + u'\n')) << sunucu.mesajlar.last().toStdString();
        EXPECT_TRUE(sunucu.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("1 Ali 9A 1")});
    }
}

TEST_F(OgrenciExcelTest, StoppedImportsChangeNothing)
{
    cevapla(sunucu, {false});
    EXPECT_FALSE(OgrenciExcel::exceldenAl().has_value());
    platform.dosyalar = {};
    EXPECT_FALSE(OgrenciExcel::exceldenAl().has_value());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}

namespace {

// The delivered tables of a language, both of them.
void dilYukle(const char* kod)
{
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(kod), DilType::uygulama));
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(kod), DilType::genel));
}

// One sheet "9A" under the title and heading rows, then the given rows.
const char* kSiniflar = R"(
wb = openpyxl.Workbook()
ws = wb.active
ws.title = '9A'
for r in [['Liste'], ['No', 'Sinif', 'Sube', 'Numara', 'Ad', 'Cinsiyet']] + eval(sys.argv[2]):
    ws.append(r)
wb.save(sys.argv[1])
)";

} // namespace

// A cell that is not what its column needs stops the import with a dialog
// naming the file, sheet, row and column with its heading and what the cell
// holds; nothing stored changes, also when a good workbook came first.
TEST_F(OgrenciExcelTest, WrongCellIsARowErrorAndChangesNothing)
{
    dilYukle("en");
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    const QString iyi = klasor.filePath(QStringLiteral("iyi.xlsx"));
    py(QString::fromUtf8(kSiniflar), {iyi, QStringLiteral("[[1, 9.0, 'A', 2.0, 'Deniz', 'K'], [2, None, 'B', None, 'Ece', None]]")});
    const QString yanlis = klasor.filePath(QStringLiteral("yanlis.xlsx"));
    struct Durum
    {
        const char* ad;
        const char* satir;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"a word for a grade", "[3, 'dokuz', 'A', 3, 'Can', 'E']", "9A, Row 4, Column B (Class): “dokuz” is not a whole number."},
        {"letters in a number", "[3, 9, 'A', '12a', 'Can', 'E']",
         "9A, Row 4, Column D (Student number): “12a” is not a whole number."},
        {"a number with a fraction", "[3, 9, 'A', 12.7, 'Can', 'E']",
         "9A, Row 4, Column D (Student number): “12.7” is not a whole number."},
        {"a grade below zero", "[3, -9, 'A', 3, 'Can', 'E']", "9A, Row 4, Column B (Class): “-9” is less than zero."},
        {"a number below zero", "[3, 9, 'A', -102, 'Can', 'E']",
         "9A, Row 4, Column D (Student number): “-102” is less than zero."},
        {"an unknown gender letter", "[3, 9, 'A', 3, 'Can', 'X']",
         "9A, Row 4, Column F (Gender): “X” is not a gender letter. Gender (F = girl, M = boy)"},
        {"a truth value for a name", "[3, 9, 'A', 3, True, 'E']",
         "9A, Row 4, Column E (Name and surname): “TRUE” is a true-or-false value."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        py(QString::fromUtf8(kSiniflar), {yanlis, QStringLiteral("[[1, 9, 'A', 5, 'Ok', 'E'], %1]").arg(QLatin1String(d.satir))});
        platform.dosyalar = {iyi, yanlis};
        sunucu.dialoglar.clear();
        sunucu.mesajlar.clear();
        sunucu.toastlar.clear();
        cevapla(sunucu, {true, true});
        EXPECT_FALSE(OgrenciExcel::iceAktar());
        // The template question, then the wrong cell; no deletion question.
        EXPECT_EQ(sunucu.dialoglar, (QStringList{DilGenel::inst().uyari(), QStringLiteral("Cells that cannot be imported")}));
        EXPECT_EQ(sunucu.mesajlar.last(), QStringLiteral("yanlis.xlsx\n") + QString::fromUtf8(d.mesaj));
        EXPECT_EQ(sunucu.notlar.last(), QStringLiteral("Correct these cells and import the file again."));
        EXPECT_TRUE(sunucu.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("1 Ali 9A 1")});
    }

    // The good workbook alone: 9.0 is grade 9, empty cells mean no number
    // and no gender.
    platform.dosyalar = {iyi};
    cevapla(sunucu, {true, false});
    ASSERT_TRUE(OgrenciExcel::iceAktar());
    EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("0 Ece 0B 0"), QStringLiteral("1 Ali 9A 1"),
                                       QStringLiteral("2 Deniz 9A 2")}));
}

// The program's template filled as a school fills it and saved by LibreOffice
// Calc 7.4: shared strings, styles, B4 typed as =B3 (stored with its result
// 9), a hidden column. Made once (see libreoffice_sablon.txt beside it) and
// committed, so the tests do not need LibreOffice.
// The same workbook opened and saved again by gnumeric imports the same.
TEST_F(OgrenciExcelTest, LibreOfficeTemplateWithAFormulaGrade)
{
    dilYukle("en");
    for (const char* dosya : {"libreoffice_sablon.xlsx", "gnumeric_sablon.xlsx"}) {
        SCOPED_TRACE(dosya);
        Veritabani::inst().ogrenci().hepsiniSil();
        platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + QLatin1String(dosya))};
        cevapla(sunucu, {true});
        ASSERT_TRUE(OgrenciExcel::iceAktar());
        EXPECT_TRUE(sunucu.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("101 Ayşe Kaya 9A 2"), QStringLiteral("102 Burak Çelik 9A 1"),
                                           QStringLiteral("103 Cem Işık 9B 1")}));
    }
}

// Names saved by LibreOffice as other systems paste them
// (libreoffice_ogrenciler_adlar.fods beside the workbook): decomposed
// letters, a line break, a Windows line ending, a tab, a formula's CR LF; and
// a branch with a decomposed letter. Stored composed and on one line; sqlite3
// counts the characters.
TEST_F(OgrenciExcelTest, LibreOfficeNamesAreStoredComposedOnOneLine)
{
    dilYukle("en");
    OgrenciEntity kayitli = ogrenci(9, "A", 101, "\u015E\u00FCkran \u00C7elik", 2);
    kayitli.setIsSinavlardaSabit(true);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(kayitli));
    // Saved again by gnumeric: the same students, nothing more.
    for (const char* dosya : {"libreoffice_ogrenciler_adlar.xlsx", "gnumeric_ogrenciler_adlar.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(fiksturuAktar(dosya));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c||' '||f||' '||length(f)||' '||d||e||' '||length(e)||' '||g FROM c ORDER BY c")),
                  (QStringList{QStringLiteral("101 \u015E\u00FCkran \u00C7elik 12 9A 1 2"), QStringLiteral("102 Ay\u015Fe Kaya 9 9A 1 2"),
                               QStringLiteral("103 Deniz Ak 8 9B 1 1"), QStringLiteral("104 Cem I\u015F\u0131k 8 9B 1 1"),
                               QStringLiteral("105 Ela Su 6 9\u00C7 1 2")}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT l FROM c WHERE a=%1").arg(kayitli.uid)), QStringList{QStringLiteral("1")})
            << "the stored student was updated, not replaced";
    }
}

// Names saved by LibreOffice with direction marks and isolates, as names
// copied from web pages and right-to-left text carry them
// (libreoffice_ogrenciler_gorunmez.fods beside the workbook): stored without
// them, so that the name that looks the same is the same. A name of invisible
// characters alone leaves its row out; the joiners of Persian and Devanagari
// names, an emoji sequence and a letter beyond the first plane stay as typed,
// and the text "_x200B__x00AD_", written escaped, is a name as typed.
TEST_F(OgrenciExcelTest, LibreOfficeNamesKeepNoDirectionMarks)
{
    dilYukle("en");
    const OgrenciEntity kayitli = ogrenci(9, "A", 101, "Ali Veli Y\u0131lmaz", 1);
    OgrenciEntity kopya = kayitli;
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(kopya));
    for (const char* dosya : {"libreoffice_ogrenciler_gorunmez.xlsx", "gnumeric_ogrenciler_gorunmez.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(fiksturuAktar(dosya));
        // sqlite3 counts the characters.
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ' ' || f || ' ' || length(f) || ' ' || d || e FROM c ORDER BY c")),
                  (QStringList{QStringLiteral("101 Ali Veli Y\u0131lmaz 15 9A"), QStringLiteral("102 Ay\u015Fe Kaya 9 9A"),
                               QStringLiteral("103 Ela Su 6 9A"), QStringLiteral("106 _x200B__x00AD_ 14 9A"),
                               QStringLiteral("108 \u0641\u0627\u0637\u0645\u0647\u200C\u0632\u0647\u0631\u0627 "
                                              "\u0631\u0636\u0627\u06CC\u06CC 16 9A"),
                               QStringLiteral("109 \u0915\u094D\u200D\u0937\u093F\u0924\u093F \u0936\u0930\u094D\u092E\u093E 13 9A"),
                               QStringLiteral("110 Deniz \U0001F469\u200D\U0001F3EB 9 9A"),
                               QStringLiteral("111 \U00020BB7\u91CE Aiko 7 9A")}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM c WHERE c = 101")), QStringList{QString::number(kopya.uid)})
            << "the stored student was updated, not replaced";
    }
}

// A workbook saved by LibreOffice with 26 wrong cells
// (libreoffice_ogrenciler_hatali.fods beside it): one dialog that stays until
// closed lists the first 20 with their column headings, counts the rest and
// says what to do, in the interface's language; nothing stored changes.
TEST_F(OgrenciExcelTest, LibreOfficeWrongCellsAreListedInOneDialog)
{
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    QStringList beklenen{QStringLiteral("libreoffice_ogrenciler_hatali.xlsx"),
                         QStringLiteral("9A, Row 4, Column B (Class): \u201C-9\u201D is less than zero."),
                         QStringLiteral("9A, Row 5, Column D (Student number): \u201C-102\u201D is less than zero."),
                         QStringLiteral("9A, Row 6, Column B (Class): The formula gives the error \u201C#DIV/0!\u201D."),
                         QStringLiteral("9A, Row 7, Column F (Gender): \u201CTRUE\u201D is a true-or-false value."),
                         QStringLiteral("9A, Row 8, Column B (Class): \u201Cdokuz\u201D is not a whole number."),
                         QStringLiteral("9A, Row 9, Column B (Class): \u201C-1\u201D is less than zero."),
                         QStringLiteral("9A, Row 9, Column F (Gender): \u201CX\u201D is not a gender letter. Gender (F = girl, M = boy)")};
    for (int satir = 10; satir <= 22; ++satir)
        beklenen << QStringLiteral("9A, Row %1, Column D (Student number): \u201C-%1\u201D is less than zero.").arg(satir);
    beklenen << QStringLiteral("and 6 more") << QString() << QStringLiteral("Correct these cells and import the file again.");

    const struct
    {
        const char* dil;
        QString baslik;
        QString ilkHucre;
        QString son;
    } durumlar[] = {
        {"en", QStringLiteral("Cells that cannot be imported"), beklenen.at(1), beklenen.join(u'\n')},
        {"tr", QStringLiteral("Aktar\u0131lamayan h\u00FCcreler"), QStringLiteral("9A, Sat\u0131r 4, S\u00FCtun B (S\u0131n\u0131f): \u201C-9\u201D s\u0131f\u0131rdan k\u00FC\u00E7\u00FCk."),
         QStringLiteral("ve 6 h\u00FCcre daha\n\nBu h\u00FCcreleri d\u00FCzeltip dosyay\u0131 yeniden i\u00E7e aktar\u0131n.")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dil);
        dilYukle(d.dil);
        IstekSunucu istekler;
        DialogSunucu::kur(&istekler);
        platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/libreoffice_ogrenciler_hatali.xlsx"))};
        EXPECT_FALSE(OgrenciExcel::iceAktar());
        ASSERT_EQ(istekler.istekler.size(), 2) << "the template question and the list, no deletion question";
        const MesajDialogIstegi& liste = istekler.istekler.last();
        EXPECT_EQ(liste.baslik, d.baslik);
        EXPECT_EQ(liste.mesaj.split(u'\n').value(1), d.ilkHucre);
        // What to do stands under the list, in view while the list scrolls.
        const QString gorunen = liste.mesaj + QStringLiteral("\n\n") + liste.detayNotu;
        EXPECT_TRUE(gorunen.endsWith(d.son)) << gorunen.toStdString();
        EXPECT_EQ(liste.mesaj.count(u'\n'), 21) << "the file, 20 cells, the rest counted";
        kalanDialog(liste);
        EXPECT_TRUE(istekler.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("1 Ali 9A 1")});
        DialogSunucu::kur(&sunucu);
    }
}

// Another program's spreadsheet (LibreOffice's own .ods) is refused in the
// interface's language, in the dialog that stays until closed, with what to
// do; the import changes nothing.
TEST_F(OgrenciExcelTest, OdsFileIsRefusedInTheInterfaceLanguage)
{
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    const QString ods = TestOrtam::fixture(QStringLiteral("records/excel/fixtures/libreoffice_sablon.ods"));
    const struct { const char* dil; const char* baslik; const char* mesaj; const char* not_; } durumlar[] = {
        {"tr", "Çalışma kitabı okunamıyor", "Dosya bir Excel çalışma kitabı (.xlsx) değil.",
         "Dosyayı hesap tablosu programınızda açın, Excel çalışma kitabı (.xlsx) olarak kaydedin ve yeniden içe aktarın."},
        {"en", "The workbook cannot be read", "The file is not an Excel workbook (.xlsx).",
         "Open the file in your spreadsheet program, save it as an Excel workbook (.xlsx) and import it again."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dil);
        dilYukle(d.dil);
        IstekSunucu istekler;
        DialogSunucu::kur(&istekler);
        platform.dosyalar = {ods};
        EXPECT_FALSE(OgrenciExcel::iceAktar());
        ASSERT_EQ(istekler.istekler.size(), 2) << "the template question and the message";
        const MesajDialogIstegi& m = istekler.istekler.last();
        EXPECT_EQ(m.baslik, QString::fromUtf8(d.baslik));
        EXPECT_EQ(m.mesaj, QStringLiteral("libreoffice_sablon.ods\n") + QString::fromUtf8(d.mesaj));
        EXPECT_EQ(m.detayNotu, QString::fromUtf8(d.not_));
        kalanDialog(m);
        EXPECT_TRUE(istekler.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("1 Ali 9A 1")});
        DialogSunucu::kur(&sunucu);
    }
}

// A class list laid out as schools do, saved by LibreOffice
// (libreoffice_ogrenciler_birlesik.fods beside the workbook): the grade and
// branch merged down the rows of 9A, only the branch merged down 10B (whose
// covered cell keeps the branch it shows, hidden), and one number typed in
// two rows of 11C. Every row gets what the spreadsheet shows, and two rows
// with one number that is not stored are two students with that number.
TEST_F(OgrenciExcelTest, MergedClassCellsBelongToEveryRowTheyCover)
{
    for (const char* dosya : {"libreoffice_ogrenciler_birlesik.xlsx", "gnumeric_ogrenciler_birlesik.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
        ASSERT_TRUE(fiksturuAktar(dosya));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c||' '||d||' '||e||' '||f FROM c ORDER BY c, f")),
                  (QStringList{QStringLiteral("101 9 A Ali Kaya"), QStringLiteral("102 9 A Ay\u015Fe Demir"),
                               QStringLiteral("103 9 A Cem Ak"), QStringLiteral("104 9 A Deniz Su"),
                               QStringLiteral("201 10 B Ece Tan"), QStringLiteral("202 10 B Efe Tan"),
                               QStringLiteral("203 10 B G\u00FCl Er"), QStringLiteral("301 11 C Hale Ok"),
                               QStringLiteral("301 11 C \u0130pek Ok")}));
    }
}

// Students saved by LibreOffice, and again by gnumeric, with headings merged
// down into the first row of students (libreoffice_ogrenciler_baslik_birlesik.fods
// beside the workbook: the name, the gender, the grade, the branch, the number
// and a whole heading row) or with a cell merged from one field over the next
// (libreoffice_ogrenciler_alan_asan.fods: a grade over the branch, a name over
// the gender). A cell the spreadsheet hides is no empty cell: each is a wrong
// cell named with the range that hides it, in the dialog that stays until
// closed, and nothing stored changes, over an empty school and over one that
// holds the students (the photo and the uid included). So is a number or a
// name merged down over two rows (libreoffice_ogrenciler_tek_kayit.fods: one
// student, one number, one name), while the grade and branch merged down the
// same rows fill; and a grade merged over a row that keeps another grade of
// its own, hidden (libreoffice_ogrenciler_ortulu.fods: B6:B8 showing 9 over
// B7's 10; B8 keeps the 9 it shows and is no wrong cell); and so are names
// hidden under a range whose first cell is empty, though the row shows no
// name (ortulu_adlar.py: E3:E4 over Ali Veli, E5:E7 over two students; the
// empty E9:E10 over empty rows hides nothing): the stored Ali Veli is not
// offered for deletion.
TEST_F(OgrenciExcelTest, CellsHiddenByMergedRangesAreWrongCells)
{
    dilYukle("en");
    const auto gizli = &ExcelTestOrtam::gizliHucre;
    const auto satirlara = [](const char* yer, const char* aralik) {
        return QString::fromUtf8(yer)
            + QStringLiteral(": The merged cells \u201C%1\u201D give one value to several rows, and each row needs its "
                             "own: unmerge them.")
                  .arg(QLatin1String(aralik));
    };
    const auto ortulu = [](const char* yer, const char* aralik) {
        return QString::fromUtf8(yer)
            + QStringLiteral(": The merged cells \u201C%1\u201D show another value over this cell's own: unmerge them.")
                  .arg(QLatin1String(aralik));
    };
    const struct
    {
        const char* ad;
        QStringList hucreler;
    } durumlar[] = {
        {"ogrenciler_baslik_birlesik",
         {gizli("9A, Row 3, Column E (Name and surname)", "E2:E3"), gizli("9B, Row 3, Column F (Gender)", "F2:F3"),
          gizli("Sınıf, Row 3, Column B (Class)", "B2:B3"), gizli("Şube, Row 3, Column C (Section)", "C2:C3"),
          gizli("Numara, Row 3, Column D (Student number)", "D2:D3"),
          gizli("Başlık satırı, Row 3, Column B (Class)", "B2:B3"), gizli("Başlık satırı, Row 3, Column C (Section)", "C2:C3"),
          gizli("Başlık satırı, Row 3, Column D (Student number)", "D2:D3"),
          gizli("Başlık satırı, Row 3, Column E (Name and surname)", "E2:E3"),
          gizli("Başlık satırı, Row 3, Column F (Gender)", "F2:F3")}},
        {"ogrenciler_alan_asan",
         {gizli("9A, Row 3, Column C (Section)", "B3:C3"), gizli("9A, Row 4, Column F (Gender)", "E4:F4")}},
        {"ogrenciler_tek_kayit",
         {satirlara("9A, Row 3, Column D (Student number)", "D3:D4"), satirlara("9A, Row 4, Column D (Student number)", "D3:D4"),
          satirlara("9A, Row 5, Column E (Name and surname)", "E5:E6"),
          satirlara("9A, Row 6, Column E (Name and surname)", "E5:E6")}},
        {"ogrenciler_ortulu",
         {ortulu("9A, Row 7, Column B (Class)", "B6:B8")}},
        {"ogrenciler_ortulu_ad",
         {ortulu("9A, Row 4, Column E (Name and surname)", "E3:E4"), ortulu("9A, Row 6, Column E (Name and surname)", "E5:E7"),
          ortulu("9A, Row 7, Column E (Name and surname)", "E5:E7")}},
    };
    for (const bool dolu : {false, true}) {
        ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
        if (dolu) {
            OgrenciEntity ayse = ogrenci(9, "A", 301, "Ayşe Kaya", 2);
            ayse.fotograf = QByteArray("\xff\xd8jpeg", 6);
            OgrenciEntity digerleri[] = {ogrenci(9, "A", 101, "Ali Kaya", 1), ogrenci(9, "A", 303, "Can Er", 1),
                                         ogrenci(9, "A", 401, "Ece Naz", 2), ogrenci(9, "A", 402, "Efe Can", 1),
                                         ogrenci(9, "A", 101, "Ali Veli", 1)};
            ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ayse));
            for (OgrenciEntity& o : digerleri)
                ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
        }
        const QString tablo = QStringLiteral("SELECT a, c, d, e, f, g, hex(k), h, l FROM c ORDER BY a");
        const QStringList once = sqlite3(tablo);
        ASSERT_EQ(once.size(), dolu ? 6 : 0);
        for (const char* program : {"libreoffice_", "gnumeric_"}) {
            for (const auto& d : durumlar) {
                const QString dosya = QLatin1String(program) + QLatin1String(d.ad) + QStringLiteral(".xlsx");
                SCOPED_TRACE(dosya.toStdString() + (dolu ? " over stored students" : " over an empty school"));
                IstekSunucu istekler;
                DialogSunucu::kur(&istekler);
                platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + dosya)};
                EXPECT_FALSE(OgrenciExcel::iceAktar());
                ASSERT_EQ(istekler.istekler.size(), 2) << "the template question and the list, no deletion question";
                const MesajDialogIstegi& liste = istekler.istekler.last();
                EXPECT_EQ(liste.baslik, QStringLiteral("Cells that cannot be imported"));
                EXPECT_EQ(liste.mesaj.toStdString(), (dosya + u'\n' + d.hucreler.join(u'\n')).toStdString());
                EXPECT_EQ(liste.detayNotu, QStringLiteral("Correct these cells and import the file again."));
                kalanDialog(liste);
                EXPECT_TRUE(istekler.toastlar.isEmpty());
                EXPECT_EQ(sqlite3(tablo), once);
                DialogSunucu::kur(&sunucu);
            }
        }
    }
}

// A heading merged down over a row that shows and hides nothing (headings two
// rows high, the students below them) hides no student: the row is blank,
// and the students below are stored.
TEST_F(OgrenciExcelTest, HeadingsMergedDownOverAnEmptyRowHideNothing)
{
    const QString yol = klasor.filePath(QStringLiteral("iki_satir.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nws.title = '9A'\n"
                      "for r in [['Liste'], ['No', 'Sinif', 'Sube', 'Numara', 'Ad', 'Cinsiyet'], [1], [2, 9, 'A', 101, 'Ali Kaya', 'E']]:\n"
                      "    ws.append(r)\n"
                      "for c in 'BCDEF':\n    ws.merge_cells(c + '2:' + c + '3')\nwb.save(sys.argv[1])\n"),
       {yol});
    platform.dosyalar = {yol};
    cevapla(sunucu, {true});
    ASSERT_TRUE(OgrenciExcel::iceAktar());
    EXPECT_EQ(sunucu.dialoglar.size(), 1) << "only the template question";
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("101 Ali Kaya 9A 1")});
}

// A row without a name is no student and is skipped, but only after its
// cells are judged: a cell of it that keeps a value of its own, unseen,
// under a range that shows another value over it or hides it, is a wrong
// cell named with the range, and nothing is stored. A covered cell that
// keeps nothing, or only an invisible character, leaves the row blank.
TEST_F(OgrenciExcelTest, ARowWithoutANameIsBlankOnlyWhenItKeepsNothingUnseen)
{
    dilYukle("en");
    const struct
    {
        const char* ad;
        const char* satirlar;      // rows 3 on, below the headings
        const char* birlesimler;   // the merged ranges
        const char* kendiDegerleri; // the covered cells' own values, as a Python dict
        QStringList hucreler;      // the wrong cells; none: Ali Kaya is stored
    } durumlar[] = {
        {"a grade merged down over a row without a name that keeps another grade",
         "[[1, 9, 'A', 101, 'Ali Kaya', 'E'], [2, None, None, None, None, None]]", "['B3:B4']", "{'B4': 10}",
         {QStringLiteral("9A, Row 4, Column B (Class): The merged cells \u201CB3:B4\u201D show another value over this "
                         "cell's own: unmerge them.")}},
        {"a heading merged down over a gender kept in a row without a name",
         "[[1, None, None, None, None, None], [2, 9, 'A', 101, 'Ali Kaya', 'E']]", "['F2:F3']", "{'F3': 'K'}",
         {ExcelTestOrtam::gizliHucre("9A, Row 3, Column F (Gender)", "F2:F3")}},
        {"a number merged over a name kept in a row without a name",
         "[[1, 9, 'A', 102, None, None], [2, 9, 'A', 101, 'Ali Kaya', 'E']]", "['D3:E3']", "{'E3': 'Cem Ak'}",
         {ExcelTestOrtam::gizliHucre("9A, Row 3, Column E (Name and surname)", "D3:E3")}},
        {"an empty range over rows that keep nothing",
         "[[1, None, None, None, None, None], [2, None, None, None, None, None], [3, 9, 'A', 101, 'Ali Kaya', 'E']]",
         "['E3:E4']", "{}", {}},
        {"an empty range over a name of an invisible character",
         "[[1, None, None, None, None, None], [2, None, None, None, None, None], [3, 9, 'A', 101, 'Ali Kaya', 'E']]",
         "['E3:E4']", "{'E4': '\\u200b'}", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
        const QString yol = klasor.filePath(QStringLiteral("adsiz.xlsx"));
        ortuluKitapYaz(yol, QStringLiteral("9A"),
                       QStringLiteral("[['Liste'], ['No', 'Sinif', 'Sube', 'Numara', 'Ad', 'Cinsiyet']] + ") +
                           QLatin1String(d.satirlar),
                       d.birlesimler, d.kendiDegerleri);
        IstekSunucu istekler;
        DialogSunucu::kur(&istekler);
        platform.dosyalar = {yol};
        const bool aktarildi = OgrenciExcel::iceAktar();
        if (d.hucreler.isEmpty()) {
            EXPECT_TRUE(aktarildi);
            EXPECT_EQ(istekler.istekler.size(), 1) << "only the template question";
            EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("101 Ali Kaya 9A 1")});
        } else {
            EXPECT_FALSE(aktarildi);
            // Every case is run, whatever an earlier one showed.
            EXPECT_EQ(istekler.istekler.size(), 2) << "the template question and the list";
            const MesajDialogIstegi liste = istekler.istekler.value(1);
            EXPECT_EQ(liste.baslik, QStringLiteral("Cells that cannot be imported"));
            EXPECT_EQ(liste.mesaj, QStringLiteral("adsiz.xlsx\n") + d.hucreler.join(u'\n'));
            EXPECT_TRUE(kayitlar().isEmpty());
        }
        EXPECT_TRUE(istekler.toastlar.isEmpty());
        DialogSunucu::kur(&sunucu);
    }
}

// Merged ranges over the students that overlap are damage: the import
// stops with the file's name, the reason and what to do, in the dialog that
// stays until closed, in the interface's language; nothing stored changes.
TEST_F(OgrenciExcelTest, OverlappingMergedRangesStopTheImport)
{
    OgrenciEntity ali = ogrenci(9, "A", 1, "Ali", 1);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ali));
    OgrenciEntity ayse = ogrenci(9, "A", 102, "Ay\u015Fe Demir", 2);
    ayse.fotograf = QByteArray("\xff\xd8jpeg", 6);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ayse));
    const QString tablo = QStringLiteral("SELECT a, c, d, e, f, g, hex(k), h, l FROM c ORDER BY a");
    const QStringList once = sqlite3(tablo);
    ASSERT_EQ(once.size(), 2);
    const QString yol = klasor.filePath(QStringLiteral("ortusen.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nws.title = '9A'\n"
                      "for r in [['Liste'], ['Sira'], [1, 9, 'A', 101, 'Ali Kaya', 'E'], [2, 9, 'A', 102, 'Cem Ak', 'E']]:\n"
                      "    ws.append(r)\n"
                      "for a in ['A3:F4', 'B3:B5', 'C3:C5', 'D3:D5']:\n    ws.merge_cells(a)\nwb.save(sys.argv[1])\n"),
       {yol});
    // Made by hand, as no spreadsheet program writes it: two grade ranges
    // sharing B5 and B6 (9 over B3:B6, 10 over B5:B12) and two name ranges
    // sharing E4, covering far fewer cells than the sheet has. Read with the
    // later range winning, rows would take the grades and names of other
    // rows, and stored students with them.
    const QString elYapimi = klasor.filePath(QStringLiteral("ortusen_az.xlsx"));
    py(QStringLiteral("import zipfile\n"
                      "wb = openpyxl.Workbook()\nws = wb.active\nws.title = '9A'\nws.append(['Liste'])\nws.append(['Sira'])\n"
                      "adlar = ['Ali Veli', 'Ay\u015fe Demir', '\u015e\u00fckran \u00c7elik'] + ['\u00d6\u011frenci %d' % i for i in range(4, 11)]\n"
                      "for i, ad in enumerate(adlar):\n"
                      "    ws.append([i + 1, 9 if i < 2 else 10, 'A', 101 + i, ad, 'E'])\n"
                      "wb.save(sys.argv[1] + '.tmp')\n"
                      "with zipfile.ZipFile(sys.argv[1] + '.tmp') as z, zipfile.ZipFile(sys.argv[1], 'w') as c:\n"
                      "    for e in z.infolist():\n"
                      "        b = z.read(e.filename)\n"
                      "        if e.filename == 'xl/worksheets/sheet1.xml':\n"
                      "            b = b.replace(b'</sheetData>', b'</sheetData><mergeCells count=\"4\"><mergeCell ref=\"B3:B6\"/>'\n"
                      "                          b'<mergeCell ref=\"B5:B12\"/><mergeCell ref=\"E3:E4\"/><mergeCell ref=\"E4:E5\"/></mergeCells>')\n"
                      "            assert b.count(b'mergeCell ref') == 4\n"
                      "        c.writestr(e, b)\n"),
       {elYapimi});
    const struct
    {
        const char* dil;
        QString baslik;
        QString mesaj;
        QString not_;
    } durumlar[] = {
        {"en", QStringLiteral("The workbook cannot be read"),
         QStringLiteral("ortusen.xlsx\nThe sheet \u201C9A\u201D is damaged: its merged cells overlap."),
         QStringLiteral("Open the file in your spreadsheet program, unmerge the merged cells of that sheet, save it and "
                        "import it again.")},
        {"tr", QStringLiteral("Çalışma kitabı okunamıyor"),
         QStringLiteral("ortusen.xlsx\n\u201C9A\u201D sayfası hasarlı: birleştirilmiş hücreleri üst üste biniyor."),
         QStringLiteral("Dosyayı hesap tablosu programınızda açın, o sayfadaki birleştirilmiş hücrelerin birleştirmesini "
                        "kaldırın, kaydedin ve yeniden içe aktarın.")},
    };
    for (const QString& dosya : {yol, elYapimi}) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(d.dil) + ' ' + dosya.toStdString());
            dilYukle(d.dil);
            IstekSunucu istekler;
            DialogSunucu::kur(&istekler);
            platform.dosyalar = {dosya};
            EXPECT_FALSE(OgrenciExcel::iceAktar());
            ASSERT_EQ(istekler.istekler.size(), 2) << "the template question and the message";
            const MesajDialogIstegi& m = istekler.istekler.last();
            EXPECT_EQ(m.baslik, d.baslik);
            EXPECT_EQ(m.mesaj, QString(d.mesaj).replace(QStringLiteral("ortusen.xlsx"), QFileInfo(dosya).fileName()));
            EXPECT_EQ(m.detayNotu, d.not_);
            kalanDialog(m);
            EXPECT_TRUE(istekler.toastlar.isEmpty());
            EXPECT_EQ(sqlite3(tablo), once);
            DialogSunucu::kur(&sunucu);
        }
    }
}

// 30 wrong rows, 60 wrong cells, in the real dialog on windows of 1024x700,
// 1280x720 and 1920x1080: the card fits the window, what to do stays in
// view under the list, and the list scrolls down to its last line (by the
// keys from the OK button and by the wheel, checked on the smallest one).
TEST_F(OgrenciExcelTest, ALongWrongCellListScrollsWithItsAdviceInView)
{
    dilYukle("en");
    QStringList satirlar;
    for (int i = 1; i <= 30; ++i)
        satirlar << QStringLiteral("[%1, 'dokuz', 'A', %1, 'Ad %1', 'X']").arg(i);
    const QString yol = klasor.filePath(QStringLiteral("hatali.xlsx"));
    py(QString::fromUtf8(kSiniflar), {yol, u'[' + satirlar.join(u',') + u']'});
    platform.dosyalar = {yol};

    for (const QSize boyut : {QSize(1024, 700), QSize(1280, 720), QSize(1920, 1080)}) {
        SCOPED_TRACE(boyut.width());
        const bool dar = boyut == QSize(1024, 700);
        QWidget pencere;
        pencere.resize(boyut);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        WidgetDialogSunucu gercek;
        WidgetDialogSunucu::setBaglam(&pencere);
        DialogSunucu::kur(&gercek);
        const QString tavsiye = QStringLiteral("Correct these cells and import the file again.");
        bool goruldu = false;
        QObject::connect(&gercek, &WidgetDialogSunucu::dialogAcildi, &gercek, [&](QWidget* d) {
            auto* baslik = d->findChild<QLabel*>(QStringLiteral("dialogBaslik"));
            if (!baslik || baslik->text() != QStringLiteral("Cells that cannot be imported")) {
                d->findChild<QPushButton*>(QStringLiteral("olumluButon"))->click(); // the template question
                return;
            }
            goruldu = true;
            auto* kart = d->findChild<QFrame*>(QStringLiteral("tabaka"));
            ASSERT_NE(kart, nullptr);
            EXPECT_TRUE(pencere.rect().contains(QRect(kart->mapTo(&pencere, QPoint()), kart->size())))
                << "the card fits the window";
            const auto icinde = [kart](QWidget* w) {
                return w->isVisible() && kart->rect().contains(QRect(w->mapTo(kart, QPoint()), w->size()));
            };
            QLabel* not_ = nullptr;
            for (QLabel* l : kart->findChildren<QLabel*>())
                if (l->text() == tavsiye)
                    not_ = l;
            auto* alan = kart->findChild<QScrollArea*>(QStringLiteral("mesajAlani"));
            auto* tamam = kart->findChild<QPushButton*>(QStringLiteral("olumluButon"));
            ASSERT_TRUE(not_ && alan && tamam);
            EXPECT_TRUE(icinde(not_)) << "the advice is in view";
            EXPECT_GE(not_->height(), not_->heightForWidth(not_->width())) << "and whole";
            EXPECT_FALSE(alan->isAncestorOf(not_)) << "it does not scroll away";
            EXPECT_TRUE(icinde(tamam));
            EXPECT_TRUE(icinde(alan));
            EXPECT_EQ(QApplication::focusWidget(), tamam);
            if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR"))
                pencere.grab().save(QDir(qEnvironmentVariable("VIRELSA_SHOT_DIR")).filePath(QStringLiteral("hatali_hucreler_%1.png").arg(boyut.width())));

            // The list: 20 cells, the count of the others last.
            auto* liste = qobject_cast<QLabel*>(alan->widget());
            ASSERT_NE(liste, nullptr);
            EXPECT_TRUE(liste->text().endsWith(QStringLiteral("\nand 40 more"))) << liste->text().toStdString();
            QScrollBar* cubuk = alan->verticalScrollBar();
            const auto sonSatirGorunur = [&] {
                return liste->mapTo(alan->viewport(), QPoint(0, liste->height())).y() <= alan->viewport()->height();
            };
            if (!dar) {
                QTest::keyClick(tamam, Qt::Key_End);
                EXPECT_TRUE(sonSatirGorunur()) << "the last line can be read";
                QTest::keyClick(tamam, Qt::Key_Return);
                return;
            }
            ASSERT_GT(cubuk->maximum(), 0) << "the list is longer than its room";
            EXPECT_FALSE(sonSatirGorunur());
            QTest::keyClick(tamam, Qt::Key_Down);
            EXPECT_GT(cubuk->value(), 0) << "Down scrolls";
            QTest::keyClick(tamam, Qt::Key_Up);
            EXPECT_EQ(cubuk->value(), 0) << "Up scrolls back";
            int basis = 0;
            while (cubuk->value() < cubuk->maximum() && basis < 20) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                ++basis;
            }
            EXPECT_EQ(cubuk->value(), cubuk->maximum()) << "PgDn reaches the end";
            EXPECT_TRUE(sonSatirGorunur()) << "the last line can be read";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
            EXPECT_LT(cubuk->value(), cubuk->maximum());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            EXPECT_EQ(cubuk->value(), 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            EXPECT_EQ(cubuk->value(), cubuk->maximum());
            const QPoint orta = alan->viewport()->rect().center();
            QWheelEvent teker(orta, alan->viewport()->mapToGlobal(orta), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(alan->viewport(), &teker);
            EXPECT_LT(cubuk->value(), cubuk->maximum()) << "the wheel scrolls";
            EXPECT_EQ(QApplication::focusWidget(), tamam) << "the keys left the focus on OK";
            QTest::keyClick(tamam, Qt::Key_Return);
        });
        EXPECT_FALSE(OgrenciExcel::iceAktar());
        EXPECT_TRUE(goruldu);
        EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty()) << "Enter closed it";
        WidgetDialogSunucu::setBaglam(nullptr);
        DialogSunucu::kur(&sunucu);
    }
}

namespace {

// A stored student of the start-of-year cases: its uid names its photo,
// its course and its flags, so that a row shows whose things a record holds.
struct YilBasiKaydi
{
    qint64 uid;
    qint64 sinif;
    QString sube;
    qint64 numara;
    QString ad;
    qint64 cinsiyet;
};

// What a stored record holds after the import: "uid|number|name|class|gender|
// warning flag|fixed flag|photo|courses"; a record the import added has
// "new" for its uid, no photo, no flag and no course.
QString yilBasiSatiri(const QString& uid, qint64 numara, const QString& ad, const QString& sinif, qint64 cinsiyet)
{
    const bool yeni = uid == QLatin1String("new");
    const qint64 u = yeni ? 0 : uid.toLongLong();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(uid)
        .arg(numara)
        .arg(ad, sinif)
        .arg(cinsiyet)
        .arg(yeni ? 0 : 1)
        .arg(yeni ? 0 : u % 2)
        .arg(yeni ? QString() : QStringLiteral("photo-%1").arg(u), yeni ? QString() : QStringLiteral("Course %1").arg(u));
}

// The lines of two record tables that differ, each as "expected / found",
// so that a school of 1,200 shows only the records that went wrong.
QString yilBasiFarki(const QStringList& bulunan, const QStringList& beklenen)
{
    QStringList farklar;
    for (qsizetype i = 0; i < std::max(bulunan.size(), beklenen.size()); ++i) {
        const QString b = i < beklenen.size() ? beklenen.at(i) : QStringLiteral("(none)");
        const QString f = i < bulunan.size() ? bulunan.at(i) : QStringLiteral("(none)");
        if (b != f)
            farklar << QStringLiteral("expected %1\n   found %2").arg(b, f);
    }
    return farklar.join(u'\n');
}

// The school of 1,200 that yil_basi.py writes as liste_sirasi: 12 classes
// (9A to 12C) of 100, each numbered 1 to 100 in its list order, uids from
// 100000; two "Elif Yılmaz", 12 of 9B and 13 of 10C.
QList<YilBasiKaydi> listeSirasiOkulu()
{
    static const struct
    {
        const char* ad;
        qint64 cinsiyet;
    } adlar[] = {{"Ahmet", 1}, {"Ayşe", 2},   {"Berk", 1},   {"Buse", 2},    {"Can", 1},    {"Cansu", 2},   {"Cem", 1},
                 {"Defne", 2}, {"Emre", 1},   {"Ece", 2},    {"Eren", 1},    {"Esra", 2},   {"Furkan", 1},  {"Gizem", 2},
                 {"Hakan", 1}, {"Hande", 2},  {"İsmail", 1}, {"Işıl", 2},    {"Kaan", 1},   {"Kübra", 2},   {"Mert", 1},
                 {"Melis", 2}, {"Onur", 1},   {"Özge", 2},   {"Oğuz", 1},    {"Pınar", 2},  {"Serkan", 1},  {"Selin", 2},
                 {"Tolga", 1}, {"Tuğçe", 2},  {"Umut", 1},   {"Yasemin", 2}, {"Volkan", 1}, {"Zeynep", 2},  {"Yiğit", 1},
                 {"Şule", 2},  {"Çağrı", 1},  {"Gül", 2},    {"Barış", 1},   {"Nur", 2}};
    static const char* const soyadlar[] = {"Acar",    "Aksoy",  "Arslan", "Aydın", "Bulut", "Çelik", "Doğan", "Erdem",
                                           "Güneş",   "Işık",   "Kaplan", "Kaya",  "Koç",   "Kurt",  "Özdemir", "Öztürk",
                                           "Polat",   "Sarı",   "Şahin",  "Tekin", "Turan", "Uçar",  "Ünal",  "Yavuz",
                                           "Yıldız",  "Yurt",   "Demir",  "Çetin", "Keskin", "Ateş"};
    QList<YilBasiKaydi> okul;
    for (int i = 0; i < 1200; ++i) {
        YilBasiKaydi k{100000 + i, 9 + i / 300, QString(QChar(u"ABC"[i / 100 % 3])), i % 100 + 1,
                       QString::fromUtf8(adlar[i % 40].ad) + u' ' + QString::fromUtf8(soyadlar[i / 40]),
                       adlar[i % 40].cinsiyet};
        const bool elif = (k.sinif == 9 && k.sube == QLatin1String("B") && k.numara == 12)
            || (k.sinif == 10 && k.sube == QLatin1String("C") && k.numara == 13);
        if (elif) {
            k.ad = QStringLiteral("Elif Yılmaz");
            k.cinsiyet = 2;
        }
        okul << k;
    }
    return okul;
}

// A whole school of yil_basi_okullari.tsv: its stored records and the
// rows of its book, each row with the uid of the child it is (0 for a
// newcomer), as the school means them.
struct YilBasiOkulu
{
    QList<YilBasiKaydi> kayitlilar;
    QList<std::pair<qint64, YilBasiKaydi>> satirlar;
};

std::map<QString, YilBasiOkulu> yilBasiOkullari()
{
    QFile f(TestOrtam::fixture(QStringLiteral("records/excel/fixtures/yil_basi_okullari.tsv")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    std::map<QString, YilBasiOkulu> okullar;
    for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList a = satir.split(u'\t');
        EXPECT_EQ(a.size(), 8) << satir.toStdString();
        if (a.size() != 8)
            continue;
        const YilBasiKaydi k{a.at(2).toLongLong(), a.at(3).toLongLong(), a.at(4), a.at(5).toLongLong(), a.at(6),
                             a.at(7).toLongLong()};
        if (a.at(1) == QLatin1String("record"))
            okullar[a.at(0)].kayitlilar << k;
        else
            okullar[a.at(0)].satirlar.append({k.uid, YilBasiKaydi{0, k.sinif, k.sube, k.numara, k.ad, k.cinsiyet}});
    }
    return okullar;
}

} // namespace

// The edits a school makes to its class lists at the start of a year, in
// books saved by LibreOffice and again by gnumeric, imported over a stored
// school whose every student has its own photo, flags and course: each
// record keeps its own child wherever the data tells the children apart, the
// strongest evidence first, in the English and the Turkish interface. A
// student who left is offered for deletion (and kept: the answer is No).
TEST_F(OgrenciExcelTest, StartOfYearEditsKeepEachChildsRecord)
{
    struct Durum
    {
        const char* kitap;
        QList<YilBasiKaydi> kayitlilar;
        QStringList beklenen;
        QStringList silinecekler;
        // Or the records offered for deletion, named as the question names
        // them among all stored records.
        QList<qint64> silinecekUidler = {};
    };
    const QList<YilBasiKaydi> boluneSinif = {{111, 9, "D", 801, "Ali Ay", 1}, {112, 9, "D", 802, "Ece Gül", 2},
                                             {113, 9, "D", 804, "Deniz Öz", 2}, {114, 9, "D", 812, "Berk Can", 1},
                                             {115, 9, "D", 806, "Naz Tan", 2}};
    const QList<YilBasiKaydi> esitAdaslar = {{121, 11, "B", 0, "Ela Naz", 2}, {122, 11, "B", 0, "Ela Naz", 2},
                                             {123, 11, "B", 601, "Ada Kurt", 2}, {124, 11, "B", 610, "Cem Yurt", 1}};
    std::vector<Durum> durumlar = {
        // Numbers swapped between a boy and a girl, and between two boys.
        {"numara_takasi",
         {{11, 10, "C", 401, "İsmail Kaya", 1}, {12, 10, "C", 402, "Işıl Kaya", 2}, {13, 10, "C", 403, "Oğuz Tan", 1},
          {14, 10, "C", 404, "Ömer Tan", 1}},
         {yilBasiSatiri("11", 402, "İsmail Kaya", "10C", 1), yilBasiSatiri("12", 401, "Işıl Kaya", "10C", 2),
          yilBasiSatiri("13", 404, "Oğuz Tan", "10C", 1), yilBasiSatiri("14", 403, "Ömer Tan", "10C", 1)},
         {}},
        // A number corrected, a number given to an unnumbered student.
        {"numara_duzeltme",
         {{21, 10, "C", 4051, "Selin Ay", 2}, {22, 10, "C", 406, "Ali Er", 1}, {23, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("21", 405, "Selin Ay", "10C", 2), yilBasiSatiri("22", 406, "Ali Er", "10C", 1),
          yilBasiSatiri("23", 203, "Deniz Su", "9B", 2)},
         {}},
        // The school promoted: the girl from 9A to 10A, the boy from 10A to 11A.
        {"sinif_atlama_cinsiyet",
         {{31, 9, "A", 0, "Deniz Su", 2}, {32, 10, "A", 0, "Deniz Su", 1}},
         {yilBasiSatiri("31", 0, "Deniz Su", "10A", 2), yilBasiSatiri("32", 0, "Deniz Su", "11A", 1)},
         {}},
        // 9A and 9B promoted to 10A and 10B: the 10B tab first ...
        {"sube_sekmesi",
         {{41, 9, "A", 0, "Deniz Su", 2}, {42, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("41", 0, "Deniz Su", "10A", 2), yilBasiSatiri("42", 0, "Deniz Su", "10B", 2)},
         {}},
        // ... and one sheet sorted by branch descending.
        {"sube_sirasi",
         {{41, 9, "A", 0, "Deniz Su", 2}, {42, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("41", 0, "Deniz Su", "10A", 2), yilBasiSatiri("42", 0, "Deniz Su", "10B", 2)},
         {}},
        // Two students of one number and class (two schools), their names
        // put in capitals by UPPER() with dotless I's, the later one first.
        {"buyuk_harf",
         {{51, 12, "A", 502, "Kübra Şimşek", 2}, {52, 12, "A", 502, "Nil Şimşek", 2}},
         {yilBasiSatiri("51", 502, "KÜBRA ŞIMŞEK", "12A", 2), yilBasiSatiri("52", 502, "NIL ŞIMŞEK", "12A", 2)},
         {}},
        // Branches typed in lower case, "b" before "a".
        {"kucuk_sube",
         {{61, 9, "A", 0, "Deniz Su", 2}, {62, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("61", 0, "Deniz Su", "9A", 2), yilBasiSatiri("62", 0, "Deniz Su", "9B", 2)},
         {}},
        // A newcomer takes a departed student's number: the number pairs. A
        // newcomer of a graduate's name, in another class and number, is new.
        {"yeni_gelen",
         {{71, 12, "A", 601, "Elif Kaya", 2}, {72, 11, "A", 301, "Ali Veli", 1}},
         {yilBasiSatiri("71", 601, "Elif Kaya", "12A", 2), yilBasiSatiri("72", 301, "Can Demir", "11A", 1),
          yilBasiSatiri("new", 901, "Elif Kaya", "9C", 2)},
         {QStringLiteral("Elif Kaya")}},
        // Three namesakes promoted, the 10A and 12A rows without a number:
        // 110's own number outweighs the 10A row of his own class, so the
        // unnumbered rows go one grade up to 105 and 120.
        {"omer_kaya_zinciri",
         {{81, 9, "A", 105, "Ömer Kaya", 1}, {82, 10, "A", 110, "Ömer Kaya", 1}, {83, 11, "A", 120, "Ömer Kaya", 1}},
         {yilBasiSatiri("81", 0, "Ömer Kaya", "10A", 1), yilBasiSatiri("82", 110, "Ömer Kaya", "11A", 1),
          yilBasiSatiri("83", 0, "Ömer Kaya", "12A", 1)},
         {}},
        // An unnumbered girl given a number beside a newcomer boy of her name
        // without one: two blank numbers are no agreement, her gender and
        // class are; 9B's sheet first, then 10B's.
        {"yeni_adas",
         {{91, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("91", 203, "Deniz Su", "9B", 2), yilBasiSatiri("new", 0, "Deniz Su", "10B", 1)},
         {}},
        {"yeni_adas_ters",
         {{91, 9, "B", 0, "Deniz Su", 2}},
         {yilBasiSatiri("91", 203, "Deniz Su", "9B", 2), yilBasiSatiri("new", 0, "Deniz Su", "10B", 1)},
         {}},
        // A girl, a boy and a girl of one name and class, their numbers
        // rotated: the boy keeps his record. The girls are alike in all but
        // the number, so the number tells them apart: 701 stays with 101.
        {"numara_dondurme",
         {{101, 10, "D", 701, "Deniz Kara", 2}, {102, 10, "D", 702, "Deniz Kara", 1},
          {103, 10, "D", 703, "Deniz Kara", 2}},
         {yilBasiSatiri("101", 701, "Deniz Kara", "10D", 2), yilBasiSatiri("102", 703, "Deniz Kara", "10D", 1),
          yilBasiSatiri("103", 702, "Deniz Kara", "10D", 2)},
         {}},
        // 9D split into 9D and 9E, the moved students numbered again: Berk
        // Can (812) takes Deniz Öz's 804 and she a number nobody had (a
        // number shared by another name and gender is no evidence), or all
        // three numbers nobody had.
        {"sinif_bolme",
         boluneSinif,
         {yilBasiSatiri("111", 801, "Ali Ay", "9D", 1), yilBasiSatiri("112", 802, "Ece Gül", "9D", 2),
          yilBasiSatiri("113", 805, "Deniz Öz", "9E", 2), yilBasiSatiri("114", 804, "Berk Can", "9E", 1),
          yilBasiSatiri("115", 806, "Naz Tan", "9E", 2)},
         {}},
        {"sinif_bolme_yeni_numara",
         boluneSinif,
         {yilBasiSatiri("111", 801, "Ali Ay", "9D", 1), yilBasiSatiri("112", 802, "Ece Gül", "9D", 2),
          yilBasiSatiri("113", 852, "Deniz Öz", "9E", 2), yilBasiSatiri("114", 851, "Berk Can", "9E", 1),
          yilBasiSatiri("115", 853, "Naz Tan", "9E", 2)},
         {}},
        // Two identical unnumbered namesakes, the export's first row given
        // 605: the record first in the store, which the export wrote first,
        // takes it; as exported, and sorted by number with the blank last.
        {"esit_adaslar",
         esitAdaslar,
         {yilBasiSatiri("121", 605, "Ela Naz", "11B", 2), yilBasiSatiri("122", 0, "Ela Naz", "11B", 2),
          yilBasiSatiri("123", 601, "Ada Kurt", "11B", 2), yilBasiSatiri("124", 610, "Cem Yurt", "11B", 1)},
         {}},
        {"esit_adaslar_sirali",
         esitAdaslar,
         {yilBasiSatiri("121", 605, "Ela Naz", "11B", 2), yilBasiSatiri("122", 0, "Ela Naz", "11B", 2),
          yilBasiSatiri("123", 601, "Ada Kurt", "11B", 2), yilBasiSatiri("124", 610, "Cem Yurt", "11B", 1)},
         {}},
        // I and İ are two branches: namesakes of 9I and 9İ, 9İ's sheet
        // first; and their rows typed "i" and "ı", which read as İ and I.
        {"i_subeleri",
         {{131, 9, "I", 0, "Deniz Su", 2}, {132, 9, "İ", 0, "Deniz Su", 2}},
         {yilBasiSatiri("131", 0, "Deniz Su", "9I", 2), yilBasiSatiri("132", 0, "Deniz Su", "9İ", 2)},
         {}},
        {"i_subeleri_kucuk",
         {{131, 9, "I", 0, "Deniz Su", 2}, {132, 9, "İ", 0, "Deniz Su", 2}},
         {yilBasiSatiri("131", 0, "Deniz Su", "9I", 2), yilBasiSatiri("132", 0, "Deniz Su", "9İ", 2)},
         {}},
        // A book without a gender column gives no gender: every stored gender
        // stays, and the split class with numbers nobody had keeps its
        // records. A name corrected with its number kept has nothing left to
        // agree in: "Ayse Kaya" is offered and "Ayşe Kaya" is new.
        {"cinsiyetsiz_sutun",
         {{141, 9, "D", 801, "Ali Ay", 1}, {142, 9, "D", 802, "Ece Gül", 2}, {143, 9, "D", 803, "Ayse Kaya", 2},
          {144, 9, "D", 804, "Deniz Öz", 2}, {145, 9, "D", 812, "Berk Can", 1}, {146, 9, "D", 806, "Naz Tan", 2}},
         {yilBasiSatiri("141", 801, "Ali Ay", "9D", 1), yilBasiSatiri("142", 802, "Ece Gül", "9D", 2),
          yilBasiSatiri("143", 803, "Ayse Kaya", "9D", 2), yilBasiSatiri("144", 852, "Deniz Öz", "9E", 2),
          yilBasiSatiri("145", 851, "Berk Can", "9E", 1), yilBasiSatiri("146", 853, "Naz Tan", "9E", 2),
          yilBasiSatiri("new", 803, "Ayşe Kaya", "9D", 0)},
         {QStringLiteral("Ayse Kaya")}},
        // Records typed without a gender against a book that gives them: the
        // split class with numbers nobody had, the two who stay unchanged ...
        {"sinif_bolme_yeni_numara",
         {{151, 9, "D", 801, "Ali Ay", 0}, {152, 9, "D", 802, "Ece Gül", 0}, {153, 9, "D", 804, "Deniz Öz", 0},
          {154, 9, "D", 812, "Berk Can", 0}, {155, 9, "D", 806, "Naz Tan", 0}},
         {yilBasiSatiri("151", 801, "Ali Ay", "9D", 1), yilBasiSatiri("152", 802, "Ece Gül", "9D", 2),
          yilBasiSatiri("153", 852, "Deniz Öz", "9E", 2), yilBasiSatiri("154", 851, "Berk Can", "9E", 1),
          yilBasiSatiri("155", 853, "Naz Tan", "9E", 2)},
         {}},
        // ... and a class promoted, its unnumbered girl given a number: each
        // keeps the record and takes the book's gender.
        {"cinsiyetsiz_kayit_terfi",
         {{161, 9, "A", 301, "Can Ak", 0}, {162, 9, "A", 302, "Ece Naz", 0}, {163, 9, "A", 0, "Elif Su", 0}},
         {yilBasiSatiri("161", 301, "Can Ak", "10A", 1), yilBasiSatiri("162", 302, "Ece Naz", "10A", 2),
          yilBasiSatiri("163", 303, "Elif Su", "10A", 2)},
         {}},
    };
    {
        // A newcomer in 9B (5) and in 10C (3) moves everyone after him one
        // number on. Every record keeps its child but the two Elifs': 10C's
        // Elif (13) shares her number with 9B's row (13), and name, gender
        // and number outweigh her own row's name, gender, branch and grade;
        // 9B's Elif then takes 10C's row, one grade up. Nobody is offered
        // for deletion.
        Durum okul{"liste_sirasi", listeSirasiOkulu(), {}, {}};
        for (const YilBasiKaydi& k : std::as_const(okul.kayitlilar)) {
            const QString sinif = QString::number(k.sinif) + k.sube;
            const qint64 yeniGelen = sinif == QLatin1String("9B") ? 5 : sinif == QLatin1String("10C") ? 3 : 0;
            qint64 numara = yeniGelen != 0 && k.numara >= yeniGelen ? k.numara + 1 : k.numara;
            QString yeniSinif = sinif;
            if (k.ad == QStringLiteral("Elif Yılmaz")) {
                numara = sinif == QLatin1String("9B") ? 14 : 13;
                yeniSinif = sinif == QLatin1String("9B") ? QStringLiteral("10C") : QStringLiteral("9B");
            }
            okul.beklenen << yilBasiSatiri(QString::number(k.uid), numara, k.ad, yeniSinif, k.cinsiyet);
        }
        okul.beklenen << yilBasiSatiri("new", 5, "Ozan Akdağ", "9B", 1)
                      << yilBasiSatiri("new", 3, "Sena Akdağ", "10C", 2);
        durumlar.push_back(okul);
    }
    // Whole schools, each row naming the child it is:
    // - sinif_sirasi_terfi: a school that numbers each class 1, 2, 3... in
    //   name order, promoted and numbered again: 12A and 12B leave, a girl of
    //   9A moved away (her number and gender are a new 9B girl's), a boy
    //   joins 10A and one 12B (with a 12A graduate's number and gender).
    // - sinif_sirasi_gecen_yil, omur_boyu_gecen_yil: last year's book
    //   imported again mid-year, in that school and in one whose children
    //   keep one number for life.
    // - liste_sirasi_terfi: the school of 1,200 promoted, one number in ten
    //   corrected, 12A to 12C gone, 300 newcomers in 9A to 9C, two of them
    //   namesakes of a corrected child of their new class.
    // Every child still at the school keeps his record and takes his row
    // (the stored gender where the row gives none); the records of those
    // who left are offered for deletion and kept; the newcomers are new.
    std::deque<QByteArray> okulAdlari;
    for (const auto& [kitap, okul] : yilBasiOkullari()) {
        okulAdlari.push_back(kitap.toUtf8());
        Durum d{okulAdlari.back().constData(), okul.kayitlilar, {}, {}};
        QList<YilBasiKaydi> sirali = okul.kayitlilar;
        std::sort(sirali.begin(), sirali.end(), [](const YilBasiKaydi& a, const YilBasiKaydi& b) { return a.uid < b.uid; });
        for (const YilBasiKaydi& k : std::as_const(sirali)) {
            const auto satir = std::find_if(okul.satirlar.cbegin(), okul.satirlar.cend(),
                                            [&k](const auto& s) { return s.first == k.uid; });
            if (satir == okul.satirlar.cend()) {
                d.beklenen << yilBasiSatiri(QString::number(k.uid), k.numara, k.ad, QString::number(k.sinif) + k.sube,
                                            k.cinsiyet);
                d.silinecekUidler << k.uid;
                continue;
            }
            const YilBasiKaydi& s = satir->second;
            d.beklenen << yilBasiSatiri(QString::number(k.uid), s.numara, s.ad, QString::number(s.sinif) + s.sube,
                                        s.cinsiyet != 0 ? s.cinsiyet : k.cinsiyet);
        }
        for (const auto& [sahip, s] : okul.satirlar)
            if (sahip == 0)
                d.beklenen << yilBasiSatiri("new", s.numara, s.ad, QString::number(s.sinif) + s.sube, s.cinsiyet);
        durumlar.push_back(d);
    }
    ASSERT_EQ(durumlar.size(), 26u) << "the four whole schools of yil_basi_okullari.tsv";
    const std::shared_ptr<void> geriAl(nullptr, [](void*) { DilBicimi::setDil(QLocale::AnyLanguage); });
    for (const char* dil : {"en", "tr"}) {
        dilYukle(dil);
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const char* program : {"libreoffice", "gnumeric"}) {
            for (const Durum& d : durumlar) {
                SCOPED_TRACE(QStringLiteral("%1, %2_yil_basi_%3, records from %4")
                                 .arg(QLatin1String(dil), QLatin1String(program), QLatin1String(d.kitap))
                                 .arg(d.kayitlilar.isEmpty() ? 0 : d.kayitlilar.first().uid)
                                 .toStdString());
                Veritabani::inst().tumVerileriSil();
                QList<OgrenciEntity> kayitlilar;
                for (const YilBasiKaydi& k : d.kayitlilar) {
                    OgrenciEntity o = ogrenci(k.sinif, k.sube, k.numara, k.ad, k.cinsiyet);
                    o.uid = k.uid;
                    o.fotograf = QStringLiteral("photo-%1").arg(k.uid).toUtf8();
                    o.setIsUyariNotuEkle(true);
                    o.setIsSinavlardaSabit(k.uid % 2 == 1);
                    kayitlilar << o;
                }
                ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(kayitlilar));
                QList<DersEntity> dersler;
                for (const OgrenciEntity& o : kayitlilar) {
                    DersEntity ders;
                    ders.ad = QStringLiteral("Course %1").arg(o.uid);
                    ders.sinif = 9;
                    DersOgrenciEntity bag;
                    bag.ogrenciUid = o.uid;
                    ders.ogrenciler = {bag};
                    dersler << ders;
                }
                ASSERT_TRUE(Veritabani::inst().ders().ekleToplu(dersler));

                platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/%1_yil_basi_%2.xlsx")
                                                            .arg(QLatin1String(program), QLatin1String(d.kitap)))};
                sunucu.dialoglar.clear();
                sunucu.mesajlar.clear();
                cevapla(sunucu, {true, false}); // take the workbook, keep the missing
                ASSERT_TRUE(OgrenciExcel::iceAktar());
                EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(u'|').toStdString();
                QStringList silinecekler = d.silinecekler;
                qsizetype silinecekSayisi = silinecekler.size();
                if (!d.silinecekUidler.isEmpty()) {
                    // In the order the export writes them, as the question lists them.
                    QList<OgrenciEntity> sunulanlar;
                    for (const qsizetype i : OgrenciExcel::yazimSirasi(kayitlilar))
                        if (d.silinecekUidler.contains(kayitlilar.at(i).uid))
                            sunulanlar << kayitlilar.at(i);
                    silinecekler = SilmeSorusu::adlar(sunulanlar, kayitlilar);
                    silinecekSayisi = sunulanlar.size();
                    EXPECT_EQ(silinecekSayisi, d.silinecekUidler.size());
                }
                if (silinecekSayisi == 0) {
                    EXPECT_EQ(sunucu.dialoglar.size(), 1) << "only the template question: "
                                                          << sunucu.mesajlar.join(u'|').toStdString();
                } else {
                    EXPECT_EQ(sunucu.dialoglar.size(), 2);
                    EXPECT_EQ(sunucu.mesajlar.last(),
                              SilmeSorusu::metin(silinecekSayisi, Dil::inst().ogrenci(), silinecekler));
                }
                const QStringList bulunan = sqlite3(QStringLiteral(
                    "SELECT CASE WHEN a < 1000000 THEN a ELSE 'new' END, c, f, d||e, g, h, l, CAST(k AS TEXT), "
                    "IFNULL((SELECT group_concat(a.c) FROM b JOIN a ON a.a = b.c WHERE b.d = c.a), '') "
                    "FROM c ORDER BY a"));
                EXPECT_EQ(yilBasiFarki(bulunan, d.beklenen).toStdString(), std::string())
                    << bulunan.size() << " records, " << d.beklenen.size() << " expected";
            }
        }
    }
}
