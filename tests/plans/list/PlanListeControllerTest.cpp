/*
 * Checks the plan list controller against rows stored in a database, then the sort choice widget
 * on its own. A list test stores plans, calls yukle, lets the event loop run and compares the
 * names in gosterilenler, the rows left after sorting and search. Dialog answers, messages and
 * toasts go through the shared sunucu object, so tests clear its toasts before the step they
 * check. Screens the controller would open are replaced by callbacks that a test sets first.
 */
#include "plans/PlanOrtam.h"

#include "foundation/platform/EkranUyanik.h"
#include "languages/DilGenel.h"
#include "plans/list/PlanListeController.h"
#include "plans/list/PlanSiralamaWidget.h"
#include "shell/parts/BottomDialog.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PlanListe : public PlanOrtam
{
protected:
    // Stores a plan with koltuk default seat rows, so a test can tell whether a read brought the
    // seats along and whether a delete removed them. A failed insert fails the test but does not
    // stop it.
    PlanEntity planEkle(const QString& ad, qint64 tarih, qint64 saat, int koltuk = 0)
    {
        PlanEntity p;
        p.ad = ad;
        p.tarih = tarih;
        p.saat = saat;
        for (int i = 0; i < koltuk; ++i)
            p.dagilimlar << PlanDagilimEntity{};
        EXPECT_TRUE(vt().plan().ekle(p));
        return p;
    }
    // Two passes, so that events queued while the first one runs also get their turn before the
    // caller checks the list.
    void bekle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }
    // Keeps the displayed order, so one comparison checks both which plans are shown and how they
    // are sorted.
    static QStringList adlar(const PlanListeController& c)
    {
        QStringList s;
        for (const auto& p : c.gosterilenler)
            s << p->ad;
        return s;
    }
};

TEST_F(PlanListe, tarihSiralamasiVeYonDegisimiYenidenOkur)
{
    // Date, hour and name each give a different ascending order: a c b, c b a and a b c. Only b
    // has seats, and b is the row whose dagilimlar is checked after each of the first two reads.
    planEkle("b", 300, 2, 5);
    planEkle("a", 100, 3);
    planEkle("c", 200, 1);
    PlanListeController c;
    c.yukle();
    bekle();
    EXPECT_TRUE(EkranUyanik::inst().isUyanik());
    EXPECT_EQ(adlar(c), (QStringList{"a", "c", "b"}));
    // Read without seats and duties, at load and after a sort change.
    EXPECT_TRUE(c.gosterilenler.last()->dagilimlar.isEmpty());
    c.siralamaYonAyari(1);
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"b", "c", "a"}));
    EXPECT_TRUE(c.gosterilenler.first()->dagilimlar.isEmpty());
    // The direction is still descending, so hours 3, 2, 1 give a, b, c.
    c.siralamaTypeAyari(2);
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"a", "b", "c"}));
    // Ascending by name gives the same a, b, c as the step before, so the stored sort type is
    // checked as well.
    c.siralamaYonAyari(0);
    c.siralamaTypeAyari(0);
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(c.ayar.siralamaType(), 0);
    c.kapat();
    EXPECT_FALSE(EkranUyanik::inst().isUyanik());
}

TEST_F(PlanListe, aramaBuyukKucukHarfeBakmaz)
{
    planEkle("Final Maths", 100, 1);
    planEkle("Midterm", 200, 1);
    PlanListeController c;
    c.yukle();
    bekle();
    c.onTextDegisti("fINAL");
    bekle();
    EXPECT_EQ(adlar(c), QStringList{"Final Maths"});
    c.onTextDegisti("");
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"Final Maths", "Midterm"}));
    EXPECT_EQ(c.baslikMetni(), "Plans (2)");
    // Both plans are still listed; this setting only takes the count out of the title.
    c.kayitSayisiAyari(1);
    EXPECT_EQ(c.baslikMetni(), "Plans");
}

// The empty list tells "no plan" from "no plan matches the search"; in
// selection mode the title names what it counts.
TEST_F(PlanListe, bosListeMetniVeSecimBasligi)
{
    PlanListeController c;
    c.yukle();
    bekle();
    EXPECT_EQ(c.bosListeMetni(), "There is no plan.");
    planEkle("Final Maths", 100, 1);
    planEkle("Midterm", 200, 1);
    // The plans were stored behind the controller's back, and sirala reads the table again, which
    // brings them in.
    c.sirala();
    bekle();
    c.onTextDegisti("zzz");
    bekle();
    EXPECT_TRUE(c.gosterilenler.isEmpty());
    EXPECT_EQ(c.bosListeMetni(), "No plan matches the search.");
    c.onTextDegisti("");
    bekle();
    c.hepsiniSec();
    EXPECT_EQ(c.baslikMetni(), "2 selected");
    // Queued beforehand as the answer to the confirmation that the delete asks for.
    sunucu.cevaplar << true;
    c.onSilSecilenler();
    bekle();
    EXPECT_TRUE(c.tumKayitlar.isEmpty());
    EXPECT_EQ(c.bosListeMetni(), "There is no plan.");
}

