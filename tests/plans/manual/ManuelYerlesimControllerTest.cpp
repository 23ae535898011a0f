#include "plans/PlanOrtam.h"

#include "plans/manual/ManuelYerlesimController.h"
#include "plans/manual/ManuelYerlesimEkran.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/ListeDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

class ManuelYerlesim : public PlanOrtam
{
protected:
    void SetUp() override
    {
        PlanOrtam::SetUp();
        salon = salonEkle(9, "A", {2, 2});
        for (int i = 0; i < 6; ++i)
            ogrenciler << ogrenciEkle(100 + i, 9, "A");
        ders = dersEkle("Maths", 9, ogrenciler);
        // Seats: two students seated, one empty seat, one waiting, one on a
        // block the hall no longer has, and one at the teacher's desk.
        auto koltuk = [this](qint64 ogrenci, qint64 blok, qint64 sira) {
            PlanDagilimEntity d;
            d.dersUid = ogrenci ? ders.uid : 0;
            d.ogrenciUid = ogrenci;
            d.salonUid = salon.uid;
            d.blok = blok;
            d.sira = sira;
            plan.dagilimlar << d;
        };
        koltuk(ogrenciler[0].uid, 0, 0);
        koltuk(ogrenciler[1].uid, 1, 0);
        koltuk(0, 0, 1);
        koltuk(ogrenciler[2].uid, -2, -2);
        koltuk(ogrenciler[3].uid, 5, 0);
        koltuk(ogrenciler[4].uid, -1, -1);
        plan.ad = "Midterm";
        ASSERT_TRUE(vt().plan().ekle(plan));
        c.arguman = QVariant::fromValue(ManuelYerlesimControllerArgument{std::make_shared<PlanEntity>(plan)});
        c.yuklendiCalistir();
    }
    static QStringList numaralar(const QList<OgrenciEntity>& liste)
    {
        QStringList s;
        for (const auto& o : liste)
            s << QString::number(o.numara);
        return s;
    }
    QString yeri(const OgrenciEntity& o)
    {
        const QStringList s = sqlite3(QStringLiteral("SELECT h || ',' || g FROM h WHERE e=%1").arg(o.uid));
        return s.isEmpty() ? QStringLiteral("none") : s.join(QLatin1Char(';'));
    }

    // Block and row of every empty seat of the plan, as stored.
    QStringList bosMasalar() { return sqlite3("SELECT h || ',' || g FROM h WHERE e=0 ORDER BY h, g"); }
    // The rows in memory agree with the table.
    void tabloylaAyni()
    {
        QStringList bellek;
        for (const PlanDagilimEntity& d : c.plan->dagilimlar)
            bellek << QStringLiteral("%1:%2,%3").arg(d.ogrenciUid).arg(d.blok).arg(d.sira);
        bellek.sort();
        QStringList tablo = sqlite3("SELECT e || ':' || h || ',' || g FROM h");
        tablo.sort();
        EXPECT_EQ(bellek, tablo);
    }

    SalonEntity salon;
    DersEntity ders;
    QList<OgrenciEntity> ogrenciler;
    PlanEntity plan;
    ManuelYerlesimController c;
};

TEST_F(ManuelYerlesim, bekleyenlerVeBosMasalar)
{
    EXPECT_EQ(c.mevcutSalon.uid, salon.uid);
    EXPECT_EQ(numaralar(c.getBekleyenOgrenciEntityListe()), (QStringList{"102", "103"}));
    EXPECT_EQ(c.getBekleyenPlanDagilimEntityListe().size(), 2);
    ASSERT_NE(c.masaDagilimi(0, 0), nullptr);
    // The empty seat the distribution left is a free desk.
    EXPECT_EQ(c.masaDagilimi(0, 1), nullptr);
    EXPECT_EQ(c.masaDagilimi(1, 1), nullptr);
}

