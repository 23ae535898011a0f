#include "KagitTestOrtam.h"

#include "engine/state/Gezgin.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/EditBaslikCubugu.h"
#include "records/liste/KayitMetinleri.h"
#include "shell/parts/FormAlani.h"
#include "reports/papers_ekran/DersOzelEditController.h"
#include "reports/papers_ekran/DersOzelEditEkran.h"
#include "reports/papers_ekran/KagitArayuzu.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/SecimGrupWidget.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Course 1 (grade 9) seated for 9A (two students) and 9B (one); student 4
// of 10A takes another course.
class DersOzelEditTest : public KagitTestOrtam
{
protected:
    void SetUp() override
    {
        KagitTestOrtam::SetUp();
        salon(1, 9, "A");
        matematik = ders(1, "maths", 9);
        ders(2, "history", 10);
        ogrenci(11, 30, 9, "B", "Cem");
        ogrenci(12, 10, 9, "A", "Ali");
        ogrenci(13, 20, 9, "A", "Banu");
        ogrenci(14, 40, 10, "A", "Deniz");
        koltuk(1, 0, 0, 11, 1);
        koltuk(1, 0, 1, 12, 1);
        koltuk(1, 1, 0, 13, 1);
        koltuk(1, 1, 1, 14, 2);
        yaz();
        servis.init(plan);
    }

    // A controller loaded with the paper, as the screen would load it.
    std::unique_ptr<DersOzelEditController> yukle(const DersOzelKagit& kagit)
    {
        auto c = std::make_unique<DersOzelEditController>();
        c->arguman = DersOzelEditControllerArgument{kagit, matematik, &servis};
        c->kapat = [this](const QVariant& v) { cevap = v; };
        c->yukle();
        return c;
    }

    static QStringList gruplar(const DersOzelEditController& c)
    {
        QStringList l;
        for (const auto& g : c.gruplar) {
            QStringList i;
            for (const auto& it : g->itemler)
                i << (it.secili ? "[x] " : "[ ] ") + it.metin;
            l << g->baslik + ": " + i.join(", ");
        }
        return l;
    }

    DersEntity matematik;
    SinavKagitlariServis servis;
    std::optional<QVariant> cevap;
};

DersOzelKagit kagit(bool isSinif, const QString& ad, QStringList siniflar, QList<qint64> ogrenciler)
{
    DersOzelKagit k;
    k.isSinif = isSinif;
    k.ad = ad;
    k.siniflar = siniflar;
    k.ogrenciler = ogrenciler;
    k.klasorYol = "/somewhere/else";
    return k;
}

} // namespace

// The lists come from the students seated for the course; what the paper
// names is ticked, the rest is not, and the count follows every change.
TEST_F(DersOzelEditTest, ListsAndLiveCount)
{
    auto sinif = yukle(kagit(true, "Retake", {"9B", "12C"}, {}));
    EXPECT_EQ(gruplar(*sinif), QStringList({Dil::inst().sinif() + ": [ ] 9A, [x] 9B"}));
    EXPECT_EQ(sinif->secilenAdet.sessizDeger(), 1);
    EXPECT_EQ(sinif->adAlani.sessizDeger(), "Retake");
    // The group of classes counts classes, not "items".
    ASSERT_TRUE(sinif->gruplar[0]->adetMetni);
    EXPECT_EQ(sinif->gruplar[0]->adetMetni(2), KayitMetinleri::subeAdedi(2));

    auto ogr = yukle(kagit(false, "Own", {}, {13, 14}));
    EXPECT_EQ(gruplar(*ogr), QStringList({"9A: [ ] 10 Ali, [x] 20 Banu", "9B: [ ] 30 Cem"}));
    EXPECT_EQ(ogr->secilenAdet.sessizDeger(), 1);
    ogr->gruplar[1]->hepsiniSec(true);
    ogr->gruplar[1]->geriCagir();
    EXPECT_EQ(ogr->secilenAdet.sessizDeger(), 2);
    ogr->gruplar[0]->hepsiniSec(true);
    ogr->gruplar[0]->geriCagir();
    EXPECT_EQ(ogr->secilenAdet.sessizDeger(), 3);
}

// Saving keeps only what is shown and selected: a whole class group in a
// paper for students stores its students' ids, students no longer seated
// drop out, the folder of the paper handed in stays.
TEST_F(DersOzelEditTest, SaveStoresTheSelection)
{
    const DersOzelKagit eski = kagit(false, "Own", {}, {13, 14});
    auto c = yukle(eski);
    c->gruplar[0]->hepsiniSec(true);
    c->onSecimDegisti();
    c->onAdDegisti(QStringLiteral(" Own\u200D\u00A0"));
    c->onKaydet();
    ASSERT_TRUE(cevap && cevap->canConvert<DersOzelKagit>());
    const auto k = cevap->value<DersOzelKagit>();
    EXPECT_EQ(k.ad, "Own"); // in the form names are kept in
    EXPECT_FALSE(k.isSinif);
    EXPECT_EQ(k.ogrenciler, QList<qint64>({12, 13}));
    EXPECT_TRUE(k.siniflar.isEmpty());
    EXPECT_EQ(eski.ogrenciler, QList<qint64>({13, 14})); // the argument's paper is a copy

    cevap.reset();
    auto s = yukle(kagit(true, "Retake", {"9B"}, {12}));
    s->gruplar[0]->itemler[0].secili = true;
    s->onKaydet();
    ASSERT_TRUE(cevap);
    const auto ks = cevap->value<DersOzelKagit>();
    EXPECT_EQ(ks.siniflar, QStringList({"9A", "9B"}));
    EXPECT_TRUE(ks.ogrenciler.isEmpty());
}

