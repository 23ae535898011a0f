#include "KagitTestOrtam.h"
#include "RaporTestAraclari.h"
#include "RaporVeriOrtam.h"
#include "support/DarDisk.h"
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/screens/RaporAkisi.h"
#include "reports/settings/RaporAyar.h"
#include "reports/screens/RaporAyarEkran.h"
#include "shell/files/DosyaEkran.h"
#include "foundation/files/FileHelper.h"
#include "foundation/util/StringExtension.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Loader.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class RaporAyarEkranTest : public RaporVeriOrtam
{
protected:
    void SetUp() override
    {
        RaporVeriOrtam::SetUp();
        for (int c = 0; c < 4; ++c)
            f.koltuk(SeatingFixture::salon9A, 0, c, 1001 + c, 1 + c % 3);
        yaz(f);
        DialogSunucu::kur(&sunucu);
        platform.klasor = cikti.path();
        PlatformServis::kur(&platform);
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        gezgin->resize(480, 900);
        gezgin->push(new Sayfa);
        gezgin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gezgin));
    }
    void TearDown() override
    {
        delete gezgin;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RaporVeriOrtam::TearDown();
    }

    RaporAyarEkran* ac(const QList<PlanEntity>& planlar)
    {
        RaporAkisi::raporlariGoster(gezgin, planlar, [this](bool calisti) { sonuc = calisti; });
        auto* ekran = qobject_cast<RaporAyarEkran*>(gezgin->ust());
        EXPECT_TRUE(ekran);
        EXPECT_TRUE(QTest::qWaitFor([ekran] { return ekran && ekran->controller()->isYuklendi(); }, 5000));
        return ekran;
    }

    static void tikla(QWidget* w)
    {
        ASSERT_TRUE(w);
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b)
            b->click();
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    QTemporaryDir cikti;
    Gezgin* gezgin = nullptr;
    std::optional<bool> sonuc;
    SeatingFixture f;
};

} // namespace

// One plan: rows write at once; OK runs the reports and opens the file
// screen with the chosen kinds; closing it ends the run.
TEST_F(RaporAyarEkranTest, OnePlanRunsIntoTheFileScreen)
{
    RaporAyarEkran* ekran = ac({f.plan});
    EXPECT_TRUE(ekran->controller()->isTekPlan.sessizDeger());
    const QString png = QDir(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR"))).filePath("rapor_ayar.png");
    if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR"))
        ekran->window()->grab().save(png);
    tikla(ekran->satir("ayar6"));   // statistics off
    EXPECT_FALSE(RaporAyar().isIstatistik());
    tikla(ekran->satir("ayar29"));  // optical form on
    EXPECT_TRUE(RaporAyar().isOptikFormDosyasi());
    tikla(ekran->findChild<QWidget*>("tamam"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<DosyaEkran*>(gezgin->ust()) != nullptr; }, 20000));
    auto* dosyaEkran = qobject_cast<DosyaEkran*>(gezgin->ust());
    ASSERT_TRUE(dosyaEkran);
    QStringList adlar;
    EXPECT_TRUE(QTest::qWaitFor([&] { return dosyaEkran->controller()->tumDosyalar.size() == 6; }, 5000));
    for (const auto& d : dosyaEkran->controller()->tumDosyalar)
        adlar << d->tamAd();
    adlar.sort();
    EXPECT_EQ(adlar, QStringList({"Hall attendance list.pdf", "Midterm Optical Form File.mzof",
                                  "Seating plan Students' view.pdf", "Seating plan Teacher's view.pdf",
                                  "Students' exam halls.pdf", "Teacher duty list.pdf"}));
    EXPECT_FALSE(sonuc.has_value());
    gezgin->pop();
    EXPECT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 5000));
    EXPECT_EQ(sonuc, std::optional<bool>(true));
    EXPECT_EQ(gezgin->derinlik(), 1);
}

// Closing keeps what was changed and runs nothing.
TEST_F(RaporAyarEkranTest, CloseRunsNothing)
{
    RaporAyarEkran* ekran = ac({f.plan});
    tikla(ekran->satir("ayar7"));
    tikla(ekran->findChild<QWidget*>("kapat"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 5000));
    EXPECT_EQ(sonuc, std::optional<bool>(false));
    EXPECT_TRUE(RaporAyar().isZip());
    EXPECT_EQ(gezgin->derinlik(), 1);
}

