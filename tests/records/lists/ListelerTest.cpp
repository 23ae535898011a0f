#include "foundation/store/KutuHatasi.h"
#include "foundation/ui/SilmeSorusu.h"
#include "records/KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/StringExtension.h"
#include "records/courses/DersListeController.h"
#include "records/courses/DersListeEkran.h"
#include "records/halls/SalonListeController.h"
#include "records/halls/SalonListeEkran.h"
#include "records/teachers/OgretmenListeController.h"
#include "records/teachers/OgretmenListeEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/Item.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "records/students/OgrenciListeController.h"
#include "records/students/OgrenciListeEkran.h"
#include "reports/seating/OturmaPlani.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilHaritasi.h"

#include <QLabel>
#include <QPromise>
#include <QLineEdit>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

class ListelerTest : public KayitTestOrtam
{
protected:
    template <class C>
    std::unique_ptr<C> controller()
    {
        auto c = std::make_unique<C>();
        c->yukle();
        bekle();
        return c;
    }
    template <class T>
    static QString adlar(const QList<std::shared_ptr<T>>& liste, QString (*ad)(const T&))
    {
        QStringList a;
        for (const auto& k : liste)
            a << ad(*k);
        return a.join(QLatin1Char(' '));
    }
    static QString dersAdi(const DersEntity& d) { return d.ad; }
    static QString ogretmenAdi(const OgretmenEntity& o) { return o.adSoyad; }
    static QString salonAdi(const SalonEntity& s) { return s.ad(); }

    DersEntity ders(const QString& ad, qint64 sinif)
    {
        DersEntity d;
        d.ad = ad;
        d.sinif = sinif;
        EXPECT_TRUE(Veritabani::inst().ders().ekle(d));
        return d;
    }
    OgretmenEntity ogretmen(const QString& ad, int yedek)
    {
        OgretmenEntity o;
        o.adSoyad = ad;
        for (int i = 0; i < yedek; ++i) {
            OgretmenGorevEntity g;
            g.planUid = 1;
            o.gorevler.append(g);
        }
        OgretmenProgramEntity p;
        p.gun = 0;
        p.saat = 1;
        p.sinifSube = QStringLiteral("9A");
        o.programlar.append(p);
        EXPECT_TRUE(Veritabani::inst().ogretmen().ekle(o));
        return o;
    }
    SalonEntity salon(qint64 sinif, const QString& sube, QList<qint64> bloklar)
    {
        SalonEntity s;
        s.sinif = sinif;
        s.sube = sube;
        for (int i = 0; i < bloklar.size(); ++i) {
            SalonBlokEntity b;
            b.blokNo = i;
            b.siraSayisi = bloklar.at(i);
            s.bloklar.append(b);
        }
        EXPECT_TRUE(Veritabani::inst().salon().ekle(s));
        return s;
    }
    // The teacher list on top of the navigator: as its screen, or as the
    // list that chooses proctors.
    OgretmenListeEkran* ogretmenListesiAc(bool secim)
    {
        if (secim) {
            OgretmenListeController::ogretmenSec([](std::optional<QList<OgretmenEntity>>) {});
            return qobject_cast<OgretmenListeEkran*>(gezgin->ust());
        }
        auto* e = new OgretmenListeEkran;
        gezgin->push(e);
        return e;
    }
};

TEST_F(ListelerTest, DerslerSinifaGoreSuzulur)
{
    ders(QStringLiteral("Matematik"), 10);
    ders(QStringLiteral("Fizik"), 9);
    ders(QStringLiteral("Kimya"), 9);
    ders(QStringLiteral("matematik"), 9);
    auto c = controller<DersListeController>();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &dersAdi), QStringLiteral("Fizik Kimya Matematik matematik"));
    QStringList secenekler;
    for (const AdDeger& a : c->sinifSecenekleri.sessizDeger())
        secenekler << a.ad;
    EXPECT_EQ(secenekler, (QStringList{c->sinifSecPair.ad, "9", "10"}));
    struct Durum
    {
        QVariant sinif;
        QString metin;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {QVariant(), QString(), "Fizik Kimya Matematik matematik"},
        {0, QString(), "Fizik Kimya Matematik matematik"}, // the choose-class pair
        {9, QString(), "Fizik Kimya matematik"},
        {9, QStringLiteral("MAT"), "matematik"},
        {QVariant(), QStringLiteral("mat"), "Matematik matematik"},
    };
    for (const Durum& d : durumlar) {
        c->sinifFiltre.set(AdDeger{QString(), d.sinif});
        c->onTextDegisti(d.metin);
        bekle();
        EXPECT_EQ(adlar(c->gosterilenler.liste(), &dersAdi), QString::fromLatin1(d.beklenen)) << d.metin.toStdString();
    }
    // A filter value below 1 becomes the choose-class pair at the next rebuild.
    c->sinifFiltre.set(AdDeger{QString(), 0});
    c->onSiniflariAyarla();
    EXPECT_EQ(c->sinifFiltre.sessizDeger().ad, c->sinifSecPair.ad);
}

