#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "shell/tours/OgreticiKatmani.h"
#include "shell/tours/OgreticiTurlari.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

class OgreticiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {}, {});
        GenelKutuServis::inst().gosterim.temizle();
        pencere.resize(400, 600);
        hedef = new QPushButton(QStringLiteral("?"), &pencere);
        hedef->setGeometry(370, 300, 28, 64);
        pencere.show();
    }
    void TearDown() override { GenelAyar::inst().sifirla(); }

    QWidget pencere;
    QPushButton* hedef = nullptr;
};

TEST_F(OgreticiTest, GosterilenTurAnahtariniHemenKaydederVeBirDahaGosterilmez)
{
    OgreticiAna tur;
    tur.baglam = &pencere;
    tur.asistan = hedef;
    int bitti = 0;
    tur.bitisEylemi = [&] { ++bitti; };
    EXPECT_FALSE(tur.isGosterildi());
    tur.goster();
    ASSERT_NE(tur.katman(), nullptr);
    EXPECT_TRUE(OgreticiBase::getGosterildi(QStringLiteral("ogretici_ana"))) << "recorded as it starts";

    // Skipping runs the end action once.
    static_cast<OgreticiKatmani*>(tur.katman())->atla();
    EXPECT_EQ(bitti, 1);

    OgreticiAna ikinci;
    ikinci.baglam = &pencere;
    ikinci.asistan = hedef;
    ikinci.goster();
    EXPECT_EQ(ikinci.katman(), nullptr);
}

TEST_F(OgreticiTest, HedefsizTurKaydedilmezVeSonraTekrarDenenir)
{
    OgreticiAna tur;
    tur.baglam = &pencere; // no assistant tab: nothing to point at
    tur.goster();
    EXPECT_EQ(tur.katman(), nullptr);
    EXPECT_FALSE(tur.isGosterildi());
    tur.asistan = hedef;
    tur.goster();
    EXPECT_NE(tur.katman(), nullptr);
    EXPECT_TRUE(tur.isGosterildi());
}

TEST_F(OgreticiTest, BaglamsizTurGosterilmez)
{
    DosyaOgretici tur;
    tur.goster();
    EXPECT_EQ(tur.katman(), nullptr);
    EXPECT_FALSE(tur.isGosterildi());
}

TEST_F(OgreticiTest, SolMenuTuruBitinceMenuyuKapatir)
{
    OgreticiSol tur;
    auto* kullanici = new QWidget(&pencere);
    auto* yardim = new QWidget(&pencere);
    kullanici->setGeometry(0, 100, 300, 50);
    yardim->setGeometry(0, 160, 300, 50);
    tur.keyKullanici = kullanici;
    tur.keyYardim = yardim;
    tur.baglam = &pencere;
    bool kapandi = false;
    tur.solMenuyuKapat = [&] { kapandi = true; };
    tur.goster();
    auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
    ASSERT_NE(katman, nullptr);
    katman->ilerle();
    EXPECT_FALSE(kapandi) << "two targets: still on the second";
    katman->ilerle();
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(QStringLiteral("ogretici_sol"), tur.anahtar());
}

TEST_F(OgreticiTest, DosyaTuruIlkSatirinUzerinde)
{
    DosyaOgretici tur;
    tur.baglam = &pencere;
    tur.initTargets();
    ASSERT_EQ(tur.hedefler.size(), 1);
    EXPECT_EQ(tur.hedefler[0].sabitAlan(), QRect(15, 112, 380, 40));
    EXPECT_FALSE(tur.hedefler[0].daire);
}

} // namespace
