#include "ExcelTestOrtam.h"

#include "records/excel/OgrenciExcel.h"
#include "records/excel/OgretmenExcel.h"
#include "support/TestOrtam.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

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

    QString ogrencileriAktar(const char* fikstur = "virelsa_disa_aktarim_ogrenciler.xlsx")
    {
        bitir(OgrenciExcel::exceleAktar(Veritabani::inst().ogrenci().listeleHizli(), baglanti()));
        return kopyala(kitapYolu(QStringLiteral("ogrenciler.xlsx")), fikstur);
    }

    QString ogretmenleriAktar(const char* fikstur = "virelsa_disa_aktarim_ogretmenler.xlsx")
    {
        bitir(OgretmenExcel::exceleAktar(Veritabani::inst().ogretmen().listeleHizli(), baglanti()));
        return kopyala(kitapYolu(QStringLiteral("ogretmenler.xlsx")), fikstur);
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

    void ogretmenleriAl(const QString& yol, int gunlukDers = kGunlukDers)
    {
        platform.dosyalar = {yol};
        OgretmenExcelAyar ayar;
        ayar.gunlukDersSayisi = gunlukDers;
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

// A large school: two teachers of one name, each with a proctor duty and
// lessons of their own; two whose names differ only in letter case; two
// students of one number in two classes, one with a photo; two students
// without a number in one class, with flags, a photo and course links. The
// records that share a key are stored in the other order than the export
// writes them (smaller uids last), so that pairing by the stored order
// alone would swap them.
class EslerTest : public DisaAktarimTest
{
protected:
    static constexpr int kEslerGunlukDers = 5;

    static OgretmenProgramEntity ders(int gun, int saat, const char* sinif)
    {
        OgretmenProgramEntity p;
        p.gun = gun;
        p.saat = saat;
        p.sinifSube = QString::fromUtf8(sinif);
        return p;
    }

    static void ogretmenKaydet(qint64 uid, const char* ad, const QList<OgretmenProgramEntity>& dersler,
                               qint64 gorevPlani = 0)
    {
        OgretmenEntity o;
        o.uid = uid;
        o.adSoyad = QString::fromUtf8(ad);
        o.programlar = dersler;
        if (gorevPlani != 0) {
            OgretmenGorevEntity g;
            g.planUid = gorevPlani;
            g.salonUid = gorevPlani + 1;
            o.gorevler = {g};
        }
        ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(o));
    }

    static OgrenciEntity ogrenciKaydet(qint64 uid, qint64 numara, qint64 sinif, const char* sube, const char* ad,
                                       qint64 cinsiyet)
    {
        OgrenciEntity o;
        o.uid = uid;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = QString::fromUtf8(sube);
        o.adSoyad = QString::fromUtf8(ad);
        o.cinsiyet = cinsiyet;
        return o;
    }

    static void okulKaydet()
    {
        // Wednesday's 3rd, Thursday's 4th and Friday's 5th lessons of the
        // second Mehmet Yılmaz; days count from Monday, 0.
        ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(3001, "Mehmet Yılmaz", {ders(2, 3, "11C"), ders(3, 4, "12B"), ders(4, 5, "10D")}, 501));
        ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(3000, "Mehmet Yılmaz", {ders(0, 1, "9A"), ders(1, 2, "10B")}, 500));
        ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(2001, "ışıl ince", {ders(0, 2, "9B")}));
        ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(2002, "Işıl İnce", {ders(4, 1, "11A"), ders(4, 2, "11A")}, 502));
        ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(2003, "Ali Kurt", {ders(1, 1, "9A")}));

        OgrenciEntity mehmet = ogrenciKaydet(4001, 101, 10, "B", "Mehmet Demir", 1);
        mehmet.fotograf = QByteArray("\xff\xd8mehmet", 8);
        OgrenciEntity ayse = ogrenciKaydet(4002, 101, 9, "A", "Ayşe Kaya", 2);
        OgrenciEntity zeynep = ogrenciKaydet(4003, 0, 9, "A", "Zeynep Ak", 2);
        zeynep.setIsUyariNotuEkle(true);
        zeynep.setIsSinavlardaSabit(true);
        zeynep.fotograf = QByteArray("\xff\xd8zeynep", 8);
        OgrenciEntity can = ogrenciKaydet(4004, 0, 9, "A", "Can Er", 1);
        can.setIsSinavlardaSabit(true);
        // Two unnumbered students of one class and name: each keeps its own row.
        OgrenciEntity ikizB = ogrenciKaydet(4006, 0, 9, "A", "Deniz Su", 0);
        ikizB.setIsUyariNotuEkle(true);
        OgrenciEntity ikizA = ogrenciKaydet(4005, 0, 9, "A", "Deniz Su", 0);
        OgrenciEntity ece = ogrenciKaydet(4007, 102, 9, "A", "Ece Tan", 2);
        QList<OgrenciEntity> ogrenciler{mehmet, ayse, zeynep, can, ikizB, ikizA, ece};
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(ogrenciler));

        DersEntity tarih;
        tarih.ad = QStringLiteral("Tarih");
        tarih.sinif = 9;
        for (const qint64 uid : {ayse.uid, zeynep.uid, can.uid, ikizB.uid}) {
            DersOgrenciEntity l;
            l.ogrenciUid = uid;
            tarih.ogrenciler << l;
        }
        ASSERT_TRUE(Veritabani::inst().ders().ekle(tarih));
    }

    // The school as stored: what the round trips must leave as it is.
    void okulKayitliMi()
    {
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT d.a, d.c, (SELECT group_concat(x, ' ') FROM (SELECT f.d||'/'||f.e||'='||f.f "
                                         "AS x FROM f WHERE f.c=d.a ORDER BY f.d, f.e)), (SELECT count(*) FROM e WHERE e.c=d.a) "
                                         "FROM d ORDER BY d.a")),
                  (QStringList{QStringLiteral("2001|ışıl ince|0/2=9B|0"), QStringLiteral("2002|Işıl İnce|4/1=11A 4/2=11A|1"),
                               QStringLiteral("2003|Ali Kurt|1/1=9A|0"), QStringLiteral("3000|Mehmet Yılmaz|0/1=9A 1/2=10B|1"),
                               QStringLiteral("3001|Mehmet Yılmaz|2/3=11C 3/4=12B 4/5=10D|1")}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, g, h, l, length(k), (SELECT count(*) FROM b WHERE b.d=c.a) "
                                         "FROM c ORDER BY a")),
                  (QStringList{QStringLiteral("4001|101|Mehmet Demir|10B|1|0|0|8|0"),
                               QStringLiteral("4002|101|Ayşe Kaya|9A|2|0|0||1"),
                               QStringLiteral("4003|0|Zeynep Ak|9A|2|1|1|8|1"), QStringLiteral("4004|0|Can Er|9A|1|0|1||1"),
                               QStringLiteral("4005|0|Deniz Su|9A|0|0|0||0"), QStringLiteral("4006|0|Deniz Su|9A|0|1|0||1"),
                               QStringLiteral("4007|102|Ece Tan|9A|2|0|0||0")}));
    }
};

