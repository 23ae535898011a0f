/*
 * Runs the seating plan report from a plan to a finished PDF, for the teacher's and the students'
 * view, and checks file names, progress texts, the on/off settings and the warnings. SetUp seats
 * students in two halls, each test builds a report over the fixture's lists and a worker, and
 * bekle turns the event loop until the report's future is done. The lists go in as pointers, so
 * the fixture must outlive the report.
 */
#include "support/AyarTestOrtam.h"
#include "RaporTestAraclari.h"
#include "SeatingFixture.h"
#include "ToastKaydedici.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "reports/seating/OturmaPlaniRaporu.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

class OturmaPlaniRaporuTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        SeatingFixture::dilYukle();
        // Three rows by four blocks give students 1001 to 1012. The course repeats after three
        // blocks: row 1, block 3 is student 1001 + 4 + 3 = 1008 with course 1 + 3 % 3 = 1.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                f.koltuk(SeatingFixture::salon9A, r, c, 1001 + r * 4 + c, 1 + c % 3);
        f.koltuk(SeatingFixture::salon10A, 0, 0, 1020, 1);
    }

    template <class T>
    static T bekle(QFuture<T> gelecek)
    {
        // Events are processed while waiting, because a plain blocking wait would hold up anything
        // that has to be delivered on this thread.
        while (!gelecek.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return gelecek.result();
    }

    SeatingFixture f;
};

} // namespace

TEST_F(OturmaPlaniRaporuTest, IkiDosyaAdlariVeIlerleme)
{
    ArkaplanPdf isci;
    QStringList ilerleme;
    // The callback writes into ilerleme by reference, so the list is declared before the report
    // that calls it.
    OturmaPlaniRaporu rapor({&f.salonlar, &f.ogrenciler, &f.dersler, &f.ogretmenler}, isci,
                            [&](const QString& metin) { ilerleme << metin; });
    const auto ogretmen = bekle(rapor.getOturmaPlaniOgretmen(f.plan, QString()));
    const auto ogrenci = bekle(rapor.getOturmaPlaniOgrenci(f.plan, "1.1.26 Period 3/"));
    ASSERT_TRUE(ogretmen.has_value());
    ASSERT_TRUE(ogrenci.has_value());
    EXPECT_EQ(ogretmen->tamAd(), "Seating plan Teacher's view.pdf");
    // The folder text is put in front of the name as given, slash included, while the progress
    // text carries neither folder nor extension.
    EXPECT_EQ(ogrenci->tamAd(), "1.1.26 Period 3/Seating plan Students' view.pdf");
    EXPECT_EQ(ilerleme, QStringList({"Seating plan Teacher's view", "Seating plan Students' view"}));
    const QString yol = RaporTestAraclari::dosyaYaz("rapor.pdf", *ogretmen->bytes);
    // One page for each seated hall, 9A and 10A.
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "2");
}

TEST_F(OturmaPlaniRaporuTest, AyarKapaliysaDosyaYok)
{
    ArkaplanPdf isci;
    OturmaPlaniRaporu rapor({&f.salonlar, &f.ogrenciler, &f.dersler, &f.ogretmenler}, isci);
    // The setting is changed after the report was built and still takes effect, so it is read at
    // the call and not in the constructor.
    RaporAyar().setIsOturmaPlaniOgretmen(false);
    EXPECT_FALSE(bekle(rapor.getOturmaPlaniOgretmen(f.plan, QString())).has_value());
    EXPECT_TRUE(bekle(rapor.getOturmaPlaniOgrenci(f.plan, QString())).has_value());
    RaporAyar().setIsOturmaPlaniOgrenci(false);
    EXPECT_FALSE(bekle(rapor.getOturmaPlaniOgrenci(f.plan, QString())).has_value());
    // Nothing asked of the worker when both are off.
    ArkaplanPdf bosIsci;
    // A fresh worker is needed here, since isci has already served the students' view above.
    OturmaPlaniRaporu kapali({&f.salonlar, &f.ogrenciler, &f.dersler, &f.ogretmenler}, bosIsci);
    bekle(kapali.getOturmaPlaniOgretmen(f.plan, QString()));
    EXPECT_FALSE(bosIsci.isBaslatildi());
}

// A plan without a hall to draw gives a warning and no file, never a blank page.
TEST_F(OturmaPlaniRaporuTest, SalonsuzPlanUyariVerirDosyaYok)
{
    struct Durum
    {
        const char* ad;
        std::function<void(PlanEntity&)> hazirla;
    };
    const QList<Durum> durumlar = {
        {"no seat rows", [](PlanEntity& p) { p.dagilimlar.clear(); }},
        {"unknown hall",
         [](PlanEntity& p) {
             for (auto& k : p.dagilimlar)
                 k.salonUid = 4242;
         }},
        {"only the teacher's desk",
         [](PlanEntity& p) {
             p.dagilimlar.clear();
             PlanDagilimEntity masa;
             masa.salonUid = SeatingFixture::salon9A;
             masa.sira = masa.blok = -1;
             masa.ogrenciUid = 1001;
             masa.dersUid = 1;
             p.dagilimlar << masa;
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case changes its own copy, so the seats from SetUp are there again for the next
        // one.
        PlanEntity plan = f.plan;
        d.hazirla(plan);
        ToastKaydedici sunucu;
        ArkaplanPdf isci;
        OturmaPlaniRaporu rapor({&f.salonlar, &f.ogrenciler, &f.dersler, &f.ogretmenler}, isci);
        EXPECT_FALSE(bekle(rapor.getOturmaPlaniOgretmen(plan, QString())).has_value());
        EXPECT_FALSE(bekle(rapor.getOturmaPlaniOgrenci(plan, QString())).has_value());
        EXPECT_FALSE(isci.isBaslatildi());
        // One toast per call, in call order; the count is asserted first because the lines below
        // index the list.
        ASSERT_EQ(sunucu.toastlar.size(), 2);
        EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::uyari);
        EXPECT_EQ(sunucu.toastlar[0].mesaj, "There is no hall. (Seating plan Teacher's view)");
        EXPECT_EQ(sunucu.toastlar[1].mesaj, "There is no hall. (Seating plan Students' view)");
    }
}