// A search finds a name however its i's were typed, in every language: the
// four i's are one letter, as in every comparison of names.
TEST_F(ListelerTest, AramaDortIyiBirHarfSayar)
{
    for (const char* ad : {"İsmail Kaya", "Işıl Kaya", "Can Ak"}) {
        OgrenciEntity o;
        o.adSoyad = QString::fromUtf8(ad);
        o.numara = 401 + qint64(std::strlen(ad));
        o.sinif = 10;
        o.sube = QStringLiteral("C");
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
    }
    const struct
    {
        const char* arama;
        const char* bulunan;
    } durumlar[] = {
        {"ismail", "İsmail Kaya"}, {"ISMAIL", "İsmail Kaya"}, {"işil", "Işıl Kaya"}, {"IŞIL", "Işıl Kaya"},
        {"kaya", "Işıl Kaya İsmail Kaya"}, {"İ", "Işıl Kaya İsmail Kaya"}, {"z", ""},
    };
    for (const char* dil : {"en", "tr"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        auto c = controller<OgrenciListeController>();
        for (const auto& d : durumlar) {
            c->onTextDegisti(QString::fromUtf8(d.arama));
            bekle();
            QStringList adlar;
            for (const auto& o : c->gosterilenler)
                adlar << o->adSoyad;
            adlar.sort();
            EXPECT_EQ(adlar.join(QLatin1Char(' ')).toStdString(), d.bulunan) << dil << " " << d.arama;
        }
    }
    DilBicimi::setDil(QString());
}

TEST_F(ListelerTest, OgretmenSilininceGorevVeProgramGider)
{
    const OgretmenEntity o = ogretmen(QStringLiteral("Ada"), 2);
    ogretmen(QStringLiteral("Berk"), 0);
    auto c = controller<OgretmenListeController>();
    c->onSil(c->gosterilenler.first());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM e WHERE c=%1").arg(o.uid)), QStringList{"0"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM f WHERE c=%1").arg(o.uid)), QStringList{"0"});
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &ogretmenAdi), QStringLiteral("Berk"));
}

// The delete question joins the warning and the question with one full stop,
// also where a language's warning already ends in one.
TEST_F(ListelerTest, SilmeSorusundaCiftNoktaYok)
{
    ogretmen(QStringLiteral("Ada"), 0);
    for (const QString& uyari : {QStringLiteral("_item will be deleted"), QStringLiteral("_item will be deleted.")}) {
        DilHaritasi harita;
        harita.ekle("itemSilinecek", uyari);
        harita.ekle("devamEtmekIstediginizdenEminMisiniz", QStringLiteral("Continue?"));
        DilGenel::inst().setDilFromJson(harita);
        auto c = controller<OgretmenListeController>();
        sunucu.mesajlar.clear();
        sunucu.cevaplar.clear();
        sunucu.cevaplar << false;
        c->onSil(c->gosterilenler.first());
        ASSERT_EQ(sunucu.mesajlar.size(), 1);
        EXPECT_TRUE(sunucu.mesajlar[0].endsWith(QStringLiteral(" will be deleted. Continue?"))) << sunucu.mesajlar[0].toStdString();
    }
}

