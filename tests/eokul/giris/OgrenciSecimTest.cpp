/*
 * Drives the student picking screen through a real navigator and real mouse and key events, and
 * checks both what is drawn and what is handed back. The fixture holds the candidate students and
 * the last answer; its ac() pushes a new screen with those candidates and clears the answer first,
 * so a test has to open the screen before it clicks. Small helpers turn the controller's classes
 * and the list's rows into text, so that one string comparison covers grouping, order and open
 * state. Row positions in the tests count class rows and the student lines of open classes
 * together.
 */
#include "support/AyarTestOrtam.h"

#include "eokul/secim/OgrenciSecimController.h"
#include "eokul/secim/OgrenciSecimEkran.h"
#include "eokul/secim/OgrenciSecimSatiri.h"
#include "eokul/secim/SinifSecimWidget.h"
#include "engine/state/Gezgin.h"
#include "shell/parts/AnimasyonluListe.h"
#include "support/TestGezgin.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QImage>
#include <QScrollBar>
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
    // A class without a name prints as ": 9", because the separator is added whatever the name is.
    // That is why the expected text in the first test begins with a colon.
    QStringList satirlar;
    for (const SinifDataPtr& s : siniflar) {
        QStringList no;
        for (const OgrenciDataPtr& o : s->ogrenciler)
            no << (o->numara ? QString::number(*o->numara) : QStringLiteral("-"));
        satirlar << s->ad + QStringLiteral(": ") + no.join(QLatin1Char(' '));
    }
    return satirlar.join(QStringLiteral(" | "));
}

// The shown rows: a class row's text, or a student's line indented.
QStringList satirlar(OgrenciSecimEkran* e)
{
    // Reads the list's state, not its widgets, so lines scrolled out of view are included. A
    // record with no student set is a class row, and it prints its class name.
    QStringList l;
    for (const KayitPtr& k : e->liste()->state()->liste()) {
        const auto* s = static_cast<const OgrenciSecimKaydi*>(k.get());
        l << (s->ogrenci ? QStringLiteral("  ") + OgrenciSecimSatiri::yazi(*s->ogrenci) : s->sinif->ad);
    }
    return l;
}

SinifSecimWidget* sinifSatiri(OgrenciSecimEkran* e, int sira)
{
    return qobject_cast<SinifSecimWidget*>(e->liste()->satir(sira));
}

// Gives null both when the row is a class row and when no widget is made for that position, so the
// tests assert on it before using the box.
QCheckBox* ogrenciKutusu(OgrenciSecimEkran* e, int sira)
{
    auto* s = qobject_cast<OgrenciSecimSatiri*>(e->liste()->satir(sira));
    return s ? s->kutu() : nullptr;
}

class OgrenciSecimTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        // Deliberately unsorted, with one student lacking a number and one lacking class and
        // branch. Classes 9, 10 and 11 would come out as 10, 11, 9 in a plain text sort.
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
        // The argument carries shared pointers to the fixture's students. What a screen changes on
        // a student is therefore still there when ac() is called again.
        auto* e = new OgrenciSecimEkran;
        cevap.reset();
        gezgin->push(e, QVariant::fromValue(OgrenciSecimControllerArgument{adaylar}), [this](const QVariant& v) { cevap = v; });
        QTest::qWait(50);
        return e;
    }

    OgrenciDataListe adaylar;
    Gezgin* gezgin = nullptr;
    // Two levels of emptiness matter: no value means the screen has not answered, while a held but
    // invalid QVariant means it closed without a choice.
    std::optional<QVariant> cevap;
};

} // namespace

