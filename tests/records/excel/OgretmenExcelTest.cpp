#include "ExcelTestOrtam.h"

#include "foundation/ui/SilmeSorusu.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/ZamanHelper.h"
#include "records/excel/OgretmenExcel.h"
#include "records/excel_ekran/ExcelEkranlari.h"
#include "records/excel_ekran/OgretmenExcelAyarEkran.h"
#include "support/AdOrnekleri.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <random>
#include <vector>

namespace {

OgretmenProgramEntity ders(qint64 gun, qint64 saat, const QString& sinif)
{
    OgretmenProgramEntity p;
    p.gun = gun;
    p.saat = saat;
    p.sinifSube = sinif;
    return p;
}

OgretmenEntity ogretmen(const QString& ad, QList<OgretmenProgramEntity> programlar = {})
{
    OgretmenEntity o;
    o.adSoyad = ad;
    o.programlar = std::move(programlar);
    return o;
}

// A presenter that answers the count dialog.
class AdetSunucu : public SenaryoSunucu
{
public:
    std::optional<int> adet;
    std::optional<int> adetSor(AdedDialogModel&) override { return adet; }
};

} // namespace

class OgretmenExcelTest : public ExcelTestOrtam
{
protected:
    void SetUp() override
    {
        ExcelTestOrtam::SetUp();
        DialogSunucu::kur(&adetSunucu);
    }

    // The stored teachers as "name: day/lesson=class ..." by name.
    QStringList kayitlar()
    {
        return sqlite3(QStringLiteral("SELECT d.c||':'||ifnull((SELECT group_concat(x, ' ') FROM (SELECT f.d||'/'||f.e||'='||f.f AS x "
                                      "FROM f WHERE f.c=d.a ORDER BY f.d, f.e)), '') FROM d ORDER BY d.c"));
    }

    // Reads a workbook that openpyxl makes from rows given as Python lists.
    std::optional<QList<OgretmenEntity>> okuSatirlar(const QString& satirlar, const OgretmenExcelAyar& ayar)
    {
        const QString yol = klasor.filePath(QStringLiteral("ogretmen.xlsx"));
        py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nfor r in %1:\n    ws.append(r)\nwb.save(sys.argv[1])\n")
               .arg(satirlar),
           {yol});
        platform.dosyalar = {yol};
        ayarCevabi = ayar;
        auto f = OgretmenExcel::exceldenAl(baglanti());
        bitir(f);
        return f.result();
    }

    // Imports a fixture workbook whose teachers are all stored or new: no
    // deletion question, no message.
    bool fiksturuAktar(const char* dosya)
    {
        platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + QLatin1String(dosya))};
        auto f = OgretmenExcel::iceAktar(baglanti());
        bitir(f);
        EXPECT_TRUE(adetSunucu.dialoglar.isEmpty()) << "no deletion question: " << adetSunucu.mesajlar.join(u'|').toStdString();
        EXPECT_TRUE(adetSunucu.toastlar.isEmpty());
        return f.result();
    }

    static QString metin(const QList<OgretmenEntity>& liste)
    {
        QStringList s;
        for (const OgretmenEntity& o : liste) {
            QStringList p;
            for (const auto& d : o.programlar)
                p << QStringLiteral("%1/%2=%3").arg(d.gun).arg(d.saat).arg(d.sinifSube);
            s << o.adSoyad + u':' + p.join(u' ');
        }
        return s.join(QStringLiteral(" | "));
    }

    AdetSunucu adetSunucu;
};

TEST_F(OgretmenExcelTest, ExportLaysOutDaysAndLessons)
{
    bitir(OgretmenExcel::exceleAktar({ogretmen("Zeynep", {ders(0, 1, "9A"), ders(1, 9, "10B")}),
                                      ogretmen("Ahmet", {ders(6, 2, "11C")})},
                                     baglanti()));
    const QString yol = kitapYolu(QStringLiteral("ogretmenler.xlsx"));
    EXPECT_EQ(dosyalar.first().ad, Dil::inst().ogretmenler());
    EXPECT_EQ(dosyaBasligi, Dil::inst().ogretmenler());
    const char* betik = R"(
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(ws.title)
print(sorted(str(r) for r in ws.merged_cells.ranges)[:3], ws['D1'].value, ws['M1'].value, ws['D1'].font.b)
print([ws.cell(2, c).value for c in range(1, 5)], ws['L2'].value, ws['M2'].value, ws['A2'].font.b)
for r in ws.iter_rows(min_row=3, max_row=4):
    print([(c.coordinate, c.value) for c in r if c.value is not None])
)";
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(py(QString::fromUtf8(betik), {yol}).split(u'\n'),
              (QStringList{Dil::inst().ogretmenler(),
                           QStringLiteral("['AE1:AM1', 'AN1:AV1', 'AW1:BE1'] %1 %2 True")
                               .arg(ZamanHelper::getGunAd(1), ZamanHelper::getGunAd(2)),
                           QStringLiteral("['%1', '%2', '%3', 1] 9 1 True").arg(g.sira(), g.adSoyad(), g.saat()),
                           QStringLiteral("[('A3', 1), ('B3', 'Ahmet'), ('C3', 1), ('BG3', '11C')]"),
                           QStringLiteral("[('A4', 2), ('B4', 'Zeynep'), ('C4', 2), ('D4', '9A'), ('U4', '10B')]")}));

    // Read back with the import's defaults but 9 lessons a day.
    platform.dosyalar = {yol};
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 9;
    ayarCevabi = ayar;
    auto f = OgretmenExcel::exceldenAl(baglanti());
    bitir(f);
    ASSERT_TRUE(f.result().has_value());
    EXPECT_EQ(metin(*f.result()), QStringLiteral("Ahmet:6/2=11C | Zeynep:0/1=9A 1/9=10B"));
}

TEST_F(OgretmenExcelTest, TemplateForSixLessons)
{
    adetSunucu.adet = 6;
    bitir(OgretmenExcel::exceleAktar({}, baglanti()));
    const QString yol = kitapYolu(QStringLiteral("sablon.xlsx"));
    const char* betik = R"(
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = list(ws.iter_rows(min_row=3))
print(len(rows), [r[0].value for r in rows] == list(range(1, 51)), all(c.value is None for r in rows for c in r[1:]))
print(ws.max_column, ws.column_dimensions['A'].width, ws.column_dimensions['B'].width, ws.column_dimensions['D'].width)
)";
    EXPECT_EQ(py(QString::fromUtf8(betik), {yol}).split(u'\n'),
              (QStringList{QStringLiteral("50 True True"), QStringLiteral("45 4.7109375 20.7109375 3.7109375")}));

    // Imported with its six lessons a day, the empty template reads no teacher.
    OgretmenEntity kalan = ogretmen("Kalan");
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(kalan));
    platform.dosyalar = {yol};
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 6;
    ayarCevabi = ayar;
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_FALSE(f.result());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Kalan:")});
    ASSERT_FALSE(adetSunucu.toastlar.isEmpty());
    EXPECT_EQ(adetSunucu.toastlar.last(), DilGenel::inst().islemGerceklestirilemedi());
}

TEST_F(OgretmenExcelTest, TemplateWithoutCountOnlyWarns)
{
    for (const std::optional<int> adet : {std::optional<int>(), std::optional<int>(0)}) {
        adetSunucu.adet = adet;
        dosyalar.clear();
        bitir(OgretmenExcel::exceleAktar({}, baglanti()));
        EXPECT_TRUE(dosyalar.isEmpty());
        EXPECT_EQ(adetSunucu.toastlar.last(), DilGenel::inst().itemSecmediniz(Dil::inst().gunlukDersSayisi()));
    }
}