// A question that deletes records keeps them on a reflex Enter: the list's
// own delete and the deletion an import or e-Okul offers.
TEST_F(ListelerTest, SilmeSorulariEnterIleSilmez)
{
    ogretmen(QStringLiteral("Ada"), 0);
    auto c = controller<OgretmenListeController>();
    sunucu.guvenliVarsayilan.clear();
    sunucu.cevaplar.clear();
    sunucu.cevaplar << false << false;
    c->onSil(c->gosterilenler.first());
    EXPECT_FALSE(SilmeSorusu::sor(2, Dil::inst().ogrenci(), {QStringLiteral("Ali"), QStringLiteral("Ece")}));
    EXPECT_EQ(sunucu.guvenliVarsayilan, (QList<bool>{true, true}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM d")), QStringList{"1"});
}

// Deleting one record names it (a student by number and name, as typed);
// deleting several counts them.
TEST_F(ListelerTest, SilmeSorusuTekKaydiAdiylaSoyler)
{
    for (int i = 0; i < 2; ++i) {
        OgrenciEntity o;
        o.adSoyad = i == 0 ? QStringLiteral("Ayşe Kaya") : QStringLiteral("Ali Veli");
        o.numara = 12 + i;
        o.sinif = 9;
        o.sube = QStringLiteral("A");
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
    }
    const struct { const char* dil; const char* tek; const char* iki; } durumlar[] = {
        {"en", "The student \"12 Ayşe Kaya\" will be deleted. ", "2 student records will be deleted. "},
        {"tr", "Öğrenci \"12 Ayşe Kaya\" silinecek. ", "2 öğrenci silinecek. "},
    };
    for (const auto& d : durumlar) {
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
        auto c = controller<OgrenciListeController>();
        sunucu.mesajlar.clear();
        sunucu.cevaplar.clear();
        sunucu.cevaplar << false << false;
        for (const auto& k : c->gosterilenler.liste())
            if (k->numara == 12)
                c->onSil(k);
        c->onSilToplu(c->gosterilenler.liste());
        ASSERT_EQ(sunucu.mesajlar.size(), 2);
        EXPECT_TRUE(sunucu.mesajlar[0].startsWith(QString::fromUtf8(d.tek))) << sunucu.mesajlar[0].toStdString();
        EXPECT_TRUE(sunucu.mesajlar[1].startsWith(QString::fromUtf8(d.iki))) << sunucu.mesajlar[1].toStdString();
    }
    // Back to tables without texts, as the other tests of this program find them.
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

TEST_F(ListelerTest, OgretmenlerYedekGoreveGoreAzalan)
{
    ogretmen(QStringLiteral("Ada"), 1);
    ogretmen(QStringLiteral("Berk"), 3);
    ogretmen(QStringLiteral("Cem"), 0);
    auto c = controller<OgretmenListeController>();
    c->siralamaTypeAyari(1);
    c->siralamaYonAyari(1);
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &ogretmenAdi), QStringLiteral("Berk Ada Cem"));
}

TEST_F(ListelerTest, OgretmenSecimModuSecilenleriSiraylaVerir)
{
    for (const char* ad : {"Ada", "Berk", "Cem", "Derya"})
        ogretmen(QString::fromLatin1(ad), 0);
    gezginAc();
    gezgin->push(new Sayfa); // the plan editor's place
    std::optional<std::optional<QList<OgretmenEntity>>> cevap;
    OgretmenListeController::ogretmenSec([&](std::optional<QList<OgretmenEntity>> c) { cevap = c; });
    auto* e = qobject_cast<OgretmenListeEkran*>(gezgin->ust());
    ASSERT_TRUE(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 4; }, 5000));
    auto* c = e->controller();
    EXPECT_TRUE(c->isSecim.sessizDeger());
    EXPECT_TRUE(e->tamamDugmesi()->isVisible());
    EXPECT_EQ(e->baslik()->text(), DilGenel::inst().itemSec(Dil::inst().ogretmen()));
    // Done with nothing chosen: a warning, the screen stays.
    e->tamamDugmesi()->click();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemSecmediniz(Dil::inst().ogretmen()));
    EXPECT_EQ(gezgin->ust(), e);
    // Taps choose (no sheet); the answer keeps the shown order.
    for (int i : {3, 0, 2})
        emit qobject_cast<Item*>(e->liste()->satirlar().at(i))->tiklandi();
    EXPECT_TRUE(sayfaBasliklari.isEmpty());
    EXPECT_EQ(e->baslik()->text(), DilGenel::inst().adetSecili(3));
    e->tamamDugmesi()->click();
    ASSERT_TRUE(cevap.has_value());
    ASSERT_TRUE(cevap->has_value());
    QStringList secilen;
    for (const OgretmenEntity& o : **cevap)
        secilen << o.adSoyad;
    EXPECT_EQ(secilen, (QStringList{"Ada", "Cem", "Derya"}));
}

