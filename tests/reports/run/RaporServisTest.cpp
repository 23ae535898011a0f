#include "RaporTestAraclari.h"
#include "RaporVeriOrtam.h"
#include "ToastKaydedici.h"

#include "foundation/files/DosyaHatasi.h"
#include "languages/DilGenel.h"
#include "reports/run/AdimZinciri.h"
#include "reports/run/RaporServis.h"
#include "reports/settings/RaporAyar.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Records toasts and answers the name dialog.
class Sunucu : public ToastKaydedici
{
public:
    std::optional<QString> ad;
    int adSoruldu = 0;
    std::optional<QString> adSor(AdDialogModel&) override
    {
        ++adSoruldu;
        return ad;
    }
};

class RaporServisTest : public RaporVeriOrtam
{
protected:
    void SetUp() override
    {
        RaporVeriOrtam::SetUp();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                f.koltuk(SeatingFixture::salon9A, r, c, 1001 + r * 4 + c, 1 + c % 3);
        f.koltuk(SeatingFixture::salon10A, 0, 0, 1020, 1);
        f.koltuk(SeatingFixture::salon10A, 0, 1, 0, 0);
        f.koltuk(4242, 0, 0, 1021, 1);            // a deleted hall
        f.koltuk(SeatingFixture::salon10A, 1, 0, 9999, 1);   // a deleted student
        f.koltuk(SeatingFixture::salon10A, 1, 1, 1022, 4711); // a deleted course
        yaz(f);
    }

    struct Sonuc
    {
        bool cevap = false;
        QList<DosyaData> ekran;
        std::optional<QList<DosyaData>> paylasilan;
        QStringList ilerleme;
        bool ekranAcildi = false;
    };

    // `iptalIlerleme` >= 0: the busy flag clears once that many progress texts were shown.
    Sonuc calistir(const QList<PlanEntity>& planlar, bool mesgul = true, int isParcacigi = 0,
                   int iptalIlerleme = -1)
    {
        Sonuc s;
        RaporServis::Baglanti b;
        b.ilerleme = [&s](const QString& m) { s.ilerleme << m; };
        b.isMesgul = [&s, mesgul, iptalIlerleme] {
            return mesgul && (iptalIlerleme < 0 || s.ilerleme.size() < iptalIlerleme);
        };
        b.dosyaEkraniAc = [&s](const QList<DosyaData>& d) {
            s.ekranAcildi = true;
            s.ekran = d;
            return QtFuture::makeReadyFuture();
        };
        b.paylasVeyaIndir = [&s, this](const QList<DosyaData>& d) {
            if (paylasmaHatasi != 0)
                throw DosyaHatasi(QStringLiteral("cannot write /secilen/Plans.zip: %1").arg(QString::fromLocal8Bit(std::strerror(paylasmaHatasi))),
                                  paylasmaHatasi, true);
            s.paylasilan = d;
        };
        b.sinavKagitlari = [this](const PlanEntity&) { return QtFuture::makeReadyFuture(kagitlar); };
        RaporServis servis(planlar, b, isParcacigi);
        s.cevap = bekle(servis.olustur());
        // Save-or-share runs after the answer.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return s;
    }

    static QStringList adlar(const QList<DosyaData>& d)
    {
        QStringList s;
        for (const auto& x : d)
            s << x.tamAd();
        return s;
    }

    // Entry names of an archive, as unzip lists them; also checks it.
    static QStringList girdiler(const QByteArray& zip)
    {
        const QString yol = RaporTestAraclari::dosyaYaz("arsiv.zip", zip);
        const auto t = RaporTestAraclari::calistir("unzip", {"-t", yol});
        EXPECT_EQ(t.kod, 0) << t.cikti.toStdString();
        const auto l = RaporTestAraclari::calistir("unzip", {"-Z1", yol});
        QStringList s = QString::fromUtf8(l.cikti).split('\n', Qt::SkipEmptyParts);
        return s;
    }

    // A second plan of the same date and hour, written to the data base.
    PlanEntity ikinciPlan()
    {
        PlanEntity ikinci = f.plan;
        ikinci.uid = 0;
        ikinci.ad = "Midterm";
        for (auto& k : ikinci.dagilimlar)
            k.uid = 0;
        for (auto& g : ikinci.gorevler)
            g.uid = 0;
        Veritabani::inst().plan().ekle(ikinci);
        return ikinci;
    }