TEST_F(OgrenciSecimTest, ClassesInNaturalOrderStudentsByNumber)
{
    OgrenciSecimEkran* e = ac();
    // The class without a name comes first, and inside 9A the student without a number stands
    // before 3 and 7.
    EXPECT_EQ(yaz(e->controller()->siniflar), QStringLiteral(": 9 | 9A: - 3 7 | 10A: 1 | 11B: 5"));
    EXPECT_EQ(satirlar(e), (QStringList{QString(), QStringLiteral("9A"), QStringLiteral("10A"), QStringLiteral("11B")}));
    SinifSecimWidget* dokuzA = sinifSatiri(e, 1);
    ASSERT_NE(dokuzA, nullptr);
    EXPECT_FALSE(dokuzA->isAcik());
    QTest::mouseClick(dokuzA->acmaDugmesi(), Qt::LeftButton);
    // Lets pending events run before the rows are read. The click may replace row widgets, so the
    // code below asks for row 1 again and does not reuse dokuzA.
    QTest::qWait(0);
    // The open row's students follow it, each a row of its own.
    EXPECT_EQ(satirlar(e), (QStringList{QString(), QStringLiteral("9A"), QStringLiteral("   Numarasız"), QStringLiteral("  3 Ece"),
                                        QStringLiteral("  7 Ali"), QStringLiteral("10A"), QStringLiteral("11B")}));
    ASSERT_NE(sinifSatiri(e, 1), nullptr);
    EXPECT_TRUE(sinifSatiri(e, 1)->isAcik()) << "a row made again stays open";
    ASSERT_NE(ogrenciKutusu(e, 2), nullptr);
    EXPECT_EQ(ogrenciKutusu(e, 2)->text(), QStringLiteral(" Numarasız"));
    EXPECT_EQ(ogrenciKutusu(e, 3)->text(), QStringLiteral("3 Ece"));
    // The rows lie on the card: the ground below them is the card's, not the screen's.
    QWidget* vp = e->liste()->gorunum();
    // Compares rendered pixels: one near the card's left edge against one just above the bottom of
    // the list's view, below the last row. The final check rules out a match that would mean
    // nothing because card and window share a colour.
    const QImage resim = e->grab().toImage();
    const QColor kart = resim.pixelColor(e->findChild<QWidget*>(QStringLiteral("kart"))->mapTo(e, QPoint(4, 40)));
    EXPECT_EQ(resim.pixelColor(vp->mapTo(e, QPoint(vp->width() / 2, vp->height() - 4))), kart);
    EXPECT_NE(kart, e->palette().color(QPalette::Window));

    // Closing takes the students away again.
    QTest::mouseClick(sinifSatiri(e, 1)->acmaDugmesi(), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(satirlar(e).size(), 4);
    // Index 1 is 9A, since the class without a name takes index 0.
    EXPECT_FALSE(e->isAcik(e->controller()->siniflar.at(1).get()));
}

TEST_F(OgrenciSecimTest, TickingAClassTicksItsStudentsAndConfirmAnswersTheTicked)
{
    OgrenciSecimEkran* e = ac();
    // The class box is ticked while the class is still closed, so its students have no row yet.
    // Opening it afterwards shows that the tick reached the data and not just visible boxes.
    QTest::mouseClick(sinifSatiri(e, 1)->sinifKutusu(), Qt::LeftButton);
    QTest::mouseClick(sinifSatiri(e, 1)->acmaDugmesi(), Qt::LeftButton);
    QTest::qWait(30);
    for (int i = 2; i <= 4; ++i) {
        ASSERT_NE(ogrenciKutusu(e, i), nullptr) << i;
        EXPECT_TRUE(ogrenciKutusu(e, i)->isChecked()) << i;
    }
    // Untick 3, clicking its box.
    QCheckBox* uc = ogrenciKutusu(e, 3);
    // A click without a position lands in the middle of the widget, which on a wide row can lie
    // past the box and its text. Six pixels from the left keeps it on the box.
    QTest::mouseClick(uc, Qt::LeftButton, {}, QPoint(6, uc->height() / 2));
    EXPECT_FALSE(uc->isChecked());
    EXPECT_TRUE(sinifSatiri(e, 1)->sinifKutusu()->isChecked()) << "the row's box does not follow";
    QTest::mouseClick(e->findChild<QToolButton*>(QStringLiteral("tamamDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    const OgrenciDataListe secilen = cevap->value<OgrenciDataListe>();
    // 9A had three ticked students and 3 was unticked, so the one without a number and 7 remain,
    // in the order the rows show them.
    ASSERT_EQ(secilen.size(), 2);
    EXPECT_FALSE(secilen.at(0)->numara.has_value());
    EXPECT_EQ(secilen.at(1)->numara, 7);

    // The ticks stay on the caller's students: a new opening shows them.
    OgrenciSecimEkran* tekrar = ac();
    ASSERT_NE(sinifSatiri(tekrar, 1), nullptr);
    EXPECT_FALSE(sinifSatiri(tekrar, 1)->sinifKutusu()->isChecked()) << "the class rows are made anew";
    sinifSatiri(tekrar, 1)->setAcik(true);
    QTest::qWait(0);
    ASSERT_NE(ogrenciKutusu(tekrar, 3), nullptr);
    EXPECT_TRUE(ogrenciKutusu(tekrar, 2)->isChecked());
    EXPECT_FALSE(ogrenciKutusu(tekrar, 3)->isChecked());
}

// A class of 2,000 students opened: only the lines near the view are made;
// the end of the list, reached from the keyboard, shows the last student
// with the tick its class box gave it.
TEST_F(OgrenciSecimTest, LongClassMakesOnlyTheLinesNearTheView)
{
    // The lone 9A student sorts ahead of 12C. The long class is then row 1, its first student row
    // 2 and its last row adet + 1 = 2001.
    constexpr int adet = 2000;
    adaylar.clear();
    for (int i = 1; i <= adet; ++i)
        adaylar << ogrenci(i, 12, QStringLiteral("C"), QStringLiteral("Öğrenci %1").arg(i));
    adaylar << ogrenci(1, 9, QStringLiteral("A"), QStringLiteral("Tek"));
    OgrenciSecimEkran* e = ac();
    ASSERT_EQ(satirlar(e), (QStringList{QStringLiteral("9A"), QStringLiteral("12C")}));
    QTest::mouseClick(sinifSatiri(e, 1)->sinifKutusu(), Qt::LeftButton);
    QTest::mouseClick(sinifSatiri(e, 1)->acmaDugmesi(), Qt::LeftButton);
    QTest::qWait(30);
    const QStringList l = satirlar(e);
    ASSERT_EQ(l.size(), adet + 2);
    EXPECT_EQ(l.at(2), QStringLiteral("  1 Öğrenci 1"));
    EXPECT_EQ(l.last(), QStringLiteral("  2000 Öğrenci 2000"));
    // The lower bound shows that the view is filled, the upper one that widgets are not made for
    // the 2002 rows.
    EXPECT_GT(e->liste()->satirlar().size(), 5);
    EXPECT_LT(e->liste()->satirlar().size(), 80);

    auto* alan = e->liste()->findChild<QAbstractScrollArea*>();
    ASSERT_NE(alan, nullptr);
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_End);
    QTest::qWait(30);
    // With 2000 lines the range must pass 40000, so the bar counts the lines that have no widget
    // too.
    EXPECT_GT(e->liste()->kaydirmaCubugu()->maximum(), 20 * 2000) << "the scroll bar spans every line";
    QCheckBox* son = ogrenciKutusu(e, adet + 1);
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(son->text(), QStringLiteral("2000 Öğrenci 2000"));
    EXPECT_TRUE(son->isChecked());
    EXPECT_TRUE(son->isVisible());
    QWidget* vp = e->liste()->gorunum();
    EXPECT_TRUE(vp->rect().contains(QRect(son->mapTo(vp, QPoint(0, 0)), son->size()))) << "the last line is in view";
    EXPECT_LT(e->liste()->satirlar().size(), 80);
    EXPECT_EQ(e->liste()->satir(2), nullptr) << "the first lines went";

    QTest::mouseClick(e->findChild<QToolButton*>(QStringLiteral("tamamDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    // The answer holds the 2000 ticked students though few of them ever had a widget, and it
    // leaves out the unticked one in 9A.
    EXPECT_EQ(cevap->value<OgrenciDataListe>().size(), adet);
}

TEST_F(OgrenciSecimTest, ConfirmWithoutTicksAnswersEmptyCloseAnswersNothing)
{
    OgrenciSecimEkran* e = ac();
    QTest::mouseClick(e->findChild<QToolButton*>(QStringLiteral("tamamDugmesi")), Qt::LeftButton);
    // Confirming with nothing ticked is still an answer: a valid variant holding an empty list.
    // Closing gives an invalid variant, which lets a caller tell "nobody" from "cancelled".
    ASSERT_TRUE(cevap.has_value());
    ASSERT_TRUE(cevap->canConvert<OgrenciDataListe>());
    EXPECT_TRUE(cevap->value<OgrenciDataListe>().isEmpty());

    OgrenciSecimEkran* ikinci = ac();
    QTest::mouseClick(ikinci->findChild<QToolButton*>(QStringLiteral("kapatDugmesi")), Qt::LeftButton);
    ASSERT_TRUE(cevap.has_value());
    EXPECT_FALSE(cevap->isValid());
}