// The texts of the rows a list screen draws, each "name | second line",
// sorted (namesakes sort among themselves by code units), one a line.
std::string satirMetinleri(const KayitListeEkran& e)
{
    QStringList metinler;
    for (QWidget* satir : e.liste()->satirlar()) {
        QStringList parcalar;
        for (const QLabel* l : satir->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                parcalar << l->text();
        metinler << parcalar.join(QStringLiteral(" | "));
    }
    metinler.sort();
    return metinler.join(u'\n').toStdString();
}

std::string satirlar(const QStringList& metinler)
{
    return metinler.join(u'\n').toStdString();
}

// Teachers who share a name, letter case and the four Turkish i's aside,
// are told apart by their classes in natural order on the teacher list's
// rows, in the list that chooses proctors for a plan and in the sheet and
// delete question of one of them; a unique name and a namesake without
// classes stay as they are. An add or a delete that makes or ends a shared
// name draws the other rows again.
TEST_F(ListelerTest, AdasOgretmenlerSiniflariylaAyrilir)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
    const auto kaydet = [](const char* ad, QStringList siniflar) {
        OgretmenEntity o;
        o.adSoyad = QString::fromUtf8(ad);
        for (int i = 0; i < siniflar.size(); ++i) {
            OgretmenProgramEntity p;
            p.gun = i;
            p.saat = 1;
            p.sinifSube = siniflar.at(i);
            o.programlar.append(p);
        }
        EXPECT_TRUE(Veritabani::inst().ogretmen().ekle(o));
        return o;
    };
    kaydet("Mehmet Yılmaz", {"10B", "9A", "10B"});
    kaydet("MEHMET YILMAZ", {"9C"});
    const OgretmenEntity ucuncu = kaydet("Mehmet Yilmaz", {"9Ç"});
    kaydet("Ali Kurt", {"9A"});
    const QString ikinciSatir = QStringLiteral(" | Reserve duties 0");
    const QStringList beklenen{"Ali Kurt" + ikinciSatir, "MEHMET YILMAZ (9C)" + ikinciSatir,
                               "Mehmet Yilmaz (9Ç)" + ikinciSatir, "Mehmet Yılmaz (9A, 10B)" + ikinciSatir};
    gezginAc();
    gezgin->push(new Sayfa); // the plan editor's place
    // The teacher list, and the list that chooses proctors.
    for (const bool secim : {false, true}) {
        OgretmenListeEkran* e = ogretmenListesiAc(secim);
        ASSERT_TRUE(e);
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 4; }, 5000));
        EXPECT_EQ(e->controller()->isSecim.sessizDeger(), secim);
        EXPECT_EQ(satirMetinleri(*e), satirlar(beklenen)) << "choosing: " << secim;
        gezgin->pop();
        ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<OgretmenListeEkran*>(gezgin->ust()) == nullptr; }, 5000));
    }

    auto* e = new OgretmenListeEkran;
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 4; }, 5000));
    auto* c = e->controller();
    const auto kayit = [c](const QString& ad) {
        for (const auto& k : c->tumKayitlar)
            if (k->adSoyad == ad)
                return k;
        return OgretmenListeController::KayitT();
    };
    sayfaBasliklari.clear();
    c->itemDialog(kayit(QStringLiteral("Mehmet Yılmaz")));
    EXPECT_EQ(satirlar(sayfaBasliklari), "Mehmet Yılmaz (9A, 10B)");
    sunucu.mesajlar.clear();
    c->onSil(kayit(QStringLiteral("Mehmet Yılmaz")));
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_TRUE(sunucu.mesajlar[0].startsWith(QStringLiteral("The teacher \"Mehmet Yılmaz (9A, 10B)\" will be deleted.")))
        << sunucu.mesajlar[0].toStdString();
    bekle();
    // Two namesakes left, still told apart; then one, alone with its name.
    EXPECT_EQ(satirMetinleri(*e), satirlar({"Ali Kurt" + ikinciSatir, "MEHMET YILMAZ (9C)" + ikinciSatir,
                                            "Mehmet Yilmaz (9Ç)" + ikinciSatir}));
    c->onSil(kayit(QStringLiteral("MEHMET YILMAZ")));
    bekle();
    EXPECT_EQ(satirMetinleri(*e), satirlar({"Ali Kurt" + ikinciSatir, "Mehmet Yilmaz" + ikinciSatir}));
    // A namesake added (as its edit screen hands it back) tells both apart.
    OgretmenEntity yeni;
    yeni.adSoyad = QStringLiteral("mehmet yılmaz");
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(yeni));
    c->eklendi({yeni});
    bekle();
    EXPECT_EQ(satirMetinleri(*e), satirlar({"Ali Kurt" + ikinciSatir, "Mehmet Yilmaz (9Ç)" + ikinciSatir,
                                            "mehmet yılmaz" + ikinciSatir}))
        << "a namesake with no class has nothing to tell";
    EXPECT_EQ(c->satirAdi(ucuncu).toStdString(), "Mehmet Yilmaz (9Ç)");

    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

// Courses of one name in two grades: the rows show the grade, and the sheet
// and delete question of one say it too; a unique name stays as it is.
TEST_F(ListelerTest, AdasDerslerinSayfasiSinifiniSoyler)
{
    ders(QStringLiteral("Matematik"), 9);
    ders(QStringLiteral("MATEMATİK"), 10);
    ders(QStringLiteral("Fizik"), 9);
    auto c = controller<DersListeController>();
    sayfaBasliklari.clear();
    for (const auto& d : c->gosterilenler.liste())
        c->itemDialog(d);
    sayfaBasliklari.sort();
    EXPECT_EQ(satirlar(sayfaBasliklari), "Fizik\nMATEMATİK (10)\nMatematik (9)");
}