// A name that shows nothing leaves its row out, as an empty name does; a
// joiner that joins nothing is not read into a name, so that "Ali" with a
// joiner at its end is the stored "Ali", not a second teacher.
TEST_F(OgretmenExcelTest, NamesFollowTheOneRuleOfNames)
{
    QStringList satirlar{QStringLiteral("[]"), QStringLiteral("[]")};
    QStringList beklenen;
    for (const auto& tablo : {AdOrnekleri::bosAdlar(), AdOrnekleri::kalanAdlar()})
        for (const AdOrnekleri::Ornek& o : tablo) {
            satirlar << QStringLiteral("[1, %1, None, '9A']").arg(AdOrnekleri::pythonMetni(AdOrnekleri::metin(o.girdi)));
            if (!o.saklanan.empty())
                beklenen << AdOrnekleri::metin(o.saklanan) + QStringLiteral(":0/1=9A");
        }
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 1;
    const auto okunan = okuSatirlar(QLatin1Char('[') + satirlar.join(u',') + QLatin1Char(']'), ayar);
    ASSERT_TRUE(okunan.has_value());
    QStringList adlar;
    for (const OgretmenEntity& o : *okunan)
        adlar << o.adSoyad + QStringLiteral(":0/1=") + (o.programlar.isEmpty() ? QString() : o.programlar.first().sinifSube);
    EXPECT_EQ(adlar, beklenen);

    OgretmenEntity ali = ogretmen("Ali", {ders(0, 1, "9A")});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ali));
    const QString yol = klasor.filePath(QStringLiteral("ali.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nfor r in [[], [], [1, 'Ali\\u200d', None, '10B']]:\n"
                      "    ws.append(r)\nwb.save(sys.argv[1])\n"),
       {yol});
    platform.dosyalar = {yol};
    ayarCevabi = ayar;
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_TRUE(f.result());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Ali:0/1=10B")}) << "the stored teacher took the row";
}

TEST_F(OgretmenExcelTest, LessonCellsAndLayoutSettings)
{
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 2;
    const auto okunan = okuSatirlar(
        QStringLiteral("[[], [], [1, ' Ali ', None, '9-a', '9 A', 'x_y/z\\\\w', '10B\\nMat', '-', None, 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X'],"
                       " [2, '   ', None, '9A'], [3, 'Veli'],"
                       // Names of invisible characters alone: openpyxl writes the
                       // first as it is, which the file format reads as the escapes
                       // of a zero-width space and a soft hyphen.
                       " [4, '_x200B__x00AD_', None, '12D'], [5, '\\u200b', None, '12E'],"
                       " [6, '\\u200e\\u2068\\u2069', None, None, '12F']]"),
        ayar);
    ASSERT_TRUE(okunan.has_value());
    // Two lessons a day: D, E Monday ... P, Q Sunday; R is past the week.
    EXPECT_EQ(metin(*okunan),
              QStringLiteral("Ali:0/1=9A 0/2=9A 1/1=XYZW 1/2=10B 3/1=P 3/2=Q 4/1=R 4/2=S 5/1=T 5/2=U 6/1=V 6/2=W | Veli:"));

    // Names from column I, lessons from column J, one row skipped.
    ayar = OgretmenExcelAyar{};
    ayar.ogretmenSatir = 1;
    ayar.ogretmenSutun = 8;
    ayar.dersSutun = 9;
    const auto okunan2 = okuSatirlar(QStringLiteral("[[], ['', 'B', '', '', '', '', '', '', 'Ayşe', '7c']]"), ayar);
    ASSERT_TRUE(okunan2.has_value());
    EXPECT_EQ(metin(*okunan2), QStringLiteral("Ayşe:0/1=7C"));

    // A small i is İ and a small ı is I in every language: 10I and 10İ are
    // two classes; capitals stay.
    for (const char* dil : {"en", "tr"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        const auto harfler = okuSatirlar(QStringLiteral("[[], ['', 'B', '', '', '', '', '', '', 'Zeki', '10i', '10\u0131', '10I', '10\u0130']]"), ayar);
        ASSERT_TRUE(harfler.has_value());
        EXPECT_EQ(metin(*harfler).toStdString(),
                  QStringLiteral("Zeki:0/1=10\u0130 0/2=10I 0/3=10I 0/4=10\u0130").toStdString()) << dil;
    }
    DilBicimi::setDil(QString());

    // A name column past the row's last cell: a row error that stops the
    // import with its place, the column named as the spreadsheet names it.
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    ayar.ogretmenSutun = 20;
    adetSunucu.toastlar.clear();
    // A row of invisible characters alone is blank, however short.
    const auto gorunmez = okuSatirlar(QStringLiteral("[[], ['\\u200b', '\\u00ad\\ufeff']]"), ayar);
    ASSERT_TRUE(gorunmez.has_value());
    EXPECT_TRUE(gorunmez->isEmpty());
    const auto okunan3 = okuSatirlar(QStringLiteral("[[], ['x', 'y']]"), ayar);
    EXPECT_FALSE(okunan3.has_value());
    EXPECT_TRUE(adetSunucu.toastlar.isEmpty());
    EXPECT_EQ(adetSunucu.mesajlar.last(),
              QStringLiteral("ogretmen.xlsx\nSheet, Row 2, Column U (Name and surname): There is no name and surname."));
    EXPECT_EQ(adetSunucu.notlar.last(), QStringLiteral("Correct these cells and import the file again."));
}

// A row without a name is no teacher and is skipped, but only after its
// cells are judged: a lesson cell of it that keeps a class of its own,
// unseen, under a range that hides it or shows another class over it, is a
// wrong cell named with the range, and no teacher is read. An empty name
// merged over a row whose lesson shows leaves that row out as before.
TEST_F(OgretmenExcelTest, ARowWithoutANameIsBlankOnlyWhenItKeepsNothingUnseen)
{
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = 2;
    const struct
    {
        const char* ad;
        const char* satirlar;
        const char* birlesimler;
        const char* kendiDegerleri; // the covered cells' own values, as a Python dict
        QString sonuc;              // the teachers read, or the list of wrong cells
    } durumlar[] = {
        {"an hour heading merged down into a row without a name that keeps a lesson",
         "[[], [None, None, None, 1, 2, 1, 2], [1], [2, 'Ali', None, '9A']]", "['E2:E3']", "{'E3': '10B'}",
         ExcelTestOrtam::gizliHucre("Sheet, Row 3, Column E (Monday, Period 2)", "E2:E3")},
        {"a lesson merged down over a row without a name that keeps another class",
         "[[], [], [1, 'Ali', None, '9A'], [2]]", "['D3:D4']", "{'D4': '10B'}",
         QStringLiteral("Sheet, Row 4, Column D (Monday, Period 1): The merged cells \u201CD3:D4\u201D show another value "
                        "over this cell's own: unmerge them.")},
        {"an empty name merged over a row whose lesson shows",
         "[[], [], [1], [2, None, None, '10B'], [3, 'Ali', None, '9A']]", "['B3:B4']", "{}",
         QStringLiteral("Ali:0/1=9A")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = klasor.filePath(QStringLiteral("adsiz.xlsx"));
        ortuluKitapYaz(yol, QString(), QLatin1String(d.satirlar), d.birlesimler, d.kendiDegerleri);
        platform.dosyalar = {yol};
        ayarCevabi = ayar;
        adetSunucu.mesajlar.clear();
        auto f = OgretmenExcel::exceldenAl(baglanti());
        bitir(f);
        if (d.sonuc.contains(u'\u201C')) {
            EXPECT_FALSE(f.result().has_value());
            EXPECT_EQ(adetSunucu.mesajlar, QStringList{QStringLiteral("adsiz.xlsx\n") + d.sonuc});
        } else {
            EXPECT_EQ(metin(f.result().value_or(QList<OgretmenEntity>{})), d.sonuc);
            EXPECT_TRUE(adetSunucu.mesajlar.isEmpty());
        }
        EXPECT_TRUE(adetSunucu.toastlar.isEmpty());
    }
}

TEST_F(OgretmenExcelTest, AnUnreadableRowStopsTheImportAndChangesNothing)
{
    OgretmenEntity kalan = ogretmen("Kalan", {ders(0, 1, "9A")});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(kalan));
    const QString yol = klasor.filePath(QStringLiteral("dar.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nfor r in [[], [], ['Yeni'], [], ['Diğer']]:\n    ws.append(r)\nwb.save(sys.argv[1])\n"), {yol});
    platform.dosyalar = {yol};
    ayarCevabi = OgretmenExcelAyar{};
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_FALSE(f.result());
    // One message naming both rows; no deletion question.
    EXPECT_EQ(adetSunucu.dialoglar, QStringList{QStringLiteral("Cells that cannot be imported")});
    EXPECT_EQ(adetSunucu.mesajlar.last(),
              QStringLiteral("dar.xlsx\nSheet, Row 3, Column B (Name and surname): There is no name and surname."
                             "\nSheet, Row 5, Column B (Name and surname): There is no name and surname."));
    EXPECT_EQ(adetSunucu.notlar.last(), QStringLiteral("Correct these cells and import the file again."));
    EXPECT_TRUE(adetSunucu.toastlar.isEmpty());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Kalan:0/1=9A")});
}

TEST_F(OgretmenExcelTest, CellsTheWorkbookDidNotReadStay)
{
    const QList<OgretmenProgramEntity> program{ders(0, 1, "9A"), ders(0, 3, "10B"), ders(6, 2, "11C")};
    OgretmenEntity ali = ogretmen("Ali", program);
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ali));
    const QString yol = klasor.filePath(QStringLiteral("program.xlsx"));
    struct Durum
    {
        int dersSayisi;
        const char* satir;
        QString beklenen;
    };
    const QList<Durum> durumlar = {
        // 0 lessons a day (a typo): the names are read, every timetable stays.
        {0, "[1, 'Ali', None, '12A']", QStringLiteral("Ali:0/1=9A 0/3=10B 6/2=11C")},
        // Two lessons a day: lesson 3 lies outside the grid and stays; Monday's lesson 1 and Sunday's lesson 2 were read.
        {2, "[1, 'Ali', None, '12A'] + [None] * 12 + [' ']", QStringLiteral("Ali:0/1=12A 0/3=10B")},
        // A sheet whose last used column is Monday's: the rest of the week
        // is empty for every teacher, and Sunday's stored lesson goes.
        {2, "[1, 'Ali', None, None, '7E']", QStringLiteral("Ali:0/2=7E 0/3=10B")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dersSayisi);
        Veritabani::inst().ogretmen().guncelle(ali);
        py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nfor r in [[], [], %1]:\n    ws.append(r)\nwb.save(sys.argv[1])\n").arg(QLatin1String(d.satir)), {yol});
        platform.dosyalar = {yol};
        OgretmenExcelAyar ayar;
        ayar.gunlukDersSayisi = d.dersSayisi;
        ayarCevabi = ayar;
        auto f = OgretmenExcel::iceAktar(baglanti());
        bitir(f);
        EXPECT_TRUE(f.result());
        EXPECT_EQ(kayitlar(), QStringList{d.beklenen});
    }
}

