#include "RaporTestAraclari.h"
#include "RaporVeriOrtam.h"
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "reports/screens/RaporAkisi.h"
#include "reports/screens/RaporAyarEkran.h"
#include "shell/files/DosyaEkran.h"
#include "shell/parts/AyarSatirlari.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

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
        Gezgin::setAktif(nullptr);
        delete gezgin;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialogSunucu::kur(nullptr);
        PlatformServis::kur(nullptr);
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
