#include "records/KayitTestOrtam.h"

#include "foundation/settings/DersAyar.h"
#include "foundation/settings/OgretmenAyar.h"
#include "foundation/settings/SalonAyar.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/students/OgrenciListeController.h"
#include "records/liste/KayitSiralama.h"
#include "records/students/OgrenciListeEkran.h"
#include "records/students/OgrenciWidget.h"
#include "foundation/util/DilBicimi.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/Tema.h"
#include "foundation/util/SayiExtension.h"
#include "shell/parts/Item.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace {

class OgrenciListeTest : public KayitTestOrtam
{
protected:
    static OgrenciEntity ekle(const QString& ad, qint64 numara, qint64 sinif, const QString& sube)
    {
        return ogrenciKaydet(ad, numara, sinif, sube);
    }
    void ornekler()
    {
        ekle(QStringLiteral("Zeynep Kaya"), 12, 9, QStringLiteral("A"));
        ekle(QStringLiteral("ali Demir"), 10, 10, QStringLiteral("A"));
        ekle(QStringLiteral("Can Yilmaz"), 11, 9, QStringLiteral("B"));
        ekle(QStringLiteral("Ayse Tas"), 7, 9, QStringLiteral("A"));
    }
    // Students "Ogrenci 0", "Ogrenci 1", ... stored in one transaction, each
    // given its number, grade and branch by `sinifla(i, number, grade, branch)`.
    static void topluEkle(int adet, const std::function<void(int, qint64&, qint64&, QString&)>& sinifla)
    {
        QList<OgrenciEntity> liste;
        for (int i = 0; i < adet; ++i) {
            OgrenciEntity o;
            o.adSoyad = QStringLiteral("Ogrenci %1").arg(i);
            sinifla(i, o.numara, o.sinif, o.sube);
            liste.append(o);
        }
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekleToplu(liste));
    }
    // A controller driven without a screen.
    std::unique_ptr<OgrenciListeController> controller()
    {
        auto c = std::make_unique<OgrenciListeController>();
        c->yukle();
        bekle();
        return c;
    }
    static QString adlar(const QList<std::shared_ptr<OgrenciEntity>>& liste)
    {
        QStringList a;
        for (const auto& o : liste)
            a << o->adSoyad.section(QLatin1Char(' '), 0, 0);
        return a.join(QLatin1Char(' '));
    }
};

TEST_F(OgrenciListeTest, AyarlarinVarsayilanlariVeAnlamlari)
{
    OgrenciAyar o;
    DersAyar d;
    OgretmenAyar t;
    SalonAyar s;
    EXPECT_EQ(o.siralamaType(), 1);
    EXPECT_EQ(d.siralamaType(), 0);
    EXPECT_EQ(t.siralamaType(), 0);
    EXPECT_EQ(s.siralamaType(), 0);
    EXPECT_TRUE(o.isArtan() && o.isKayitSayisiniGoster() && o.isSinifFiltre() && d.isSinifFiltre());
    EXPECT_EQ(s.varsayilanSiraAdedi(), 6);
    for (int deger : {1, 2, -1}) {
        o.setSiralamaYonType(deger);
        o.setKayitSayisiniGoster(deger);
        o.setSinifFiltre(deger);
        EXPECT_FALSE(o.isArtan()) << deger;
        EXPECT_FALSE(o.isKayitSayisiniGoster()) << deger;
        EXPECT_FALSE(o.isSinifFiltre()) << deger;
    }
    // Each list keeps its own group.
    EXPECT_TRUE(d.isArtan());
}

TEST_F(OgrenciListeTest, YuklenincedNumarayaGoreSiraliVeSiniflarDogalSirada)
{
    ornekler();
    auto c = controller();
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("Ayse ali Can Zeynep"));
    QStringList siniflar;
    for (const AdDeger& a : c->sinifSecenekleri.sessizDeger())
        siniflar << a.ad;
    ASSERT_EQ(siniflar.size(), 4);
    EXPECT_EQ(siniflar.at(0), c->sinifSecPair.ad);
    EXPECT_EQ(siniflar.mid(1), (QStringList{"9A", "9B", "10A"}));
    EXPECT_EQ(c->baslikMetni(), Dil::inst().ogrenciler() + QStringLiteral(" (4)"));
}