    Sunucu sunucu;
    SeatingFixture f;
    // The exam-paper files every plan gets, when the setting asks for them.
    QList<DosyaData> kagitlar;
    // The system's error number the save into the picked folder fails with.
    int paylasmaHatasi = 0;
};

} // namespace

// One plan with the default settings: the six kinds in order, each a PDF,
// the progress texts in the same order, handed to the file screen.
TEST_F(RaporServisTest, OnePlanSixKindsInOrder)
{
    const Sonuc s = calistir({f.plan});
    EXPECT_TRUE(s.cevap);
    ASSERT_TRUE(s.ekranAcildi);
    EXPECT_EQ(adlar(s.ekran), QStringList({"Seating plan Teacher's view.pdf", "Seating plan Students' view.pdf",
                                           "Teacher duty list.pdf", "Students' exam halls.pdf",
                                           "Hall attendance list.pdf", "Statistics.pdf"}));
    EXPECT_EQ(s.ilerleme, QStringList({"Seating plan Teacher's view", "Seating plan Students' view",
                                       "Teacher duty list", "Students' exam halls", "Hall attendance list",
                                       "Statistics"}));
    for (const DosyaData& d : s.ekran) {
        const QString yol = RaporTestAraclari::dosyaYaz("k.pdf", *d.bytes);
        EXPECT_FALSE(RaporTestAraclari::pdfBilgi(yol, "Pages").isEmpty()) << d.ad.toStdString();
    }
    // Hall attendance: the two halls with students, one page each.
    const QString yoklama = RaporTestAraclari::dosyaYaz("y.pdf", *s.ekran[4].bytes);
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yoklama, "Pages"), "2");
    EXPECT_FALSE(sunucu.toastlar.size() > 0 && sunucu.toastlar[0].ikon == ToastTuru::hata);
}

// The one-plan archive is named after the date and hour, holds the kinds
// without folders, and the optical-form file joins them.
TEST_F(RaporServisTest, OnePlanArchive)
{
    RaporAyar().setIsZip(true);
    RaporAyar().setIsOptikFormDosyasi(true);
    RaporAyar().setIsIstatistik(false);
    const Sonuc s = calistir({f.plan});
    ASSERT_EQ(s.ekran.size(), 1);
    const DosyaData& zip = s.ekran[0];
    EXPECT_EQ(zip.uzanti, "zip");
    EXPECT_EQ(zip.ad, RaporServis::klasorAdi(f.plan));
    EXPECT_FALSE(zip.ad.contains('/'));
    EXPECT_EQ(girdiler(*zip.bytes),
              QStringList({"Seating plan Teacher's view.pdf", "Seating plan Students' view.pdf",
                           "Teacher duty list.pdf", "Students' exam halls.pdf", "Hall attendance list.pdf",
                           "Midterm Optical Form File.mzof"}));
}

// Every kind off and the archive on: the warning, no empty archive, no screen.
TEST_F(RaporServisTest, NothingChosenWarnsWithoutArchive)
{
    const RaporAyar a;
    a.setIsZip(true);
    a.setIsOturmaPlaniOgretmen(false);
    a.setIsOturmaPlaniOgrenci(false);
    a.setIsOgretmenGorevListesi(false);
    a.setIsOgrenciSalonlari(false);
    a.setIsSalonYoklama(false);
    a.setIsIstatistik(false);
    for (const QList<PlanEntity>& planlar : {QList<PlanEntity>{f.plan}, QList<PlanEntity>{f.plan, f.plan}}) {
        sunucu.toastlar.clear();
        const Sonuc s = calistir(planlar);
        EXPECT_TRUE(s.cevap);
        EXPECT_FALSE(s.ekranAcildi);
        EXPECT_FALSE(s.paylasilan.has_value());
        ASSERT_EQ(sunucu.toastlar.size(), 1);
        EXPECT_EQ(sunucu.toastlar[0].mesaj, "No document type selected.");
        EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::uyari);
    }
    EXPECT_EQ(sunucu.adSoruldu, 0);
}