TEST_F(ManuelYerlesim, yerlestirBekletKaldir)
{
    c.onOgrenciyiYerlestir(ogrenciler[2], 0, 1);
    EXPECT_EQ(yeri(ogrenciler[2]), "0,1");
    // A waiting student left no desk: the empty seat of the desk taken goes.
    EXPECT_EQ(bosMasalar(), QStringList{});
    EXPECT_EQ(numaralar(c.getBekleyenOgrenciEntityListe()), QStringList{"103"});

    c.onOgrenciyiYerlestir(ogrenciler[3], 1, 1);
    EXPECT_EQ(yeri(ogrenciler[3]), "1,1");
    EXPECT_TRUE(c.getBekleyenOgrenciEntityListe().isEmpty());
    // Block 5 is no desk of the hall: nothing is left behind there.
    EXPECT_EQ(bosMasalar(), QStringList{});

    c.onPlanDagilimiBeklemeyeAl(c.masaDagilimi(0, 0)->uid);
    EXPECT_EQ(yeri(ogrenciler[0]), "-2,-2");
    EXPECT_EQ(numaralar(c.getBekleyenOgrenciEntityListe()), QStringList{"100"});
    // The desk left behind keeps an empty seat and is a free desk.
    EXPECT_EQ(bosMasalar(), QStringList{"0,0"});
    EXPECT_EQ(c.masaDagilimi(0, 0), nullptr);

    sunucu.toastlar.clear();
    EXPECT_TRUE(c.onOgrenciyiPlandanKaldir(ogrenciler[0]));
    EXPECT_EQ(yeri(ogrenciler[0]), "none");
    EXPECT_EQ(bosMasalar(), QStringList{"0,0"});
    EXPECT_FALSE(c.onOgrenciyiPlandanKaldir(ogrenciler[5]));
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemBulunamadi(DilGenel::inst().yerlesim())});
    // The teacher's desk is left alone.
    EXPECT_EQ(yeri(ogrenciler[4]), "-1,-1");

    // A delete the data base refuses keeps the row and says the data was
    // not saved.
    vt().plan().veritabani().calistir("CREATE TRIGGER kilit BEFORE DELETE ON h BEGIN SELECT RAISE(ABORT, 'locked'); END");
    sunucu.toastlar.clear();
    EXPECT_FALSE(c.onOgrenciyiPlandanKaldir(ogrenciler[1]));
    EXPECT_EQ(yeri(ogrenciler[1]), "1,0");
    EXPECT_NE(c.masaDagilimi(1, 0), nullptr);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().veriKaydedilemedi()});
}

// Moved straight from desk to desk, a seated student's old desk takes the
// empty seat of the new desk, or a new one when the new desk had none; a
// seated student removed from the plan leaves an empty seat too.
TEST_F(ManuelYerlesim, masasiniBirakanOgrenciBosKoltukBirakir)
{
    c.onOgrenciyiYerlestir(ogrenciler[0], 0, 1);
    EXPECT_EQ(yeri(ogrenciler[0]), "0,1");
    EXPECT_EQ(bosMasalar(), QStringList{"0,0"});
    tabloylaAyni();

    c.onOgrenciyiYerlestir(ogrenciler[1], 1, 1);
    EXPECT_EQ(yeri(ogrenciler[1]), "1,1");
    EXPECT_EQ(bosMasalar(), (QStringList{"0,0", "1,0"}));
    tabloylaAyni();

    // Put back on the desk it stands on: nothing moves.
    c.onOgrenciyiYerlestir(ogrenciler[1], 1, 1);
    EXPECT_EQ(bosMasalar(), (QStringList{"0,0", "1,0"}));

    EXPECT_TRUE(c.onOgrenciyiPlandanKaldir(ogrenciler[1]));
    EXPECT_EQ(bosMasalar(), (QStringList{"0,0", "1,0", "1,1"}));
    tabloylaAyni();
    EXPECT_EQ(c.masaDagilimi(1, 1), nullptr);
}

TEST_F(ManuelYerlesim, ogrenciEklemeSadeceYeriOlmayanlariSunar)
{
    c.onOgrenciyiPlandanKaldir(ogrenciler[1]);
    QStringList sunulan;
    int adim = 0;
    ListeDialog::setGosterici([&](ListeDialogModel& m) -> std::optional<bool> {
        if (adim++ == 0) {
            m.sec(m.elemanlar.first());
            return true;
        }
        for (const auto& e : m.elemanlar)
            sunulan << e->baslik;
        for (const auto& e : m.elemanlar)
            m.sec(e);
        return true;
    });
    sunucu.toastlar.clear();
    c.onOgrenciEkle();
    EXPECT_EQ(sunulan, (QStringList{"101 Student 101", "105 Student 105"}));
    EXPECT_EQ(yeri(ogrenciler[1]), "-2,-2");
    EXPECT_EQ(yeri(ogrenciler[5]), "-2,-2");
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemEklendi(DilGenel::inst().ogrenci())});
    EXPECT_EQ(numaralar(c.getBekleyenOgrenciEntityListe()), (QStringList{"102", "103", "101", "105"}));
}