// Namesakes that their classes leave alike are told apart by the first
// lesson of their week, day and lesson in the interface language, on the
// teacher list's rows, in the list that chooses proctors, and in the sheet
// and delete question of one; courses of one name and grade by their number
// of students, which their rows show. A namesake told apart by its classes
// or grade alone gets nothing more.
TEST_F(ListelerTest, AyniSiniftakiAdaslarIlkDersiVeyaOgrenciSayisiylaAyrilir)
{
    const auto ogretmenKaydet = [](const char* ad, QList<std::tuple<int, int, const char*>> dersler) {
        OgretmenEntity o;
        o.adSoyad = QString::fromUtf8(ad);
        for (const auto& [gun, saat, sinif] : dersler) {
            OgretmenProgramEntity p;
            p.gun = gun;
            p.saat = saat;
            p.sinifSube = QString::fromUtf8(sinif);
            o.programlar.append(p);
        }
        EXPECT_TRUE(Veritabani::inst().ogretmen().ekle(o));
        return o;
    };
    // Both in 9A only: one first on Monday's fifth lesson (a Wednesday
    // lesson comes earlier in the list), the other on Tuesday's second.
    const OgretmenEntity ilk = ogretmenKaydet("Ece Tan", {{2, 1, "9A"}, {0, 5, "9A"}});
    ogretmenKaydet("Ece Tan", {{1, 2, "9A"}});
    ogretmenKaydet("ECE TAN", {{0, 1, "10B"}});
    ogretmenKaydet("Ali Kurt", {{0, 1, "9A"}});
    const auto dersKaydet = [](const char* ad, qint64 sinif, int ogrenci) {
        DersEntity d;
        d.ad = QString::fromUtf8(ad);
        d.sinif = sinif;
        for (int i = 0; i < ogrenci; ++i) {
            DersOgrenciEntity l;
            l.ogrenciUid = 100 + i;
            d.ogrenciler.append(l);
        }
        EXPECT_TRUE(Veritabani::inst().ders().ekle(d));
    };
    dersKaydet("Matematik", 10, 2);
    dersKaydet("Matematik", 10, 1);
    dersKaydet("Matematik", 9, 2);
    dersKaydet("Fizik", 10, 3);

    const struct
    {
        const char* dil;
        const char* ikinciSatir;
        QStringList ogretmenler; // sorted
        QStringList dersler;     // sorted
        const char* silinecek;   // the question's start for the first teacher
    } durumlar[] = {
        {"en", " | Reserve duties 0",
         {"Ali Kurt", "ECE TAN (10B)", "Ece Tan (9A, Monday Period 5)", "Ece Tan (9A, Tuesday Period 2)"},
         {"Fizik", "Matematik (10, 1 student)", "Matematik (10, 2 students)", "Matematik (9)"},
         "The teacher \"Ece Tan (9A, Monday Period 5)\" will be deleted."},
        {"tr", " | Yedek görev 0",
         {"Ali Kurt", "ECE TAN (10B)", "Ece Tan (9A, Pazartesi 5. Saat)", "Ece Tan (9A, Salı 2. Saat)"},
         {"Fizik", "Matematik (10, 1 öğrenci)", "Matematik (10, 2 öğrenci)", "Matematik (9)"},
         "Öğretmen \"Ece Tan (9A, Pazartesi 5. Saat)\" silinecek."},
    };
    gezginAc();
    gezgin->push(new Sayfa); // the plan editor's place
    for (const auto& d : durumlar) {
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
        QStringList satirlar;
        for (const QString& o : d.ogretmenler)
            satirlar << o + QString::fromUtf8(d.ikinciSatir);
        // The teacher list, and the list that chooses proctors.
        for (const bool secim : {false, true}) {
            OgretmenListeEkran* e = ogretmenListesiAc(secim);
            ASSERT_TRUE(e);
            ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 4; }, 5000));
            EXPECT_EQ(satirMetinleri(*e), satirlar.join(u'\n').toStdString()) << d.dil << ", choosing: " << secim;
            if (!secim) {
                auto* c = e->controller();
                OgretmenListeController::KayitT kayit;
                for (const auto& k : c->tumKayitlar)
                    if (k->uid == ilk.uid)
                        kayit = k;
                ASSERT_TRUE(kayit);
                sayfaBasliklari.clear();
                c->itemDialog(kayit);
                EXPECT_EQ(sayfaBasliklari, QStringList{d.ogretmenler.at(2)}) << d.dil;
                sunucu.mesajlar.clear();
                sunucu.cevaplar.clear();
                sunucu.cevaplar << false;
                c->onSil(kayit);
                ASSERT_EQ(sunucu.mesajlar.size(), 1);
                EXPECT_TRUE(sunucu.mesajlar[0].startsWith(QString::fromUtf8(d.silinecek))) << sunucu.mesajlar[0].toStdString();
            }
            gezgin->pop();
            ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<OgretmenListeEkran*>(gezgin->ust()) == nullptr; }, 5000));
        }

        auto c = controller<DersListeController>();
        sayfaBasliklari.clear();
        for (const auto& k : c->gosterilenler.liste())
            c->itemDialog(k);
        sayfaBasliklari.sort();
        EXPECT_EQ(sayfaBasliklari, d.dersler) << d.dil;
    }
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

