#include "support/AyarTestOrtam.h"

#include "eokul/secim/OgrenciSecimController.h"
#include "eokul/secim/OgrenciSecimEkran.h"
#include "eokul/secim/SinifSecimWidget.h"
#include "engine/state/Gezgin.h"
#include "support/TestGezgin.h"

#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

OgrenciDataPtr ogrenci(std::optional<qint64> numara, std::optional<qint64> sinif, std::optional<QString> sube, QString ad)
{
    auto o = std::make_shared<OgrenciData>();
    o->numara = numara;
    o->sinif = sinif;
    o->sube = std::move(sube);
    o->ad = std::move(ad);
    return o;
}

// "9A: 3 7 | 10A: 1" — the rows and their students' numbers (- for none).
QString yaz(const QList<SinifDataPtr>& siniflar)
{
    QStringList satirlar;
    for (const SinifDataPtr& s : siniflar) {
        QStringList no;
        for (const OgrenciDataPtr& o : s->ogrenciler)
            no << (o->numara ? QString::number(*o->numara) : QStringLiteral("-"));
        satirlar << s->ad + QStringLiteral(": ") + no.join(QLatin1Char(' '));
    }
    return satirlar.join(QStringLiteral(" | "));
}

class OgrenciSecimTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        adaylar = {
            ogrenci(7, 9, QStringLiteral("A"), QStringLiteral("Ali")),
            ogrenci(1, 10, QStringLiteral("A"), QStringLiteral("Can")),
            ogrenci(3, 9, QStringLiteral("A"), QStringLiteral("Ece")),
            ogrenci(5, 11, QStringLiteral("B"), QStringLiteral("Efe")),
            ogrenci(std::nullopt, 9, QStringLiteral("A"), QStringLiteral("Numarasız")),
            ogrenci(9, std::nullopt, std::nullopt, QStringLiteral("Sınıfsız")),
        };
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760), true));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
        AyarTestOrtam::TearDown();
    }
    OgrenciSecimEkran* ac()
    {
        auto* e = new OgrenciSecimEkran;
        cevap.reset();
        gezgin->push(e, QVariant::fromValue(OgrenciSecimControllerArgument{adaylar}), [this](const QVariant& v) { cevap = v; });
        QTest::qWait(50);
        return e;
    }

    OgrenciDataListe adaylar;
    Gezgin* gezgin = nullptr;
    std::optional<QVariant> cevap;
};

} // namespace

TEST_F(OgrenciSecimTest, ClassesInNaturalOrderStudentsByNumber)
{
    OgrenciSecimEkran* e = ac();
    EXPECT_EQ(yaz(e->controller()->siniflar), QStringLiteral(": 9 | 9A: - 3 7 | 10A: 1 | 11B: 5"));
    const QList<SinifSecimWidget*> satirlar = e->findChildren<SinifSecimWidget*>();
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_FALSE(satirlar.at(1)->isAcik());
    QTest::mouseClick(satirlar.at(1)->acmaDugmesi(), Qt::LeftButton);
    const QList<QCheckBox*> kutular = satirlar.at(1)->ogrenciKutulari();
    ASSERT_EQ(kutular.size(), 3);
    EXPECT_EQ(kutular.at(0)->text(), QStringLiteral(" Numarasız"));
    EXPECT_EQ(kutular.at(1)->text(), QStringLiteral("3 Ece"));
}

TEST_F(OgrenciSecimTest, TickingAClassTicksItsStudentsAndConfirmAnswersTheTicked)
{
    OgrenciSecimEkran* e = ac();
    SinifSecimWidget* dokuzA = e->findChildren<SinifSecimWidget*>().at(1);
    QTest::mouseClick(dokuzA->sinifKutusu(), Qt::LeftButton);
    QTest::mouseClick(dokuzA->acmaDugmesi(), Qt::LeftButton);
    QTest::qWait(30);
    const QList<QCheckBox*> kutular = dokuzA->ogrenciKutulari();
    for (QCheckBox* k : kutular)
        EXPECT_TRUE(k->isChecked());
    // Untick 3, clicking its box.
    QTest::mouseClick(kutular.at(1), Qt::LeftButton, {}, QPoint(6, kutular.at(1)->height() / 2));
    EXPECT_FALSE(kutular.at(1)->isChecked());
    EXPECT_TRUE(dokuzA->sinifKutusu()->isChecked()) << "the row's box does not follow";
    QTest::mouseClick(e->findChild<QToolButton*>(QStringLiteral("tamamDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    const OgrenciDataListe secilen = cevap->value<OgrenciDataListe>();
    ASSERT_EQ(secilen.size(), 2);
    EXPECT_FALSE(secilen.at(0)->numara.has_value());
    EXPECT_EQ(secilen.at(1)->numara, 7);

    // The ticks stay on the caller's students: a new opening shows them.
    OgrenciSecimEkran* tekrar = ac();
    SinifSecimWidget* satir = tekrar->findChildren<SinifSecimWidget*>().at(1);
    EXPECT_FALSE(satir->sinifKutusu()->isChecked()) << "the class rows are made anew";
    satir->setAcik(true);
    EXPECT_TRUE(satir->ogrenciKutulari().at(0)->isChecked());
    EXPECT_FALSE(satir->ogrenciKutulari().at(1)->isChecked());
}

TEST_F(OgrenciSecimTest, ConfirmWithoutTicksAnswersEmptyCloseAnswersNothing)
{
    OgrenciSecimEkran* e = ac();
    QTest::mouseClick(e->findChild<QToolButton*>(QStringLiteral("tamamDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    ASSERT_TRUE(cevap->canConvert<OgrenciDataListe>());
    EXPECT_TRUE(cevap->value<OgrenciDataListe>().isEmpty());

    OgrenciSecimEkran* ikinci = ac();
    QTest::mouseClick(ikinci->findChild<QToolButton*>(QStringLiteral("kapatDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    EXPECT_FALSE(cevap->isValid());
}