TEST_F(OgretmenExcelTest, EightLessonsStopAfterSunday)
{
    const auto okunan = okuSatirlar(QStringLiteral("[[], [], [1, 'Ali', None] + ['K%d' % i for i in range(60)]]"), OgretmenExcelAyar{});
    ASSERT_TRUE(okunan.has_value());
    ASSERT_EQ(okunan->size(), 1);
    const auto& p = okunan->first().programlar;
    ASSERT_EQ(p.size(), 56);
    EXPECT_EQ(QStringLiteral("%1/%2=%3").arg(p.last().gun).arg(p.last().saat).arg(p.last().sinifSube), QStringLiteral("6/8=K55"));
}

// Matches by name in any letter case: the workbook's name and timetable
// win, the proctor duties stay; two rows of one name: the first updates the
// stored teacher, the second is a new one.
TEST_F(OgretmenExcelTest, MergeKeepsDutiesAndMatchesNamesInAnyCase)
{
    OgretmenEntity ayse = ogretmen("ayşe yılmaz", {ders(0, 1, "9A"), ders(2, 3, "10B")});
    OgretmenGorevEntity gorev;
    gorev.planUid = 77;
    gorev.salonUid = 5;
    ayse.gorevler = {gorev};
    OgretmenEntity gidecek = ogretmen("Gidecek");
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ayse));
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(gidecek));

    const QString yol = klasor.filePath(QStringLiteral("birlesim.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\n"
                      "for r in [[], [], [1, 'AYŞE YILMAZ', None, '11C'], [2, 'Ayşe Yılmaz', None, '12D'], [3, 'Yeni', None, None, '9B'], [4, 'Yeni']]:\n"
                      "    ws.append(r)\nwb.save(sys.argv[1])\n"),
       {yol});
    platform.dosyalar = {yol};
    cevapla(adetSunucu, {false}); // keep the one not in the workbook
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    ASSERT_TRUE(f.result());
    EXPECT_EQ(adetSunucu.mesajlar, QStringList{SilmeSorusu::metin(1, Dil::inst().ogretmen(), {QStringLiteral("Gidecek")})});
    // The sheet ends at column E, yet Wednesday's lesson 3 lies in the grid
    // of eight lessons a day: empty in the workbook, so it goes.
    EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("AYŞE YILMAZ:0/1=11C"), QStringLiteral("Ayşe Yılmaz:0/1=12D"),
                                       QStringLiteral("Gidecek:"),
                                       QStringLiteral("Yeni:0/2=9B"), QStringLiteral("Yeni:")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d, e FROM e WHERE c=%1").arg(ayse.uid)), QStringList{QStringLiteral("77|5")});
}

TEST_F(OgretmenExcelTest, BrokenWorkbookOrClosedSettingsChangeNothing)
{
    OgretmenEntity kalan = ogretmen("Kalan", {ders(0, 1, "9A")});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(kalan));
    const QString iyi = klasor.filePath(QStringLiteral("iyi.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nfor r in [[], [], [1, 'Yeni']]:\n    ws.append(r)\nwb.save(sys.argv[1])\n"), {iyi});
    const QString bozuk = yaz(QStringLiteral("bozuk.xlsx"), "PK\x03\x04 not really");

    struct Durum { QStringList dosyalar; bool ayarVar; };
    for (const Durum& d : {Durum{{iyi, bozuk}, true}, Durum{{iyi}, false}, Durum{{}, true}}) {
        platform.dosyalar = d.dosyalar;
        ayarCevabi = d.ayarVar ? std::optional<OgretmenExcelAyar>(OgretmenExcelAyar{}) : std::nullopt;
        adetSunucu.dialoglar.clear();
        adetSunucu.mesajlar.clear();
        adetSunucu.toastlar.clear();
        auto f = OgretmenExcel::iceAktar(baglanti());
        bitir(f);
        EXPECT_FALSE(f.result());
        EXPECT_TRUE(adetSunucu.toastlar.isEmpty());
        // A broken workbook: the reader's message and nothing after it (no
        // deletion question); stopped by the user: nothing to say.
        if (d.dosyalar.size() == 2) {
            EXPECT_EQ(adetSunucu.dialoglar, QStringList{DilGenel::inst().calismaKitabiOkunamiyor()});
            EXPECT_TRUE(adetSunucu.mesajlar.value(0).startsWith(QStringLiteral("bozuk.xlsx\n")));
        } else {
            EXPECT_TRUE(adetSunucu.dialoglar.isEmpty());
        }
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Kalan:0/1=9A")});
    }
}

namespace {

// The delivered English tables, both of them.
void ingilizce()
{
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
}

} // namespace

