#include "plans/PlanOrtam.h"
#include "RaporTestAraclari.h"

#include "plans/manual/ManuelYerlesimController.h"
#include "reports/documents/workers/ArkaplanPdf.h"
#include "reports/lists/Istatistik.h"
#include "reports/lists/RaporKayitlari.h"
#include "reports/seating/OturmaPlaniRaporu.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace RaporTestAraclari;

namespace {

// A hall of two blocks of two desks: three students and the empty seat the
// distribution left; the user moves a student by hand, then the report run
// reads the plan back from the data base.
class ManuelYerlesimRapor : public PlanOrtam
{
protected:
    void SetUp() override
    {
        PlanOrtam::SetUp();
        salon = salonEkle(9, "A", {2, 2});
        for (int i = 0; i < 3; ++i)
            ogrenciler << ogrenciEkle(100 + i, 9, "A");
        ders = dersEkle("Maths", 9, ogrenciler);
        koltuk(ogrenciler[0].uid, 0, 0);
        koltuk(ogrenciler[1].uid, 1, 0);
        koltuk(ogrenciler[2].uid, 0, 1);
        koltuk(0, 1, 1);
        plan.ad = "Midterm";
        ASSERT_TRUE(vt().plan().ekle(plan));
        RaporAyar().setIsSiraNumarasi(true);
    }
    void koltuk(qint64 ogrenci, qint64 blok, qint64 sira)
    {
        PlanDagilimEntity d;
        d.dersUid = ogrenci ? ders.uid : 0;
        d.ogrenciUid = ogrenci;
        d.salonUid = salon.uid;
        d.blok = blok;
        d.sira = sira;
        plan.dagilimlar << d;
    }

    template <class T>
    static T bekle(QFuture<T> gelecek)
    {
        while (!gelecek.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return gelecek.result();
    }

    // The plan as the report run reads it.
    PlanEntity kayitliPlan()
    {
        PlanEntity p = plan;
        p.dagilimlar = vt().planDagilim().listeleFromPlan(plan.uid);
        kayitlar.salonlar = vt().salon().listele(false);
        kayitlar.ogrenciler = vt().ogrenci().listele(false);
        kayitlar.dersler = vt().ders().listele(false);
        kayitlar.indeksle();
        return p;
    }

    // Per desk label ("A-1" is block 0, row 0) of a seating-plan PDF, the
    // student numbers printed on that desk's card, "-" for an empty card.
    static QMap<QString, QString> masalar(const QByteArray& pdf)
    {
        const QString yol = dosyaYaz(QStringLiteral("plan.pdf"), pdf);
        const QList<QList<Kelime>> sayfalar = pdfKelimeler(yol);
        static const QRegularExpression etiket(QStringLiteral("^[AB]-[12]$"));
        static const QRegularExpression numara(QStringLiteral("^1\\d\\d$"));
        QMap<QString, QString> sonuc;
        for (const QList<Kelime>& kelimeler : sayfalar) {
            QList<Kelime> etiketler;
            for (const Kelime& k : kelimeler)
                if (etiket.match(k.metin).hasMatch())
                    etiketler << k;
            for (const Kelime& e : etiketler) {
                // A number belongs to the label nearest above it.
                QStringList numaralar;
                for (const Kelime& k : kelimeler) {
                    if (!numara.match(k.metin).hasMatch() || k.yMin < e.yMax)
                        continue;
                    const Kelime* enYakin = nullptr;
                    auto uzaklik = [&k](const Kelime& x) {
                        return std::abs((x.xMin + x.xMax) / 2 - (k.xMin + k.xMax) / 2) + (k.yMin - x.yMax);
                    };
                    for (const Kelime& x : etiketler)
                        if (x.yMax <= k.yMin && (!enYakin || uzaklik(x) < uzaklik(*enYakin)))
                            enYakin = &x;
                    if (enYakin && enYakin->metin == e.metin && !numaralar.contains(k.metin))
                        numaralar << k.metin;
                }
                sonuc.insert(e.metin, numaralar.isEmpty() ? QStringLiteral("-") : numaralar.join(QLatin1Char(',')));
            }
        }
        return sonuc;
    }

    SalonEntity salon;
    DersEntity ders;
    QList<OgrenciEntity> ogrenciler;
    PlanEntity plan;
    RaporKayitlari kayitlar;
};

} // namespace

// "Change seats by hand": take student 100 off desk A-1 and put them on the
// free desk B-2. Both seating plans print A-1 as an empty desk, and the
// statistics count exactly the one empty desk the plans show.
TEST_F(ManuelYerlesimRapor, bosalanMasaBosBasilirIstatistikTutarli)
{
    ManuelYerlesimController c;
    c.arguman = QVariant::fromValue(ManuelYerlesimControllerArgument{std::make_shared<PlanEntity>(plan)});
    c.yuklendiCalistir();
    ASSERT_NE(c.masaDagilimi(0, 0), nullptr);
    c.onPlanDagilimiBeklemeyeAl(c.masaDagilimi(0, 0)->uid);
    c.onOgrenciyiYerlestir(ogrenciler[0], 1, 1);
    EXPECT_EQ(c.masaDagilimi(0, 0), nullptr);
    c.onGuncelle();

    const PlanEntity p = kayitliPlan();
    ArkaplanPdf isci;
    OturmaPlaniRaporu rapor({&kayitlar.salonlar, &kayitlar.ogrenciler, &kayitlar.dersler, &kayitlar.ogretmenler},
                            isci);
    const QMap<QString, QString> beklenen{{"A-1", "-"}, {"B-1", "101"}, {"A-2", "102"}, {"B-2", "100"}};
    for (const bool ogretmen : {true, false}) {
        SCOPED_TRACE(ogretmen ? "teacher's view" : "students' view");
        const auto dosya = bekle(ogretmen ? rapor.getOturmaPlaniOgretmen(p, QString())
                                          : rapor.getOturmaPlaniOgrenci(p, QString()));
        ASSERT_TRUE(dosya.has_value());
        ASSERT_TRUE(dosya->bytes.has_value());
        EXPECT_EQ(masalar(*dosya->bytes), beklenen);
    }

    const Istatistik istatistik = Istatistik::olustur(p, kayitlar);
    const TabloData bosYerler = istatistik.getBosYerlerTabloData();
    ASSERT_EQ(bosYerler.satirlar.size(), 2);
    EXPECT_EQ(bosYerler.satirlar[1].mid(1), (QStringList{"9A", "1"}));
    ASSERT_EQ(istatistik.dersler.size(), 1);
    EXPECT_EQ(istatistik.dersler[0].adet, 3);
}

