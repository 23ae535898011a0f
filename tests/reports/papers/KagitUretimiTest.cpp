#include "KagitTestOrtam.h"
#include "../../support/DarDisk.h"
#include "../../support/DiskAdimKaydi.h"
#include "RaporTestAraclari.h"

#include "foundation/log/LogHelper.h"
#include "foundation/util/KullaniciHatasi.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers/DersOzelKagit.h"
#include "reports/papers/KagitUretimi.h"
#include "reports/settings/RaporAyar.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPromise>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace RaporTestAraclari;

namespace {

QString koltuklarMetni(const QList<PlanDagilimEntity>& koltuklar)
{
    QStringList parcalar;
    for (const PlanDagilimEntity& k : koltuklar)
        parcalar << QStringLiteral("%1:%2").arg(k.sira).arg(k.blok);
    return parcalar.join(QLatin1Char(' '));
}

PlanDagilimEntity yer(qint64 sira, qint64 blok)
{
    PlanDagilimEntity k;
    k.sira = sira;
    k.blok = blok;
    return k;
}

// The page images of a file: per page, a letter per distinct large image in
// order of first appearance ("-" for a page without one), and the count of
// small images (photos).
struct Resimler
{
    QString desen;
    int fotograf = 0;
};
Resimler resimler(const QString& yol, int sayfaSayisi)
{
    const Sonuc s = calistir("pdfimages", {"-list", yol});
    QMap<int, QString> sayfaResmi;
    QMap<QString, QChar> harfler;
    Resimler r;
    for (const QString& satir : QString::fromUtf8(s.cikti).split('\n').mid(2)) {
        const QStringList a = satir.simplified().split(' ');
        if (a.size() < 12 || a[2] != "image")
            continue;
        if (a[3].toInt() < 200) {
            ++r.fotograf;
            continue;
        }
        const QString nesne = a[10];
        if (!harfler.contains(nesne))
            harfler.insert(nesne, QChar(char16_t(u'A' + harfler.size())));
        sayfaResmi[a[0].toInt()] += harfler[nesne];
    }
    for (int i = 1; i <= sayfaSayisi; ++i)
        r.desen += sayfaResmi.value(i, "-");
    return r;
}

// The first line of every page (the student line) and its last (the page number).
QStringList satirlar(const QString& yol)
{
    QStringList sonuc;
    for (const QString& sayfa : pdfSayfaMetinleri(yol)) {
        const QStringList s = sayfa.split('\n', Qt::SkipEmptyParts);
        QStringList temiz;
        for (const QString& x : s)
            if (!x.trimmed().isEmpty())
                temiz << x.simplified();
        // pdftotext may drop the narrow blanks of "- 1 -".
        if (!temiz.isEmpty() && temiz.last().startsWith('-'))
            temiz.last().remove(' ');
        sonuc << temiz.join(" | ");
    }
    return sonuc;
}

class KagitUretimiTest : public KagitTestOrtam
{
protected:
    void SetUp() override
    {
        KagitTestOrtam::SetUp();
        ogrenciNo = 0;
    }
    // A seated student of the given course; answers the student's line start.
    qint64 oturt(qint64 salon, qint64 sira, qint64 blok, qint64 ders, qint64 sinif, const QString& sube)
    {
        ++ogrenciNo;
        ogrenci(5000 + ogrenciNo, ogrenciNo, sinif, sube, QStringLiteral("S%1").arg(ogrenciNo));
        koltuk(salon, sira, blok, 5000 + ogrenciNo, ders);
        return ogrenciNo;
    }
    QList<DosyaData> olustur(SinavKagitlariServis& s, std::function<bool(const QString&)> devam = {})
    {
        auto mesgul = std::make_shared<bool>(true);
        auto ilerleme = [devam, mesgul, this](const QString& metin) {
            ilerlemeler << metin;
            if (devam && !devam(metin))
                *mesgul = false;
        };
        return bekle(s.kagitlariOlustur(ilerleme, [mesgul] { return *mesgul; }));
    }
    // Waits for a run that must fail; answers the text it fails with, which
    // the report run shows the user.
    QString basarisizlik(SinavKagitlariServis& s)
    {
        QFuture<QList<DosyaData>> gelecek;
        EXPECT_NO_THROW(gelecek = s.kagitlariOlustur({}, [] { return true; }));
        // Many times the run's own time: a run left waiting fails here.
        const QDeadlineTimer sinir(30000);
        while (!gelecek.isFinished() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(gelecek.isFinished());
        try {
            gelecek.waitForFinished();
        } catch (const KullaniciHatasi& e) {
            return e.mesaj();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a text for the user: " << e.what();
            return {};
        }
        ADD_FAILURE() << "the run answered as a success";
        return {};
    }
    static QStringList adlar(const QList<DosyaData>& dosyalar)
    {
        QStringList a;
        for (const DosyaData& d : dosyalar)
            a << d.ad;
        return a;
    }
    QString kagitlarKlasoru() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               + QStringLiteral("/sinav_kagitlari/77/kagitlar/");
    }
    int ogrenciNo = 0;
    QStringList ilerlemeler;
};

} // namespace