// The question whether the students an import lacks are deleted names
// them; namesakes that number and class leave alike are told apart by the
// gender, in the interface language; without a gender there is nothing more
// to tell.
TEST_F(ListelerTest, SilinecekAdasOgrencilerCinsiyetiyleAyrilir)
{
    const auto ogrenci = [](const char* ad, qint64 numara, qint64 sinif, const char* sube, qint64 cinsiyet) {
        OgrenciEntity o;
        o.adSoyad = QString::fromUtf8(ad);
        o.numara = numara;
        o.sinif = sinif;
        o.sube = QString::fromUtf8(sube);
        o.cinsiyet = cinsiyet;
        return o;
    };
    const QList<OgrenciEntity> kayitlilar{
        ogrenci("Deniz Su", 0, 9, "A", 2),  ogrenci("Deniz Su", 0, 9, "A", 1), ogrenci("DENİZ SU", 0, 10, "B", 2),
        ogrenci("Deniz Su", 12, 9, "A", 2), ogrenci("Ece Ak", 0, 9, "A", 0),   ogrenci("Ece Ak", 0, 9, "A", 0),
        ogrenci("Ali Veli", 0, 9, "A", 1),
    };
    const struct
    {
        const char* dil;
        QStringList beklenen;
    } durumlar[] = {
        {"en",
         {"Deniz Su (9A, Girl)", "Deniz Su (9A, Boy)", "DENİZ SU (10B)", "Deniz Su (12, 9A)", "Ece Ak (9A)", "Ece Ak (9A)",
          "Ali Veli"}},
        {"tr",
         {"Deniz Su (9A, Kız)", "Deniz Su (9A, Erkek)", "DENİZ SU (10B)", "Deniz Su (12, 9A)", "Ece Ak (9A)", "Ece Ak (9A)",
          "Ali Veli"}},
    };
    for (const auto& d : durumlar) {
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::uygulama));
        EXPECT_EQ(SilmeSorusu::adlar(kayitlilar, kayitlilar), d.beklenen) << d.dil;
        // Offered alone, a student is still told among every stored one.
        EXPECT_EQ(SilmeSorusu::adlar(QList<OgrenciEntity>{kayitlilar.at(1)}, kayitlilar), QStringList{d.beklenen.at(1)})
            << d.dil;
    }
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

TEST_F(ListelerTest, OgretmenSecimiKapatilincaBosDoner)
{
    ogretmen(QStringLiteral("Ada"), 0);
    gezginAc();
    gezgin->push(new Sayfa); // the plan editor's place
    std::optional<std::optional<QList<OgretmenEntity>>> cevap;
    OgretmenListeController::ogretmenSec([&](std::optional<QList<OgretmenEntity>> c) { cevap = c; });
    auto* e = qobject_cast<OgretmenListeEkran*>(gezgin->ust());
    ASSERT_TRUE(e);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isSecim.sessizDeger(); }, 5000));
    e->findChild<QToolButton*>(QStringLiteral("basDugmesi"))->click();
    ASSERT_TRUE(cevap.has_value());
    EXPECT_FALSE(cevap->has_value());
}