// By keys: Space turns the focused switch; Enter on a switch row confirms
// the screen as OK does, leaving the switch as it was.
TEST_F(RaporAyarEkranTest, EnterOnASwitchRowConfirmsAndSpaceToggles)
{
    RaporAyarEkran* ekran = ac({f.plan, f.plan});
    ASSERT_TRUE(RaporAyar().isOturmaPlaniOgretmen());
    AyarSatiri* ilk = ekran->satir("ayar1");
    ASSERT_TRUE(ilk);
    ilk->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([ilk] { return ilk->hasFocus(); }, 10000));
    QTest::keyClick(ilk, Qt::Key_Space);
    EXPECT_FALSE(RaporAyar().isOturmaPlaniOgretmen());
    QTest::keyClick(ilk, Qt::Key_Space);
    EXPECT_TRUE(RaporAyar().isOturmaPlaniOgretmen());
    EXPECT_FALSE(sonuc.has_value());

    QTest::keyClick(ilk, Qt::Key_Return);
    EXPECT_TRUE(RaporAyar().isOturmaPlaniOgretmen()) << "Enter turned the document off";
    ASSERT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 20000)) << "Enter did not confirm the screen";
    EXPECT_EQ(sonuc, std::optional<bool>(true));
}

// Several plans: no plan in the screen; OK saves one archive, named
// "Plans" when the name dialog is skipped, into the chosen folder.
TEST_F(RaporAyarEkranTest, SeveralPlansSaveOneArchive)
{
    RaporAyarEkran* ekran = ac({f.plan, f.plan});
    EXPECT_FALSE(ekran->controller()->isTekPlan.sessizDeger());
    tikla(ekran->findChild<QWidget*>("tamam"));
    const QString zip = QDir(cikti.path()).filePath("Plans.zip");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(zip) && sonuc.has_value(); }, 20000));
    EXPECT_EQ(sonuc, std::optional<bool>(true));
    const auto t = RaporTestAraclari::calistir("unzip", {"-t", zip});
    EXPECT_EQ(t.kod, 0) << t.cikti.toStdString();
    EXPECT_EQ(platform.acilanlar, QStringList({cikti.path()}));
}

namespace {

// Exam papers on: one two-page paper uploaded for Physics through the
// paper list; the students of 9A who take Physics get it in seat order.
class RaporKagitTest : public RaporAyarEkranTest
{
protected:
    void SetUp() override
    {
        RaporAyarEkranTest::SetUp();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/sinav_kagitlari")
            .removeRecursively();
    }
    void TearDown() override
    {
        SinavKagitlariServis::setArayuz({});
        RaporAyarEkranTest::TearDown();
    }

    // Chooses the Physics paper as the course's general paper, from the
    // choice dialog; `once` runs just before the click.
    void genelKagitSec(RaporAyarEkran* ekran, const std::function<void()>& once = {})
    {
        SinavKagitlariServis::Arayuz a;
        a.secimYap = [](const QString&, const QList<std::pair<int, QString>>&, const QString&) {
            return std::optional<int>(1);
        };
        SinavKagitlariServis::setArayuz(a);
        platform.dosyalar = {kagitYap(cikti.filePath("Physics paper.pdf"), {"PHYSICS ONE", "PHYSICS TWO"})};
        QWidget* fizik = ekran->findChild<QWidget*>("ders1");
        ASSERT_TRUE(fizik);
        if (once)
            once();
        tikla(fizik->findChild<QPushButton*>("sec"));
    }

    // Opens the settings, switches exam papers on and uploads the paper.
    RaporAyarEkran* kagitYukle()
    {
        RaporAyarEkran* ekran = ac({f.plan});
        auto* secenekler = ekran->findChild<QWidget*>("kagitSecenekleri");
        auto* liste = ekran->findChild<QWidget*>("kagitListesi");
        EXPECT_TRUE(secenekler && liste);
        EXPECT_FALSE(secenekler->isVisible());
        tikla(ekran->satir("ayar20"));
        EXPECT_TRUE(RaporAyar().isSinavKagitlari());
        EXPECT_TRUE(secenekler->isVisible());
        EXPECT_TRUE(liste->isVisible());

        genelKagitSec(ekran);
        EXPECT_TRUE(QTest::qWaitFor(
            [ekran] {
                const auto adlar = ekran->findChildren<QLabel*>("surumAdi");
                return adlar.size() == 1 && adlar[0]->text() == "Physics paper";
            },
            5000));
        return ekran;
    }
};

} // namespace