// Timetables saved by LibreOffice (libreoffice_ogretmenler.fods beside the
// workbook): a name typed as base letters and combining marks is the stored
// teacher, who keeps its proctor duty and is not offered for deletion; names
// over two lines or with a tab are stored on one; a double lesson typed once
// over two merged columns is two lessons (the covered cell keeps the same
// class, hidden: no wrong cell), and a lesson merged down over two teachers
// is both teachers'.
TEST_F(OgretmenExcelTest, LibreOfficeNamesAndMergedLessons)
{
    OgretmenEntity sukran = ogretmen(QStringLiteral("\u015E\u00FCkran \u00C7elik"), {ders(4, 1, "8B")});
    OgretmenGorevEntity gorev;
    gorev.planUid = 77;
    gorev.salonUid = 5;
    sukran.gorevler = {gorev};
    OgretmenEntity mehmet = ogretmen(QStringLiteral("Mehmet Y\u0131lmaz"));
    for (OgretmenEntity* o : {&sukran, &mehmet})
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(*o));

    // Saved again by gnumeric: the same teachers and lessons, nothing more.
    for (const char* dosya : {"libreoffice_ogretmenler.xlsx", "gnumeric_ogretmenler.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(fiksturuAktar(dosya));
        EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("Ayla Demir:0/1=9\u00C7"), QStringLiteral("Mehmet Y\u0131lmaz:0/5=12C"),
                                           QStringLiteral("\u015E\u00FCkran \u00C7elik:0/1=9A 0/2=9A 0/3=10B 0/5=12C 1/1=11C")}));
        // The stored teachers kept their uids, the names their composed form
        // (sqlite3 counts characters), the duty stayed.
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT length(c) FROM d WHERE a IN (%1, %2) ORDER BY a").arg(sukran.uid).arg(mehmet.uid)),
                  (QStringList{QStringLiteral("12"), QStringLiteral("13")}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT d, e FROM e WHERE c=%1").arg(sukran.uid)), QStringList{QStringLiteral("77|5")});
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT length(f) FROM f WHERE f NOT IN ('9A', '10B', '11C', '12C')")),
                  QStringList{QStringLiteral("2")}) << "9\u00C7 composed";
    }
}

// Timetables saved by LibreOffice, and again by gnumeric, whose lesson
// numbers are merged down into the rows of teachers
// (libreoffice_ogretmen_baslik_birlesik.fods beside the workbook: Monday's 4
// over G2:G3, Tuesday's 1 over L2:L4, Monday's 1 over Ahmet Yıldız's first
// lesson on a second sheet), or whose first teacher's name is merged across
// his daily count and Monday's first two lessons
// (libreoffice_ogretmen_alan_asan.fods). A lesson the spreadsheet hides is no
// free hour, nor a class of the teacher's name: each is a wrong cell named
// with the range that hides it, and nothing stored changes, over an empty
// school and over one that holds the teachers with a duty. The lessons merged
// inside the lessons (11C down H3:H4, 10B across G4:H4) are no wrong cells.
// A name merged down over two rows is one teacher
// (libreoffice_ogretmen_ad_birlesik_hatali.fods): his classes on one row and
// the subjects on the next are two lessons at each hour, all four cells
// named, and a covered name cell that keeps another teacher's name is named
// too, not read as his. So is a name hidden under a range whose first cell
// is empty, though the row shows no name (ortulu_adlar.py: B3:B4 over Ayşe
// Kaya and her 10B): she is not offered for deletion.
TEST_F(OgretmenExcelTest, LessonsHiddenByMergedRangesAreWrongCells)
{
    ingilizce();
    const auto gizli = &ExcelTestOrtam::gizliHucre;
    const auto ikiDers = [](const char* yer) {
        return QString::fromUtf8(yer)
            + QStringLiteral(": The name merged over \u201CB3:B4\u201D is one teacher, who has another lesson at this "
                             "hour: unmerge the name or clear one of the lessons.");
    };
    const struct
    {
        const char* ad;
        QStringList hucreler;
    } durumlar[] = {
        {"ogretmen_baslik_birlesik",
         {gizli("Program, Row 3, Column G (Monday, Period 4)", "G2:G3"),
          gizli("Program, Row 3, Column L (Tuesday, Period 1)", "L2:L4"),
          gizli("Program, Row 4, Column L (Tuesday, Period 1)", "L2:L4"),
          gizli("Program 2, Row 3, Column D (Monday, Period 1)", "D2:D3")}},
        {"ogretmen_alan_asan",
         {gizli("Program, Row 3, Column D (Monday, Period 1)", "B3:E3"),
          gizli("Program, Row 3, Column E (Monday, Period 2)", "B3:E3")}},
        {"ogretmen_ad_birlesik_hatali",
         {ikiDers("Program, Row 3, Column D (Monday, Period 1)"), ikiDers("Program, Row 4, Column D (Monday, Period 1)"),
          ikiDers("Program, Row 3, Column E (Monday, Period 2)"), ikiDers("Program, Row 4, Column E (Monday, Period 2)"),
          QStringLiteral("Program 2, Row 4, Column B (Name and surname): The merged cells \u201CB3:B4\u201D show another "
                         "value over this cell's own: unmerge them.")}},
        {"ogretmen_ortulu_ad",
         {QStringLiteral("Program, Row 4, Column B (Name and surname): The merged cells \u201CB3:B4\u201D show another "
                         "value over this cell's own: unmerge them.")}},
    };
    for (const bool dolu : {false, true}) {
        ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
        if (dolu) {
            OgretmenEntity ahmet = ogretmen(QStringLiteral("Ahmet Y\u0131ld\u0131z"), {ders(0, 1, "11A"), ders(0, 3, "11A")});
            OgretmenGorevEntity gorev;
            gorev.planUid = 77;
            gorev.salonUid = 5;
            ahmet.gorevler = {gorev};
            OgretmenEntity ayla = ogretmen(QStringLiteral("Ayla Demir"), {ders(0, 1, "9A")});
            OgretmenEntity mehmet = ogretmen(QStringLiteral("Mehmet Y\u0131lmaz"));
            OgretmenEntity ayse = ogretmen(QStringLiteral("Ay\u015Fe Kaya"), {ders(0, 2, "10B")});
            for (OgretmenEntity* o : {&ahmet, &ayla, &mehmet, &ayse})
                ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(*o));
        }
        const QStringList once = kayitlar();
        // The teachers' uids and the duty, besides the timetables.
        const QString gorevler = QStringLiteral("SELECT a, c, '' FROM d UNION ALL SELECT c, d, e FROM e ORDER BY 1, 2");
        const QStringList gorevlerOnce = sqlite3(gorevler);
        ASSERT_EQ(once.size(), dolu ? 4 : 0);
        ASSERT_EQ(gorevlerOnce.size(), dolu ? 5 : 0);
        for (const char* program : {"libreoffice_", "gnumeric_"}) {
            for (const auto& d : durumlar) {
                const QString dosya = QLatin1String(program) + QLatin1String(d.ad) + QStringLiteral(".xlsx");
                SCOPED_TRACE(dosya.toStdString() + (dolu ? " over stored teachers" : " over an empty school"));
                IstekSunucu istekler;
                DialogSunucu::kur(&istekler);
                platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + dosya)};
                auto f = OgretmenExcel::iceAktar(baglanti());
                bitir(f);
                EXPECT_FALSE(f.result());
                ASSERT_EQ(istekler.istekler.size(), 1) << "the list, no deletion question";
                const MesajDialogIstegi& liste = istekler.istekler.first();
                EXPECT_EQ(liste.baslik, QStringLiteral("Cells that cannot be imported"));
                EXPECT_EQ(liste.mesaj.toStdString(), (dosya + u'\n' + d.hucreler.join(u'\n')).toStdString());
                EXPECT_EQ(liste.detayNotu, QStringLiteral("Correct these cells and import the file again."));
                kalanDialog(liste);
                EXPECT_TRUE(istekler.toastlar.isEmpty());
                EXPECT_EQ(kayitlar(), once);
                EXPECT_EQ(sqlite3(gorevler), gorevlerOnce);
                DialogSunucu::kur(&adetSunucu);
            }
        }
    }
}

// Merged lesson ranges that overlap are damage: the import stops with the
// file's name, the reason and what to do, in the dialog that stays until
// closed; nothing stored changes.
TEST_F(OgretmenExcelTest, OverlappingMergedLessonsStopTheImport)
{
    ingilizce();
    OgretmenEntity kalan = ogretmen("Kalan", {ders(0, 1, "9A")});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(kalan));
    const QString yol = klasor.filePath(QStringLiteral("ortusen.xlsx"));
    py(QStringLiteral("wb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Program'\n"
                      "for r in [[], [], [1, 'Ali', None, '9A'], [2, 'Cem', None, '9B']]:\n    ws.append(r)\n"
                      "for a in ['D3:BG4', 'D3:BG5']:\n    ws.merge_cells(a)\nwb.save(sys.argv[1])\n"),
       {yol});
    platform.dosyalar = {yol};
    IstekSunucu istekler;
    DialogSunucu::kur(&istekler);
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_FALSE(f.result());
    ASSERT_EQ(istekler.istekler.size(), 1) << "the message, no deletion question";
    const MesajDialogIstegi& m = istekler.istekler.first();
    EXPECT_EQ(m.baslik, QStringLiteral("The workbook cannot be read"));
    EXPECT_EQ(m.mesaj, QStringLiteral("ortusen.xlsx\nThe sheet \u201CProgram\u201D is damaged: its merged cells overlap."));
    EXPECT_EQ(m.detayNotu, QStringLiteral("Open the file in your spreadsheet program, unmerge the merged cells of that "
                                          "sheet, save it and import it again."));
    kalanDialog(m);
    EXPECT_TRUE(istekler.toastlar.isEmpty());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Kalan:0/1=9A")});
    DialogSunucu::kur(&adetSunucu);
}

