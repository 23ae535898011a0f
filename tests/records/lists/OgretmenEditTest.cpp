#include "records/KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/teachers/OgretmenEditController.h"
#include "records/teachers/OgretmenEditEkran.h"
#include "records/teachers/ProgramWidget.h"
#include "shell/parts/FormAlani.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class OgretmenEditTest : public KayitTestOrtam
{
protected:
    std::shared_ptr<OgretmenEntity> ogretmen(const QString& ad, QList<std::pair<int, int>> hucreler, int gorev = 0)
    {
        auto o = std::make_shared<OgretmenEntity>();
        o->adSoyad = ad;
        for (auto [gun, saat] : hucreler) {
            OgretmenProgramEntity p;
            p.gun = gun;
            p.saat = saat;
            p.sinifSube = QStringLiteral("9A");
            o->programlar.append(p);
        }
        for (int i = 0; i < gorev; ++i) {
            OgretmenGorevEntity g;
            g.planUid = 7;
            o->gorevler.append(g);
        }
        EXPECT_TRUE(Veritabani::inst().ogretmen().ekle(*o));
        return o;
    }
    std::unique_ptr<OgretmenEditController> controller(std::shared_ptr<OgretmenEntity> o = nullptr)
    {
        auto c = std::make_unique<OgretmenEditController>();
        if (o)
            c->arguman = OgretmenEditControllerArgument{o};
        c->kapat = [this](const QVariant& s) { sonuc = s; };
        c->yukle();
        return c;
    }
    QVariant sonuc;
};

TEST_F(OgretmenEditTest, DersSayisiEnYuksekSaateGoreAcilir)
{
    EXPECT_EQ(controller(ogretmen(QStringLiteral("Ada"), {{0, 10}, {1, 2}}))->gunlukDersAlani.sessizDeger(), QStringLiteral("10"));
    EXPECT_EQ(controller(ogretmen(QStringLiteral("Berk"), {{0, 5}}))->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
    EXPECT_EQ(controller()->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
}

TEST_F(OgretmenEditTest, AzDersGosterilinceHucrelerKalirVeKaydedilir)
{
    auto o = ogretmen(QStringLiteral("Ada"), {{0, 7}, {0, 8}, {2, 1}}, 2);
    auto c = controller(o);
    c->gunlukDersDegisti(QStringLiteral("6"));
    EXPECT_EQ(c->gosterilenDersSayisi(), 6);
    EXPECT_EQ(c->hucreSayisi.sessizDeger(), 3) << "hidden cells still count";
    // Same class: nothing; another class replaces; the red row removes.
    c->programSecildi(2, 1, QStringLiteral("9A"));
    c->programSecildi(2, 1, QStringLiteral("10B"));
    c->programSecildi(3, 4, QStringLiteral("11C"));
    c->programKaldir(0, 8);
    EXPECT_EQ(c->hucreSayisi.sessizDeger(), 3);
    c->onGuncelle();
    EXPECT_EQ(sonuc, QVariant(true));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || e || ':' || f FROM f WHERE c=%1 ORDER BY d, e").arg(o->uid)),
              (QStringList{"0:7:9A", "2:1:10B", "3:4:11C"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM e WHERE c=%1").arg(o->uid)), QStringList{"2"}) << "duties kept";
}

TEST_F(OgretmenEditTest, AyniAdReddedilirEklemeDevamEder)
{
    ogretmen(QStringLiteral("Ada"), {});
    auto c = controller();
    c->adDegisti(QStringLiteral("Ada"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(QStringLiteral("Ada")));
    c->adDegisti(QStringLiteral("Berk"));
    c->programSecildi(0, 1, QStringLiteral("9A"));
    c->onEkle();
    EXPECT_TRUE(c->kayit.programlar.isEmpty()) << "a new empty teacher for the next one";
    EXPECT_EQ(c->gunlukDersAlani.sessizDeger(), QStringLiteral("8"));
    c->onKapat();
    const auto eklenen = sonuc.value<QList<OgretmenEntity>>();
    ASSERT_EQ(eklenen.size(), 1);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM f WHERE c=%1").arg(eklenen.first().uid)), QStringList{"9A"});
}

TEST_F(OgretmenEditTest, IzgaraDersSayisiKadarHucreGosterir)
{
    OgrenciEntity o;
    o.adSoyad = QStringLiteral("Ali");
    o.numara = 1;
    o.sinif = 9;
    o.sube = QStringLiteral("A");
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
    gezginAc();
    gezgin->push(new Sayfa);
    auto* e = new OgretmenEditEkran;
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 3000));
    EXPECT_EQ(e->controller()->siniflar, QStringList{"9A"});
    EXPECT_TRUE(e->program()->hucre(6, 8));
    EXPECT_FALSE(e->program()->hucre(0, 9));
    e->gunlukDersAlani()->alan()->clear();
    EXPECT_FALSE(e->program()->hucre(0, 1)) << "an empty field shows only the day names";
    QTest::keyClicks(e->gunlukDersAlani()->alan(), QStringLiteral("3"));
    EXPECT_TRUE(e->program()->hucre(6, 3));
    EXPECT_FALSE(e->program()->hucre(0, 4));
    e->controller()->programSecildi(1, 2, QStringLiteral("9A"));
    EXPECT_EQ(e->program()->hucre(1, 2)->text(), QStringLiteral("9A"));
    EXPECT_EQ(e->program()->hucre(1, 1)->text(), DilGenel::inst().sec());
}

} // namespace