TEST_F(OgrenciListeTest, SinifFiltresiVeArama)
{
    ornekler();
    auto c = controller();
    struct Durum
    {
        QVariant sinif;
        QString metin;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {QVariant(), QString(), "Ayse ali Can Zeynep"},
        {QStringLiteral("9A"), QString(), "Ayse Zeynep"},
        {QStringLiteral("9A"), QStringLiteral("zey"), "Zeynep"},
        {QVariant(), QStringLiteral("i"), "ali Can"},     // "ALI DEMIR", "CAN YILMAZ"
        {QVariant(), QStringLiteral("10"), "ali"},
        {QStringLiteral("10A"), QStringLiteral("zzz"), ""},
        {QVariant(), QStringLiteral("7ali"), ""}, // Ayse's number runs into the next record: no match
        {QVariant(), QStringLiteral("12"), "Zeynep"}, // the last record's end
    };
    for (const Durum& d : durumlar) {
        c->sinifFiltre.set(AdDeger{QString(), d.sinif});
        c->onTextDegisti(d.metin);
        bekle();
        EXPECT_EQ(adlar(c->gosterilenler), QString::fromLatin1(d.beklenen)) << d.sinif.toString().toStdString() << " / "
                                                                            << d.metin.toStdString();
    }
    // A student edited in place is found by the new name only.
    c->sinifFiltre.set(AdDeger{QString(), QVariant()});
    c->onTextDegisti(QStringLiteral("zey"));
    bekle();
    ASSERT_EQ(c->gosterilenler.size(), 1);
    const auto zeynep = c->gosterilenler.first();
    QString yeniAd = QStringLiteral("Zerrin Kaya");
    c->guncelleEkraniAc = [&yeniAd](const OgrenciListeController::KayitT& o, OgrenciListeController::SonucGeriCagir cevap) {
        o->adSoyad = yeniAd;
        cevap(QVariant(true));
    };
    c->onGuncelleEkrani(zeynep);
    c->onTextDegisti(QStringLiteral("zey"));
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler), QString());
    c->onTextDegisti(QStringLiteral("kaya"));
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("Zerrin"));
    yeniAd = QStringLiteral("Zeynep Kaya");
    c->onGuncelleEkrani(zeynep);
    c->guncelleEkraniAc = nullptr;
    // Choosing a class filters with an empty search text.
    c->onTextDegisti(QStringLiteral("zey"));
    c->sinifSecildi(AdDeger{QStringLiteral("9A"), QStringLiteral("9A")});
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("Ayse Zeynep"));
    // A new sort shows every student again, without filter and search.
    c->siralamaYonAyari(1);
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("Zeynep Can ali Ayse"));
    c->siralamaTypeAyari(0);
    bekle();
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("ali Zeynep Can Ayse"));
    EXPECT_EQ(OgrenciAyar().siralamaType(), 0) << "the sort type is stored";
}

TEST_F(OgrenciListeTest, SilmeOnayliVeSayiliMesajla)
{
    ornekler();
    auto c = controller();
    // Refused: nothing changes.
    sunucu.cevaplar.enqueue(false);
    c->onSil(c->gosterilenler.first());
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 4);
    // Three at once, confirmed.
    const auto uc = c->gosterilenler.mid(0, 3);
    c->onSilToplu(uc);
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 1);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c")), QStringList{QStringLiteral("Zeynep Kaya")});
    EXPECT_EQ(adlar(c->gosterilenler), QStringLiteral("Zeynep"));
    EXPECT_EQ(c->tumKayitlar.size(), 1);
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().silindi());
    EXPECT_TRUE(c->isVeriDegisti);
    EXPECT_FALSE(c->isSecimModu.sessizDeger());
}

TEST_F(OgrenciListeTest, BasarisizSilmeBasariDemez)
{
    ornekler();
    auto c = controller();
    // A student already gone from the data base cannot be deleted.
    auto o = c->gosterilenler.first();
    ASSERT_TRUE(Veritabani::inst().ogrenci().silFromUid(o->uid));
    c->onSil(o);
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().islemGerceklestirilemedi());
    EXPECT_TRUE(c->gosterilenler.contains(o)) << "the failed record stays in the list";
}