// Timetables saved by LibreOffice, and again by gnumeric, whose first
// teacher's name is merged down over his two rows
// (libreoffice_ogretmen_ad_birlesik.fods beside the workbook): one teacher
// with the lessons of both rows, a lesson merged down over both rows once.
// Over a school that holds him, his uid and proctor duty stay and his stored
// timetable is the one read: Friday's lesson of the second row included.
TEST_F(OgretmenExcelTest, ANameMergedDownIsOneTeacherWithTheLessonsOfAllItsRows)
{
    const QStringList beklenen{QStringLiteral("Ahmet Y\u0131ld\u0131z:0/1=9A 1/3=10B 2/1=12A 4/2=11C"),
                               QStringLiteral("Ayla Demir:0/1=9B")};
    for (const bool dolu : {false, true}) {
        for (const char* dosya : {"libreoffice_ogretmen_ad_birlesik.xlsx", "gnumeric_ogretmen_ad_birlesik.xlsx"}) {
            SCOPED_TRACE(std::string(dosya) + (dolu ? " over a stored teacher" : " over an empty school"));
            ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
            if (dolu) {
                OgretmenEntity ahmet = ogretmen(QStringLiteral("Ahmet Y\u0131ld\u0131z"), {ders(4, 2, "8B"), ders(3, 5, "7A")});
                ahmet.uid = 3000;
                OgretmenGorevEntity gorev;
                gorev.planUid = 77;
                gorev.salonUid = 5;
                ahmet.gorevler = {gorev};
                ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ahmet));
                ASSERT_EQ(sqlite3(QStringLiteral("SELECT a FROM d")), QStringList{QStringLiteral("3000")});
            }
            ASSERT_TRUE(fiksturuAktar(dosya));
            EXPECT_EQ(kayitlar(), beklenen);
            if (dolu) {
                EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c='Ahmet Y\u0131ld\u0131z'")),
                          QStringList{QStringLiteral("3000")});
                EXPECT_EQ(sqlite3(QStringLiteral("SELECT c, d, e FROM e")), QStringList{QStringLiteral("3000|77|5")});
            }
        }
    }
}

// The program's own books of teachers with six lessons a day, imported with
// the settings' eight: the hour numbers 1 to 6 under each day above the
// teachers say how the lessons lie, and reading them as eight a day would
// move every lesson (Tuesday's second to Monday's seventh). The import stops
// under a title that says the lessons a day do not match (the book itself
// reads well) and says both numbers, in the dialog that stays until closed,
// in the interface's language; nothing stored changes. Imported with six, the book
// changes nothing. Hour numbers that are not 1 to k under each day, or none,
// leave the reading as it was.
TEST_F(OgretmenExcelTest, HourHeadingsThatContradictTheLessonsADayStopTheImport)
{
    OgretmenEntity ahmet = ogretmen(QStringLiteral("Ahmet Y\u0131ld\u0131z"), {ders(0, 1, "9A"), ders(1, 2, "10B"), ders(4, 6, "11C")});
    OgretmenGorevEntity gorev;
    gorev.planUid = 77;
    gorev.salonUid = 5;
    ahmet.gorevler = {gorev};
    OgretmenEntity ayla = ogretmen(QStringLiteral("Ayla Demir"), {ders(0, 3, "9B")});
    for (OgretmenEntity* o : {&ahmet, &ayla})
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(*o));
    const QStringList once = kayitlar();
    const QString gorevler = QStringLiteral("SELECT a, c, '' FROM d UNION ALL SELECT c, d, e FROM e ORDER BY 1, 2");
    const QStringList gorevlerOnce = sqlite3(gorevler);
    ASSERT_EQ(gorevlerOnce.size(), 3);

    bitir(OgretmenExcel::exceleAktar(Veritabani::inst().ogretmen().listeleHizli(), baglanti()));
    const QString kitap = kitapYolu(QStringLiteral("ogretmenler.xlsx"));
    adetSunucu.adet = 6;
    bitir(OgretmenExcel::exceleAktar({}, baglanti()));
    const QString sablon = kitapYolu(QStringLiteral("sablon.xlsx"));
    const struct
    {
        const char* dil;
        QString baslik;
        QString neden;
        QString not_;
    } diller[] = {
        {"en", QStringLiteral("The lessons a day do not match"),
         QStringLiteral("The headings of the sheet number 6 lessons a day, but the import is set to 8 lessons a day."),
         QStringLiteral("Set the lessons a day to the number in the sheet's headings and import the file again.")},
        {"tr", QStringLiteral("G\u00FCnl\u00FCk ders say\u0131lar\u0131 uyu\u015Fmuyor"),
         QStringLiteral("Sayfan\u0131n ba\u015Fl\u0131klar\u0131nda g\u00FCnde 6 ders var, ama i\u00E7e aktarma g\u00FCnde 8 ders "
                        "olarak ayarl\u0131."),
         QStringLiteral("G\u00FCnl\u00FCk ders say\u0131s\u0131n\u0131 sayfan\u0131n ba\u015Fl\u0131klar\u0131ndaki say\u0131ya "
                        "ayarlay\u0131n ve dosyay\u0131 yeniden i\u00E7e aktar\u0131n.")},
    };
    for (const auto& d : diller) {
        for (const QString& yol : {kitap, sablon}) {
            SCOPED_TRACE(std::string(d.dil) + ' ' + yol.toStdString());
            Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
            DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
            IstekSunucu istekler;
            DialogSunucu::kur(&istekler);
            platform.dosyalar = {yol};
            ayarCevabi = OgretmenExcelAyar{};
            auto f = OgretmenExcel::iceAktar(baglanti());
            bitir(f);
            EXPECT_FALSE(f.result());
            ASSERT_EQ(istekler.istekler.size(), 1) << "the message, no deletion question";
            const MesajDialogIstegi& m = istekler.istekler.first();
            EXPECT_EQ(m.baslik, d.baslik);
            EXPECT_EQ(m.mesaj, QFileInfo(yol).fileName() + u'\n' + d.neden);
            EXPECT_EQ(m.detayNotu, d.not_);
            kalanDialog(m);
            EXPECT_TRUE(istekler.toastlar.isEmpty());
            EXPECT_EQ(kayitlar(), once);
            EXPECT_EQ(sqlite3(gorevler), gorevlerOnce);
            DialogSunucu::kur(&adetSunucu);
        }
    }
    ingilizce();

    OgretmenExcelAyar alti;
    alti.gunlukDersSayisi = 6;
    platform.dosyalar = {kitap};
    ayarCevabi = alti;
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_TRUE(f.result());
    EXPECT_EQ(kayitlar(), once);
    EXPECT_EQ(sqlite3(gorevler), gorevlerOnce);

    // Headings the export does not write: the lessons are read as before,
    // two a day.
    OgretmenExcelAyar iki;
    iki.gunlukDersSayisi = 2;
    const struct
    {
        const char* ad;
        const char* baslik;
    } basliklar[] = {
        {"none", "[]"},
        {"1 to 2 under each day, as set", "[None, None, None, 1, 2, 1, 2, 1, 2]"},
        {"numbered through the week", "[None, None, None, 1, 2, 3, 4, 5, 6]"},
        {"one day's numbers only", "[None, None, None, 1, 2, 3]"},
        {"words", "[None, None, None, 'Mat', 'Fiz', 'Mat', 'Fiz']"},
    };
    for (const auto& b : basliklar) {
        SCOPED_TRACE(b.ad);
        const auto okunan = okuSatirlar(QStringLiteral("[[], %1, [1, 'Ali', None, '9A', None, None, '10B']]").arg(QLatin1String(b.baslik)), iki);
        ASSERT_TRUE(okunan.has_value());
        EXPECT_EQ(metin(*okunan), QStringLiteral("Ali:0/1=9A 1/2=10B"));
    }
    // Two lessons a day in the headings, three set: the import stops.
    OgretmenExcelAyar uc;
    uc.gunlukDersSayisi = 3;
    EXPECT_FALSE(okuSatirlar(QStringLiteral("[[], [None, None, None, 1, 2, 1, 2], [1, 'Ali', None, '9A']]"), uc).has_value());
    EXPECT_EQ(adetSunucu.mesajlar.last(),
              QStringLiteral("ogretmen.xlsx\nThe headings of the sheet number 2 lessons a day, but the import is set to 3 lessons a day."));
}

