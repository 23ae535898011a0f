#include "ExcelTestOrtam.h"

#include "records/excel/OgrenciExcel.h"
#include "records/excel/OgretmenExcel.h"
#include "support/TestOrtam.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// A school whose names, branches and classes read as numbers, truth values
// or formulas: the export writes them as text cells, so that reading the
// book back (as written, or after LibreOffice or gnumeric saved it) changes
// no stored value.
namespace {

// Texts a spreadsheet would take for something else than a text.
const QStringList& adlar()
{
    static const QStringList liste{QStringLiteral("1E5"),  QStringLiteral("12.50"), QStringLiteral("0012"),
                                   QStringLiteral("TRUE"), QStringLiteral("=1+1"),  QStringLiteral("007"),
                                   QStringLiteral("-5"),   QStringLiteral("3.0"),   QStringLiteral("1e-3"),
                                   QStringLiteral(".5"),   QStringLiteral("2024"),  QStringLiteral("12,5"),
                                   QStringLiteral("0x1F"), QStringLiteral("Ali Veli")};
    return liste;
}

// Branches of the same kind; grade 1 with branch E5 is the class "1E5".
const QStringList& subeler()
{
    static const QStringList liste{QStringLiteral("E5"),   QStringLiteral("12.50"), QStringLiteral("0012"),
                                   QStringLiteral("TRUE"), QStringLiteral("007"),   QStringLiteral("A")};
    return liste;
}

// The lessons' classes of the teachers' timetables.
const QStringList& dersSiniflari()
{
    static const QStringList liste{QStringLiteral("1E5"),  QStringLiteral("0012"), QStringLiteral("12.50"),
                                   QStringLiteral("10"),   QStringLiteral("TRUE"), QStringLiteral("=1+1"),
                                   QStringLiteral("2E3")};
    return liste;
}

constexpr int kGunlukDers = 4;

// Lines as one text, so that a failure shows them.
std::string metinOlarak(const QStringList& satirlar)
{
    return satirlar.join(u'\n').toStdString();
}

// The fixtures' folder; with VIRELSA_DISA_AKTARIM_KLASORU set the exports
// are also written there (how the fixtures' sources were made).
QString fiksturKlasoru()
{
    return TestOrtam::fixture(QStringLiteral("records/excel/fixtures/"));
}

} // namespace

class DisaAktarimTest : public ExcelTestOrtam
{
protected:
    // The headings and gender letters of the delivered English tables.
    void SetUp() override
    {
        ExcelTestOrtam::SetUp();
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    }

    static void okulKaydet()
    {
        QList<OgrenciEntity> ogrenciler;
        for (qsizetype i = 0; i < adlar().size(); ++i) {
            OgrenciEntity o;
            o.adSoyad = adlar().at(i);
            o.numara = 100 + i;
            o.sinif = i % 3 == 0 ? 1 : 9 + i % 3;
            o.sube = subeler().at(i % subeler().size());
            o.cinsiyet = i % 3;
            ogrenciler << o;
        }
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(ogrenciler));
        QList<OgretmenEntity> ogretmenler;
        for (qsizetype i = 0; i < adlar().size(); ++i) {
            OgretmenEntity o;
            o.adSoyad = adlar().at(i);
            for (int k = 0; k < 3; ++k) {
                OgretmenProgramEntity p;
                p.gun = (i + k) % 7;
                p.saat = 1 + (i + 2 * k) % kGunlukDers;
                p.sinifSube = dersSiniflari().at((i + k) % dersSiniflari().size());
                o.programlar << p;
            }
            ogretmenler << o;
        }
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekleToplu(ogretmenler));
    }

    // Every stored value of the data base, as sqlite3 writes it out, but
    // the time each row was last written (the second column of every
    // table): an import writes the rows it matched again.
    std::string dokum()
    {
        static const QRegularExpression yazilma(QStringLiteral("^(INSERT INTO \\w+ VALUES\\([^,]*),[0-9]+,"));
        QStringList satirlar = sqlite3(QStringLiteral(".dump"));
        for (QString& s : satirlar)
            s.replace(yazilma, QStringLiteral("\\1,*,"));
        return metinOlarak(satirlar);
    }

    QString ogrencileriAktar()
    {
        bitir(OgrenciExcel::exceleAktar(Veritabani::inst().ogrenci().listeleHizli(), baglanti()));
        return kopyala(kitapYolu(QStringLiteral("ogrenciler.xlsx")), "virelsa_disa_aktarim_ogrenciler.xlsx");
    }

    QString ogretmenleriAktar()
    {
        bitir(OgretmenExcel::exceleAktar(Veritabani::inst().ogretmen().listeleHizli(), baglanti()));
        return kopyala(kitapYolu(QStringLiteral("ogretmenler.xlsx")), "virelsa_disa_aktarim_ogretmenler.xlsx");
    }

    static QString kopyala(const QString& yol, const char* ad)
    {
        const QString klasor = qEnvironmentVariable("VIRELSA_DISA_AKTARIM_KLASORU");
        if (!klasor.isEmpty()) {
            const QString hedef = QDir(klasor).filePath(QLatin1String(ad));
            QFile::remove(hedef);
            EXPECT_TRUE(QFile::copy(yol, hedef));
        }
        return yol;
    }

    // Imports the students' book; every student is matched by number, so
    // nothing is offered for deletion and no other question comes.
    void ogrencileriAl(const QString& yol)
    {
        platform.dosyalar = {yol};
        sunucu.dialoglar.clear();
        cevapla(sunucu, {true});
        EXPECT_TRUE(OgrenciExcel::iceAktar());
        EXPECT_EQ(sunucu.dialoglar.size(), 1) << "only the template question";
        EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(u'|').toStdString();
    }

    void ogretmenleriAl(const QString& yol)
    {
        platform.dosyalar = {yol};
        OgretmenExcelAyar ayar;
        ayar.gunlukDersSayisi = kGunlukDers;
        ayarCevabi = ayar;
        sunucu.dialoglar.clear();
        auto f = OgretmenExcel::iceAktar(baglanti());
        bitir(f);
        EXPECT_TRUE(f.result());
        EXPECT_TRUE(sunucu.dialoglar.isEmpty()) << "no deletion question";
        EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(u'|').toStdString();
    }

    // Each non-empty cell of the book as "sheet!cell type value", read by
    // openpyxl: type "s" a text, "n" a number.
    QStringList hucreler(const QString& yol)
    {
        const char* betik = R"(
for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print('%s!%s %s %r' % (ws.title, c.coordinate, c.data_type, c.value))
)";
        return py(QString::fromUtf8(betik), {yol}).split(u'\n');
    }

    // The kinds of the cells from row 3 on (the students and teachers,
    // below the title and heading rows): "s" where the column is a text
    // field, "n" where it is a number field, and a cell whose kind is not its
    // column's as itself.
    static QStringList yanlisTurler(const QStringList& hucreler, const QStringList& sayiSutunlari, int* metinSayisi)
    {
        static const QRegularExpression desen(QStringLiteral("^[^!]*!([A-Z]+)([0-9]+) ([a-z]) "));
        QStringList yanlis;
        for (const QString& h : hucreler) {
            const auto m = desen.match(h);
            if (!m.hasMatch()) {
                yanlis << h;
                continue;
            }
            if (m.captured(2).toInt() < 3)
                continue;
            const bool sayi = sayiSutunlari.contains(m.captured(1));
            if (m.captured(3) != (sayi ? QStringLiteral("n") : QStringLiteral("s")))
                yanlis << h;
            *metinSayisi += sayi ? 0 : 1;
        }
        return yanlis;
    }
};