// e-Okul asked for while the data base cannot be read (here a damaged one,
// its student table gone): the list says it failed, stops loading and keeps
// its rows.
TEST_F(OgrenciListeTest, EokulOkunamayanVeritabanindaHataGosterir)
{
    ornekler();
    auto c = controller();
    ASSERT_EQ(c->gosterilenler.size(), 4);
    sqlite3(QStringLiteral("ALTER TABLE c RENAME TO hasarli"));
    EXPECT_NO_THROW(c->eokuldanAl());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sunucu.toastlar.isEmpty(); }, 5000));
    EXPECT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&c] { return !c->isYukleniyor.sessizDeger(); }, 5000));
    EXPECT_EQ(c->gosterilenler.size(), 4);
}

TEST_F(OgrenciListeTest, SinifYenidenAdlandirmaTablosu)
{
    struct Durum
    {
        const char* yeni;
        qint64 sinif;
        const char* sube;
    };
    const Durum durumlar[] = {
        {"10 b", 10, "B"}, {"C", 9, "C"}, {"11", 11, "A"}, {"9-C", 9, "-C"}, {"7 ", 7, ""}, {"9A", 9, "A"},
        // The branch is a name: a joiner at its end joins nothing; invisible
        // characters alone are an empty field, which leaves the branch, while
        // spaces alone clear it.
        {"10b\u200D", 10, "B"}, {"\u200D", 9, "A"}, {"12\u200D", 12, "A"}, {"7\u200B\u00AD", 7, "A"},
        {"\u3164", 9, "A"}, {"8\u2800", 8, "A"}, {" \u200C ", 9, "A"}, {" ", 9, ""}, {"8\u00A0\t", 8, ""},
        // I and İ are two branches: small letters take the Turkish capitals
        // in every language, capitals stay.
        {"10 i", 10, "\u0130"}, {"10\u0131", 10, "I"}, {"10I", 10, "I"}, {"10\u0130", 10, "\u0130"},
    };
    for (const char* dil : {"en", "tr", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const Durum& d : durumlar) {
            qint64 sinif = 9;
            QString sube = QStringLiteral("A");
            OgrenciListeController::sinifUygula(QString::fromUtf8(d.yeni), sinif, sube);
            EXPECT_EQ(sinif, d.sinif) << dil << " " << d.yeni;
            EXPECT_EQ(sube.toStdString(), d.sube) << dil << " " << d.yeni;
            EXPECT_FALSE(OgrenciListeController::subeHatasi(QString::fromUtf8(d.yeni))) << d.yeni;
        }
    }
    DilBicimi::setDil(QString());
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(OgrenciListeController::subeHatasi(QStringLiteral("10 b c")), g.boslukBirakmayin());
    EXPECT_EQ(OgrenciListeController::subeHatasi(QStringLiteral("10 b\u00A0c")), g.boslukBirakmayin())
        << "stored, the no-break space would be a blank";
    EXPECT_EQ(OgrenciListeController::subeHatasi(QStringLiteral("10/B")), g.itemKullanmayin(QStringLiteral("/")));
    EXPECT_EQ(OgrenciListeController::subeHatasi(QStringLiteral("10\\B")), g.itemKullanmayin(QStringLiteral("\\")));
}

TEST_F(OgrenciListeTest, SinifYenidenAdlandirmaHepsiniYazar)
{
    ornekler();
    auto c = controller();
    QStringList sorulan;
    c->sinifDialogu = [&](const QStringList& siniflar) -> std::optional<QHash<QString, QString>> {
        sorulan = siniflar;
        return QHash<QString, QString>{{QStringLiteral("9A"), QStringLiteral("10 b")}, {QStringLiteral("9B"), QStringLiteral("11")}};
    };
    c->siniflariGuncelle();
    EXPECT_EQ(sorulan, (QStringList{"9A", "9B", "10A"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f || ':' || d || e FROM c ORDER BY c")),
              (QStringList{"Ayse Tas:10B", "ali Demir:10A", "Can Yilmaz:11B", "Zeynep Kaya:10B"}));
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemGuncellendi(Dil::inst().sinif()));
    QStringList siniflar;
    for (const AdDeger& a : c->sinifSecenekleri.sessizDeger().mid(1))
        siniflar << a.ad;
    EXPECT_EQ(siniflar, (QStringList{"10A", "10B", "11B"}));
}

TEST_F(OgrenciListeTest, SinifYenidenAdlandirmaHataliMetniReddeder)
{
    ornekler();
    auto c = controller();
    c->sinifDialogu = [](const QStringList&) -> std::optional<QHash<QString, QString>> {
        return QHash<QString, QString>{{QStringLiteral("9A"), QStringLiteral("10B")}, {QStringLiteral("9B"), QStringLiteral("10 B C")}};
    };
    c->siniflariGuncelle();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || e FROM c ORDER BY c")), (QStringList{"9A", "10A", "9B", "9A"}))
        << "nothing is renamed";
    ASSERT_FALSE(sunucu.toastlar.isEmpty());
    EXPECT_TRUE(sunucu.toastlar.last().endsWith(DilGenel::inst().boslukBirakmayin()));
}

TEST_F(OgrenciListeTest, OgrenciYokkenYenidenAdlandirmaUyarir)
{
    auto c = controller();
    bool soruldu = false;
    c->sinifDialogu = [&](const QStringList&) -> std::optional<QHash<QString, QString>> {
        soruldu = true;
        return std::nullopt;
    };
    c->siniflariGuncelle();
    EXPECT_FALSE(soruldu);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci())});
}