// Timetables saved by LibreOffice whose names were copied from a web page or
// a word processor (libreoffice_ogretmen_gorunmez.fods beside the workbook):
// a no-break space, a zero-width space and a soft hyphen make no new
// teacher. The stored teachers are not offered for deletion, keep their
// uids and proctor duties and take the lessons; the new ones are stored with
// a plain space, the Persian name with its zero-width non-joiner.
TEST_F(OgretmenExcelTest, LibreOfficeNamesWithInvisibleCharactersAreTheStoredTeachers)
{
    OgretmenEntity sukran = ogretmen(QStringLiteral("Şükran Çelik"), {ders(4, 1, "8B")});
    OgretmenGorevEntity gorev;
    gorev.planUid = 77;
    gorev.salonUid = 5;
    sukran.gorevler = {gorev};
    OgretmenEntity mehmet = ogretmen(QStringLiteral("Mehmet Yılmaz"));
    gorev.salonUid = 6;
    mehmet.gorevler = {gorev};
    for (OgretmenEntity* o : {&sukran, &mehmet})
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(*o));

    const QString fatemeh = QStringLiteral("فاطمه‌زهرا رضایی");
    for (const char* dosya : {"libreoffice_ogretmen_gorunmez.xlsx", "gnumeric_ogretmen_gorunmez.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(fiksturuAktar(dosya));
        EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("Ayla Demir:"), QStringLiteral("Mehmet Yılmaz:0/2=10B"),
                                           QStringLiteral("Şükran Çelik:0/1=9A"), fatemeh + u':'}));
        // Read back byte for byte by sqlite3: the stored names, one plain
        // space each, the duties where they were.
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c IN ('Şükran Çelik', 'Mehmet Yılmaz') ORDER BY a")),
                  (QStringList{QString::number(sukran.uid), QString::number(mehmet.uid)}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c||':'||d||':'||e FROM e ORDER BY e")),
                  (QStringList{QStringLiteral("%1:77:5").arg(sukran.uid), QStringLiteral("%1:77:6").arg(mehmet.uid)}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM d WHERE c = 'Ayla Demir' OR c = '%1'").arg(fatemeh)),
                  QStringList{QStringLiteral("2")});
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM d")), QStringList{QStringLiteral("4")});
    }
}

// Timetables saved by LibreOffice whose names carry direction marks and
// isolates, as names copied from web pages and right-to-left text do
// (libreoffice_ogretmen_yon.fods beside the workbook): they are the stored
// teachers, who keep their uids and duties with no deletion question. Rows
// named by a zero-width space or a mark alone are no teachers, their lessons
// go nowhere; the text "_x200B__x00AD_", which both programs write escaped,
// is a name as typed, and a letter beyond the first plane stays.
TEST_F(OgretmenExcelTest, LibreOfficeNamesWithDirectionMarksAreTheStoredTeachers)
{
    QList<qint64> uidler;
    qint64 salon = 5;
    for (const QString& ad : {QStringLiteral("\u015E\u00FCkran \u00C7elik"), QStringLiteral("Mehmet Y\u0131lmaz"),
                              QStringLiteral("Ayla Demir")}) {
        OgretmenEntity o = ogretmen(ad);
        OgretmenGorevEntity gorev;
        gorev.planUid = 77;
        gorev.salonUid = salon++;
        o.gorevler = {gorev};
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(o));
        uidler << o.uid;
    }
    for (const char* dosya : {"libreoffice_ogretmen_yon.xlsx", "gnumeric_ogretmen_yon.xlsx"}) {
        SCOPED_TRACE(dosya);
        ASSERT_TRUE(fiksturuAktar(dosya));
        EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("Ayla Demir:0/1=11C"), QStringLiteral("Mehmet Y\u0131lmaz:0/2=10B"),
                                           QStringLiteral("_x200B__x00AD_:0/2=12E"),
                                           QStringLiteral("\u015E\u00FCkran \u00C7elik:0/1=9A"),
                                           QStringLiteral("\U00020BB7\u91CE Aiko:0/3=9B")}));
        // Read back by sqlite3, which counts characters: no mark is stored,
        // the stored teachers keep their uids and duties.
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || length(c) FROM d WHERE a IN (%1, %2, %3) ORDER BY a")
                              .arg(uidler.at(0)).arg(uidler.at(1)).arg(uidler.at(2))),
                  (QStringList{QStringLiteral("%1:12").arg(uidler.at(0)), QStringLiteral("%1:13").arg(uidler.at(1)),
                               QStringLiteral("%1:10").arg(uidler.at(2))}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || d || ':' || e FROM e ORDER BY e")),
                  (QStringList{QStringLiteral("%1:77:5").arg(uidler.at(0)), QStringLiteral("%1:77:6").arg(uidler.at(1)),
                               QStringLiteral("%1:77:7").arg(uidler.at(2))}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM f WHERE f IN ('12D', '12F')")), QStringList{QStringLiteral("0")});
    }
}

// Lesson cells saved by LibreOffice that hold no class (a formula's error, a
// typed TRUE, a formula's false, #N/A): every one listed with its day and
// lesson in one dialog that stays until closed, and nothing stored changes.
TEST_F(OgretmenExcelTest, LibreOfficeLessonsThatAreNoClassAreListed)
{
    ingilizce();
    OgretmenEntity ali = ogretmen(QStringLiteral("Ali Veli"), {ders(0, 1, "9A")});
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ali));
    for (const char* dosya : {"libreoffice_ogretmen_hatali.xlsx", "gnumeric_ogretmen_hatali.xlsx"}) {
        SCOPED_TRACE(dosya);
        IstekSunucu istekler;
        DialogSunucu::kur(&istekler);
        platform.dosyalar = {TestOrtam::fixture(QStringLiteral("records/excel/fixtures/") + QLatin1String(dosya))};
        auto f = OgretmenExcel::iceAktar(baglanti());
        bitir(f);
        EXPECT_FALSE(f.result());
        ASSERT_EQ(istekler.istekler.size(), 1) << "the list, no deletion question";
        const MesajDialogIstegi& d = istekler.istekler.first();
        EXPECT_EQ(d.baslik, QStringLiteral("Cells that cannot be imported"));
        EXPECT_EQ(d.mesaj, QLatin1String(dosya) + QStringLiteral("\n"
                                          "Program, Row 3, Column D (Monday, Period 1): The formula gives the error \u201C#DIV/0!\u201D.\n"
                                          "Program, Row 3, Column E (Monday, Period 2): \u201CTRUE\u201D is a true-or-false value.\n"
                                          "Program, Row 4, Column M (Tuesday, Period 2): \u201CFALSE\u201D is a true-or-false value.\n"
                                          "Program, Row 4, Column N (Tuesday, Period 3): The formula gives the error \u201C#N/A\u201D."));
        EXPECT_EQ(d.detayNotu, QStringLiteral("Correct these cells and import the file again."));
        kalanDialog(d);
        EXPECT_TRUE(istekler.toastlar.isEmpty());
        EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("Ali Veli:0/1=9A")});
        DialogSunucu::kur(&adetSunucu);
    }
}