TEST(KagitSirasi, ServesBlockPairsInTurn)
{
    struct Durum
    {
        const char* ad;
        QList<PlanDagilimEntity> koltuklar;
        qint64 siralama;
        QString beklenen;
    };
    const QList<PlanDagilimEntity> dortBlok = {yer(0, 0), yer(1, 0), yer(0, 1), yer(1, 1),
                                               yer(0, 2), yer(1, 2), yer(0, 3), yer(1, 3)};
    const QList<Durum> durumlar = {
        {"serpentine", dortBlok, 0, "0:0 0:1 1:0 1:1 1:3 1:2 0:3 0:2"},
        {"front to back", dortBlok, 1, "0:0 0:1 1:0 1:1 0:2 0:3 1:2 1:3"},
        {"pair of block 4 first", {yer(0, 4), yer(0, 0), yer(1, 5), yer(0, 2), yer(0, 1), yer(1, 3)}, 0,
         "0:4 1:5 0:0 0:1 1:3 0:2"},
        {"pair of block 4 first, front to back", {yer(1, 4), yer(0, 5), yer(0, 0), yer(0, 3), yer(1, 2)}, 2,
         "0:5 1:4 0:0 0:3 1:2"},
        {"teacher desk where it first occurs", {yer(0, 0), yer(-1, -1), yer(0, 2), yer(0, 1)}, 0,
         "0:0 0:1 -1:-1 0:2"},
        {"seat on hold is pair 0", {yer(-2, -2), yer(1, 0), yer(0, 0)}, 0, "-2:-2 0:0 1:0"},
        {"pairs 3 and 4", {yer(0, 6), yer(2, 7), yer(0, 7), yer(1, 4), yer(0, 4)}, 0,
         "2:7 0:7 0:6 0:4 1:4"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(koltuklarMetni(KagitUretimi::dagitimSirasi(d.koltuklar, d.siralama)), d.beklenen);
    }
}

// A run that never answers fails its own test at the wait's bound, with a
// message, instead of holding the whole program until it is killed.
TEST_F(KagitUretimiTest, AWaitForARunThatNeverAnswersFailsAtItsBound)
{
    QPromise<QList<DosyaData>> hicBitmeyen;
    hicBitmeyen.start();
    try {
        bekle(hicBitmeyen.future(), 200);
        ADD_FAILURE() << "the wait answered";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the run did not answer within 200 ms");
    }
    hicBitmeyen.finish();
}

TEST_F(KagitUretimiTest, PrintsEveryHallInSeatOrderWithRotationAndBlankBacks)
{
    salon(2, 10, "A");
    salon(1, 9, "A");
    salon(3, 11, "B/C");
    salon(4, 12, "A");
    ders(10, "Math", 9);
    ders(20, "Art", 9);
    ders(30, "Physics", 10);
    // Hall 9A: Math in blocks 0 to 3, rows 0 and 1, listed block by block, and an empty seat.
    QStringList beklenen9A;
    QMap<QString, qint64> no;
    for (qint64 blok = 0; blok < 4; ++blok)
        for (qint64 sira = 0; sira < 2; ++sira)
            no[QStringLiteral("%1:%2").arg(sira).arg(blok)] = oturt(1, sira, blok, 10, 9, "A");
    koltuk(1, 2, 0, 0, 0);
    for (const char* k : {"0:0", "0:1", "1:0", "1:1", "1:3", "1:2", "0:3", "0:2"})
        beklenen9A << QStringLiteral("9A %1 S%1").arg(no[k]);
    // Hall 10A: Math, Art (two pages: double-sided), Math.
    const qint64 m1 = oturt(2, 0, 0, 10, 9, "B");
    const qint64 a1 = oturt(2, 0, 1, 20, 9, "B");
    const qint64 m2 = oturt(2, 1, 0, 10, 9, "B");
    // Hall 11B/C: one Physics student with a three-page paper.
    const qint64 p1 = oturt(3, 0, 0, 30, 10, "A");
    // A student waiting for a seat belongs to no hall.
    oturt(0, -2, -2, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "b.pdf", {"MATH B"});
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH A"});
    kagitYap(dersKlasoru(20) + "art.pdf", {"ART 1", "ART 2"});
    kagitYap(dersKlasoru(30) + "p.pdf", {"PHY 1", "PHY 2", "PHY 3"});
    // Student photo of the Art student: only on the first page of the paper.
    {
        QImage foto(40, 40, QImage::Format_RGB32);
        foto.fill(Qt::blue);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        foto.save(&buf, "JPG");
        OgrenciEntity o = *Veritabani::inst().ogrenci().getirFromPrimaryKey(5000 + a1);
        o.fotograf = b;
        Veritabani::inst().ogrenci().guncelle(o);
    }

    SinavKagitlariServis s;
    s.init(plan);
    const QList<DosyaData> dosyalar = olustur(s);
    const QString kagit = Dil::inst().sinavKagitlari();
    const QString yonerge = StringExtension::cumleninIlkHarfiniBuyut(kagit + " " + Dil::inst().yazdirmaYonergesi());
    ASSERT_EQ(adlar(dosyalar), (QStringList{"9A " + kagit, "10A " + kagit, "11B-C " + kagit, yonerge}));
    EXPECT_TRUE(QFile::exists(kagitlarKlasoru() + "11B-C " + kagit + ".pdf"));

    struct Salon
    {
        QString yol;
        QStringList satirlar;
        QString desen;
        int fotograf;
    };
    const auto s10 = [&](qint64 n) { return QStringLiteral("9B %1 S%1").arg(n); };
    const QList<Salon> salonlar = {
        {*dosyalar[0].yol, beklenen9A, "ABABABAB", 0},
        {*dosyalar[1].yol, {s10(m1), s10(m1), s10(a1), s10(a1), s10(m2), s10(m2)}, "A-BC" "D-", 1},
        {*dosyalar[2].yol, QStringList(4, "10A " + QString::number(p1) + " S" + QString::number(p1)), "ABC-", 0},
    };
    for (const Salon& salon : salonlar) {
        SCOPED_TRACE(salon.yol.toStdString());
        const int n = salon.satirlar.size();
        EXPECT_EQ(pdfBilgi(salon.yol, "Pages").toInt(), n);
        QStringList beklenen;
        for (int i = 0; i < n; ++i)
            beklenen << salon.satirlar[i] + QStringLiteral(" | -%1-").arg(i + 1);
        EXPECT_EQ(satirlar(salon.yol), beklenen);
        const Resimler r = resimler(salon.yol, n);
        // Each distinct page image once per file however many students get it.
        EXPECT_EQ(r.desen, salon.desen);
        EXPECT_EQ(r.fotograf, salon.fotograf);
    }

    const QString tablo = QString::fromUtf8(dosyalar[3].bytes.value());
    const QString yonergeYol = dosyaYaz("yonerge.pdf", *dosyalar[3].bytes);
    const QString metin = pdfMetni(yonergeYol, false).simplified();
    EXPECT_TRUE(metin.contains(DilGenel::inst().yazdirirkenSayfayaSigdirin().simplified()));
    const QString tek = Dil::inst().yazdirTekYon(), cift = Dil::inst().yazdirCiftYon();
    EXPECT_LT(metin.indexOf("1 9A " + tek), metin.indexOf("2 10A " + cift)) << metin.toStdString();
    EXPECT_GE(metin.indexOf("3 11B/C " + cift), 0) << metin.toStdString();
    EXPECT_FALSE(metin.contains("12A"));
    EXPECT_EQ(ilerlemeler.first(), "9A " + StringExtension::cumleninIlkHarfiniBuyut(kagit));
}

TEST_F(KagitUretimiTest, SettingsChangeTheStudentLineAndPageNumbers)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    const qint64 n = oturt(1, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    const RaporAyar ayar;
    ayar.setIsSinavKagidiSalonAdi(true);
    ayar.setIsSinavKagidiSayfaNumarasi(false);
    SinavKagitlariServis s;
    s.init(plan);
    const QList<DosyaData> dosyalar = olustur(s);
    ASSERT_EQ(dosyalar.size(), 2);
    EXPECT_EQ(satirlar(*dosyalar[0].yol),
              QStringList{QStringLiteral("9A %1 S%1 %2 : 9A").arg(n).arg(Dil::inst().salon())});
}

TEST_F(KagitUretimiTest, CancelDuringTheThirdHallKeepsTheFirstTwo)
{
    ders(10, "Math", 9);
    for (int i = 1; i <= 4; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        oturt(i, 0, 0, 10, 9, "A");
        oturt(i, 0, 1, 10, 9, "A");
    }
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH 1", "MATH 2"});
    SinavKagitlariServis s;
    s.init(plan);
    const QList<DosyaData> dosyalar = olustur(s, [](const QString& metin) { return !metin.startsWith("9C "); });
    const QString kagit = Dil::inst().sinavKagitlari();
    EXPECT_EQ(adlar(dosyalar), (QStringList{"9A " + kagit, "9B " + kagit}));
    EXPECT_FALSE(QFile::exists(kagitlarKlasoru() + "9C " + kagit + ".pdf"));
}

TEST_F(KagitUretimiTest, ADamagedPaperStopsTheRunAndNamesCourseAndVersion)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    bozukKagitYap(dersKlasoru(10) + "b.pdf");
    SinavKagitlariServis s;
    s.init(plan);
    EXPECT_EQ(basarisizlik(s), Dil::inst().itemSinavKagidiCizilemedi("Math / b"));
    EXPECT_TRUE(QDir(kagitlarKlasoru()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("SinavKagitlariServis->kagitlariOlustur"));
}

// A caller whose next step opens a dialog (an event loop of its own) and
// lets the run go there, while a version fails to render, a hall cannot be
// written or all goes well: the run answers once and touches nothing of
// itself after its answer (the sanitizer build sees any read of it).
TEST_F(KagitUretimiTest, ACallerThatLetsTheRunGoInItsNextStepGetsOneAnswer)
{
    ders(10, "Math", 9);
    for (int i = 1; i <= 2; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        oturt(i, 0, 0, 10, 9, "A");
    }
    yaz();
    const QString kagit = Dil::inst().sinavKagitlari();
    const QString yonerge = StringExtension::cumleninIlkHarfiniBuyut(kagit + " " + Dil::inst().yazdirmaYonergesi());
    enum class Ariza { yok, cizim, salon };
    enum class Adim { finishIcinde, izleyiciyle };
    struct Durum
    {
        const char* ad;
        Ariza ariza;
        Adim adim;
        QString beklenen;   // the failure's text; empty: a success
    };
    const QList<Durum> durumlar = {
        {"a version fails, next step inside the finish", Ariza::cizim, Adim::finishIcinde,
         Dil::inst().itemSinavKagidiCizilemedi("Math / b")},
        {"a version fails, a watcher in another step's loop", Ariza::cizim, Adim::izleyiciyle,
         Dil::inst().itemSinavKagidiCizilemedi("Math / b")},
        {"a hall cannot be written", Ariza::salon, Adim::finishIcinde,
         Dil::inst().itemBelgelerOlusturulamadi("9B " + kagit + ", " + yonerge)},
        {"every file made", Ariza::yok, Adim::finishIcinde, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(dersKlasoru(10) + "b.pdf");
        QDir(kagitlarKlasoru()).removeRecursively();
        kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
        if (d.ariza == Ariza::cizim)
            bozukKagitYap(dersKlasoru(10) + "b.pdf");
        if (d.ariza == Ariza::salon) {
            ASSERT_TRUE(QDir().mkpath(kagitlarKlasoru() + "9B " + kagit + ".pdf"));
        }
        SinavKagitlariServis s;
        s.init(plan);
        QPointer<KagitUretimi> uretim = new KagitUretimi(s, {}, [] { return true; });
        int cevaplar = 0;
        QString hata;
        bool basarili = false;
        // What the dialog does while open: other events arrive, the run's
        // other workers' answers among them; the caller then lets the run go.
        const auto diyalog = [&uretim] {
            QEventLoop dongu;
            QTimer::singleShot(50, &dongu, &QEventLoop::quit);
            dongu.exec();
            delete uretim.data();
        };
        const auto cevapAl = [&](const QFuture<QList<DosyaData>>& f) {
            ++cevaplar;
            try {
                basarili = !f.result().isEmpty();
            } catch (const KullaniciHatasi& e) {
                hata = e.mesaj();
            }
        };
        QFuture<QList<DosyaData>> gelecek = uretim->baslat();
        QFutureWatcher<QList<DosyaData>> izleyici;
        QFuture<void> sonraki;
        if (d.adim == Adim::finishIcinde) {
            sonraki = gelecek.then(QtFuture::Launch::Sync, [&](QFuture<QList<DosyaData>> f) {
                cevapAl(f);
                diyalog();
            });
        } else {
            // Another next step spins the loop; the caller's own watcher
            // answers in it and lets the run go.
            QObject::connect(&izleyici, &QFutureWatcherBase::finished, [&] {
                cevapAl(gelecek);
                delete uretim.data();
            });
            izleyici.setFuture(gelecek);
            sonraki = gelecek.then(QtFuture::Launch::Sync, [](QFuture<QList<DosyaData>>) {
                QEventLoop dongu;
                QTimer::singleShot(50, &dongu, &QEventLoop::quit);
                dongu.exec();
            });
        }
        const QDeadlineTimer sinir(30000);
        while (!sonraki.isFinished() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(sonraki.isFinished());
        // Late answers of its workers, had the run left any, arrive now.
        const QDeadlineTimer gec(200);
        while (!gec.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(uretim.isNull());
        EXPECT_EQ(cevaplar, 1);
        EXPECT_EQ(hata, d.beklenen);
        EXPECT_EQ(basarili, d.beklenen.isEmpty());
    }
}

// The folder of the hall files cannot be made (a file stands in its place,
// as a full disk or a folder without write rights would refuse it): the run
// ends without a file and says it failed, instead of waiting for ever.
TEST_F(KagitUretimiTest, AFolderThatCannotBeMadeEndsTheRunWithAMessage)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    SinavKagitlariServis s;
    s.init(plan);
    QString klasor = kagitlarKlasoru();
    klasor.chop(1);
    QFile engel(klasor);
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();

    const QString kagit = Dil::inst().sinavKagitlari();
    EXPECT_EQ(basarisizlik(s), Dil::inst().itemBelgelerOlusturulamadi(
                                   "9A " + kagit + ", " + StringExtension::cumleninIlkHarfiniBuyut(
                                                              kagit + " " + Dil::inst().yazdirmaYonergesi())));
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("SinavKagitlariServis->kagitlariOlustur"));
}

// The second of three halls cannot be written (a folder stands where its
// file goes): the run fails, naming the hall files and the instructions that
// were not made; the first hall's file is whole on disk, the detail is in
// the log, and no later hall is written.
TEST_F(KagitUretimiTest, AHallThatCannotBeWrittenFailsTheRunNamingWhatWasNotMade)
{
    ders(10, "Math", 9);
    for (int i = 1; i <= 3; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        oturt(i, 0, 0, 10, 9, "A");
    }
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    SinavKagitlariServis s;
    s.init(plan);
    const QString kagit = Dil::inst().sinavKagitlari();
    ASSERT_TRUE(QDir().mkpath(kagitlarKlasoru() + "9B " + kagit + ".pdf"));

    const QString yonerge = StringExtension::cumleninIlkHarfiniBuyut(kagit + " " + Dil::inst().yazdirmaYonergesi());
    ASSERT_NE(Dil::inst().itemBelgelerOlusturulamadi(), DilBase::tanimsiz());
    EXPECT_EQ(basarisizlik(s),
              Dil::inst().itemBelgelerOlusturulamadi("9B " + kagit + ", 9C " + kagit + ", " + yonerge));
    EXPECT_EQ(pdfSayfaMetinleri(kagitlarKlasoru() + "9A " + kagit + ".pdf").size(), 1);
    EXPECT_FALSE(QFile::exists(kagitlarKlasoru() + "9C " + kagit + ".pdf"));
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("9B " + kagit.toUtf8()));
}

// The disk refuses to sync the hall files' data: no file is put in place as
// made, and the run fails naming every file it could not make (an
// input/output error) or saying that the disk is full, with the system's
// text in the log.
TEST_F(KagitUretimiTest, HallFilesThatDoNotSyncFailTheRunNamingWhatWasNotMade)
{
    ders(10, "Math", 9);
    for (int i = 1; i <= 2; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        oturt(i, 0, 0, 10, 9, "A");
    }
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    const QString kagit = Dil::inst().sinavKagitlari();
    const QString yonerge = StringExtension::cumleninIlkHarfiniBuyut(kagit + " " + Dil::inst().yazdirmaYonergesi());
    struct Durum
    {
        int kod;
        QString beklenen;
    };
    ASSERT_NE(DilGenel::inst().diskDoluVeriKaydedilemedi(), DilBase::tanimsiz());
    for (const Durum& d : {Durum{EIO, Dil::inst().itemBelgelerOlusturulamadi("9A " + kagit + ", 9B " + kagit + ", " + yonerge)},
                           Durum{ENOSPC, DilGenel::inst().diskDoluVeriKaydedilemedi()}}) {
        SCOPED_TRACE(d.kod);
        const qsizetype logBasi = LogHelper::inst().getLoglarMetni().size();
        SinavKagitlariServis s;
        s.init(plan);
        DiskAdimKaydi kayit;
        kayit.veriEsitlemeHatasi = d.kod;
        EXPECT_EQ(basarisizlik(s), d.beklenen);
        EXPECT_EQ(QDir(kagitlarKlasoru()).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(LogHelper::inst().getLoglarMetni().mid(logBasi).contains(
            QString::fromLocal8Bit(std::strerror(d.kod)).toUtf8()));
    }
}

// A real full disk under the hall files' folder: the PDF worker cannot write
// a hall's bytes, and the run says the disk is full, leaving no file there.
TEST_F(KagitUretimiTest, AFullDiskWhileWritingHallFilesSaysTheDiskIsFull)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    KucukDisk disk("size=256k");
    if (!disk.kuruldu())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    QString klasor = kagitlarKlasoru();
    klasor.chop(1);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(klasor).absolutePath()));
    ASSERT_TRUE(QFile::link(disk.yol(), klasor));
    ASSERT_TRUE(disk.doldur());
    SinavKagitlariServis s;
    s.init(plan);
    EXPECT_EQ(basarisizlik(s), DilGenel::inst().diskDoluVeriKaydedilemedi());
    EXPECT_EQ(QDir(disk.yol()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".dolgu"});
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)).toUtf8()));
    QFile::remove(klasor);
}

