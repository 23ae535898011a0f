// Reading import workbooks, each built here: a student book of 5 students
// and one cell at row 700,000 with 30,000 and 100,000 merged ranges beside
// the six columns read (each from row 1 past row 700,000) against the same
// sheet without them; the same for a teacher book of 500,000 rows; ranges
// inside the columns read (100,000 students with the grade and branch merged
// per class, 25,000 teachers with the name merged down two rows) against the
// same sheets typed out; 30,000
// overlapping ranges over the name column, refused; and workbooks the reader
// refuses before unpacking them (an unpacking bomb, sheets sharing one
// part, parts sharing packed data). Prints each figure with its instance
// size, its aim and, for the ranges, the ratio to the sheet without them.

#include "BenchOkulu.h"
#include "foundation/store/DilAyar.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/excel/OgrenciExcel.h"
#include "records/excel/OgretmenExcel.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// ---- A zip written by hand, so that entries can lie and share data. ----

void le16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void le32(QByteArray& b, quint32 v)
{
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// Raw deflate of `veri`; `son` ends the stream, otherwise it ends on a full
// flush so that copies of it can follow one another.
QByteArray sikistir(const QByteArray& veri, bool son = true)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray cikti(int(deflateBound(&z, uLong(veri.size())) + 64), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.constData()));
    z.avail_in = uInt(veri.size());
    z.next_out = reinterpret_cast<Bytef*>(cikti.data());
    z.avail_out = uInt(cikti.size());
    deflate(&z, son ? Z_FINISH : Z_FULL_FLUSH);
    cikti.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return cikti;
}

quint32 crc(const QByteArray& veri, quint32 onceki = 0)
{
    return quint32(crc32(onceki, reinterpret_cast<const Bytef*>(veri.constData()), uInt(veri.size())));
}

struct Giris
{
    QByteArray ad;
    quint16 yontem = 8; // 0 stored, 8 deflated
    QByteArray veri;    // as stored in the archive
    quint32 crc = 0;
    quint32 boy = 0;    // unpacked size as declared
};

// The fields the local header and the central directory both hold, from
// the version needed to the name's length.
void ortakAlanlar(QByteArray& b, const Giris& g)
{
    le16(b, 20);
    le16(b, 0);
    le16(b, g.yontem);
    le32(b, 0);
    le32(b, g.crc);
    le32(b, quint32(g.veri.size()));
    le32(b, g.boy);
    le16(b, quint32(g.ad.size()));
}

QByteArray yerel(const Giris& g)
{
    QByteArray b;
    le32(b, 0x04034b50);
    ortakAlanlar(b, g);
    le16(b, 0);
    return b + g.ad + g.veri;
}

QByteArray merkez(const Giris& g, quint32 yer)
{
    QByteArray b;
    le32(b, 0x02014b50);
    le16(b, 20);
    ortakAlanlar(b, g);
    le32(b, 0);
    le32(b, 0);
    le32(b, 0);
    le32(b, yer);
    return b + g.ad;
}

QByteArray sonKayit(int adet, qsizetype dizinBoyu, qsizetype dizinYeri)
{
    QByteArray b;
    le32(b, 0x06054b50);
    le32(b, 0);
    le16(b, quint32(adet));
    le16(b, quint32(adet));
    le32(b, quint32(dizinBoyu));
    le32(b, quint32(dizinYeri));
    le16(b, 0);
    return b;
}

// An ordinary archive of the given entries.
QByteArray arsiv(const QList<Giris>& girisler)
{
    QByteArray govde, dizin;
    for (const Giris& g : girisler) {
        dizin += merkez(g, quint32(govde.size()));
        govde += yerel(g);
    }
    return govde + dizin + sonKayit(int(girisler.size()), dizin.size(), govde.size());
}

Giris paketli(const QByteArray& ad, const QByteArray& veri)
{
    return {ad, 8, sikistir(veri), crc(veri), quint32(veri.size())};
}

Giris duz(const QByteArray& ad, const QByteArray& veri)
{
    return {ad, 0, veri, crc(veri), quint32(veri.size())};
}