// The settings screen on real widgets: the field, the drop-downs and the
// two ways to close it.
TEST_F(OgretmenExcelTest, SettingsScreen)
{
    gezginAc();
    gezgin->push(new Sayfa);
    for (const bool tamam : {true, false}) {
        auto f = ExcelEkranlari::ogretmenExcelAyarSor();
        ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<OgretmenExcelAyarEkran*>(gezgin->ust()); }, 5000));
        auto* ekran = qobject_cast<OgretmenExcelAyarEkran*>(gezgin->ust());
        ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }, 5000));
        QLineEdit* alan = ekran->dersSayisiAlani();
        EXPECT_EQ(alan->text(), QStringLiteral("8"));
        using Alan = OgretmenExcelAyarController::Alan;
        EXPECT_EQ(ekran->secimKutusu(Alan::ogretmenSatir)->currentText(), QStringLiteral("3"));
        EXPECT_EQ(ekran->secimKutusu(Alan::ogretmenSutun)->currentText(), QStringLiteral("B"));
        EXPECT_EQ(ekran->secimKutusu(Alan::dersSutun)->currentText(), QStringLiteral("D"));

        alan->selectAll();
        QTest::keyClick(alan, Qt::Key_Delete);
        const auto hatalar = ekran->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(hatalar.begin(), hatalar.end(), [](QLabel* l) {
            return l->isVisible() && l->text() == DilGenel::inst().bosBirakmayiniz();
        }));
        QTest::keyClicks(alan, QStringLiteral("6x"));
        EXPECT_EQ(alan->text(), QStringLiteral("6"));
        QComboBox* sutun = ekran->secimKutusu(Alan::ogretmenSutun);
        sutun->setCurrentIndex(8);
        emit sutun->activated(8);

        auto* dugme = ekran->findChild<QToolButton*>(tamam ? QStringLiteral("tamamDugmesi") : QStringLiteral("kapatDugmesi"));
        ASSERT_TRUE(dugme);
        QTest::mouseClick(dugme, Qt::LeftButton);
        bitir(f);
        if (tamam) {
            ASSERT_TRUE(f.result().has_value());
            OgretmenExcelAyar beklenen;
            beklenen.gunlukDersSayisi = 6;
            beklenen.ogretmenSutun = 8;
            EXPECT_EQ(*f.result(), beklenen);
        } else {
            EXPECT_FALSE(f.result().has_value());
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return gezgin->derinlik() == 1; }, 10000));
    }
}

// Namesake teachers, each with a proctor duty, and the books of the next
// school year (written by ogretmen_adaslar.py) saved by LibreOffice and
// again by gnumeric. Among one name the pairing whose lessons agree most in
// day and hour wins, then in class at those hours, then in branch letter (a
// promoted class keeps its letter): a class never outweighs an hour, and the
// first stored teacher does not take the first row that agrees as well as
// his own. A name in English capitals ("İSMAIL") or typed with an English
// keyboard is the stored one. Each stored teacher keeps his uid and duty and
// takes his own row, with no deletion question, in either interface.
TEST_F(OgretmenExcelTest, NamesakesTakeTheRowsTheirLessonsAgreeWithMost)
{
    struct Kayit
    {
        qint64 uid;
        QString ad;
        QList<OgretmenProgramEntity> dersler;
        qint64 salon; // the hall of the duty
    };
    const struct
    {
        const char* kitap;
        QList<Kayit> kayitlar;
        QStringList beklenen; // uid|name|timetable|plan/hall of the duty, by uid
    } durumlar[] = {
        // Last year's 10E at three of the first one's four hours.
        {"saat",
         {{3200, QStringLiteral("Ahmet Kaya"), {ders(0, 1, "9E"), ders(0, 2, "9E"), ders(1, 3, "9E"), ders(2, 1, "9E")}, 5},
          {3201, QStringLiteral("Ahmet Kaya"), {ders(0, 1, "10E"), ders(0, 2, "10E"), ders(1, 3, "10E"), ders(4, 1, "10E")}, 6}},
         {QStringLiteral("3200|Ahmet Kaya|0/1=10E 0/2=10E 1/3=10E 2/1=10E|77/5"),
          QStringLiteral("3201|Ahmet Kaya|0/1=11E 0/2=11E 1/3=11E 4/1=11E|77/6")}},
        // Both rows agree with the first in two hours; only his own leaves
        // the second his class.
        {"esitlik",
         {{3300, QStringLiteral("Mehmet Y\u0131lmaz"), {ders(0, 1, "9A"), ders(0, 2, "9A")}, 5},
          {3301, QStringLiteral("Mehmet Y\u0131lmaz"), {ders(0, 1, "10A")}, 6}},
         {QStringLiteral("3300|Mehmet Y\u0131lmaz|0/1=9B 0/2=9B|77/5"),
          QStringLiteral("3301|Mehmet Y\u0131lmaz|0/1=10A 0/2=10A|77/6")}},
        // The same hours, 10H's row first: the letters decide.
        {"harf",
         {{3400, QStringLiteral("Zeki Ak"), {ders(0, 1, "9G"), ders(1, 2, "9G"), ders(3, 4, "9G")}, 5},
          {3401, QStringLiteral("Zeki Ak"), {ders(0, 1, "9H"), ders(1, 2, "9H"), ders(3, 4, "9H")}, 6}},
         {QStringLiteral("3400|Zeki Ak|0/1=10G 1/2=10G 3/4=10G|77/5"),
          QStringLiteral("3401|Zeki Ak|0/1=10H 1/2=10H 3/4=10H|77/6")}},
        {"ismail",
         {{3500, QStringLiteral("\u0130smail Er"), {ders(0, 1, "9A")}, 5},
          {3501, QStringLiteral("\u0130SMA\u0130L TAN"), {}, 6}},
         {QStringLiteral("3500|\u0130SMAIL ER|0/1=9A 1/2=10B|77/5"), QStringLiteral("3501|ismail tan|2/3=11C|77/6")}},
        // 10I and 10\u0130 are two classes at the same hours: moved up with
        // 11\u0130's row first, the letters decide.
        {"i_terfi",
         {{3600, QStringLiteral("Zeki Ak"), {ders(0, 1, "10I"), ders(1, 2, "10I"), ders(3, 4, "10I")}, 5},
          {3601, QStringLiteral("Zeki Ak"), {ders(0, 1, "10\u0130"), ders(1, 2, "10\u0130"), ders(3, 4, "10\u0130")}, 6}},
         {QStringLiteral("3600|Zeki Ak|0/1=11I 1/2=11I 3/4=11I|77/5"),
          QStringLiteral("3601|Zeki Ak|0/1=11\u0130 1/2=11\u0130 3/4=11\u0130|77/6")}},
        // Staying in 10I and 10\u0130, a lesson added to each: the classes decide.
        {"i_ders",
         {{3600, QStringLiteral("Zeki Ak"), {ders(0, 1, "10I"), ders(1, 2, "10I"), ders(3, 4, "10I")}, 5},
          {3601, QStringLiteral("Zeki Ak"), {ders(0, 1, "10\u0130"), ders(1, 2, "10\u0130"), ders(3, 4, "10\u0130")}, 6}},
         {QStringLiteral("3600|Zeki Ak|0/1=10I 1/2=10I 2/3=10I 3/4=10I|77/5"),
          QStringLiteral("3601|Zeki Ak|0/1=10\u0130 1/2=10\u0130 3/4=10\u0130 4/5=10\u0130|77/6")}},
    };
    const QString sorgu = QStringLiteral(
        "SELECT d.a||'|'||d.c||'|'||ifnull((SELECT group_concat(x, ' ') FROM (SELECT f.d||'/'||f.e||'='||f.f AS x "
        "FROM f WHERE f.c=d.a ORDER BY f.d, f.e)), '')||'|'||ifnull((SELECT group_concat(e.d||'/'||e.e, ' ') FROM e "
        "WHERE e.c=d.a), '') FROM d ORDER BY d.a");
    for (const auto& d : durumlar) {
        for (const char* program : {"libreoffice_", "gnumeric_"}) {
            for (const char* dil : {"en", "tr"}) {
                const QByteArray dosya = QByteArray(program) + "ogretmen_adaslar_" + d.kitap + ".xlsx";
                SCOPED_TRACE(dosya.toStdString() + " in " + dil);
                ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
                for (const Kayit& k : d.kayitlar) {
                    OgretmenEntity o = ogretmen(k.ad, k.dersler);
                    o.uid = k.uid;
                    OgretmenGorevEntity gorev;
                    gorev.planUid = 77;
                    gorev.salonUid = k.salon;
                    o.gorevler = {gorev};
                    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(o));
                }
                const QString kod = QString::fromLatin1(dil);
                Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(kod, DilType::uygulama));
                DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(kod, DilType::genel));
                DilBicimi::setDil(kod);
                ASSERT_TRUE(fiksturuAktar(dosya.constData()));
                EXPECT_EQ(sqlite3(sorgu).join(u'\n').toStdString(), d.beklenen.join(u'\n').toStdString());
            }
        }
    }
    DilBicimi::setDil(QString());
}