TEST_F(PlanListe, topluSilmeVeBasarisizSilme)
{
    planEkle("a", 100, 1, 3);
    planEkle("b", 200, 1, 3);
    planEkle("c", 300, 1, 3);
    planEkle("d", 400, 1, 3);
    PlanListeController c;
    c.yukle();
    bekle();
    c.hepsiniSec();
    // Sorted by date the last row is d, so three of the four plans stay selected.
    c.gosterilenler.last()->isSecildi = false;
    sunucu.toastlar.clear();
    c.onSilSecilenler();
    EXPECT_EQ(sunucu.mesajlar.last().left(20), DilGenel::inst().adetItemSilinecek(3, Dil::inst().plan()).left(20));
    EXPECT_EQ(adlar(c), QStringList{"d"});
    EXPECT_FALSE(c.isSecimModu.sessizDeger());
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().silindi()});
    EXPECT_EQ(sqlite3("SELECT c FROM g"), QStringList{"d"});
    // Four plans with 3 seats each made 12 rows; deleting three plans takes 9 with them and leaves
    // those of d.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM h"), 3);

    // A delete the data base refuses keeps its row and says the data was not
    // saved.
    vt().plan().veritabani().calistir("CREATE TRIGGER kilit BEFORE DELETE ON g BEGIN SELECT RAISE(ABORT, 'locked'); END");
    sunucu.toastlar.clear();
    c.onSil(c.gosterilenler.first());
    EXPECT_EQ(adlar(c), QStringList{"d"});
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().veriKaydedilemedi()});
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM g"), 1);
}

TEST_F(PlanListe, raporlarVeSatirMenusu)
{
    planEkle("a", 100, 1);
    PlanListeController c;
    c.yukle();
    bekle();
    sunucu.toastlar.clear();
    c.raporOlustur({});
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemSecmediniz(Dil::inst().plan())});
    sunucu.toastlar.clear();
    c.raporOlustur(c.gosterilenler);
    // With plans given but raporAc not yet set, the controller shows a toast instead of opening a
    // report.
    EXPECT_EQ(sunucu.toastlar, QStringList{Dil::inst().ekranHenuzHazirDegil()});
    QList<int> adetler;
    c.raporAc = [&](const QList<PlanEntity>& p) { adetler << int(p.size()); };
    c.raporOlustur(c.gosterilenler);
    EXPECT_EQ(adetler, QList<int>{1});

    // The row sheet: reports, manual placement, a divider, edit, delete.
    QStringList satirlar;
    std::function<void()> elle;
    BottomDialog::setGosterici([&](const std::optional<QString>&, const QList<BottomDialog::Satir>& s, int) {
        for (const auto& x : s)
            satirlar << (x.isAyrac ? QStringLiteral("-") : x.yazi);
        elle = s.at(1).dokun;
    });
    c.itemDialog(c.gosterilenler.first());
    // The hook is static and its lambda holds references to locals of this test, so it is cleared
    // before they go out of scope.
    BottomDialog::setGosterici({});
    EXPECT_EQ(satirlar, (QStringList{DilGenel::inst().raporlar(), Dil::inst().yerleriEldenDegistir(), "-",
                                     DilGenel::inst().guncelle(), DilGenel::inst().sil()}));
}

TEST_F(PlanListe, editordenGelenPlanlarEklenir)
{
    PlanListeController c;
    PlanListeController::SonucGeriCagir geri;
    // Stands in for the editor: it keeps the result callback so the test can hand back plans
    // itself.
    c.ekleEkraniAc = [&](PlanListeController::SonucGeriCagir g) { geri = g; };
    c.yukle();
    bekle();
    c.onEkleEkrani();
    ASSERT_TRUE(geri);
    PlanEntity a;
    a.ad = "x";
    PlanEntity b;
    b.ad = "y";
    // The plans travel as a QList<PlanEntity> inside a QVariant. They must reach both the shown
    // list and the full one.
    geri(QVariant::fromValue(QList<PlanEntity>{a, b}));
    EXPECT_EQ(c.gosterilenler.size(), 2);
    EXPECT_EQ(c.tumKayitlar.size(), 2);
}

TEST_F(PlanListe, editordenGelenPlanlarSiradakiYerlerineGirer)
{
    planEkle("b", 300, 2);
    planEkle("d", 100, 3);
    PlanListeController c;
    PlanListeController::SonucGeriCagir geri;
    c.ekleEkraniAc = [&](PlanListeController::SonucGeriCagir g) { geri = g; };
    c.yukle();
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"d", "b"}));   // by date
    c.onEkleEkrani();
    ASSERT_TRUE(geri);
    PlanEntity a;
    a.ad = "a";
    a.tarih = 200;
    PlanEntity e;
    e.ad = "e";
    e.tarih = 50;
    // Handed over as 200 then 50, the plans must be sorted in among 100 and 300: e goes to the
    // front and a between d and b.
    geri(QVariant::fromValue(QList<PlanEntity>{a, e}));
    bekle();
    EXPECT_EQ(adlar(c), (QStringList{"e", "d", "a", "b"}));
    c.kapat();
}

} // namespace

// The sort sheet is a settings row of its own class: name, date, lesson hour.
TEST(PlanSiralama, secenekleriVeDegisimi)
{
    // No option has the value -1, so finding it unchanged at the end shows that building the
    // widget and reading its options does not call the callback.
    int secilen = -1;
    PlanSiralamaWidget w(1, [&secilen](int v) { secilen = v; });
    const RadioListAyarWidget* satir = &w;
    EXPECT_EQ(satir->deger(), 1);
    QList<QVariant> degerler;
    QStringList basliklar;
    for (const auto& e : w.secenekler()) {
        degerler << e->deger;
        basliklar << e->baslik;
    }
    EXPECT_EQ(degerler, (QList<QVariant>{0, 1, 2}));
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(basliklar, (QStringList{g.ad(), g.tarih(), g.saat()}));
    // The meta object reports this name only if the class has its own Q_OBJECT; otherwise it would
    // give that of a base class.
    EXPECT_STREQ(w.metaObject()->className(), "PlanSiralamaWidget");
    EXPECT_EQ(secilen, -1);
}