// The program's own books of that school, imported straight back: no
// question, no message, and the data base is the same, row by row.
TEST_F(EslerTest, KendiKitaplariGeriAlinincaHicbirSeyDegismez)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    ASSERT_NO_FATAL_FAILURE(okulKayitliMi());
    const std::string once = dokum();

    const QString ogrenciKitabi = ogrencileriAktar("virelsa_esler_ogrenciler.xlsx");
    const QString ogretmenKitabi = ogretmenleriAktar("virelsa_esler_ogretmenler.xlsx");
    // Ties in uid order: 3000 before 3001, and the unnumbered pair 4005 (no flag) before 4006.
    EXPECT_EQ(metinOlarak(hucreler(ogretmenKitabi).filter(QRegularExpression(QStringLiteral("!B\\d+ ")))),
              metinOlarak({QStringLiteral("Teachers!B2 s 'Name and surname'"), QStringLiteral("Teachers!B3 s 'Ali Kurt'"),
                           QStringLiteral("Teachers!B4 s 'Işıl İnce'"), QStringLiteral("Teachers!B5 s 'Mehmet Yılmaz'"),
                           QStringLiteral("Teachers!B6 s 'Mehmet Yılmaz'"), QStringLiteral("Teachers!B7 s 'ışıl ince'")}));
    EXPECT_EQ(hucreler(ogretmenKitabi).filter(QRegularExpression(QStringLiteral("!(C5 n 2|C6 n 3)$"))).size(), 2);

    ogrencileriAl(ogrenciKitabi);
    ogretmenleriAl(ogretmenKitabi, kEslerGunlukDers);
    EXPECT_EQ(dokum(), once);
    okulKayitliMi();

    // A second time changes nothing either.
    ogrencileriAl(ogrenciKitabi);
    ogretmenleriAl(ogretmenKitabi, kEslerGunlukDers);
    EXPECT_EQ(dokum(), once);
}