// An empty name or an empty selection is refused with its warning; the
// screen stays. A course nobody sits gives one empty class group.
TEST_F(DersOzelEditTest, SaveRules)
{
    struct Durum
    {
        bool isSinif;
        QString ad;
        bool secim;
        QString uyari;
    };
    const QList<Durum> durumlar = {
        {true, "", true, DilGenel::inst().gerekliAlanlariDoldurunuz()},
        // Blanks or invisible characters alone are no name, as in every form.
        {true, "  ", true, DilGenel::inst().gerekliAlanlariDoldurunuz()},
        {true, "\u200B\u00AD", true, DilGenel::inst().gerekliAlanlariDoldurunuz()},
        {true, "\u3164", true, DilGenel::inst().gerekliAlanlariDoldurunuz()},
        {true, "Retake", false, DilGenel::inst().itemSecmediniz(Dil::inst().sinif())},
        {false, "Own", false, DilGenel::inst().itemSecmediniz(Dil::inst().ogrenci())},
    };
    for (const Durum& d : durumlar) {
        sunucu.toastlar.clear();
        cevap.reset();
        auto c = yukle(kagit(d.isSinif, d.ad, d.secim ? QStringList{"9A"} : QStringList{}, d.secim ? QList<qint64>{12} : QList<qint64>{}));
        c->onKaydet();
        EXPECT_FALSE(cevap.has_value()) << d.uyari.toStdString();
        ASSERT_EQ(sunucu.toastlar.size(), 1);
        EXPECT_EQ(sunucu.toastlar[0], d.uyari);
        EXPECT_FALSE(c->isYukleniyor.sessizDeger());
    }

    DersEntity bos;
    bos.uid = 99;
    auto c = std::make_unique<DersOzelEditController>();
    c->arguman = DersOzelEditControllerArgument{kagit(true, "x", {}, {}), bos, &servis};
    c->yukle();
    EXPECT_EQ(gruplar(*c), QStringList({Dil::inst().sinif() + ": "}));
    auto o = std::make_unique<DersOzelEditController>();
    o->arguman = DersOzelEditControllerArgument{kagit(false, "x", {}, {}), bos, &servis};
    o->yukle();
    EXPECT_TRUE(o->gruplar.isEmpty());
}

// Through the store's hook on a real navigator: typing a name, ticking a
// class and saving answers the paper; closing after a change answers nothing.
TEST_F(DersOzelEditTest, ScreenAnswersThroughTheStore)
{
    KagitArayuzu::kur();
    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);
    gezgin.resize(480, 800);
    gezgin.push(new Sayfa);
    gezgin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gezgin));

    auto kayit = std::make_shared<DersKagitlari>();
    kayit->ders = matematik;
    kayit->dersOzelKagit = kagit(true, "Old", {"9B"}, {});
    kayit->dersOzelKagit->klasorYol = dersKlasoru(1) + "55";
    QDir().mkpath(kayit->dersOzelKagit->klasorYol);
    servis.onOzelDersGuncelle(kayit);
    auto* ekran = qobject_cast<DersOzelEditEkran*>(gezgin.ust());
    ASSERT_TRUE(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }, 5000));
    EXPECT_EQ(ekran->adAlani()->alan()->text(), "Old");
    auto* adet = ekran->findChild<QLabel*>("secilenAdet");
    ASSERT_TRUE(adet);
    EXPECT_EQ(adet->text(), "1 " + DilGenel::inst().secildi());
    auto* liste = ekran->findChild<SecimListeWidget*>();
    ASSERT_TRUE(liste);
    QTest::mouseClick(liste->itemSatirlari()[0], Qt::LeftButton);
    EXPECT_EQ(ekran->controller()->secilenAdet.sessizDeger(), 2);
    EXPECT_EQ(adet->text(), "2 " + DilGenel::inst().secildi());
    ekran->adAlani()->alan()->clear();
    QTest::keyClicks(ekran->adAlani()->alan(), "New");
    ekran->baslikCubugu()->kaydetDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin.derinlik() == 1; }, 5000));
    EXPECT_EQ(kayit->dersOzelKagit->ad, "New");
    EXPECT_EQ(kayit->dersOzelKagit->siniflar, QStringList({"9A", "9B"}));
    DersOzelKagit okunan;
    okunan.klasorYol = kayit->dersOzelKagit->klasorYol;
    okunan.oku();
    EXPECT_EQ(okunan.ad, "New");

    // Close after a change: nothing is taken over.
    servis.onOzelDersGuncelle(kayit);
    ekran = qobject_cast<DersOzelEditEkran*>(gezgin.ust());
    ASSERT_TRUE(ekran);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }, 5000));
    QTest::keyClicks(ekran->adAlani()->alan(), " changed");
    ekran->baslikCubugu()->kapatDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin.derinlik() == 1; }, 5000));
    EXPECT_EQ(kayit->dersOzelKagit->ad, "New");
}
