#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "shell/tours/OgreticiKatmani.h"
#include "shell/tours/OgreticiTurlari.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

class OgreticiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelAyar::inst().init(nullptr, {}, {});
        pencere.resize(400, 600);
        hedef = new QPushButton(QStringLiteral("?"), &pencere);
        hedef->setGeometry(370, 300, 28, 64);
        pencere.show();
    }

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

// One step, on the help block: the account block carries its key only.
TEST_F(OgreticiTest, SolMenuTuruBitinceMenuyuKapatir)
{
    OgreticiSol tur;
    auto* kullanici = new QWidget(&pencere);
    auto* yardim = new QWidget(&pencere);
    kullanici->setGeometry(0, 100, 300, 50);
    yardim->setGeometry(0, 160, 300, 50);
    kullanici->show();
    yardim->show();
    tur.keyKullanici = kullanici;
    tur.keyYardim = yardim;
    tur.baglam = &pencere;
    bool kapandi = false;
    tur.solMenuyuKapat = [&] { kapandi = true; };
    tur.goster();
    auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
    ASSERT_NE(katman, nullptr);
    ASSERT_EQ(tur.hedefler.size(), 1);
    EXPECT_EQ(tur.hedefler[0].kimlik, QStringLiteral("yardim"));
    EXPECT_EQ(katman->hedefAlani(), QRect(-2, 158, 304, 54)) << "the help block with a margin of 2";
    katman->ilerle();
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(QStringLiteral("ogretici_sol"), tur.anahtar());
}

// The side-menu tour's text and skip button stand beside the menu, over no
// menu row, at the reading end in both directions; a narrow window puts
// them under the help block instead, still off the target.
TEST_F(OgreticiTest, SolMenuTuruMetniMenuSatirlarininUzerineGelmez)
{
    struct Durum
    {
        Qt::LayoutDirection yon;
        int genislik;
        bool yanda;
    };
    for (const Durum d : {Durum{Qt::LeftToRight, 1000, true}, Durum{Qt::RightToLeft, 1000, true},
                          Durum{Qt::LeftToRight, 400, false}}) {
        GenelKutuServis::inst().gosterim.temizle();
        QWidget ekran;
        ekran.setLayoutDirection(d.yon);
        ekran.resize(d.genislik, 700);
        const bool sol = d.yon == Qt::LeftToRight;
        const int menuEn = std::min(304, d.genislik * 4 / 5);
        auto* menu = new QWidget(&ekran);
        menu->setGeometry(sol ? 0 : d.genislik - menuEn, 0, menuEn, 700);
        auto* yardim = new QWidget(menu);
        yardim->setGeometry(0, 160, menuEn, 50);
        ekran.show();
        OgreticiSol tur;
        tur.keyYardim = yardim;
        tur.baglam = &ekran;
        tur.goster();
        auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_NE(katman, nullptr);
        const QRect metin = katman->metinAlani();
        const QRect atla = katman->atlaDugmesi()->geometry();
        SCOPED_TRACE(d.genislik);
        EXPECT_TRUE(ekran.rect().contains(metin));
        EXPECT_TRUE(metin.contains(atla)) << "the skip button closes the text";
        EXPECT_FALSE(metin.intersects(katman->hedefAlani()));
        EXPECT_EQ(!metin.intersects(menu->geometry()), d.yanda);
        if (d.yanda)
            EXPECT_EQ(metin.top(), katman->hedefAlani().top()) << "level with the help block";
        else
            EXPECT_GT(metin.top(), katman->hedefAlani().bottom());
    }
}

// The main-screen tour's circle holds the whole assistant tab, and neither
// the text nor the skip button lies on it.
TEST_F(OgreticiTest, AnaTurDairesiAsistanSekmesiniIcerir)
{
    for (const Qt::LayoutDirection yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        GenelKutuServis::inst().gosterim.temizle();
        hedef->move(yon == Qt::LeftToRight ? 372 : 0, 340);
        OgreticiAna tur;
        tur.baglam = &pencere;
        tur.asistan = hedef;
        tur.goster();
        auto* katman = static_cast<OgreticiKatmani*>(tur.katman());
        ASSERT_NE(katman, nullptr);
        const QRect daire = katman->hedefAlani();
        const QPointF merkez = QRectF(daire).center();
        const qreal r = daire.width() / 2.0;
        const QRect sekme = hedef->geometry();
        for (const QPoint k : {sekme.topLeft(), sekme.topRight(), sekme.bottomLeft(), sekme.bottomRight()})
            EXPECT_LE(std::hypot(k.x() - merkez.x(), k.y() - merkez.y()), r);
        EXPECT_FALSE(katman->metinAlani().intersects(daire));
        EXPECT_FALSE(katman->atlaDugmesi()->geometry().intersects(daire));
        katman->atla();
    }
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

// With rows in the list the step sits exactly on the first one, wherever the
// list lies in the window.
TEST_F(OgreticiTest, DosyaTuruGercekIlkSatiraOturur)
{
    auto* liste = new QWidget(&pencere);
    liste->setGeometry(0, 90, 400, 300);
    auto* ilk = new QWidget(liste);
    ilk->setGeometry(8, 4, 384, 72);
    auto* ikinci = new QWidget(liste);
    ikinci->setGeometry(8, 76, 384, 72);
    liste->show();
    DosyaOgretici tur;
    tur.baglam = &pencere;
    tur.ilkSatir = [ilk] { return ilk; };
    tur.initTargets();
    ASSERT_EQ(tur.hedefler.size(), 1);
    EXPECT_EQ(tur.hedefler[0].sabitAlan(), QRect(8, 94, 384, 72));
}

} // namespace