// Two plans of the same date and hour in one hall: each gets its own folder
// with all its files, exam papers and optical form too, so no two entries
// share a name; every entry is 0644; nothing climbs out.
TEST_F(RaporServisTest, SeveralPlansOneArchive)
{
    RaporAyar().setIsOptikFormDosyasi(true);
    RaporAyar().setIsSinavKagitlari(true);
    kagitlar = {DosyaData::fromByteArray("9A Maths", "%PDF-kagit", "pdf"),
                DosyaData::fromByteArray("9A Maths answer key", "%PDF-anahtar", "pdf")};
    const PlanEntity ikinci = ikinciPlan();
    sunucu.ad = "Term 1";
    const Sonuc s = calistir({f.plan, ikinci});
    EXPECT_TRUE(s.cevap);
    EXPECT_FALSE(s.ekranAcildi);
    EXPECT_EQ(sunucu.adSoruldu, 1);
    ASSERT_TRUE(s.paylasilan.has_value());
    ASSERT_EQ(s.paylasilan->size(), 1);
    EXPECT_EQ(s.paylasilan->at(0).tamAd(), "Term 1.zip");
    const QStringList g = girdiler(*s.paylasilan->at(0).bytes);
    const QString k1 = RaporServis::klasorAdi(f.plan);
    const QString k2 = k1 + " (2)";
    QStringList beklenen;
    for (const QString& k : {k1, k2}) {
        for (const char* ad : {"Seating plan Teacher's view", "Seating plan Students' view", "Teacher duty list",
                               "Students' exam halls", "Hall attendance list", "Statistics"})
            beklenen << k + "/" + ad + ".pdf";
        beklenen << k + "/9A Maths.pdf" << k + "/9A Maths answer key.pdf" << k + "/Midterm Optical Form File.mzof";
    }
    EXPECT_EQ(g, beklenen);
    EXPECT_EQ(QSet<QString>(g.begin(), g.end()).size(), g.size()) << "every entry name is unique";
    for (const QString& ad : g)
        EXPECT_FALSE(ad.contains("..") || ad.startsWith('/') || ad.count('/') > 1) << ad.toStdString();

    // unzip lists each entry once, and extracts it readable by all but
    // writable by its owner alone.
    const QString yol = RaporTestAraclari::dosyaYaz("iki.zip", *s.paylasilan->at(0).bytes);
    const auto liste = RaporTestAraclari::calistir("unzip", {"-l", yol});
    for (const QString& ad : g)
        EXPECT_EQ(QString::fromUtf8(liste.cikti).count("   " + ad + "\n"), 1) << ad.toStdString();
    const auto bilgi = RaporTestAraclari::calistir("zipinfo", {yol});
    const QStringList satirlar = QString::fromUtf8(bilgi.cikti).split('\n', Qt::SkipEmptyParts);
    int girdi = 0;
    for (const QString& satir : satirlar) {
        if (!satir.startsWith('-') && !satir.startsWith('d'))
            continue;
        ++girdi;
        EXPECT_TRUE(satir.startsWith("-rw-r--r--")) << satir.toStdString();
    }
    EXPECT_EQ(girdi, g.size());
}

TEST_F(RaporServisTest, SkippedNameGivesPlans)
{
    RaporAyar().setIsOturmaPlaniOgrenci(false);
    const Sonuc s = calistir({f.plan, f.plan});
    ASSERT_TRUE(s.paylasilan.has_value());
    EXPECT_EQ(s.paylasilan->at(0).tamAd(), "Plans.zip");
}

// Several plans saved into the picked folder after the run answered: a
// failure there (a full disk) is told in table words where it happens (an
// escape would end this program, which has no last catch).
TEST_F(RaporServisTest, SavingSeveralPlansIntoAFolderFailsInTableWords)
{
    struct Durum
    {
        int kod;
        QString beklenen;
    };
    for (const Durum& d : {Durum{ENOSPC, DilGenel::inst().diskDoluVeriKaydedilemedi()},
                           Durum{EIO, DilGenel::inst().veriKaydedilemedi()}}) {
        SCOPED_TRACE(d.kod);
        paylasmaHatasi = d.kod;
        sunucu.toastlar.clear();
        const Sonuc s = calistir({f.plan, f.plan});
        EXPECT_TRUE(s.cevap);
        EXPECT_FALSE(s.paylasilan.has_value());
        ASSERT_EQ(sunucu.toastlar.size(), 1);
        EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::hata);
        EXPECT_EQ(sunucu.toastlar[0].mesaj, d.beklenen);
    }
}