// The workbook and relationship parts naming `hedefler` as sheets S0, S1, ...
QList<Giris> kitapParcalari(const QStringList& hedefler, bool paketle = true)
{
    QByteArray sayfalar, iliskiler;
    for (int i = 0; i < hedefler.size(); ++i) {
        sayfalar += QStringLiteral("<sheet name=\"S%1\" sheetId=\"%2\" r:id=\"rId%1\"/>").arg(i).arg(i + 1).toUtf8();
        iliskiler += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                    "2006/relationships/worksheet\" Target=\"%2\"/>")
                         .arg(i)
                         .arg(hedefler[i])
                         .toUtf8();
    }
    const QByteArray kitap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
                             "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships\"><sheets>"
                             + sayfalar + "</sheets></workbook>";
    const QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                            "openxmlformats.org/package/2006/relationships\">"
                            + iliskiler + "</Relationships>";
    const auto yap = paketle ? paketli : duz;
    return {yap("xl/workbook.xml", kitap), yap("xl/_rels/workbook.xml.rels", rels)};
}

const QByteArray kSayfaBasi = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                              "spreadsheetml/2006/main\"><sheetData>";

QByteArray metinHucresi(const QString& ref, const QString& metin)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, metin).toUtf8();
}

QByteArray sayiHucresi(const QString& ref, qint64 sayi)
{
    return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref).arg(sayi).toUtf8();
}