// The four record screens, in English and Turkish: an empty list tells "no
// record" from "none matches the search", and the title in selection mode
// names what it counts.
TEST_F(ListelerTest, BosListeVeSecimBasligiNeyiSaydiginiSoyler)
{
    struct Ekran
    {
        std::function<KayitListeEkran*()> yap;
        std::function<void()> kayitEkle;
        const char* en; // the record's word in the English and Turkish texts
        const char* tr;
    };
    const QList<Ekran> ekranlar{
        {[] { return new OgrenciListeEkran; }, [] { ogrenciKaydet(QStringLiteral("Ayşe Kaya"), 12); }, "student",
         "öğrenci"},
        {[] { return new DersListeEkran; }, [this] { ders(QStringLiteral("Fizik"), 9); }, "course", "ders"},
        {[] { return new OgretmenListeEkran; }, [this] { ogretmen(QStringLiteral("Ada"), 0); }, "teacher", "öğretmen"},
        {[] { return new SalonListeEkran; }, [this] { salon(10, QStringLiteral("A"), {6}); }, "hall", "salon"},
    };
    struct Beklenen
    {
        const char* dil;
        const char* kayitYok;
        const char* eslesmeYok;
        const char* secili;
    };
    const Beklenen diller[] = {
        {"en", "There is no %1.", "No %1 matches the search.", "1 selected"},
        {"tr", "%1 bulunmuyor.", "Aramayla eşleşen %1 yok.", "1 seçili"},
    };
    gezginAc();
    gezgin->push(new Sayfa);
    auto bosMetni = [](KayitListeEkran* e) {
        auto* bos = e->liste()->bosParca()->findChild<KayitBulunmuyor*>();
        if (!bos)
            bos = qobject_cast<KayitBulunmuyor*>(e->liste()->bosParca());
        return bos ? bos->metin() : QString();
    };
    for (const Beklenen& b : diller) {
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(b.dil), DilType::genel));
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(b.dil), DilType::uygulama));
        for (const Ekran& ekran : ekranlar) {
            const QString kelime = QString::fromUtf8(b.dil == QByteArray("en") ? ekran.en : ekran.tr);
            const QString kayitYok = StringExtension::cumleninIlkHarfiniBuyut(QString::fromUtf8(b.kayitYok).arg(kelime));
            const QString eslesmeYok = QString::fromUtf8(b.eslesmeYok).arg(kelime);
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(b.dil), kelime).toStdString());
            Veritabani::inst().ogrenci().hepsiniSil();
            Veritabani::inst().ders().hepsiniSil();
            Veritabani::inst().ogretmen().hepsiniSil();
            Veritabani::inst().salon().hepsiniSil();

            // No record at all.
            KayitListeEkran* e = ekran.yap();
            gezgin->push(e);
            bekle(50);
            EXPECT_TRUE(e->liste()->isBosGorunur());
            EXPECT_EQ(bosMetni(e).toStdString(), kayitYok.toStdString());
            gezgin->pop();
            bekle();

            // A record, and a search that matches none of it.
            ekran.kayitEkle();
            e = ekran.yap();
            gezgin->push(e);
            ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 1; }, 5000));
            e->findChild<QToolButton*>(QStringLiteral("araDugmesi"))->click();
            QTest::keyClicks(e->baslikCubugu()->aramaAlani(), QStringLiteral("zzz"));
            ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->isBosGorunur(); }, 5000));
            EXPECT_EQ(bosMetni(e).toStdString(), eslesmeYok.toStdString());
            e->baslikCubugu()->aramaAlani()->clear();
            ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() == 1; }, 5000));

            // A selection's title: the count and what it counts.
            emit qobject_cast<Item*>(e->liste()->satirlar().at(0))->uzunTiklandi();
            EXPECT_EQ(e->baslik()->text().toStdString(), b.secili);
            gezgin->pop();
            bekle();
        }
    }
    // Back to tables without texts, as the other tests of this program find them.
    DilGenel::inst().setDilFromJson(DilHaritasi());
    Dil::inst().setDilFromJson(DilHaritasi());
}

TEST_F(ListelerTest, SalonKlonuEklenenceHepsiSiralanir)
{
    salon(10, QStringLiteral("A"), {6, 6});
    const SalonEntity dokuz = salon(9, QStringLiteral("A"), {5});
    auto c = controller<SalonListeController>();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &salonAdi), QStringLiteral("9A 10A"));
    c->onTextDegisti(QStringLiteral("10"));
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &salonAdi), QStringLiteral("10A"));
    // The clone sheet row hands a new hall back: all halls sorted again.
    c->klonlaEkraniAc = [](const SalonListeController::KayitT& kaynak, SalonListeController::SonucGeriCagir cevap) {
        SalonEntity yeni = kaynak->getKopya();
        yeni.uid = 0;
        for (SalonBlokEntity& b : yeni.bloklar)
            b.uid = 0;
        yeni.sinif = 9;
        yeni.sube = QStringLiteral("B");
        Veritabani::inst().salon().ekle(yeni);
        cevap(QVariant::fromValue(QList<SalonEntity>{yeni}));
    };
    sayfaSecimi = 2;
    c->itemDialog(c->gosterilenler.first());
    EXPECT_EQ(sayfaSatirlari.size(), 3);
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &salonAdi), QStringLiteral("9A 9B 10A"));
    EXPECT_EQ(c->baslikMetni(), Dil::inst().salonlar() + QStringLiteral(" (3)"));
    // Capacity descending.
    c->siralamaTypeAyari(1);
    c->siralamaYonAyari(1);
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler.liste(), &salonAdi), QStringLiteral("10A 9B 9A")); // equal capacities keep the stored order
    Q_UNUSED(dokuz);
}

