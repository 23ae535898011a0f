/*
 * Checks the background workers that turn sheets, PDF pages and file lists into document bytes. A
 * test hands in requests on its own thread, a worker thread does the job, and the test waits on
 * the returned QFuture before reading the answer. The answer is an optional, empty when the job
 * failed or was cancelled; a save to a path gives an open file to commit, or an error text. Where
 * a job and the test must meet in time, they do so through atomics.
 */
#include "RaporTestAraclari.h"
#include "reports/documents/workers/ArkaplanExcel.h"
#include "reports/documents/workers/ArkaplanPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {
// Linux keeps one folder per thread of the process under /proc/self/task, so the count includes
// the main thread.
int isParcacigiSayisi()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// x is the cell's column, in row 0. With -1 the writing of the sheet fails, which the failure test
// relies on.
ExcelSayfa sayfa(const QString& ad, int x)
{
    ExcelSayfa s;
    s.ad = ad;
    s.hucreler << ExcelHucre(false, x, 0, ad);
    return s;
}
} // namespace

TEST(ArkaplanIsci, IstekYoksaIsParcacigiYok)
{
    // Taken before the workers exist, so the checks compare a difference and not a fixed number of
    // threads.
    const int once = isParcacigiSayisi();
    ArkaplanExcel excel;
    ArkaplanPdf pdf;
    EXPECT_FALSE(excel.isBaslatildi());
    EXPECT_FALSE(pdf.isCalisiyor());
    EXPECT_EQ(isParcacigiSayisi(), once);

    auto cevap = excel.getFileSayfalar({sayfa("A", 0)});
    cevap.waitForFinished();
    EXPECT_TRUE(excel.isBaslatildi());
    // The Excel worker's thread stays after its answer; the PDF worker, never asked for anything,
    // adds none.
    EXPECT_EQ(isParcacigiSayisi(), once + 1);
}

TEST(ArkaplanIsci, IkiIstekIkiCevapSirayla)
{
    ArkaplanExcel excel;
    auto birinci = excel.getFileSayfalar({sayfa("Bir", 0)});
    auto ikinci = excel.getFileSayfalar({sayfa("Iki", 0)});
    // Waits for the second alone: a wait on the first would make the next check pass in any order.
    ikinci.waitForFinished();
    // One thread serves them in order of arrival: the first is done by now.
    EXPECT_TRUE(birinci.isFinished());
    ASSERT_TRUE(birinci.result().has_value());
    ASSERT_TRUE(ikinci.result().has_value());
    EXPECT_NE(*birinci.result(), *ikinci.result());
    EXPECT_EQ(birinci.resultCount(), 1);
    EXPECT_EQ(ikinci.resultCount(), 1);
}

TEST(ArkaplanIsci, BasarisizIsBosCevapVerirIsciDevamEder)
{
    QStringList kayitlar;
    ArkaplanIsci::setHataBildirimi([&kayitlar](const QString& mesaj, const QString& konum) {
        kayitlar << konum + ": " + mesaj;
    });
    ArkaplanExcel excel;
    auto bozuk = excel.getFileSayfalar({sayfa("X", -1)});
    TabloData hizasiz;
    // One row, while hizalamalar stays empty: the document made from this table is expected to
    // fail.
    hizasiz.satirlar = {{"a"}};
    auto bozukBelge = excel.getFile(DokumanData("Sayfa", 0, 0, std::nullopt, false, 1, QList<TabloData>{hizasiz},
                                                TemaSabitleri::koyuTema()));
    auto saglam = excel.getFileSayfalar({sayfa("Y", 0)});
    saglam.waitForFinished();
    EXPECT_FALSE(bozuk.result().has_value());
    EXPECT_FALSE(bozukBelge.result().has_value());
    ASSERT_TRUE(saglam.result().has_value());
    EXPECT_TRUE(saglam.result()->startsWith("PK"));

    // Runs the events posted to this thread, so that reports queued by the worker reach the list
    // before it is counted.
    QCoreApplication::processEvents();
    // Two failed jobs, two reports, in the order of the requests; the sound sheet adds none. Each
    // begins with the worker and the step that failed.
    ASSERT_EQ(kayitlar.size(), 2);
    EXPECT_TRUE(kayitlar[0].startsWith("ArkaplanExcel->_kaydetSayfalar: "));
    EXPECT_TRUE(kayitlar[1].startsWith("ArkaplanExcel->_kaydetDokuman: "));
    // The handler is static and refers to the local list, so it must not outlive this test.
    ArkaplanIsci::setHataBildirimi({});
}