QString sutunAdi(int sutun)
{
    QString ad;
    for (int n = sutun + 1; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad;
}

// `adet` merged ranges in turn over the `sutunSayisi` columns from
// `ilkSutun` on (all columns to the sheet's last when none given), each
// from row 1 to past row `sonSatir`.
QByteArray birlesimler(int adet, int ilkSutun, int sonSatir, int sutunSayisi = 0)
{
    if (adet == 0)
        return {};
    if (sutunSayisi <= 0)
        sutunSayisi = 16384 - ilkSutun;
    QByteArray xml = "<mergeCells count=\"" + QByteArray::number(adet) + "\">";
    for (int i = 0; i < adet; ++i) {
        const QString sutun = sutunAdi(ilkSutun + i % sutunSayisi);
        xml += QStringLiteral("<mergeCell ref=\"%1%2:%1%3\"/>").arg(sutun).arg(1).arg(sonSatir + 1 + i).toUtf8();
    }
    return xml + "</mergeCells>";
}

// A student book: title, headings, 5 students, a number at row `sonSatir`
// and `adet` ranges over `sutunSayisi` columns from `ilkSutun` on.
QByteArray ogrenciKitabi(int sonSatir, int adet, int ilkSutun, int sutunSayisi = 0)
{
    QByteArray xml = kSayfaBasi + "<row r=\"1\">" + metinHucresi("A1", "Liste") + "</row><row r=\"2\">";
    const QStringList basliklar{"Sira", "Sinif", "Sube", "Numara", "Ad soyad", "Cinsiyet"};
    for (int c = 0; c < 6; ++c)
        xml += metinHucresi(sutunAdi(c) + u'2', basliklar[c]);
    xml += "</row>";
    for (int i = 0; i < 5; ++i) {
        const int r = 3 + i;
        xml += "<row r=\"" + QByteArray::number(r) + "\">" + sayiHucresi(QStringLiteral("A%1").arg(r), i + 1)
               + sayiHucresi(QStringLiteral("B%1").arg(r), 9) + metinHucresi(QStringLiteral("C%1").arg(r), "A")
               + sayiHucresi(QStringLiteral("D%1").arg(r), 101 + i)
               + metinHucresi(QStringLiteral("E%1").arg(r), QStringLiteral("Ogrenci %1").arg(i))
               + metinHucresi(QStringLiteral("F%1").arg(r), "E") + "</row>";
    }
    xml += "<row r=\"" + QByteArray::number(sonSatir) + "\">" + sayiHucresi(QStringLiteral("A%1").arg(sonSatir), 6)
           + "</row></sheetData>" + birlesimler(adet, ilkSutun, sonSatir, sutunSayisi) + "</worksheet>";
    return arsiv(kitapParcalari({"worksheets/sheet1.xml"}) + QList<Giris>{paketli("xl/worksheets/sheet1.xml", xml)});
}

// A teacher book in the import's default layout: 5 teachers with a lesson
// each, a name at row `sonSatir` and `adet` ranges from column `ilkSutun` on.
QByteArray ogretmenKitabi(int sonSatir, int adet, int ilkSutun)
{
    QByteArray xml = kSayfaBasi;
    for (int i = 0; i < 5; ++i) {
        const int r = 3 + i;
        xml += "<row r=\"" + QByteArray::number(r) + "\">" + metinHucresi(QStringLiteral("B%1").arg(r), QStringLiteral("Ogretmen %1").arg(i))
               + metinHucresi(sutunAdi(3 + i) + QString::number(r), "9A") + "</row>";
    }
    xml += "<row r=\"" + QByteArray::number(sonSatir) + "\">" + metinHucresi(QStringLiteral("B%1").arg(sonSatir), "Son")
           + "</row></sheetData>" + birlesimler(adet, ilkSutun, sonSatir) + "</worksheet>";
    return arsiv(kitapParcalari({"worksheets/sheet1.xml"}) + QList<Giris>{paketli("xl/worksheets/sheet1.xml", xml)});
}

// A student book of `adet` students in classes of 30: the grade and branch
// typed in every row, or (`birlesik`) merged down each class's rows.
QByteArray sinifliOgrenciKitabi(int adet, bool birlesik)
{
    QByteArray xml = kSayfaBasi + "<row r=\"1\">" + metinHucresi("A1", "Liste") + "</row>";
    QByteArray araliklar;
    int aralikSayisi = 0;
    for (int i = 0; i < adet; ++i) {
        const int r = 3 + i;
        const bool ilk = i % 30 == 0;
        xml += "<row r=\"" + QByteArray::number(r) + "\">" + sayiHucresi(QStringLiteral("A%1").arg(r), i + 1);
        if (!birlesik || ilk)
            xml += sayiHucresi(QStringLiteral("B%1").arg(r), 9 + i / 30 % 4) + metinHucresi(QStringLiteral("C%1").arg(r), "A");
        xml += sayiHucresi(QStringLiteral("D%1").arg(r), 100000 + i)
               + metinHucresi(QStringLiteral("E%1").arg(r), QStringLiteral("Ogrenci %1").arg(i))
               + metinHucresi(QStringLiteral("F%1").arg(r), "E") + "</row>";
        if (birlesik && ilk) {
            const int son = std::min(r + 29, adet + 2);
            for (const char* c : {"B", "C"}) {
                araliklar += QStringLiteral("<mergeCell ref=\"%1%2:%1%3\"/>").arg(QLatin1String(c)).arg(r).arg(son).toUtf8();
                ++aralikSayisi;
            }
        }
    }
    xml += "</sheetData>";
    if (aralikSayisi > 0)
        xml += "<mergeCells count=\"" + QByteArray::number(aralikSayisi) + "\">" + araliklar + "</mergeCells>";
    xml += "</worksheet>";
    return arsiv(kitapParcalari({"worksheets/sheet1.xml"}) + QList<Giris>{paketli("xl/worksheets/sheet1.xml", xml)});
}

// A teacher book of `adet` rows, two per teacher, with a lesson in each:
// each name typed in both rows (a teacher per row), or (`birlesik`) merged
// down the teacher's two rows.
QByteArray ikiSatirliOgretmenKitabi(int adet, bool birlesik)
{
    QByteArray xml = kSayfaBasi;
    QByteArray araliklar;
    for (int i = 0; i < adet; ++i) {
        const int r = 3 + i;
        xml += "<row r=\"" + QByteArray::number(r) + "\">";
        if (!birlesik || i % 2 == 0)
            xml += metinHucresi(QStringLiteral("B%1").arg(r), QStringLiteral("Ogretmen %1").arg(birlesik ? i / 2 : i));
        xml += metinHucresi(sutunAdi(3 + i % 2 + 8 * (i / 2 % 7)) + QString::number(r), "9A") + "</row>";
        if (birlesik && i % 2 == 0)
            araliklar += QStringLiteral("<mergeCell ref=\"B%1:B%2\"/>").arg(r).arg(r + 1).toUtf8();
    }
    xml += "</sheetData>";
    if (birlesik)
        xml += "<mergeCells count=\"" + QByteArray::number(adet / 2) + "\">" + araliklar + "</mergeCells>";
    xml += "</worksheet>";
    return arsiv(kitapParcalari({"worksheets/sheet1.xml"}) + QList<Giris>{paketli("xl/worksheets/sheet1.xml", xml)});
}

// A sheet that unpacks to 1 GiB of spaces from about 1 MB: one compressed
// MiB repeated. "bomba" declares its true size, "yalanci" 4096 bytes;
// "ikiGB" declares 2 GB for a small sheet.
QByteArray bomba(const char* kip)
{
    const QByteArray bas = kSayfaBasi;
    const QByteArray son = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData></worksheet>";
    Giris sayfa{"xl/worksheets/sheet1.xml", 8, {}, 0, 0};
    if (qstrcmp(kip, "ikiGB") == 0) {
        sayfa.veri = sikistir(bas + son);
        sayfa.crc = crc(bas + son);
        sayfa.boy = 0x7FFFFFFF;
    } else {
        const QByteArray mib(1 << 20, ' ');
        const QByteArray parca = sikistir(mib, false);
        sayfa.veri = sikistir(bas, false);
        sayfa.veri.reserve(sayfa.veri.size() + 1024 * parca.size() + 256);
        for (int i = 0; i < 1024; ++i)
            sayfa.veri += parca;
        sayfa.veri += sikistir(son);
        quint32 c = crc(bas);
        const quint32 mibCrc = crc(mib);
        for (int i = 0; i < 1024; ++i)
            c = quint32(crc32_combine(c, mibCrc, 1 << 20));
        sayfa.crc = quint32(crc32_combine(c, crc(son), z_off_t(son.size())));
        sayfa.boy = qstrcmp(kip, "yalanci") == 0 ? 4096 : quint32(bas.size() + (1u << 30) + son.size());
    }
    return arsiv(kitapParcalari({"worksheets/sheet1.xml"}, false) + QList<Giris>{sayfa});
}

// A sheet of about 1 MB: 20,000 rows of one text.
QByteArray megabaytlikSayfa()
{
    QByteArray xml = kSayfaBasi;
    for (int i = 0; i < 20000; ++i)
        xml += "<row><c t=\"inlineStr\"><is><t>x</t></is></c></row>";
    return xml + "</sheetData></worksheet>";
}

// 250 sheets naming one part of about 1 MB, in three spellings.
QByteArray paylasilanParca()
{
    QStringList hedefler;
    for (int i = 0; i < 250; ++i)
        hedefler << QStringList{"worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml", "../xl/worksheets/sheet1.xml"}[i % 3];
    return arsiv(kitapParcalari(hedefler) + QList<Giris>{paketli("xl/worksheets/sheet1.xml", megabaytlikSayfa())});
}

// Sheet parts that share packed data: 250 names in the central directory
// for one deflated sheet ("ayni"), or a stored part that holds the next
// part whole ("icinde").
QByteArray ortakVeri(const char* kip)
{
    const bool ayni = qstrcmp(kip, "ayni") == 0;
    const int adet = ayni ? 250 : 2;
    QStringList hedefler;
    for (int i = 0; i < adet; ++i)
        hedefler << QStringLiteral("worksheets/sheet%1.xml").arg(i);
    QByteArray govde, dizin;
    for (const Giris& g : kitapParcalari(hedefler, false)) {
        dizin += merkez(g, quint32(govde.size()));
        govde += yerel(g);
    }
    const QByteArray sayfa = megabaytlikSayfa();
    const Giris paket{"xl/worksheets/sheet0.xml", 8, sikistir(sayfa), crc(sayfa), quint32(sayfa.size())};
    const quint32 yer = quint32(govde.size());
    if (ayni) {
        govde += yerel(paket);
        for (int i = 0; i < adet; ++i) {
            Giris g = paket;
            g.ad = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i).toUtf8();
            dizin += merkez(g, yer);
        }
    } else {
        Giris ic = paket;
        ic.ad = "xl/worksheets/sheet1.xml";
        const Giris dis = duz("xl/worksheets/sheet0.xml", yerel(ic));
        govde += yerel(dis);
        dizin += merkez(dis, yer);
        dizin += merkez(ic, yer + 30 + quint32(dis.ad.size()));
    }
    return govde + dizin + sonKayit(2 + adet, dizin.size(), govde.size());
}