TEST_F(OgrenciListeTest, SecimModuVeItemSayfasi)
{
    ornekler();
    auto c = controller();
    auto ilk = c->gosterilenler.at(0);
    c->onItemUzunTiklandi(ilk);
    EXPECT_TRUE(c->isSecimModu.sessizDeger());
    c->onItemTiklandi(c->gosterilenler.at(1));
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 2);
    EXPECT_EQ(c->baslikMetni(), DilGenel::inst().adetSecili(2));
    c->secimiBitir();
    EXPECT_FALSE(c->isSecimModu.sessizDeger());
    EXPECT_FALSE(ilk->isSecildi);
    // Outside selection mode a tap opens the sheet; its delete row deletes.
    sayfaSecimi = 1;
    c->onItemTiklandi(ilk);
    EXPECT_EQ(sayfaBasliklari.last(), ilk->numaraAdSoyad());
    EXPECT_EQ(sayfaSatirlari.size(), 2);
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 3);
}

TEST_F(OgrenciListeTest, UzunListeIlkSatirlardanSonraKalaniOkur)
{
    // More students than a whole read is kept for, numbered backwards from
    // the table's order: the first read (by number) takes numbers 1..200.
    const int n = OgrenciListeController::ilkOkumaEsigi + 50;
    topluEkle(n, [n](int i, qint64& numara, qint64& sinif, QString& sube) {
        numara = n - i;
        sinif = 9;
        sube = i < n / 2 ? QStringLiteral("A") : QStringLiteral("B");
    });
    auto numaralar = [](const QList<std::shared_ptr<OgrenciEntity>>& l) {
        QList<qint64> s;
        for (const auto& o : l)
            s << o->numara;
        return s;
    };
    QList<qint64> hepsi;
    for (qint64 s = 1; s <= n; ++s)
        hepsi << s;
    const int ilk = OgrenciListeController::ilkSayfaAdedi;

    {
        // Left alone: every student shown in number order, the classes known.
        OgrenciListeController c;
        c.yukle();
        EXPECT_EQ(c.tumKayitlar.size(), ilk);
        ASSERT_TRUE(QTest::qWaitFor([&c, n] { return c.gosterilenler.size() == n; }, 5000));
        EXPECT_EQ(numaralar(c.gosterilenler), hepsi);
        EXPECT_EQ(c.tumKayitlar.size(), n);
        EXPECT_EQ(c.gosterilenAdet.sessizDeger(), n);
        EXPECT_EQ(c.sinifSecenekleri.sessizDeger().size(), 3);
    }
    {
        // A search before the rest is read looks through every student, and
        // a student of the first read stays the same object.
        OgrenciListeController c;
        c.yukle();
        ASSERT_EQ(c.tumKayitlar.size(), ilk);
        std::shared_ptr<OgrenciEntity> bir;
        for (const auto& o : c.tumKayitlar)
            if (o->numara == 1)
                bir = o;
        ASSERT_TRUE(bir);
        const QString aranan = QString::number(n - 1); // number 1's name, and number n - 1
        c.onTextDegisti(aranan);
        bekle();
        EXPECT_EQ(numaralar(c.gosterilenler), (QList<qint64>{1, n - 1}));
        ASSERT_EQ(c.gosterilenler.size(), 2);
        EXPECT_EQ(c.gosterilenler.first(), bir);
        EXPECT_EQ(c.tumKayitlar.size(), n);
        bekle(150);
        EXPECT_EQ(numaralar(c.gosterilenler), (QList<qint64>{1, n - 1})) << "the search holds after the read";
    }
    {
        // "Select all" before the rest is read selects every student.
        OgrenciListeController c;
        c.yukle();
        c.hepsiniSec();
        EXPECT_EQ(c.secilenAdet.sessizDeger(), n);
    }
    {
        // Falling numbers: the first read starts at the highest.
        OgrenciAyar().setSiralamaYonType(1);
        OgrenciListeController c;
        c.yukle();
        ASSERT_EQ(c.tumKayitlar.size(), ilk);
        EXPECT_EQ(c.tumKayitlar.first()->numara, n);
        EXPECT_EQ(c.tumKayitlar.last()->numara, n - ilk + 1);
        ASSERT_TRUE(QTest::qWaitFor([&c, n] { return c.gosterilenler.size() == n; }, 5000));
        EXPECT_EQ(c.gosterilenler.last()->numara, 1);
        OgrenciAyar().setSiralamaYonType(0);
    }
    {
        // Sorted by name, the list is read whole at once.
        OgrenciAyar().setSiralamaType(0);
        OgrenciListeController c;
        c.yukle();
        EXPECT_EQ(c.tumKayitlar.size(), n);
        OgrenciAyar().setSiralamaType(1);
    }
    {
        // Down to the threshold, the list is read whole at once.
        QList<OgrenciEntity> fazla;
        for (const auto& o : Veritabani::inst().ogrenci().listele(false))
            if (o.numara > OgrenciListeController::ilkOkumaEsigi)
                fazla.append(o);
        for (const auto& o : fazla)
            ASSERT_TRUE(Veritabani::inst().ogrenci().sil(o));
        OgrenciListeController c;
        c.yukle();
        EXPECT_EQ(c.tumKayitlar.size(), OgrenciListeController::ilkOkumaEsigi);
    }
}

