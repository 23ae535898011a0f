// Seating plans of a large school in both views, and a large workbook written
// and read back. Prints each figure with its instance size.
//   bench_reports [output folder]   (writes the PDFs and the workbook there)

#include "foundation/config/Yapilandirma.h"
#include "foundation/store/DilAyar.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "reports/documents/excel/ExcelOlusturucu.h"
#include "reports/seating/OturmaPlaniPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Builds synthetic schools in memory, turns their seating plans into PDFs in a teacher's and a
// students' view, then writes and reads back a workbook, printing the milliseconds each stage
// takes. One builder makes every school, and main sends each through the same lambda, which times
// model, layout and writing apart. The long-name and many-course schools also get their halls laid
// out one at a time, to count the pages a single hall takes. Entities refer to each other by uid,
// so the fixed uid bases used when filling the lists must agree with those used in the plan. The
// Qt application, the data folder and the languages are set up before any of this.
struct Okul
{
    QList<SalonEntity> salonlar;
    QList<OgrenciEntity> ogrenciler;
    QList<DersEntity> dersler;
    QList<OgretmenEntity> ogretmenler;
    PlanEntity plan;
};

// Long names that take two lines on a card of a two-column hall at the
// card width the layout starts from.
const QStringList& uzunAdlar()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList adlar{QStringLiteral("Muhammed Emirhan Karaosmanoğlu Yıldırım"),
                                   QStringLiteral("Ayşenur Büşra Kahramanmaraşlı Özdemir"),
                                   QStringLiteral("Abdurrahman Furkan Hacıhasanoğlu Çelik"),
                                   QStringLiteral("Fatmanur Zehra Kocaosmanoğlu Karadeniz")};
    return adlar;
}

// Halls of `blok` blocks, filled row by row with `salonBasinaOgrenci`
// students each, 12 courses, a student at every teacher's desk and a proctor
// per hall. Every `uzunDarAraligi`-th hall (none when 0) is instead two
// blocks of 20 desks whose students have long names. Hall `cokDersli` (none
// when negative) is two blocks of 20 desks mixing 28 courses, whose legend
// is as tall as a third of the page.
Okul okulYap(int salonSayisi, int salonBasinaOgrenci, int blok = 6, int uzunDarAraligi = 0, int cokDersli = -1)
{
    // All 28 courses are created for every school, even when the plan uses 12 of them. Their uids
    // run from 10 to 37, and the seat loop below computes course uids from the same base of 10.
    Okul o;
    for (int i = 0; i < 28; ++i) {
        DersEntity d;
        d.uid = 10 + i;
        d.ad = QStringLiteral("Course %1").arg(i + 1);
        d.sinif = 9 + i % 4;
        o.dersler << d;
    }
    // The remainder is compared with half the interval, which keeps the special halls away from
    // the ends. With 60 halls and an interval of 20 it picks halls 10, 30 and 50. The test for a
    // positive interval comes first, so an interval of 0 does not reach the remainder and divide
    // by zero.
    auto uzunDarMi = [uzunDarAraligi, cokDersli](int h) {
        return h == cokDersli || (uzunDarAraligi > 0 && h % uzunDarAraligi == uzunDarAraligi / 2);
    };
    // Counts students before any are created: a hall's seats plus one for the teacher's desk. 60
    // halls of 50 give 60 x 51 = 3060, and with three halls of 40 the sum is 57 x 51 + 3 x 41 =
    // 3030. It must match the seat loop below, which takes the next student on each pass and would
    // otherwise run past the list.
    int toplam = 0;
    for (int h = 0; h < salonSayisi; ++h)
        toplam += (uzunDarMi(h) ? 40 : salonBasinaOgrenci) + 1;
    for (int i = 0; i < toplam; ++i) {
        OgrenciEntity s;
        // The uid is 100000 plus the list position, so a seat can name its student from the
        // running counter without a search.
        s.uid = 100000 + i;
        s.numara = 1000 + i;
        s.sinif = 9 + i % 4;
        s.sube = QString(QChar('A' + i % 6));
        s.adSoyad = QStringLiteral("Student Name %1 Surname").arg(i);
        // One student in 97 carries the warning note flag, starting with the first: positions 0,
        // 97, 194 and so on.
        s.isUyariNotuEkleInt = i % 97 == 0 ? 1 : 0;
        o.ogrenciler << s;
    }
    o.plan.uid = 1;
    o.plan.tarih = 1767254400;
    o.plan.saat = 2;
    // Runs on across halls and is not reset per hall, so each student is seated exactly once.
    int ogrenci = 0;
    for (int h = 0; h < salonSayisi; ++h) {
        SalonEntity salon;
        salon.uid = 5000 + h;
        salon.sinif = 9 + h % 4;
        salon.sube = QStringLiteral("H%1").arg(h);
        salon.konum = QStringLiteral("Block %1").arg(h % 3);
        o.salonlar << salon;
        OgretmenEntity t;
        t.uid = 9000 + h;
        t.adSoyad = QStringLiteral("Teacher %1").arg(h);
        o.ogretmenler << t;
        OgretmenGorevEntity g;
        g.ogretmenUid = t.uid;
        g.salonUid = salon.uid;
        o.plan.gorevler << g;
        // The same test as in the counting loop, so that both agree on which halls have 40 desks.
        const bool uzunDar = uzunDarMi(h);
        const int bloklar = uzunDar ? 2 : blok;
        const int adet = uzunDar ? 40 : salonBasinaOgrenci;
        // The bound is inclusive: passes 0 to adet - 1 fill the desks, and the extra pass adat the
        // teacher's desk.
        for (int k = 0; k <= adet; ++k) {
            // The many-course hall keeps the ordinary names, so its layout is affected by the
            // legend and not by long names as well.
            if (uzunDar && h != cokDersli)
                o.ogrenciler[ogrenci].adSoyad = uzunAdlar()[ogrenci % uzunAdlar().size()];
            PlanDagilimEntity d;
            d.salonUid = salon.uid;
            // Integer division gives the row and the remainder below gives the block. In a hall of
            // 6 blocks, k = 13 sits in row 2, block 1. With 50 seats the last row, row 8, holds
            // just two students.
            d.sira = k < adet ? k / bloklar : -1; // the last one at the teacher's desk
            d.blok = k < adet ? k % bloklar : -1;
            d.ogrenciUid = 100000 + ogrenci;
            const int dersSayisi = h == cokDersli ? 28 : 12;
            // Adding the row number shifts the courses from one row to the next. With 6 blocks and
            // 12 courses the desk behind is 6 + 1 = 7 courses further on, so it differs from the
            // one in front. In the 2-block hall the offset is k + k / 2, which over 40 desks
            // reaches all 28 courses. The student at the teacher's desk takes course 10, the
            // first.
            d.dersUid = k < adet ? 10 + (ogrenci + k / bloklar) % dersSayisi : 10;
            o.plan.dagilimlar << d;
            ++ogrenci;
        }
    }
    return o;
}