// Once every student of the course is in the plan, the student choice has
// no row and says why.
TEST_F(ManuelYerlesim, ogrenciEklemeBosKalincaNedeniniSoyler)
{
    int adim = 0;
    qsizetype satirlar = -1;
    std::optional<QString> neden;
    ListeDialog::setGosterici([&](ListeDialogModel& m) -> std::optional<bool> {
        switch (adim++) {
        case 0:
        case 2:
            m.sec(m.elemanlar.first());
            return true;
        case 1:
            for (const auto& e : m.elemanlar)
                m.sec(e);
            return true;
        default:
            satirlar = m.elemanlar.size();
            neden = m.bosMetin;
            return false;
        }
    });
    c.onOgrenciEkle();
    c.onOgrenciEkle();
    EXPECT_EQ(adim, 4);
    EXPECT_EQ(satirlar, 0);
    EXPECT_EQ(neden, Dil::inst().dersinTumOgrencileriPlanda());
}

// An empty desk offers the students waiting for one; when every student of
// the plan has a desk, its list says why it is empty.
TEST_F(ManuelYerlesim, bosMasaBekleyenYokkenNedeniniSoyler)
{
    // Builds the desk dialog's content as the screen would and reads it.
    struct IcerikSunucu : SenaryoSunucu
    {
        QStringList bosMetinler;
        int bekleyenler = -1;
        bool ekleVar = false;
        std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
        {
            bosMetinler.clear();
            for (const ParcaFabrikasi& f : istek.detaylar) {
                std::unique_ptr<QObject> parca(f());
                for (const KayitBulunmuyor* bos : parca->findChildren<KayitBulunmuyor*>())
                    bosMetinler << bos->metin();
                bekleyenler = int(parca->findChildren<QPushButton*>(QStringLiteral("yerlestir")).size());
                ekleVar = parca->findChild<QPushButton*>(QStringLiteral("ogrenciEkle")) != nullptr;
            }
            return SenaryoSunucu::mesajGoster(istek);
        }
    };
    IcerikSunucu icerik;
    BaskaSunucu baska(icerik, sunucu);
    ManuelYerlesimEkran e;
    ManuelYerlesimController* ec = e.controller();
    ec->arguman = c.arguman;
    ec->yuklendiCalistir();

    e.ogrenciSecimDialog(1, 1);
    EXPECT_EQ(icerik.dialoglar, QStringList{DilGenel::inst().itemSec(DilGenel::inst().ogrenci())});
    EXPECT_EQ(icerik.bekleyenler, 2);
    EXPECT_TRUE(icerik.bosMetinler.isEmpty());

    ASSERT_TRUE(ec->onOgrenciyiPlandanKaldir(ogrenciler[2]));
    ASSERT_TRUE(ec->onOgrenciyiPlandanKaldir(ogrenciler[3]));
    ASSERT_TRUE(ec->getBekleyenOgrenciEntityListe().isEmpty());
    e.ogrenciSecimDialog(1, 1);
    EXPECT_EQ(icerik.bekleyenler, 0);
    EXPECT_TRUE(icerik.ekleVar) << "a student can still be added to the plan";
    EXPECT_EQ(icerik.bosMetinler, QStringList{Dil::inst().planinTumOgrencileriYerlesti()});
}

TEST_F(ManuelYerlesim, kaydetmeTumSatirlariYazar)
{
    c.plan->dagilimlar[0].sira = 1; // changed in memory only
    sunucu.toastlar.clear();
    c.onGuncelle();
    EXPECT_TRUE(c.isKaydedildi);
    EXPECT_EQ(yeri(ogrenciler[0]), "0,1");
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemGuncellendi(Dil::inst().plan())});

    vt().plan().veritabani().calistir("CREATE TRIGGER kilit BEFORE UPDATE ON h BEGIN SELECT RAISE(ABORT, 'locked'); END");
    c.plan->dagilimlar[0].sira = 0;
    sunucu.toastlar.clear();
    c.onGuncelle();
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().veriKaydedilemedi()});
    EXPECT_EQ(yeri(ogrenciler[0]), "0,1");
}

TEST_F(ManuelYerlesim, onUcuncuDersIlkRengiPaylasir)
{
    QList<QColor> renkler;
    for (qint64 uid = 1; uid <= 13; ++uid)
        renkler << *c.getRenk(uid);
    EXPECT_EQ(renkler.first(), QColor(0xFFC107));
    EXPECT_EQ(renkler.at(12), renkler.first());
    EXPECT_EQ(*c.getRenk(2), renkler.at(1));
    EXPECT_FALSE(c.getRenk(0).has_value());
    EXPECT_FALSE(c.getRenk(std::nullopt).has_value());
}

} // namespace