TEST_F(KagitUretimiTest, NoRenderedPageMakesNoFileAtAll)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    yaz();
    SinavKagitlariServis s;
    s.init(plan);
    EXPECT_TRUE(olustur(s).isEmpty());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    EXPECT_FALSE(LogHelper::inst().getLoglarMetni().contains("SinavKagitlariServis->kagitlariOlustur"));
}

TEST_F(KagitUretimiTest, AHallWithoutPapersStillGetsItsRowAndFile)
{
    salon(1, 9, "A");
    salon(2, 9, "B");
    ders(10, "Math", 9);
    ders(20, "Art", 9);
    oturt(1, 0, 0, 10, 9, "A");
    oturt(2, 0, 0, 20, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    SinavKagitlariServis s;
    s.init(plan);
    const QList<DosyaData> dosyalar = olustur(s);
    ASSERT_EQ(dosyalar.size(), 3);
    EXPECT_EQ(satirlar(*dosyalar[1].yol).join("").trimmed(), QString());
    const QString metin = pdfMetni(dosyaYaz("y.pdf", *dosyalar[2].bytes), false).simplified();
    EXPECT_GE(metin.indexOf("2 9B " + Dil::inst().yazdirTekYon()), 0) << metin.toStdString();
}

// Each hall's paper file is put in place with its folder synced after the
// rename, so that a power cut after the run leaves no file half there.
TEST_F(KagitUretimiTest, EachPaperFileReachesTheDiskWithItsFolder)
{
    salon(1, 9, "A");
    salon(2, 9, "B");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    oturt(2, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    SinavKagitlariServis s;
    s.init(plan);
    DiskAdimKaydi kayit;
    const QList<DosyaData> dosyalar = olustur(s);
    ASSERT_EQ(dosyalar.size(), 3);
    QStringList klasorler;
    for (const DiskAdimKaydi::Adim& a : kayit.adimlar)
        if (a.tur == DiskAdimKaydi::Tur::klasorEsitle)
            klasorler << a.yol;
    const QString klasor = QFileInfo(*dosyalar[0].yol).absolutePath();
    EXPECT_EQ(QFileInfo(*dosyalar[1].yol).absolutePath(), klasor);
    EXPECT_EQ(klasorler, QStringList(2, klasor)) << "one sync per hall file";
}

// Hall files written side by side on several workers are those of one
// worker: the same files in the same order, with the same pages, student
// lines and page images.
TEST_F(KagitUretimiTest, ParallelHallFilesMatchOneWorker)
{
    ders(10, "Math", 9);
    ders(20, "Art", 9);
    for (int i = 1; i <= 6; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        for (int k = 0; k < 3; ++k)
            oturt(i, k / 2, k % 2, k % 2 ? 20 : 10, 9, "A");
    }
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH A1", "MATH A2"});
    kagitYap(dersKlasoru(10) + "b.pdf", {"MATH B1"});
    kagitYap(dersKlasoru(20) + "a.pdf", {"ART A1", "ART A2", "ART A3"});
    kagitYap(dersKlasoru(20) + "b.pdf", {"ART B1"});

    struct Dosya
    {
        QString ad;
        QString sayfa;
        QStringList satirlar;
        QString desen;
        bool operator==(const Dosya&) const = default;
    };
    const auto uret = [&](int isParcacigi) {
        SinavKagitlariServis s(isParcacigi);
        s.init(plan);
        QList<Dosya> sonuc;
        for (const DosyaData& d : olustur(s)) {
            const QString yol = d.yol ? *d.yol : dosyaYaz("y.pdf", *d.bytes);
            const QString sayfa = pdfBilgi(yol, "Pages");
            sonuc.append({d.tamAd(), sayfa, satirlar(yol), resimler(yol, sayfa.toInt()).desen});
        }
        return sonuc;
    };
    const QList<Dosya> tek = uret(1);
    ASSERT_EQ(tek.size(), 7);
    const QList<Dosya> cok = uret(4);
    ASSERT_EQ(cok.size(), tek.size());
    for (qsizetype i = 0; i < tek.size(); ++i) {
        SCOPED_TRACE(tek[i].ad.toStdString());
        EXPECT_EQ(cok[i].ad, tek[i].ad);
        EXPECT_EQ(cok[i].sayfa, tek[i].sayfa);
        EXPECT_EQ(cok[i].satirlar, tek[i].satirlar);
        EXPECT_EQ(cok[i].desen, tek[i].desen);
    }
    // Double-sided halls: Math A (2), Math B (1 + blank), Art A (3 + blank) in turn.
    EXPECT_EQ(tek[0].sayfa, "8");
}

// A cancel while versions render or halls are written: the answer lists
// exactly the hall files in the folder, each whole, and none of the rest.
TEST_F(KagitUretimiTest, CancelMidRunLeavesOnlyWholeFiles)
{
    ders(10, "Math", 9);
    for (int i = 1; i <= 8; ++i) {
        salon(i, 9, QString(QChar('A' + i - 1)));
        for (int k = 0; k < 4; ++k)
            oturt(i, k / 2, k % 2, 10, 9, "A");
    }
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH A1", "MATH A2"});
    kagitYap(dersKlasoru(10) + "b.pdf", {"MATH B1", "MATH B2"});
    const QString kagit = Dil::inst().sinavKagitlari();
    // The hall whose progress text cancels: the first (while rendering), a later one.
    for (const QString& iptal : {QStringLiteral("9A "), QStringLiteral("9E ")}) {
        SCOPED_TRACE(iptal.toStdString());
        QDir(kagitlarKlasoru()).removeRecursively();
        SinavKagitlariServis s;
        s.init(plan);
        const QList<DosyaData> dosyalar = olustur(s, [&](const QString& metin) { return !metin.startsWith(iptal); });
        QStringList beklenen;
        for (QChar h = 'A'; h < iptal[1]; h = QChar(h.unicode() + 1))
            beklenen << QStringLiteral("9%1 ").arg(h) + kagit;
        EXPECT_EQ(adlar(dosyalar), beklenen);
        QStringList klasorde = QDir(kagitlarKlasoru()).entryList(QDir::Files, QDir::Name);
        QStringList yazilan;
        for (const QString& ad : beklenen)
            yazilan << ad + ".pdf";
        EXPECT_EQ(klasorde, yazilan);
        for (const DosyaData& d : dosyalar)
            EXPECT_EQ(pdfBilgi(*d.yol, "Pages"), "8") << d.ad.toStdString();
    }
}

// A hall whose seat rows hold no student (all seats left empty) gets no paper
// file and no line in the printing instructions; the numbering runs on.
TEST_F(KagitUretimiTest, AnEmptyHallGetsNoFileAndNoInstructionLine)
{
    salon(1, 9, "A");
    salon(2, 9, "B");
    salon(3, 9, "C");
    ders(10, "Math", 9);
    oturt(1, 0, 0, 10, 9, "A");
    koltuk(2, 0, 0, 0, 10);
    koltuk(2, 0, 1, 0, 10);
    oturt(3, 0, 0, 10, 9, "A");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    SinavKagitlariServis s;
    s.init(plan);
    const QList<DosyaData> dosyalar = olustur(s);
    ASSERT_EQ(dosyalar.size(), 3) << adlar(dosyalar).join(", ").toStdString();
    EXPECT_FALSE(adlar(dosyalar).join(" ").contains("9B")) << adlar(dosyalar).join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(kagitlarKlasoru() + "9B " + Dil::inst().sinavKagitlari() + ".pdf"));
    const QString metin = pdfMetni(dosyaYaz("y.pdf", *dosyalar[2].bytes), false).simplified();
    EXPECT_GE(metin.indexOf("1 9A"), 0) << metin.toStdString();
    EXPECT_GE(metin.indexOf("2 9C"), 0) << metin.toStdString();
    EXPECT_LT(metin.indexOf("9B"), 0) << metin.toStdString();
}

// A course whose students would get no paper is named before printing: the
// user may stop (no file at all) or go on (the instructions name it too). A
// class-special paper without a version leaves its class without paper even
// when the general paper has one.
TEST_F(KagitUretimiTest, CoursesWithoutPaperAreNamedBeforePrintingAndInTheInstructions)
{
    salon(1, 9, "A");
    ders(10, "Math", 9);
    ders(20, "Art", 9);
    ders(30, "Physics", 10);
    ders(40, "Music", 9);
    oturt(1, 0, 0, 10, 9, "A");
    oturt(1, 1, 0, 20, 9, "A");
    oturt(1, 0, 1, 30, 10, "A");
    oturt(1, 1, 1, 40, 9, "A");
    oturt(1, 2, 0, 40, 9, "B");
    yaz();
    kagitYap(dersKlasoru(10) + "a.pdf", {"MATH"});
    kagitYap(dersKlasoru(40) + "a.pdf", {"MUSIC"});
    SinavKagitlariServis s;
    s.init(plan);
    DersOzelKagit ozel;
    ozel.klasorYol = s.getDersKlasor(40, true);
    ozel.ad = "B only";
    ozel.siniflar = {"9B"};
    ozel.kaydet();
    s.initKagitlar();

    const QString kagitsiz = "Grade 9 Art, Grade 9 Music, Grade 10 Physics";
    EXPECT_EQ(s.getKagitsizDersler(), kagitsiz);
    const QString cumle = Dil::inst().itemSinavKagidiYuklenmemis(kagitsiz);

    sunucu.cevaplar.enqueue(false);
    EXPECT_TRUE(olustur(s).isEmpty());
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_TRUE(sunucu.mesajlar[0].startsWith(cumle)) << sunucu.mesajlar[0].toStdString();
    EXPECT_TRUE(ilerlemeler.isEmpty());

    const QList<DosyaData> dosyalar = olustur(s);
    EXPECT_EQ(sunucu.mesajlar.size(), 2);
    ASSERT_EQ(dosyalar.size(), 2);
    const QString metin = pdfMetni(dosyaYaz("y.pdf", *dosyalar[1].bytes), false).simplified();
    EXPECT_TRUE(metin.contains(cumle.simplified())) << metin.toStdString();

    // Once every course has its paper, nothing is asked and nothing named.
    kagitYap(dersKlasoru(20) + "a.pdf", {"ART"});
    kagitYap(dersKlasoru(30) + "a.pdf", {"PHY"});
    kagitYap(ozel.klasorYol + "/a.pdf", {"MUSIC B"});
    s.initKagitlar();
    EXPECT_EQ(s.getKagitsizDersler(), QString());
    const QList<DosyaData> tam = olustur(s);
    EXPECT_EQ(sunucu.mesajlar.size(), 2);
    ASSERT_EQ(tam.size(), 2);
    const QString tamMetin = pdfMetni(dosyaYaz("y2.pdf", *tam[1].bytes), false).simplified();
    EXPECT_FALSE(tamMetin.contains(Dil::inst().itemSinavKagidiYuklenmemis("").left(20)));
}

// One course left without paper is "this course", several "these courses";
// several plans are asked about once, each named with its courses, and
// nothing is asked when every course has its paper.
TEST_F(KagitUretimiTest, NoPaperTextsNameTheCourseAndEachPlan)
{
    const Dil& d = Dil::inst();
    EXPECT_EQ(SinavKagitlariServis::kagitsizMetni({"Grade 9 Art"}), d.itemSinavKagidiYuklenmemisTekDers("Grade 9 Art"));
    EXPECT_EQ(SinavKagitlariServis::kagitsizMetni({"Grade 9 Art", "Grade 9 Music"}),
              d.itemSinavKagidiYuklenmemis("Grade 9 Art, Grade 9 Music"));
    EXPECT_TRUE(SinavKagitlariServis::kagitsizMetni({}).isEmpty());
    EXPECT_NE(d.itemSinavKagidiYuklenmemisTekDers("x"), d.itemSinavKagidiYuklenmemis("x"));

    using Plan = SinavKagitlariServis::KagitsizPlan;
    const QList<Plan> planlar{Plan{"Midterm", QStringList{"Grade 9 Art", "Grade 10 Physics"}}, Plan{"Final", QStringList()},
                              Plan{"Quiz", QStringList{"Grade 9 Music"}}};
    const QString metin = SinavKagitlariServis::kagitsizPlanlarMetni(planlar);
    EXPECT_EQ(metin, d.sinavKagidiYuklenmemisPlanlar() + "\n\nMidterm: Grade 9 Art, Grade 10 Physics\nQuiz: Grade 9 Music");
    sunucu.cevaplar.enqueue(false);
    EXPECT_FALSE(SinavKagitlariServis::kagitsizSor(planlar, true));
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_TRUE(sunucu.mesajlar[0].startsWith(metin)) << sunucu.mesajlar[0].toStdString();
    EXPECT_TRUE(SinavKagitlariServis::kagitsizSor({Plan{"Midterm", QStringList()}, Plan{"Final", QStringList()}}, true));
    EXPECT_EQ(sunucu.mesajlar.size(), 1) << "nothing to ask";
    // Of several plans one lacks a paper: it is still named.
    sunucu.cevaplar.enqueue(true);
    EXPECT_TRUE(SinavKagitlariServis::kagitsizSor({Plan{"Quiz", QStringList{"Grade 9 Music"}}}, true));
    ASSERT_EQ(sunucu.mesajlar.size(), 2);
    EXPECT_TRUE(sunucu.mesajlar[1].contains("Quiz: Grade 9 Music")) << sunucu.mesajlar[1].toStdString();
}