TEST_F(OgrenciListeTest, UcBinOgrenciTekOkumadaGelir)
{
    // A school of 3,000 is read whole: its first rows come with all of it.
    topluEkle(3000, [](int i, qint64& numara, qint64& sinif, QString& sube) {
        numara = i + 1;
        sinif = 9;
        sube = QStringLiteral("A");
    });
    gezginAc();
    auto* e = new OgrenciListeEkran;
    qsizetype ilk = -1;
    QObject::connect(e->liste()->state(), &AnimasyonluListeState::suzuldu, e, [e, &ilk] {
        if (ilk < 0)
            ilk = e->liste()->state()->liste().size();
    });
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([&ilk] { return ilk >= 0; }, 10000));
    EXPECT_EQ(ilk, 3000);
    EXPECT_EQ(e->controller()->tumKayitlar.size(), 3000);
    EXPECT_LT(e->liste()->satirlar().size(), 100);
}

TEST_F(OgrenciListeTest, BuyukOkulEkrandaSuzulurVeKayar)
{
    // A large school: more students than a whole first read is kept for.
    const int n = OgrenciListeController::ilkOkumaEsigi + 1000;
    topluEkle(n, [](int i, qint64& numara, qint64& sinif, QString& sube) {
        numara = i + 1;
        sinif = 9 + i % 4;
        sube = QString(QChar(u'A' + (i / 4) % 25));
    });
    gezginAc();
    auto* e = new OgrenciListeEkran;
    // The first rows come at once, from a first read of 200 students in
    // number order; the scroll bar already counts them all.
    struct Ilk
    {
        qsizetype gosterilen = -1;
        int cubukSonu = 0;
        QPointer<QWidget> satir;
        KayitPtr kayit;
    } ilk;
    QObject::connect(e->liste()->state(), &AnimasyonluListeState::suzuldu, e, [e, &ilk] {
        if (ilk.gosterilen >= 0)
            return;
        ilk.gosterilen = e->liste()->state()->liste().size();
        ilk.cubukSonu = e->liste()->kaydirmaCubugu()->maximum();
        ilk.satir = e->liste()->satirlar().value(0);
        ilk.kayit = e->liste()->state()->liste().value(0);
    });
    gezgin->push(e);
    ASSERT_TRUE(QTest::qWaitFor([&ilk] { return ilk.gosterilen >= 0; }, 10000));
    EXPECT_EQ(ilk.gosterilen, 200);
    EXPECT_GT(ilk.cubukSonu, n * 30);
    ASSERT_TRUE(ilk.satir);
    QWidget* ilkSatir = ilk.satir;
    auto* ad = ilkSatir->findChild<QLabel*>(QStringLiteral("ad"));
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->text(), QStringLiteral("Ogrenci 0"));
    const KayitPtr ilkKayit = ilk.kayit;
    // The rest follows once they are drawn; only the rows near the view are
    // made, and the drawn rows stay as they were.
    ASSERT_TRUE(QTest::qWaitFor([e, n] { return e->liste()->state()->liste().size() == n; }, 10000));
    EXPECT_EQ(e->controller()->tumKayitlar.size(), n);
    EXPECT_EQ(e->controller()->gosterilenler.size(), n);
    EXPECT_LT(e->liste()->satirlar().size(), 100);
    EXPECT_EQ(e->liste()->satirlar().first(), ilkSatir);
    EXPECT_EQ(e->liste()->state()->liste().first(), ilkKayit);
    EXPECT_EQ(e->baslik()->text(), Dil::inst().ogrenciler() + QStringLiteral(" (%1)").arg(n));

    // The class filter bar: choose 10B. The rows of students that went show
    // the students that came: every row shows, and answers for, its own.
    QHash<QWidget*, QString> oncekiSatirlar;
    for (QWidget* satir : e->liste()->satirlar())
        oncekiSatirlar.insert(satir, satir->findChild<QLabel*>(QStringLiteral("ad"))->text());
    const int i = e->sinifKutusu()->findText(QStringLiteral("10B"));
    ASSERT_GT(i, 0);
    e->sinifKutusu()->setCurrentIndex(i);
    emit e->sinifKutusu()->activated(i);
    ASSERT_TRUE(QTest::qWaitFor([e, n] { return e->liste()->state()->liste().size() == n / 100; }, 10000));
    EXPECT_EQ(e->baslik()->text(), Dil::inst().ogrenciler() + QStringLiteral(" (%1)").arg(n / 100));
    for (const KayitPtr& k : e->liste()->state()->liste())
        EXPECT_EQ(KayitSiralama::sinifMetni(static_cast<const OgrenciEntity&>(*k)), QStringLiteral("10B"));
    ASSERT_FALSE(e->liste()->satirlar().isEmpty());
    int yeniden = 0;
    for (int s = 0; s < e->liste()->state()->liste().size(); ++s) {
        QWidget* satir = e->liste()->satir(s);
        if (!satir)
            continue;
        const auto& o = static_cast<const OgrenciEntity&>(*e->liste()->state()->liste().at(s));
        EXPECT_EQ(satir->findChild<QLabel*>(QStringLiteral("sinif"))->text(), QStringLiteral("10B"));
        EXPECT_EQ(satir->findChild<QLabel*>(QStringLiteral("ad"))->text(), o.adSoyad);
        EXPECT_EQ(satir->findChild<QLabel*>(QStringLiteral("numara"))->text(), SayiExtension::toStringDil(o.numara));
        if (oncekiSatirlar.contains(satir) && oncekiSatirlar.value(satir) != o.adSoyad)
            ++yeniden;
    }
    EXPECT_GT(yeniden, 0) << "rows of students that went show others, instead of being made anew";
    for (int s = 0; s < e->liste()->state()->liste().size(); ++s) {
        auto* item = qobject_cast<Item*>(e->liste()->satir(s));
        if (!item || !oncekiSatirlar.contains(item))
            continue;
        // The slide actions of a row shown again act on its new student:
        // "more" opens that student's sheet.
        const auto& o = static_cast<const OgrenciEntity&>(*e->liste()->state()->liste().at(s));
        item->kaydirma()->ac(-1, false);
        ASSERT_EQ(item->kaydirma()->eylemDugmeleri().size(), 3); // update; delete, more
        QTest::mouseClick(item->kaydirma()->eylemDugmeleri().last(), Qt::LeftButton);
        ASSERT_FALSE(sayfaBasliklari.isEmpty());
        EXPECT_EQ(sayfaBasliklari.last(), o.numaraAdSoyad());
        break;
    }
    {
        // A long press on the third row selects its own student; selecting
        // redraws the rows, then selection ends.
        auto* item = qobject_cast<Item*>(e->liste()->satir(2));
        ASSERT_TRUE(item);
        emit item->uzunTiklandi();
        EXPECT_TRUE(e->liste()->state()->liste().at(2)->isSecildi);
        EXPECT_EQ(e->controller()->secilenAdet.sessizDeger(), 1);
        e->controller()->secimiBitir();
        bekle();
    }

    // Back to all classes; the scroll bar spans the whole list, and the
    // list scrolled to its end shows its last row.
    emit e->sinifKutusu()->activated(0);
    ASSERT_TRUE(QTest::qWaitFor([e, n] { return e->liste()->state()->liste().size() == n; }, 10000));
    QScrollBar* cubuk = e->liste()->kaydirmaCubugu();
    EXPECT_GT(cubuk->maximum(), n * 30);
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->liste()->satirlar().size() > 12; }, 5000)); // the rows near the view too
    const QList<QWidget*> ustSatirlar = e->liste()->satirlar();
    e->liste()->gorunum()->parentWidget()->setFocus();
    QTest::keyClick(e->liste()->gorunum()->parentWidget(), Qt::Key_End);
    EXPECT_EQ(cubuk->value(), cubuk->maximum());
    ASSERT_TRUE(QTest::qWaitFor([e, n] { return e->liste()->satir(n - 1) != nullptr; }, 5000));
    QWidget* son = e->liste()->satir(n - 1);
    const auto* sonKayit = static_cast<const OgrenciEntity*>(e->liste()->state()->liste().last().get());
    EXPECT_EQ(son->findChild<QLabel*>(QStringLiteral("ad"))->text(), sonKayit->adSoyad);
    EXPECT_TRUE(son->isVisible());
    EXPECT_FALSE(son->visibleRegion().isEmpty());
    const QRect yer(son->mapTo(e->liste()->gorunum(), QPoint(0, 0)), son->size());
    EXPECT_TRUE(e->liste()->gorunum()->rect().contains(yer)) << yer.y() << " " << yer.height();
    EXPECT_EQ(e->liste()->satir(0), nullptr); // far above: dropped
    EXPECT_LT(e->liste()->satirlar().size(), 100);
    // The last row is a row let go at the top, and answers for its new
    // student: "more" opens the last student's sheet.
    EXPECT_TRUE(ustSatirlar.contains(son));
    auto* sonItem = qobject_cast<Item*>(son);
    ASSERT_TRUE(sonItem);
    sonItem->kaydirma()->ac(-1, false);
    ASSERT_EQ(sonItem->kaydirma()->eylemDugmeleri().size(), 3);
    QTest::mouseClick(sonItem->kaydirma()->eylemDugmeleri().last(), Qt::LeftButton);
    ASSERT_FALSE(sayfaBasliklari.isEmpty());
    EXPECT_EQ(sayfaBasliklari.last(), sonKayit->numaraAdSoyad());
}