// OK runs the reports with the exam papers: a file for hall 9A with each
// Physics student's two pages in handing-out order, and the instructions.
TEST_F(RaporKagitTest, RunMakesHallFiles)
{
    RaporAyarEkran* ekran = kagitYukle();
    if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR"))
        ekran->window()->grab().save(
            QDir(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR"))).filePath("rapor_ayar_kagitlar.png"));
    tikla(ekran->findChild<QWidget*>("tamam"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<DosyaEkran*>(gezgin->ust()) != nullptr; }, 30000));
    auto* dosyaEkran = qobject_cast<DosyaEkran*>(gezgin->ust());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dosyaEkran->controller()->tumDosyalar.isEmpty(); }, 5000));
    QString salonDosyasi;
    QStringList adlar;
    for (const auto& d : dosyaEkran->controller()->tumDosyalar) {
        adlar << d->tamAd();
        if (d->tamAd() == "9A Exam papers.pdf" && d->yol)
            salonDosyasi = *d->yol;
    }
    EXPECT_TRUE(adlar.contains("Exam papers printing instructions.pdf")) << adlar.join(", ").toStdString();
    ASSERT_FALSE(salonDosyasi.isEmpty()) << adlar.join(", ").toStdString();
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(salonDosyasi, "Pages"), "4");
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(salonDosyasi);
    ASSERT_EQ(sayfalar.size(), 4);
    // Block 0 front to back, then block 3 before block 2 going back.
    const QStringList beklenen = {"NUMBER1", "NUMBER1", "NUMBER4", "NUMBER4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sayfalar[i].contains(beklenen[i])) << i << sayfalar[i].toStdString();
        // pdftotext may drop the narrow blanks of "- 1 -".
        EXPECT_TRUE(QString(sayfalar[i]).remove(' ').contains(QStringLiteral("-%1-").arg(i + 1)))
            << sayfalar[i].toStdString();
    }
    gezgin->pop();
    EXPECT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 5000));
}

// The hall's file cannot be written (a folder stands in its place): the run
// fails, the toast names the documents that were not made, and no file
// screen opens as for a success.
TEST_F(RaporKagitTest, AHallThatCannotBeWrittenIsToldAndOpensNoFileScreen)
{
    RaporAyarEkran* ekran = kagitYukle();
    const QString kagit = Dil::inst().sinavKagitlari();
    ASSERT_TRUE(QDir().mkpath(FileHelper::getKlasor("sinav_kagitlari/77/kagitlar") + "/9A " + kagit + ".pdf"));
    sunucu.toastlar.clear();
    tikla(ekran->findChild<QWidget*>("tamam"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 30000));
    EXPECT_FALSE(*sonuc);
    EXPECT_EQ(qobject_cast<DosyaEkran*>(gezgin->ust()), nullptr);
    const QString yonerge = StringExtension::cumleninIlkHarfiniBuyut(kagit + " " + Dil::inst().yazdirmaYonergesi());
    ASSERT_NE(Dil::inst().itemBelgelerOlusturulamadi(), DilBase::tanimsiz());
    EXPECT_EQ(sunucu.toastlar, QStringList{Dil::inst().itemBelgelerOlusturulamadi("9A " + kagit + ", " + yonerge)});
}

// Cancel while the hall file is built: no hall file and no file screen.
TEST_F(RaporKagitTest, CancelStopsThePapers)
{
    RaporAyarEkran* ekran = kagitYukle();
    tikla(ekran->findChild<QWidget*>("tamam"));
    Loader* loader = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            loader = gezgin->findChild<Loader*>();
            return loader && loader->detayMetni()->text().startsWith("9A ");
        },
        30000));
    loader->iptalButonu()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 20000));
    EXPECT_EQ(qobject_cast<DosyaEkran*>(gezgin->ust()), nullptr);
    const QString kagitlar = FileHelper::getKlasor("sinav_kagitlari/77/kagitlar");
    EXPECT_TRUE(QDir(kagitlar).entryList(QDir::Files).isEmpty());
}