// ---- Measuring ----

// The median of `kez` runs of `is`, in ms; `sonuc` is what the last run said.
double olc(int kez, const std::function<QString()>& is, QString& sonuc)
{
    std::vector<double> sureler;
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        t.start();
        sonuc = is();
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(sureler.begin(), sureler.end());
    return sureler[sureler.size() / 2];
}

// Reads the bytes as the import does; what it got, or the refusal.
QString ogrencileriOku(const QByteArray& kitap)
{
    try {
        return QStringLiteral("%1 students").arg(OgrenciExcel::oku(ExcelOkuyucu::oku(kitap, 2)).size());
    } catch (const std::exception& e) {
        return QStringLiteral("refused: ") + QString::fromUtf8(e.what());
    }
}

QString ogretmenleriOku(const QByteArray& kitap)
{
    const OgretmenExcelAyar ayar;
    try {
        return QStringLiteral("%1 teachers").arg(OgretmenExcel::oku(ExcelOkuyucu::oku(kitap, ayar.ogretmenSatir), ayar).size());
    } catch (const std::exception& e) {
        return QStringLiteral("refused: ") + QString::fromUtf8(e.what());
    }
}

void satir(const QString& ad, double ms, const QString& not_)
{
    std::printf("%-62s %9.1f ms   %s\n", qPrintable(ad), ms, qPrintable(not_));
}