TEST(ArkaplanIsci, PdfIscisiBelgeyiYazar)
{
    PdfBelge belge;
    belge.sayfaBoyutu = QSizeF(595.2756, 841.8898);
    belge.sayfalar.append(PdfSayfa{});
    ArkaplanPdf pdf;
    auto cevap = pdf.getFile(belge);
    cevap.waitForFinished();
    ASSERT_TRUE(cevap.result().has_value());
    EXPECT_TRUE(cevap.result()->startsWith("%PDF-"));
}

namespace {
PdfBelge birSayfa()
{
    PdfBelge belge;
    belge.sayfaBoyutu = QSizeF(595.2756, 841.8898);
    belge.sayfalar.append(PdfSayfa{});
    return belge;
}
} // namespace

// Several threads serve requests at once: three jobs that wait for each
// other all finish (one thread would leave them waiting).
TEST(ArkaplanIsci, CokIsParcacigiIstekleriAyniAndaYapar)
{
    ArkaplanPdf pdf(3);
    std::atomic_int baslayan{0};
    QList<QFuture<ArkaplanIsci::Cevap>> cevaplar;
    for (int i = 0; i < 3; ++i)
        cevaplar << pdf.duzenleVeYaz([&baslayan]() -> std::optional<PdfBelge> {
            ++baslayan;
            QElapsedTimer t;
            t.start();
            // The time limit turns a hang into a failure. With one thread the first job would see
            // a count of 1, give up after 20 s and answer nothing.
            while (baslayan.load() < 3 && t.elapsed() < 20000)
                QThread::msleep(1);
            if (baslayan.load() < 3)
                return std::nullopt;
            return birSayfa();
        });
    for (auto& c : cevaplar) {
        c.waitForFinished();
        ASSERT_TRUE(c.result().has_value());
        EXPECT_TRUE(c.result()->startsWith("%PDF-"));
    }
}

// A cancel: the job under way is not written, queued ones answer nothing
// without running; after kill the worker takes requests again.
TEST(ArkaplanIsci, IptalSonrasiIslerCevapsizKalir)
{
    ArkaplanPdf pdf;
    std::atomic_bool basladi{false}, birak{false}, ikinciCalisti{false};
    auto ilk = pdf.duzenleVeYaz([&]() -> std::optional<PdfBelge> {
        basladi = true;
        while (!birak.load())
            QThread::msleep(1);
        return birSayfa();
    });
    auto ikinci = pdf.duzenleVeYaz([&]() -> std::optional<PdfBelge> {
        ikinciCalisti = true;
        return birSayfa();
    });
    // The first job must be running before the cancel, or it would be cancelled while still
    // queued.
    while (!basladi.load())
        QThread::msleep(1);
    // The first job loops until birak is set below, so a cancel that waited for running jobs would
    // never return here.
    pdf.iptalEt();
    EXPECT_TRUE(pdf.isIptal());
    birak = true;
    ilk.waitForFinished();
    ikinci.waitForFinished();
    // The function did return a page, yet the answer is empty: a cancel also counts for a job that
    // ends after it.
    EXPECT_FALSE(ilk.result().has_value());
    EXPECT_FALSE(ikinci.result().has_value());
    EXPECT_FALSE(ikinciCalisti.load());

    // kill also clears the cancelled state; the request that follows shows that the same object
    // can be used again.
    pdf.kill();
    EXPECT_FALSE(pdf.isIptal());
    auto yeni = pdf.duzenleVeYaz([] { return std::optional<PdfBelge>(birSayfa()); });
    yeni.waitForFinished();
    EXPECT_TRUE(yeni.result().has_value());
}