// A cleared busy flag stops the run: nothing is made or handed on.
TEST_F(RaporServisTest, CancelStopsTheRun)
{
    const Sonuc s = calistir({f.plan}, false);
    EXPECT_FALSE(s.cevap);
    EXPECT_FALSE(s.ekranAcildi);
    EXPECT_TRUE(s.ilerleme.isEmpty());
}

// Documents laid out and written side by side are those of one worker: the
// same entries in the same order, the same pages and text, and the same
// bytes but for the writer's creation date.
TEST_F(RaporServisTest, ParallelRunMatchesOneWorker)
{
    RaporAyar().setIsOptikFormDosyasi(true);
    const QList<PlanEntity> planlar{f.plan, ikinciPlan()};
    const Sonuc tek = calistir(planlar, true, 1);
    const Sonuc cok = calistir(planlar, true, 4);
    ASSERT_TRUE(tek.paylasilan && cok.paylasilan);
    const QString tekZip = RaporTestAraclari::dosyaYaz("tek.zip", *tek.paylasilan->at(0).bytes);
    const QString cokZip = RaporTestAraclari::dosyaYaz("cok.zip", *cok.paylasilan->at(0).bytes);
    const QStringList g = girdiler(*tek.paylasilan->at(0).bytes);
    ASSERT_EQ(g.size(), 14);
    EXPECT_EQ(girdiler(*cok.paylasilan->at(0).bytes), g);
    const QRegularExpression tarih(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    for (const QString& ad : g) {
        SCOPED_TRACE(ad.toStdString());
        const QByteArray a = RaporTestAraclari::calistir("unzip", {"-p", tekZip, ad}).cikti;
        const QByteArray b = RaporTestAraclari::calistir("unzip", {"-p", cokZip, ad}).cikti;
        ASSERT_FALSE(a.isEmpty());
        if (!ad.endsWith(".pdf")) {
            EXPECT_EQ(a, b);
            continue;
        }
        const QString ya = RaporTestAraclari::dosyaYaz("a.pdf", a);
        const QString yb = RaporTestAraclari::dosyaYaz("b.pdf", b);
        EXPECT_EQ(RaporTestAraclari::pdfBilgi(ya, "Pages"), RaporTestAraclari::pdfBilgi(yb, "Pages"));
        EXPECT_EQ(RaporTestAraclari::pdfMetni(ya), RaporTestAraclari::pdfMetni(yb));
        EXPECT_EQ(QString::fromLatin1(a).remove(tarih), QString::fromLatin1(b).remove(tarih));
    }
}

// A cancel at any point of a run, also while the workers still write:
// the run answers false, hands nothing on and shows no failure.
TEST_F(RaporServisTest, CancelMidRunHandsNothingOn)
{
    const QList<PlanEntity> planlar{f.plan, ikinciPlan()};
    for (int ilerleme : {1, 4, 7, 12}) {
        SCOPED_TRACE(ilerleme);
        sunucu.toastlar.clear();
        const Sonuc s = calistir(planlar, true, 0, ilerleme);
        EXPECT_FALSE(s.cevap);
        EXPECT_FALSE(s.paylasilan.has_value());
        EXPECT_EQ(sunucu.adSoruldu, 0);
        for (const auto& t : sunucu.toastlar)
            EXPECT_NE(t.ikon, ToastTuru::hata) << t.mesaj.toStdString();
    }
}

TEST(AdimZinciriTest, StepsRunInOrderAndFailuresEndTheChain)
{
    QStringList iz;
    QList<AdimZinciri::Adim> adimlar = {
        [&] { iz << "1"; return QtFuture::makeReadyFuture(); },
        [&] {
            iz << "2";
            QPromise<void> soz;
            auto f = soz.future();
            soz.start();
            QTimer::singleShot(10, [s = std::make_shared<QPromise<void>>(std::move(soz))]() mutable { s->finish(); });
            return f;
        },
        [&] { iz << "3"; throw std::runtime_error("broken"); return QtFuture::makeReadyFuture(); },
        [&] { iz << "4"; return QtFuture::makeReadyFuture(); },
    };
    QFuture<void> f = AdimZinciri::calistir(adimlar);
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(iz, QStringList({"1", "2", "3"}));
    EXPECT_THROW(f.waitForFinished(), std::runtime_error);
}