// The sheet with `adet` ranges against the same sheet without them.
bool araliklar(const char* tur, int satirlar, const std::function<QByteArray(int)>& kitap,
               const std::function<QString(const QByteArray&)>& oku, const QList<int>& adetler, int kez)
{
    bool tamam = true;
    const QByteArray temel = kitap(0);
    QString s;
    const double taban = olc(kez, [&] { return oku(temel); }, s);
    satir(QStringLiteral("%1 book, %2 rows, no merged ranges (%3 KB)").arg(tur).arg(satirlar).arg(temel.size() / 1024), taban,
          s);
    for (const int adet : adetler) {
        const QByteArray b = kitap(adet);
        QString t;
        const double ms = olc(kez, [&] { return oku(b); }, t);
        const double oran = ms / taban;
        tamam = tamam && oran <= 3.0 && t == s;
        satir(QStringLiteral("%1 book, %2 rows, %3 ranges beside (%4 KB)").arg(tur).arg(satirlar).arg(adet).arg(b.size() / 1024), ms,
              QStringLiteral("%1x the sheet without them (aim <= 3x); %2").arg(oran, 0, 'f', 2).arg(t));
    }
    return tamam;
}

} // namespace

int main(int argc, char** argv)
{
    BenchOkulu okul;
    QCoreApplication app(argc, argv);
    // The language tables of the build, for the refusals' texts.
    if (qEnvironmentVariableIsEmpty("VIRELSA_DATA_DIR"))
        qputenv("VIRELSA_DATA_DIR", QDir(QCoreApplication::applicationDirPath()).filePath("../../bin/data").toUtf8());
    DilGenel::inst().diliYukle(DilAyar("en"));
    Dil::inst().diliYukle(DilAyar("en"));
    bool tamam = true;

    // Merged ranges beside the columns read cost nothing.
    constexpr int ogrenciSatiri = 700'000;
    tamam &= araliklar("student", ogrenciSatiri, [](int adet) { return ogrenciKitabi(ogrenciSatiri, adet, 7); },
                       ogrencileriOku, {30'000, 100'000}, 3);
    constexpr int ogretmenSatiri = 500'000;
    tamam &= araliklar("teacher", ogretmenSatiri, [](int adet) { return ogretmenKitabi(ogretmenSatiri, adet, 60); },
                       ogretmenleriOku, {30'000}, 3);

    // Merged ranges inside the columns read, as schools lay out their lists:
    // each range walked once, against the same sheet typed out.
    const struct
    {
        const char* ad;
        std::function<QByteArray(bool)> kitap;
        std::function<QString(const QByteArray&)> oku;
    } icerdekiler[] = {
        {"student book, 100000 students, grade and branch merged per class",
         [](bool b) { return sinifliOgrenciKitabi(100'000, b); }, ogrencileriOku},
        {"teacher book, 50000 rows, each name merged down two rows",
         [](bool b) { return ikiSatirliOgretmenKitabi(50'000, b); }, ogretmenleriOku},
    };
    for (const auto& d : icerdekiler) {
        const QByteArray temel = d.kitap(false);
        const QByteArray b = d.kitap(true);
        QString s;
        QString t;
        const double taban = olc(3, [&] { return d.oku(temel); }, s);
        const double ms = olc(3, [&] { return d.oku(b); }, t);
        tamam &= !t.startsWith(QStringLiteral("refused")) && ms <= 3 * taban;
        satir(QStringLiteral("%1, typed out (%2 KB)").arg(QLatin1String(d.ad)).arg(temel.size() / 1024), taban, s);
        satir(QStringLiteral("%1 (%2 KB)").arg(QLatin1String(d.ad)).arg(b.size() / 1024), ms,
              QStringLiteral("%1x the sheet typed out (aim <= 3x); %2").arg(ms / taban, 0, 'f', 2).arg(t));
    }

    // Overlapping ranges over the name column: refused, not walked.
    {
        QString s;
        const QByteArray temel = ogrenciKitabi(ogrenciSatiri, 0, 0);
        const double taban = olc(3, [&] { return ogrencileriOku(temel); }, s);
        const QByteArray b = ogrenciKitabi(ogrenciSatiri, 30'000, 4, 1);
        const double ms = olc(3, [&] { return ogrencileriOku(b); }, s);
        tamam &= s.startsWith(QStringLiteral("refused")) && ms <= 3 * taban;
        satir(QStringLiteral("student book, 30000 overlapping ranges over the names"), ms,
              QStringLiteral("%1x the sheet without them (aim <= 3x); %2").arg(ms / taban, 0, 'f', 2).arg(s));
    }

    // Workbooks refused before they are unpacked.
    const struct
    {
        const char* ad;
        std::function<QByteArray()> kitap;
    } reddedilenler[] = {
        {"unpacking bomb, 1 GiB from 1 MB, true size", [] { return bomba("bomba"); }},
        {"unpacking bomb, 1 GiB from 1 MB, 4 KB declared", [] { return bomba("yalanci"); }},
        {"small sheet declaring 2 GB", [] { return bomba("ikiGB"); }},
        {"250 sheets naming one 1 MB part", paylasilanParca},
        {"250 parts sharing one packed 1 MB sheet", [] { return ortakVeri("ayni"); }},
        {"a stored part holding the next part", [] { return ortakVeri("icinde"); }},
    };
    for (const auto& r : reddedilenler) {
        const QByteArray b = r.kitap();
        QString s;
        const double ms = olc(3, [&] {
            try {
                ExcelOkuyucu::oku(b, 0);
                return QStringLiteral("READ");
            } catch (const std::exception& e) {
                return QStringLiteral("refused: ") + QString::fromUtf8(e.what());
            }
        }, s);
        tamam &= s.startsWith(QStringLiteral("refused")) && ms < 1000;
        satir(QStringLiteral("%1 (%2 KB)").arg(QString::fromLatin1(r.ad)).arg(b.size() / 1024), ms,
              QStringLiteral("(aim < 1000 ms) %1").arg(s));
    }
    std::printf("%s\n", tamam ? "all aims met" : "AIMS MISSED");
    return tamam ? 0 : 1;
}