// A saved document is on disk only once the interface thread commits it;
// dropped, it leaves no file; a folder that cannot take it says why.
TEST(ArkaplanIsci, KaydedilenBelgeYalnizcaOnaylaninaYerineGecer)
{
    QTemporaryDir klasor;
    ArkaplanPdf pdf(2);
    const QString konan = klasor.filePath("konan.pdf"), birakilan = klasor.filePath("birakilan.pdf");
    auto bir = pdf.duzenleVeKaydet([] { return std::optional<PdfBelge>(birSayfa()); }, konan);
    auto iki = pdf.duzenleVeKaydet([] { return std::optional<PdfBelge>(birSayfa()); }, birakilan);
    auto yok = pdf.duzenleVeKaydet([] { return std::optional<PdfBelge>(birSayfa()); },
                                   klasor.filePath("olmayan/klasor/x.pdf"));
    bir.waitForFinished();
    iki.waitForFinished();
    yok.waitForFinished();
    ASSERT_TRUE(bir.result().dosya && iki.result().dosya);
    // The job is finished, but its output does not appear under the final name before commit.
    EXPECT_FALSE(QFile::exists(konan));
    EXPECT_TRUE(bir.result().dosya->commit());
    EXPECT_TRUE(RaporTestAraclari::calistir("pdfinfo", {konan}).cikti.contains("Pages:"));
    iki.result().dosya->cancelWriting();
    // After cancelWriting a commit fails, so a dropped document cannot be put in place by mistake.
    EXPECT_FALSE(iki.result().dosya->commit());
    // The exact list also shows that no temporary file is left beside the committed one.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{"konan.pdf"});
    EXPECT_FALSE(yok.result().dosya);
    EXPECT_TRUE(yok.result().hata.startsWith("Cannot write")) << yok.result().hata.toStdString();
}

#include "reports/documents/workers/ArkaplanZip.h"

TEST(ArkaplanIsci, ZipIscisiBaytliDosyalariPaketler)
{
    ArkaplanZip zip;
    QList<DosyaData> dosyalar;
    dosyalar << DosyaData::fromByteArray("Oturma Planı", "pdf-baytlari", "pdf")
             << DosyaData() // neither bytes nor path: left out
             << DosyaData::fromByteArray("liste", "xlsx-baytlari", "xlsx");
    auto cevap = zip.getFile(dosyalar);
    cevap.waitForFinished();
    ASSERT_TRUE(cevap.result().has_value());
    const QString yol = RaporTestAraclari::dosyaYaz("paket.zip", *cevap.result());
    // unzip reads from a path, hence the file written above; -t checks the stored checksum of each
    // entry.
    const auto test = RaporTestAraclari::calistir("unzip", {"-t", yol});
    EXPECT_EQ(test.kod, 0) << test.cikti.constData();
    const QString liste = QString::fromUtf8(RaporTestAraclari::calistir("unzip", {"-Z1", yol}).cikti);
    // -Z1 prints one name per line. Each name is the file's name plus its extension, in the order
    // given, and the non-ASCII letter must survive.
    EXPECT_EQ(liste.split('\n', Qt::SkipEmptyParts), QStringList({"Oturma Planı.pdf", "liste.xlsx"}));

    auto bos = zip.getFile({DosyaData()});
    bos.waitForFinished();
    ASSERT_TRUE(bos.result().has_value());
    // With nothing to pack the answer is still an archive, not an empty optional: a zip without
    // entries also starts with PK.
    EXPECT_TRUE(bos.result()->startsWith("PK"));
}