// The window closed while the hall file is built takes the screens with it:
// the run stops there, no hall file is kept and nothing more is shown.
TEST_F(RaporKagitTest, TheScreensGoingStopTheRun)
{
    RaporAyarEkran* ekran = kagitYukle();
    tikla(ekran->findChild<QWidget*>("tamam"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* loader = gezgin->findChild<Loader*>();
            return loader && loader->detayMetni()->text().startsWith("9A ");
        },
        30000));
    delete gezgin;
    gezgin = nullptr;
    // Had it gone on, the hall file would be kept before the end is told.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sonuc.has_value(); }, 20000));
    const QString kagitlar = FileHelper::getKlasor("sinav_kagitlari/77/kagitlar");
    EXPECT_TRUE(QDir(kagitlar).entryList(QDir::Files).isEmpty()) << QDir(kagitlar).entryList(QDir::Files).join(", ").toStdString();
}

// Several plans with exam papers and no paper uploaded: one question names
// each plan with its courses, instead of one unnamed question per plan.
TEST_F(RaporKagitTest, SeveralPlansAskOnceNamingEachPlan)
{
    RaporAyarEkran* ekran = ac({f.plan, f.plan});
    tikla(ekran->satir("ayar20"));
    ASSERT_TRUE(RaporAyar().isSinavKagitlari());
    sunucu.cevaplar.enqueue(false);
    tikla(ekran->findChild<QWidget*>("tamam"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 30000));
    QStringList sorular;
    for (const QString& m : sunucu.mesajlar)
        if (m.contains(Dil::inst().sinavKagidiYuklenmemisPlanlar()) || m.contains(Dil::inst().itemSinavKagidiYuklenmemis("").left(20))
            || m.contains(Dil::inst().itemSinavKagidiYuklenmemisTekDers("").left(20)))
            sorular << m;
    ASSERT_EQ(sorular.size(), 1) << sunucu.mesajlar.join(" | ").toStdString();
    EXPECT_TRUE(sorular[0].startsWith(Dil::inst().sinavKagidiYuklenmemisPlanlar())) << sorular[0].toStdString();
    EXPECT_EQ(sorular[0].count(QStringLiteral("Midterm: ")), 2) << sorular[0].toStdString();
}

// The papers' folder on a full disk, in table words with no path or system
// text: a disk that refuses a new folder when the settings open, and one
// that refuses the bytes of a paper added.
TEST_F(RaporKagitTest, PapersOnAFullDiskSayTheDiskIsFull)
{
    const QString kok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/sinav_kagitlari";
    {
        KucukDisk disk("size=64k,nr_inodes=1");
        if (!disk.kuruldu())
            GTEST_SKIP() << "no tmpfs can be mounted here";
        ASSERT_TRUE(QFile::link(disk.yol(), kok));
        sunucu.toastlar.clear();
        ac({f.plan});
        ASSERT_EQ(sunucu.toastlar.size(), 1);
        EXPECT_EQ(sunucu.toastlar[0].toStdString(), DilGenel::inst().diskDoluVeriKaydedilemedi().toStdString());
        gezgin->pop();
        QFile::remove(kok);
    }

    KucukDisk disk("size=256k");
    ASSERT_TRUE(disk.kuruldu());
    ASSERT_TRUE(QFile::link(disk.yol(), kok));
    RaporAyarEkran* ekran = ac({f.plan});
    tikla(ekran->satir("ayar20"));
    genelKagitSec(ekran, [&] {
        ASSERT_TRUE(disk.doldur());
        sunucu.toastlar.clear();
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sunucu.toastlar.isEmpty(); }, 5000));
    EXPECT_EQ(sunucu.toastlar[0].toStdString(),
              (DilGenel::inst().diskDoluVeriKaydedilemedi() + " (Physics paper.pdf)").toStdString());
    EXPECT_TRUE(ekran->findChildren<QLabel*>("surumAdi").isEmpty()) << "no paper listed";
    QDirIterator dosyalar(disk.yol(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (dosyalar.hasNext())
        EXPECT_EQ(QFileInfo(dosyalar.next()).fileName().toStdString(), ".dolgu") << "no paper file, whole or short";
    QFile::remove(kok);
}