// The student row drawn in one direction, with Arabic-Indic digits both ways
// so that only the direction differs: where
// its parts stand and where ink lies along its lines.
struct CizilenSatir
{
    int en = 0;
    QMap<QString, QRect> parcalar; // by object name, in row coordinates
    QImage resim;

    // The runs of columns with text ink in the band of some parts, splitting
    // where more than `bosluk` blank columns come between.
    QList<std::pair<int, int>> murekkep(const QStringList& bant, int bosluk = 8) const
    {
        QRect r;
        for (const QString& p : bant)
            r |= parcalar.value(p);
        const QColor zemin = resim.pixelColor(r.left(), r.top());
        QList<std::pair<int, int>> kosular;
        int son = -1000;
        for (int x = r.left(); x <= r.right(); ++x) {
            bool var = false;
            for (int y = r.top(); y <= r.bottom() && !var; ++y) {
                const QColor c = resim.pixelColor(x, y);
                var = std::abs(c.lightness() - zemin.lightness()) > 60;
            }
            if (!var)
                continue;
            if (x - son > bosluk)
                kosular.append({x, x});
            else
                kosular.last().second = x;
            son = x;
        }
        return kosular;
    }
};

CizilenSatir satirCiz(bool sagdanSola)
{
    TemaDurumu d;
    d.sagdanSola = sagdanSola;
    Tema::setDurum(d);
    DilBicimi::ayarla(SayiSistemi::doguArap, sagdanSola);
    QApplication::setLayoutDirection(sagdanSola ? Qt::RightToLeft : Qt::LeftToRight);
    auto o = std::make_shared<OgrenciEntity>();
    o->adSoyad = QStringLiteral("John Smith");
    o->numara = 101;
    o->sinif = 9;
    o->sube = QStringLiteral("A");
    CizilenSatir s;
    {
        OgrenciWidget w(o);
        w.setAutoFillBackground(true);
        w.resize(360, 70);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        s.en = w.width();
        for (const char* ad : {"resim", "ad", "numara", "sinif"}) {
            auto* p = w.findChild<QWidget*>(QLatin1String(ad));
            s.parcalar.insert(QLatin1String(ad), QRect(p->mapTo(&w, QPoint(0, 0)), p->size()));
        }
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("numara"))->text(), QString::fromUtf16(u"\u0661\u0660\u0661"));
        s.resim = w.grab().toImage().scaled(w.size());
    }
    Tema::setDurum(std::nullopt);
    DilBicimi::ayarla(SayiSistemi::latin, false);
    return s;
}