namespace {

// What a stored teacher and a row agree in: lessons at one day and hour;
// of those, lessons of one class; and lessons whose classes end in one
// branch letter. Counted here from the lessons themselves.
using Uyum = std::array<int, 3>;

// The branch letter: what follows the grade's digits, as written (I and
// \u0130 two letters).
QString harfler(const QString& sinif)
{
    qsizetype i = 0;
    while (i < sinif.size() && sinif.at(i).isDigit())
        ++i;
    return sinif.mid(i);
}

Uyum uyum(const OgretmenEntity& a, const OgretmenEntity& b)
{
    Uyum u{};
    for (const OgretmenProgramEntity& p : a.programlar)
        for (const OgretmenProgramEntity& q : b.programlar)
            if (p.gun == q.gun && p.saat == q.saat) {
                ++u[0];
                u[1] += p.sinifSube == q.sinifSube;
                u[2] += harfler(p.sinifSube) == harfler(q.sinifSube);
            }
    return u;
}

Uyum arti(Uyum a, const Uyum& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

// The best totals, hours before classes before letters, of every pairing of
// the two lists: each subset of rows taken by the first stored teachers.
Uyum enIyiToplam(const QList<OgretmenEntity>& kayitlilar, const QList<OgretmenEntity>& satirlar)
{
    const qsizetype n = satirlar.size();
    std::vector<std::optional<Uyum>> eniyi(std::size_t(1) << n);
    eniyi[0] = Uyum{};
    for (const OgretmenEntity& k : kayitlilar) {
        std::vector<std::optional<Uyum>> sonraki = eniyi; // k left unpaired
        for (std::size_t alinan = 0; alinan < eniyi.size(); ++alinan) {
            if (!eniyi[alinan])
                continue;
            for (qsizetype j = 0; j < n; ++j) {
                const std::size_t bit = std::size_t(1) << j;
                if (alinan & bit)
                    continue;
                const Uyum t = arti(*eniyi[alinan], uyum(k, satirlar.at(j)));
                auto& hedef = sonraki[alinan | bit];
                if (!hedef || *hedef < t)
                    hedef = t;
            }
        }
        eniyi = std::move(sonraki);
    }
    Uyum sonuc{};
    for (const auto& t : eniyi)
        if (t && sonuc < *t)
            sonuc = *t;
    return sonuc;
}

} // namespace

// Random schools of up to three names, each with up to 7 stored teachers and
// 7 rows, the names written in any letter case with any of the four i's, the
// timetables few (so that many agree alike) on a grid of 2 days of 3 lessons
// with eight classes, among them 10I, 10\u0130, 11I and 11\u0130. Against every pairing tried: the import's pairing of
// each name reaches the best totals of hours, then classes, then letters;
// it pairs only teachers of one name, and as many of them as the fewer side.
TEST(OgretmenEslesmeTest, NamesakesPairAsTheBestOfEveryPairing)
{
    std::mt19937 rastgele(20261218);
    const auto zar = [&rastgele](int n) { return int(rastgele() % unsigned(n)); };
    const QStringList adlar{QStringLiteral("\u0130smail I\u015F\u0131k"), QStringLiteral("Ali Kaya"),
                            QStringLiteral("Zeki Ak")};
    const QString iler = QStringLiteral("\u0130I\u0131i");
    // 10I and 10\u0130 are two classes of one letter each, as are 11I and 11\u0130.
    const QStringList siniflar{QStringLiteral("9A"),  QStringLiteral("9B"),       QStringLiteral("10A"),
                               QStringLiteral("10B"), QStringLiteral("10I"),      QStringLiteral("10\u0130"),
                               QStringLiteral("11I"), QStringLiteral("11\u0130")};
    const auto cesit = [&](const QString& ad) {
        QString s;
        for (const QChar c : ad)
            s += iler.contains(c) ? iler.at(zar(4)) : zar(2) ? c.toUpper() : c.toLower();
        return s;
    };
    const auto program = [&] {
        QList<OgretmenProgramEntity> l;
        for (int hucre = 0; hucre < 6; ++hucre)
            if (zar(2))
                l << ders(hucre / 3, hucre % 3 + 1, siniflar.at(zar(int(siniflar.size()))));
        return l;
    };
    constexpr int turlar = 3000;
    for (int tur = 0; tur < turlar && !::testing::Test::HasFailure(); ++tur) {
        SCOPED_TRACE(tur);
        DilBicimi::setDil(tur % 2 ? QStringLiteral("tr") : QStringLiteral("en"));
        const int adSayisi = 1 + zar(3);
        QList<OgretmenEntity> kayitlilar;
        QList<std::pair<int, OgretmenEntity>> satirlar;
        QHash<qint64, int> kayitAdi;
        for (int a = 0; a < adSayisi; ++a) {
            QList<QList<OgretmenProgramEntity>> havuz;
            for (int i = 1 + zar(4); i > 0; --i)
                havuz << program();
            for (int i = zar(8); i > 0; --i) {
                OgretmenEntity o = ogretmen(cesit(adlar.at(a)), havuz.at(zar(int(havuz.size()))));
                o.uid = kayitlilar.size() + 1;
                kayitAdi.insert(o.uid, a);
                kayitlilar << o;
            }
            for (int i = zar(8); i > 0; --i)
                satirlar.append({a, ogretmen(cesit(adlar.at(a)), havuz.at(zar(int(havuz.size()))))});
        }
        std::shuffle(kayitlilar.begin(), kayitlilar.end(), rastgele);
        std::shuffle(satirlar.begin(), satirlar.end(), rastgele);
        OgretmenExcel::Okuma okuma;
        for (const auto& [a, o] : satirlar)
            okuma.ogretmenler << o;
        okuma.gunlukDersSayisi = 3;
        okuma.okunanHucreler = QList<int>(satirlar.size(), 7 * 3);
        const auto k = OgretmenExcel::eslestir(kayitlilar, okuma);

        std::vector<Uyum> toplam(std::size_t(adSayisi), Uyum{});
        std::vector<qsizetype> ciftler(std::size_t(adSayisi), 0);
        for (const auto& [e, n] : k.eslesmeler) {
            const int a = kayitAdi.value(k.mevcutlar().at(e).uid, -1);
            ASSERT_EQ(satirlar.at(n).first, a) << "a pair of two names";
            toplam[std::size_t(a)] = arti(toplam[std::size_t(a)], uyum(k.mevcutlar().at(e), k.yeniler().at(n)));
            ++ciftler[std::size_t(a)];
        }
        for (int a = 0; a < adSayisi; ++a) {
            QList<OgretmenEntity> m, y;
            for (const OgretmenEntity& o : kayitlilar)
                if (kayitAdi.value(o.uid) == a)
                    m << o;
            for (const auto& [b, o] : satirlar)
                if (b == a)
                    y << o;
            SCOPED_TRACE(adlar.at(a).toStdString());
            EXPECT_EQ(toplam[std::size_t(a)], enIyiToplam(m, y));
            EXPECT_EQ(ciftler[std::size_t(a)], std::min(m.size(), y.size()));
        }
    }
    DilBicimi::setDil(QString());
}