// The same books as LibreOffice saved them (as .xlsx, and through .ods),
// and as gnumeric saved them: each imports without changing a stored value.
// A fresh export still writes the cells they were made from.
TEST_F(EslerTest, LibreOfficeVeGnumericKayitlariHicbirSeyDegistirmez)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    const std::string once = dokum();
    const QString klasor = fiksturKlasoru();
    EXPECT_EQ(metinOlarak(hucreler(ogrencileriAktar("virelsa_esler_ogrenciler.xlsx"))),
              metinOlarak(hucreler(klasor + QStringLiteral("virelsa_esler_ogrenciler.xlsx"))));
    EXPECT_EQ(metinOlarak(hucreler(ogretmenleriAktar("virelsa_esler_ogretmenler.xlsx"))),
              metinOlarak(hucreler(klasor + QStringLiteral("virelsa_esler_ogretmenler.xlsx"))));
    for (const char* program : {"libreoffice", "libreoffice_ods", "gnumeric"}) {
        SCOPED_TRACE(program);
        ogrencileriAl(klasor + QLatin1String(program) + QStringLiteral("_esler_ogrenciler.xlsx"));
        ogretmenleriAl(klasor + QLatin1String(program) + QStringLiteral("_esler_ogretmenler.xlsx"), kEslerGunlukDers);
        EXPECT_EQ(dokum(), once);
    }
    okulKayitliMi();
}

// The list screens hand the export their records in the order shown: ties
// still come out in one order, whatever order the list has.
TEST_F(EslerTest, EsitlerListeninSirasindanBagimsizYazilir)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    QList<OgrenciEntity> ogrenciler = Veritabani::inst().ogrenci().listeleHizli();
    QList<OgretmenEntity> ogretmenler = Veritabani::inst().ogretmen().listeleHizli();
    QStringList kitaplar;
    for (int tur = 0; tur < 2; ++tur) {
        bitir(OgrenciExcel::exceleAktar(ogrenciler, baglanti()));
        kitaplar << metinOlarak(hucreler(kitapYolu(QStringLiteral("ogrenciler%1.xlsx").arg(tur)))).c_str();
        bitir(OgretmenExcel::exceleAktar(ogretmenler, baglanti()));
        kitaplar << metinOlarak(hucreler(kitapYolu(QStringLiteral("ogretmenler%1.xlsx").arg(tur)))).c_str();
        std::reverse(ogrenciler.begin(), ogrenciler.end());
        std::reverse(ogretmenler.begin(), ogretmenler.end());
    }
    ASSERT_EQ(kitaplar.size(), 4);
    EXPECT_FALSE(kitaplar.at(0).isEmpty());
    EXPECT_EQ(kitaplar.at(2).toStdString(), kitaplar.at(0).toStdString());
    EXPECT_EQ(kitaplar.at(3).toStdString(), kitaplar.at(1).toStdString());
}