TEST_F(ListelerTest, SilinenKayitlarPlanlariOkunurBirakir)
{
    // A stored plan with two seats in hall 9A (students of a course) and its proctor.
    const SalonEntity s = salon(9, QStringLiteral("A"), {2});
    const SalonEntity s2 = salon(10, QStringLiteral("A"), {2});
    const DersEntity d = ders(QStringLiteral("Fizik"), 9);
    const OgretmenEntity t = ogretmen(QStringLiteral("Ada"), 0);
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < 3; ++i) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ogrenci %1").arg(i);
        o.numara = i + 1;
        o.sinif = 9;
        o.sube = QStringLiteral("A");
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));
        ogrenciler.append(o);
    }
    PlanEntity plan;
    plan.ad = QStringLiteral("Sinav");
    for (int i = 0; i < 3; ++i) {
        PlanDagilimEntity k;
        k.dersUid = d.uid;
        k.ogrenciUid = ogrenciler.at(i).uid;
        k.salonUid = i < 2 ? s.uid : s2.uid;
        k.sira = i;
        plan.dagilimlar.append(k);
    }
    OgretmenGorevEntity g;
    g.ogretmenUid = t.uid;
    g.salonUid = s.uid;
    plan.gorevler.append(g);
    ASSERT_TRUE(Veritabani::inst().plan().ekle(plan));

    // Delete one student, the course, the teacher and the second hall through the lists.
    auto oc = controller<OgrenciListeController>();
    oc->onSil(oc->gosterilenler.first());
    auto dc = controller<DersListeController>();
    dc->onSil(dc->gosterilenler.first());
    auto tc = controller<OgretmenListeController>();
    tc->onSil(tc->gosterilenler.first());
    auto sc = controller<SalonListeController>();
    sc->onSil(sc->gosterilenler.last());
    EXPECT_EQ(sunucu.toastlar.count(DilGenel::inst().silindi()), 4);

    // The plan reads, and its seating plan skips what is gone.
    const auto okunan = Veritabani::inst().plan().getirFromUid(plan.uid);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->dagilimlar.size(), 3) << "seats stay";
    // The hall models point into these lists, so they must outlive the models.
    const auto kalanSalonlar = Veritabani::inst().salon().listele();
    const auto kalanOgrenciler = Veritabani::inst().ogrenci().listele();
    const auto kalanDersler = Veritabani::inst().ders().listele();
    const auto kalanOgretmenler = Veritabani::inst().ogretmen().listele();
    const auto planlar =
        OturmaPlani::olustur(*okunan, true, kalanSalonlar, kalanOgrenciler, kalanDersler, kalanOgretmenler);
    ASSERT_EQ(planlar.size(), 1) << "the deleted hall's seats are left out";
    EXPECT_EQ(planlar.first().salon->ad(), QStringLiteral("9A"));
    EXPECT_EQ(planlar.first().ogretmen, nullptr);
    ASSERT_EQ(planlar.first().items.size(), 2);
    EXPECT_EQ(planlar.first().items.at(0).ogrenci, nullptr);
    ASSERT_NE(planlar.first().items.at(1).ogrenci, nullptr);
    EXPECT_EQ(planlar.first().items.at(1).ders, nullptr);
}

} // namespace

// An import from a workbook whose work fails (a full disk while it stores)
// takes the loader down and tells the failure in the user's words; an import
// dropped on its way takes the loader down too.
TEST_F(ListelerTest, ExcelAktarimiBasarisizOlursaSoylenirVeYukleyiciKapanir)
{
    // English texts for this test only: the other tests read the empty table.
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    struct Geri
    {
        ~Geri() { DilGenel::inst().setDilFromJson(DilHaritasi{}); }
    } geri;
    ASSERT_NE(DilGenel::inst().diskDoluVeriKaydedilemedi(), DilBase::tanimsiz());
    auto c = controller<OgretmenListeController>();
    c->excelAlici = [] {
        return QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(
            KutuYazmaHatasi(QStringLiteral("Writing to the record box \"ay\" failed: No space left on device"), ENOSPC)));
    };
    sunucu.toastlar.clear();
    c->exceldenAl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isYukleniyor.sessizDeger(); }, 5000));
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().diskDoluVeriKaydedilemedi()});

    c->excelAlici = [] {
        QPromise<bool> birakilan;
        birakilan.start();
        return birakilan.future();   // the promise goes without an answer
    };
    sunucu.toastlar.clear();
    c->exceldenAl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isYukleniyor.sessizDeger(); }, 5000));
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}