// Arabic: the number and the class keep apart at their own ends, the Latin
// name starts at the right, and every part stands mirrored against English.
TEST_F(OgrenciListeTest, SagdanSolaSatirAynalanirAlanlarKarismaz)
{
    const CizilenSatir ltr = satirCiz(false);
    const CizilenSatir rtl = satirCiz(true);
    ASSERT_EQ(ltr.en, rtl.en);
    for (const QString& p : {QStringLiteral("resim"), QStringLiteral("ad"), QStringLiteral("numara"), QStringLiteral("sinif")}) {
        const QRect a = ltr.parcalar.value(p);
        const QRect b = rtl.parcalar.value(p);
        EXPECT_EQ(b.left(), ltr.en - 1 - a.right()) << p.toStdString() << " mirrored";
        EXPECT_EQ(b.width(), a.width()) << p.toStdString();
        EXPECT_EQ(b.top(), a.top()) << p.toStdString();
    }

    // The number and the class: two runs of ink far apart, the number at the
    // reading start, the class at the reading end of the line.
    for (const CizilenSatir* s : {&ltr, &rtl}) {
        const bool sag = s == &rtl;
        const auto alt = s->murekkep({QStringLiteral("numara"), QStringLiteral("sinif")});
        ASSERT_EQ(alt.size(), 2) << (sag ? "rtl" : "ltr");
        EXPECT_GT(alt.last().first - alt.first().second, 60) << "number and class run together";
        const QRect numara = s->parcalar.value(QStringLiteral("numara"));
        const QRect sinif = s->parcalar.value(QStringLiteral("sinif"));
        const auto& numaraMurekkebi = sag ? alt.last() : alt.first();
        const auto& sinifMurekkebi = sag ? alt.first() : alt.last();
        EXPECT_TRUE(numara.contains(QPoint(numaraMurekkebi.first, numara.center().y())));
        EXPECT_TRUE(sinif.contains(QPoint(sinifMurekkebi.first, sinif.center().y())));
        if (sag) {
            EXPECT_GE(numaraMurekkebi.second, numara.right() - 4) << "number at the right";
            EXPECT_LE(sinifMurekkebi.first, sinif.left() + 4) << "class at the left";
        } else {
            EXPECT_LE(numaraMurekkebi.first, numara.left() + 4);
            EXPECT_GE(sinifMurekkebi.second, sinif.right() - 4);
        }
        // The Latin name starts at the row's reading start.
        const QRect ad = s->parcalar.value(QStringLiteral("ad"));
        const auto isim = s->murekkep({QStringLiteral("ad")}, 20);
        ASSERT_EQ(isim.size(), 1);
        if (sag)
            EXPECT_GE(isim.first().second, ad.right() - 4) << "Latin name right-aligned";
        else
            EXPECT_LE(isim.first().first, ad.left() + 4);
    }
}

} // namespace