// Reads the whole file into memory. A file that can't be opened gives an empty array, which the
// caller can't tell from an empty file.
QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An empty folder name means no output was asked for. An existing file of the same name is
// overwritten. The folder must already exist, since QFile does not create it, and a failed open is
// passed over without a message.
void kaydet(const QString& klasor, const QString& ad, const QByteArray& baytlar)
{
    if (klasor.isEmpty())
        return;
    QFile f(QDir(klasor).filePath(ad));
    if (f.open(QIODevice::WriteOnly))
        f.write(baytlar);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // before it. The offscreen default lets the bench run without a display, and a value set by
    // the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Comes after the application object because applicationDirPath needs it, and before the
    // languages and the font are loaded.
    if (qEnvironmentVariableIsEmpty("VIRELSA_DATA_DIR"))
        qputenv("VIRELSA_DATA_DIR", QDir(QCoreApplication::applicationDirPath()).filePath("../../bin/data").toUtf8());
    // Stays empty without an argument, and then kaydet writes nothing and the run just prints its
    // figures.
    const QString cikti = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    DilGenel::inst().diliYukle(DilAyar("en"));
    Dil::inst().diliYukle(DilAyar("en"));
    const QByteArray font = dosyaOku(Yapilandirma::varlik("assets/_standart/font/Roboto-Regular.ttf"));

    const int salonSayisi = 60;
    const int salonBasina = 50;
    const Okul okul = okulYap(salonSayisi, salonBasina);
    std::printf("seating plan: %d students in %d halls (%d seats each), 12 courses\n", salonSayisi * salonBasina,
                salonSayisi, salonBasina);
    // Each view of a plan: model, layout and writing, timed apart.
    auto olc = [&](const Okul& o, bool ogretmen, const char* dosya) {
        QElapsedTimer t;
        // One timer is restarted after each stage, and each reading is taken before the restart.
        // Nanoseconds divided by 1e6 give milliseconds with their fraction, so 2,500,000 ns prints
        // as 2.5.
        t.start();
        const auto modeller = OturmaPlani::olustur(o.plan, ogretmen, o.salonlar, o.ogrenciler, o.dersler,
                                                   o.ogretmenler);
        const double modelMs = t.nsecsElapsed() / 1e6;
        t.restart();
        // Building the document data and the PDF object counts towards the layout figure, together
        // with getDokuman.
        DokumanData d("Page", 0, 0, font, false, 1, std::nullopt, TemaSabitleri::koyuTema());
        OturmaPlaniPdf pdf(d, modeller, KartAyarlari{}, true);
        const auto belge = pdf.getDokuman();
        const double duzenMs = t.nsecsElapsed() / 1e6;
        t.restart();
        // Without a document the writing is skipped, and the line below reports 0 pages and 0 KB
        // instead of reading an empty result.
        const auto baytlar = belge ? belge->yaz() : std::nullopt;
        const double yazMs = t.nsecsElapsed() / 1e6;
        const double hepsi = modelMs + duzenMs + yazMs;
        std::printf("  %-15s model %7.1f ms  layout %7.1f ms  write %7.1f ms  total %7.1f ms  (%lld pages, %lld KB)\n",
                    ogretmen ? "teacher's view" : "students' view", modelMs, duzenMs, yazMs, hepsi,
                    belge ? static_cast<long long>(belge->sayfalar.size()) : 0LL,
                    baytlar ? static_cast<long long>(baytlar->size() / 1024) : 0LL);
        // Saving happens after the last reading, so disk speed does not enter the figures.
        if (baytlar)
            kaydet(cikti, QString::fromLatin1(dosya), *baytlar);
        return hepsi;
    };
    double toplamMs = 0;
    // The lambda returns the sum of its three stages, so the total leaves out printing and saving.
    for (bool ogretmen : {true, false})
        toplamMs += olc(okul, ogretmen, ogretmen ? "ogretmen.pdf" : "ogrenci.pdf");
    std::printf("  both views      total %7.1f ms\n", toplamMs);

    // The same school with three of its halls long and narrow (2 blocks of
    // 20 desks) and long names: each hall should still take one page.
    const Okul uzunDar = okulYap(salonSayisi, salonBasina, 6, 20);
    std::printf("seating plan: %lld students in %d halls, 3 of them 2 x 20 desks with long names\n",
                static_cast<long long>(uzunDar.ogrenciler.size()), salonSayisi);
    for (bool ogretmen : {true, false}) {
        olc(uzunDar, ogretmen, ogretmen ? "uzun_dar_ogretmen.pdf" : "uzun_dar_ogrenci.pdf");
        // Built again because the models inside the lambda are local to it. This build is not
        // timed.
        const auto modeller = OturmaPlani::olustur(uzunDar.plan, ogretmen, uzunDar.salonlar, uzunDar.ogrenciler,
                                                   uzunDar.dersler, uzunDar.ogretmenler);
        // Each hall alone, with the report settings' default (no page footer) and with the footer.
        int birdenCok[2] = {0, 0};
        // The flag doubles as the array index: slot 0 counts halls without the footer, slot 1
        // those with it.
        for (const OturmaPlani& m : modeller)
            for (bool altBilgi : {false, true}) {
                DokumanData d("Page", 0, 0, font, false, 1, std::nullopt, TemaSabitleri::koyuTema());
                OturmaPlaniPdf tek(d, {m}, KartAyarlari{}, altBilgi);
                const auto belge = tek.getDokuman();
                // The conditional applies to the whole && expression, so a hall adds 1 when it has
                // a document of two or more pages. A hall that gives no document adds 0 and is not
                // told apart from one that fits.
                birdenCok[altBilgi] += belge && belge->sayfalar.size() > 1 ? 1 : 0;
            }
        std::printf("  %-15s halls printed on more than one page: %d of %lld (%d with the page footer)\n",
                    ogretmen ? "teacher's view" : "students' view", birdenCok[0],
                    static_cast<long long>(modeller.size()), birdenCok[1]);
    }

    // The same school with one 2 x 20 hall mixing 28 courses: its legend is
    // three narrow columns of about ten lines.
    const int cokDersli = 25;
    // Hall 25 is not one of the long-name halls 10, 30 and 50, as 25 % 20 is 5 and not 10.
    // Choosing one of those would turn it into the many-course hall and leave two with long names,
    // and the printed text would no longer hold.
    const Okul dersli = okulYap(salonSayisi, salonBasina, 6, 20, cokDersli);
    std::printf("seating plan: %lld students in %d halls, 3 of them 2 x 20 desks with long names, "
                "one 2 x 20 with 28 courses\n",
                static_cast<long long>(dersli.ogrenciler.size()), salonSayisi);
    for (bool ogretmen : {true, false}) {
        olc(dersli, ogretmen, ogretmen ? "dersli_ogretmen.pdf" : "dersli_ogrenci.pdf");
        const auto modeller = OturmaPlani::olustur(dersli.plan, ogretmen, dersli.salonlar, dersli.ogrenciler,
                                                   dersli.dersler, dersli.ogretmenler);
        for (const OturmaPlani& m : modeller) {
            // The hall is found by its uid, here 5025, so the order of the models does not matter.
            if (m.salon->uid != dersli.salonlar[cokDersli].uid)
                continue;
            long long sayfalar[2] = {0, 0};
            double duzenMs[2] = {0, 0};
            for (bool altBilgi : {false, true}) {
                DokumanData d("Page", 0, 0, font, false, 1, std::nullopt, TemaSabitleri::koyuTema());
                OturmaPlaniPdf tek(d, {m}, KartAyarlari{}, altBilgi);
                QElapsedTimer t;
                // The clock starts after the PDF object is built, so this figure covers getDokuman
                // alone and is narrower than the layout figure of the lambda.
                t.start();
                const auto belge = tek.getDokuman();
                duzenMs[altBilgi] = t.nsecsElapsed() / 1e6;
                sayfalar[altBilgi] = belge ? static_cast<long long>(belge->sayfalar.size()) : 0LL;
                // Each view and footer choice gets its own file, such as
                // dersli_salon_ogretmen_altbilgi.pdf, so the four results don't overwrite each
                // other. Writing lies outside the measured time.
                if (belge)
                    if (const auto baytlar = belge->yaz())
                        kaydet(cikti,
                               QStringLiteral("dersli_salon_%1_%2.pdf").arg(ogretmen ? "ogretmen" : "ogrenci",
                                                                             altBilgi ? "altbilgi" : "sade"),
                               *baytlar);
            }
            std::printf("  %-15s the 28-course hall (%lld legend lines): %lld page(s), layout %.1f ms; "
                        "%lld with the page footer, layout %.1f ms\n",
                        ogretmen ? "teacher's view" : "students' view",
                        static_cast<long long>(m.getDersSatirlari().size()), sayfalar[0], duzenMs[0], sayfalar[1],
                        duzenMs[1]);
        }
    }

    // One very large hall: 40 blocks by 40 desks.
    const Okul buyuk = okulYap(1, 1600, 40);
    std::printf("seating plan: one hall of 40 x 40 desks (1600 students)\n");
    // Reset so that the total covers the large hall alone and not the earlier school.
    toplamMs = 0;
    for (bool ogretmen : {true, false})
        toplamMs += olc(buyuk, ogretmen, ogretmen ? "buyuk_ogretmen.pdf" : "buyuk_ogrenci.pdf");
    std::printf("  both views      total %7.1f ms\n", toplamMs);

    const int satirSayisi = 5000;
    TabloData tablo;
    tablo.baslikEkle("sinif", QStringLiteral("Students"));
    // Eight alignments, matching the eight number flags and the eight fields of each row. A column
    // added to the table has to be added in all of these places.
    tablo.hizalamalar = QList<HizalamaType>(8, HizalamaType::sol);
    // No, class and score are number fields; the rest are texts.
    tablo.sayiSutunlari = {true, false, true, false, false, false, true, false};
    // The header is an ordinary first row, so the table holds 5001 rows for 5000 students.
    tablo.satirlar << QStringList{"No", "Name", "Class", "Branch", "Gender", "Phone", "Score", "Note"};
    // Values cycle at different lengths: classes 9 to 12, branches A to F, scores 0.5 to 99.5 and
    // 37 different notes. The workbook therefore mixes repeated texts with names and phones that
    // are unique to a row.
    for (int i = 0; i < satirSayisi; ++i)
        tablo.satirlar << QStringList{QString::number(1000 + i), QStringLiteral("Student Name %1").arg(i),
                                      QString::number(9 + i % 4), QString(QChar('A' + i % 6)), i % 2 ? "F" : "M",
                                      QStringLiteral("0532%1").arg(1000000 + i), QString::number(i % 100 + 0.5),
                                      QStringLiteral("note %1").arg(i % 37)};
    DokumanData kitapVerisi("Sheet", 0, 0, std::nullopt, false, 1, QList<TabloData>{tablo}, TemaSabitleri::acikTema());
    QElapsedTimer t;
    t.start();
    // The time includes building the writer as well as producing the bytes.
    const auto kitap = ExcelOlusturucu(kitapVerisi).kaydet();
    const double yazMs = t.nsecsElapsed() / 1e6;
    t.restart();
    // Reads the bytes just produced straight from memory, so no file access is timed. The row
    // count of the first table is printed next to the rows written, which lets a reader compare
    // the two.
    const auto okunan = ExcelOkuyucu::oku(*kitap, 0);
    const double okuMs = t.nsecsElapsed() / 1e6;
    std::printf("workbook: %d rows x 8 columns\n  write %7.1f ms (%lld KB)  read back %7.1f ms (%lld rows)\n",
                satirSayisi, yazMs, static_cast<long long>(kitap->size() / 1024), okuMs,
                static_cast<long long>(okunan.first().satirlar.size()));
    kaydet(cikti, "kitap.xlsx", *kitap);
    return 0;
}