// Written, read by openpyxl and imported again: every name, branch and
// lesson class is a text cell with its text, the numbers are number cells,
// and the data base is the same, row by row.
TEST_F(DisaAktarimTest, AdlarMetinHucresiGeriAlinincaHicbirDegerDegismez)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    const std::string once = dokum();
    ASSERT_FALSE(once.empty());

    const QString ogrenciKitabi = ogrencileriAktar();
    const QStringList ogrenciHucreleri = hucreler(ogrenciKitabi);
    // Position, grade and number: numbers; branch, name and gender letter: texts.
    int metin = 0;
    EXPECT_EQ(metinOlarak(yanlisTurler(ogrenciHucreleri, {"A", "B", "D"}, &metin)), "");
    int cinsiyetli = 0;
    for (qsizetype i = 0; i < adlar().size(); ++i)
        cinsiyetli += i % 3 != 0 ? 1 : 0;
    EXPECT_EQ(metin, adlar().size() * 2 + cinsiyetli);
    for (const QString& ad : adlar())
        EXPECT_EQ(ogrenciHucreleri.filter(QRegularExpression(QStringLiteral("!E\\d+ s ") + QRegularExpression::escape(
                                                                 QStringLiteral("'%1'").arg(ad)) + u'$')).size(),
                  1)
            << ad.toStdString();
    EXPECT_EQ(ogrenciHucreleri.filter(QRegularExpression(QStringLiteral("^1E5!C3 s 'E5'$"))).size(), 1);

    const QString ogretmenKitabi = ogretmenleriAktar();
    const QStringList ogretmenHucreleri = hucreler(ogretmenKitabi);
    // Position and lesson count: numbers; the name and the lessons' classes: texts.
    metin = 0;
    EXPECT_EQ(metinOlarak(yanlisTurler(ogretmenHucreleri, {"A", "C"}, &metin)), "");
    EXPECT_EQ(metin, adlar().size() * 4) << "each teacher's name and three lessons";
    for (const QString& sinif : dersSiniflari())
        EXPECT_FALSE(ogretmenHucreleri.filter(QStringLiteral(" s '%1'").arg(sinif)).isEmpty()) << sinif.toStdString();
    // The lesson hours above the lessons are numbers.
    EXPECT_EQ(ogretmenHucreleri.filter(QRegularExpression(QStringLiteral("!D2 n 1$"))).size(), 1);

    ogrencileriAl(ogrenciKitabi);
    ogretmenleriAl(ogretmenKitabi);
    EXPECT_EQ(dokum(), once);
}

// The same school's books as LibreOffice and gnumeric saved them: each
// imports without changing a stored value. The books they were made from
// are this export's: a fresh export writes the same cells.
TEST_F(DisaAktarimTest, LibreOfficeVeGnumericKayitlariHicbirDegeriDegistirmez)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    const std::string once = dokum();
    const QString klasor = fiksturKlasoru();
    EXPECT_EQ(metinOlarak(hucreler(ogrencileriAktar())),
              metinOlarak(hucreler(klasor + QStringLiteral("virelsa_disa_aktarim_ogrenciler.xlsx"))));
    EXPECT_EQ(metinOlarak(hucreler(ogretmenleriAktar())),
              metinOlarak(hucreler(klasor + QStringLiteral("virelsa_disa_aktarim_ogretmenler.xlsx"))));
    for (const char* program : {"libreoffice", "gnumeric"}) {
        SCOPED_TRACE(program);
        ogrencileriAl(klasor + QLatin1String(program) + QStringLiteral("_disa_aktarim_ogrenciler.xlsx"));
        ogretmenleriAl(klasor + QLatin1String(program) + QStringLiteral("_disa_aktarim_ogretmenler.xlsx"));
        EXPECT_EQ(dokum(), once);
    }
}