// A book with a second row of a stored number and name: the row is a new
// student, not dropped, and the stored one keeps its own row.
TEST_F(EslerTest, AlinmisAnahtarinSatiriYeniKayittir)
{
    ASSERT_NO_FATAL_FAILURE(okulKaydet());
    const QString yol = ogrencileriAktar("esler_fazla.xlsx");
    const char* betik = R"(
wb = openpyxl.load_workbook(sys.argv[1])
a = wb['9A']
a.append([9, 9, 'A', 101, 'Ayşe Kaya', 'F'])
a.append([10, 9, 'A', None, 'Can Er', 'M'])
wb.save(sys.argv[1])
)";
    py(QString::fromUtf8(betik), {yol});
    ogrencileriAl(yol);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a < 5000, c, f, d||e, g, h, l FROM c WHERE f IN ('Ayşe Kaya', 'Can Er') ORDER BY a")),
              (QStringList{QStringLiteral("1|101|Ayşe Kaya|9A|2|0|0"), QStringLiteral("1|0|Can Er|9A|1|0|1"),
                           QStringLiteral("0|101|Ayşe Kaya|9A|2|0|0"), QStringLiteral("0|0|Can Er|9A|1|0|0")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM c")), QStringList{QStringLiteral("9")});
}

// A class list for the new school year as LibreOffice and gnumeric saved it:
// every 9A row moved up to 10A and the rows sorted by name, so the two
// students numbered 101 come in the other order than stored, and of the two
// unnumbered "Deniz Su" the one of 9A is now in 10A. Each stored student
// takes its own child's row and keeps its photo and flags; nothing is asked.
TEST_F(EslerTest, SinifAtlayanListedeHerOgrenciKendiSatiriniAlir)
{
    for (const char* program : {"libreoffice", "gnumeric"}) {
        SCOPED_TRACE(program);
        Veritabani::inst().tumVerileriSil();
        OgrenciEntity can = ogrenciKaydet(4101, 101, 9, "A", "Can Ak", 1);
        can.fotograf = QByteArray("\xff\xd8" "can", 5);
        can.setIsUyariNotuEkle(true);
        OgrenciEntity ayse = ogrenciKaydet(4102, 101, 9, "A", "Ayşe Kaya", 2);
        OgrenciEntity zeynep = ogrenciKaydet(4103, 0, 9, "A", "Zeynep Ak", 2);
        zeynep.setIsSinavlardaSabit(true);
        OgrenciEntity deniz9 = ogrenciKaydet(4104, 0, 9, "A", "Deniz Su", 0);
        deniz9.setIsUyariNotuEkle(true);
        OgrenciEntity deniz10 = ogrenciKaydet(4105, 0, 10, "B", "Deniz Su", 0);
        deniz10.setIsSinavlardaSabit(true);
        OgrenciEntity ece = ogrenciKaydet(4106, 102, 9, "A", "Ece Tan", 2);
        QList<OgrenciEntity> ogrenciler{can, ayse, zeynep, deniz9, deniz10, ece};
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(ogrenciler));

        ogrencileriAl(fiksturKlasoru() + QLatin1String(program) + QStringLiteral("_sinif_atlama.xlsx"));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, g, h, l, length(k) FROM c ORDER BY a")),
                  (QStringList{QStringLiteral("4101|101|Can Ak|10A|1|1|0|5"),
                               QStringLiteral("4102|101|Ayşe Kaya|10A|2|0|0|"),
                               QStringLiteral("4103|0|Zeynep Ak|10A|2|0|1|"),
                               QStringLiteral("4104|0|Deniz Su|10A|0|1|0|"),
                               QStringLiteral("4105|0|Deniz Su|10B|0|0|1|"),
                               QStringLiteral("4106|102|Ece Tan|10A|2|0|0|")}));
    }
}

// Three teachers of one name, each with a duty: the school deletes the first
// one's row and changes the third one's Monday 2nd lesson from 10A to 10B.
// The question offers the first, told by his classes; Yes deletes him with
// his duty, and the third keeps his duty and takes his changed row.
TEST_F(EslerTest, AdaslarDerslerininUydugunuAlir)
{
    ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(3100, "Mehmet Yılmaz", {ders(0, 1, "9A"), ders(1, 3, "11C")}, 600));
    ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(3101, "Mehmet Yılmaz", {ders(2, 2, "12A"), ders(3, 5, "12B")}, 610));
    ASSERT_NO_FATAL_FAILURE(ogretmenKaydet(3102, "Mehmet Yılmaz", {ders(0, 2, "10A"), ders(4, 1, "9B")}, 620));
    const QString yol = ogretmenleriAktar("adaslar.xlsx");
    const char* betik = R"(
wb = openpyxl.load_workbook(sys.argv[1])
s = wb.active
satirlar = [r for r in range(1, s.max_row + 1) if s.cell(r, 2).value == 'Mehmet Yılmaz']
assert len(satirlar) == 3 and s.cell(satirlar[2], 5).value == '10A', satirlar
s.cell(satirlar[2], 5).value = '10B'
s.delete_rows(satirlar[0])
wb.save(sys.argv[1])
)";
    py(QString::fromUtf8(betik), {yol});

    platform.dosyalar = {yol};
    OgretmenExcelAyar ayar;
    ayar.gunlukDersSayisi = kEslerGunlukDers;
    ayarCevabi = ayar;
    sunucu.mesajlar.clear();
    cevapla(sunucu, {true});
    auto f = OgretmenExcel::iceAktar(baglanti());
    bitir(f);
    EXPECT_TRUE(f.result());
    EXPECT_EQ(sunucu.mesajlar,
              QStringList{QStringLiteral("Delete 1 teacher record that is not in the new list?\n\nMehmet Yılmaz (9A, 11C)")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d.a, (SELECT group_concat(x, ' ') FROM (SELECT f.d||'/'||f.e||'='||f.f AS x "
                                     "FROM f WHERE f.c=d.a ORDER BY f.d, f.e)), (SELECT count(*) FROM e WHERE e.c=d.a) "
                                     "FROM d ORDER BY d.a")),
              (QStringList{QStringLiteral("3101|2/2=12A 3/5=12B|1"), QStringLiteral("3102|0/2=10B 4/1=9B|1")}));
}
