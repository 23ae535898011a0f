#include "records/KayitTestOrtam.h"

#include "foundation/util/DilBicimi.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/courses/DersEditController.h"
#include "records/courses/DersEditEkran.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilHaritasi.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/SecimGrupWidget.h"
#include "records/liste/KayitMetinleri.h"
#include "support/AdOrnekleri.h"

#include <QApplication>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace {

class DersEditTest : public KayitTestOrtam
{
protected:
    OgrenciEntity ogrenci(qint64 numara, qint64 sinif, const QString& sube)
    {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ogrenci %1").arg(numara);
        o.numara = numara;
        o.sinif = sinif;
        o.sube = sube;
        EXPECT_TRUE(Veritabani::inst().ogrenci().ekle(o));
        return o;
    }
    std::unique_ptr<DersEditController> controller(std::shared_ptr<DersEntity> d = nullptr)
    {
        auto c = std::make_unique<DersEditController>();
        if (d)
            c->arguman = DersEditControllerArgument{d};
        c->kapat = [this](const QVariant& s) { sonuc = s; };
        c->yukle();
        return c;
    }
    static QString gruplar(const DersEditController& c)
    {
        QStringList metin;
        for (const auto& giris : c.secimler)
            for (const SecimGrupPtr& g : giris->gruplar) {
                QStringList itemler;
                for (const SecimItem& i : g->itemler)
                    itemler << i.metin.section(QLatin1Char(' '), 0, 0) + (i.secili ? QStringLiteral("*") : QString());
                metin << g->baslik + QLatin1Char(':') + itemler.join(QLatin1Char(','));
            }
        return metin.join(QLatin1Char(' '));
    }
    QVariant sonuc;
};

TEST_F(DersEditTest, SinifRakamRakamYazilinca)
{
    ogrenci(12, 1, QStringLiteral("A"));
    ogrenci(3, 10, QStringLiteral("B"));
    ogrenci(21, 10, QStringLiteral("A"));
    ogrenci(4, 10, QStringLiteral("A"));
    auto c = controller();
    c->sinifDegisti(QStringLiteral("1"));
    EXPECT_EQ(gruplar(*c), QStringLiteral("1A:12"));
    c->secimler.first()->gruplar.first()->itemler[0].secili = true;
    c->sinifDegisti(QStringLiteral("10"));
    EXPECT_EQ(gruplar(*c), QStringLiteral("10A:4,21 10B:3")) << "natural order; the tick made for grade 1 is gone";
    // The grade's entry counts its classes, not "items".
    ASSERT_TRUE(c->secimler.first()->adetMetni);
    EXPECT_EQ(c->secimler.first()->adetMetni(2), KayitMetinleri::subeAdedi(2));
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 0);
    c->sinifDegisti(QStringLiteral("0"));
    EXPECT_TRUE(c->secimler.isEmpty());
    c->sinifDegisti(QStringLiteral("7"));
    EXPECT_TRUE(c->secimler.isEmpty()) << "a grade without students: no empty entry";
    EXPECT_EQ(c->bosMetin, Dil::inst().sinifindaOgrenciYokOgrenciEkleyin());
}

// A grade without students says so and where to add them, in place of an
// open entry with nothing to tick; a grade with students, none or 0 says
// nothing. The screen shows what the controller says.
TEST_F(DersEditTest, OgrencisizSinifNedeniniSoyler)
{
    Dil::inst().diliYukle(DilAyar(QStringLiteral("en")));
    struct Geri
    {
        ~Geri() { Dil::inst().setDilFromJson(DilHaritasi{}); }
    } geri;
    const QString neden = Dil::inst().sinifindaOgrenciYokOgrenciEkleyin();
    ASSERT_TRUE(neden.contains(QStringLiteral("Students")));
    ogrenci(5, 9, QStringLiteral("A"));
    DersEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e));
    DersEditController* c = e->controller();
    const auto gorunenler = [e](QString& bos) {
        bos.clear();
        for (const KayitBulunmuyor* k : e->findChildren<KayitBulunmuyor*>())
            if (k->isVisibleTo(e))
                bos += k->metin();
        int gruplar = 0;
        for (const SecimGrup2Widget* w : e->findChildren<SecimGrup2Widget*>())
            gruplar += w->isVisibleTo(e) ? 1 : 0;
        return gruplar;
    };
    struct Durum
    {
        QString sinif;
        QString bosMetin;
        int gruplar;
    };
    const QList<Durum> durumlar = {
        {QStringLiteral("10"), neden, 0},
        {QStringLiteral("9"), QString(), 1},
        {QStringLiteral("1"), neden, 0},
        {QString(), QString(), 0},
        {QStringLiteral("0"), QString(), 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sinif.toStdString());
        c->sinifDegisti(d.sinif);
        EXPECT_EQ(c->bosMetin, d.bosMetin);
        EXPECT_EQ(int(c->secimler.size()), d.gruplar);
        QApplication::processEvents();
        QString bos;
        EXPECT_EQ(gorunenler(bos), d.gruplar);
        EXPECT_EQ(bos, d.bosMetin);
    }
}

TEST_F(DersEditTest, AyniSinifAyniAdReddedilir)
{
    const auto o = ogrenci(5, 9, QStringLiteral("A"));
    auto c = controller();
    auto ekle = [&](const QString& ad, const QString& sinif) {
        c->adDegisti(ad);
        c->sinifDegisti(sinif);
        c->onEkle();
    };
    ekle(QStringLiteral("Fizik"), QStringLiteral("9"));
    ekle(QStringLiteral("Fizik"), QStringLiteral("10"));
    EXPECT_EQ(Veritabani::inst().ders().kayitSayisi(), 2);
    EXPECT_TRUE(c->secimler.isEmpty() || c->secimler.first()->gruplar.isEmpty());
    ekle(QStringLiteral("Fizik"), QStringLiteral("9"));
    EXPECT_EQ(Veritabani::inst().ders().kayitSayisi(), 2);
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(KayitMetinleri::sinifBasligi(9) + QStringLiteral(" Fizik")));
    // The name folded, as every name is compared, in every language.
    for (const char* dil : {"en", "tr"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const QString& ad : {QStringLiteral("F\u0130Z\u0130K"), QStringLiteral("FIZIK"), QStringLiteral("fizik")}) {
            ekle(ad, QStringLiteral("9"));
            EXPECT_EQ(Veritabani::inst().ders().kayitSayisi(), 2) << dil << " " << ad.toStdString();
            EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(KayitMetinleri::sinifBasligi(9) + u' ' + ad));
        }
    }
    DilBicimi::setDil(QString());
    c->onKapat();
    EXPECT_EQ(sonuc.value<QList<DersEntity>>().size(), 2);
    Q_UNUSED(o);
}

TEST_F(DersEditTest, KaydedinceBaskaSiniftakiBaglantiDuser)
{
    const auto a = ogrenci(1, 9, QStringLiteral("A"));
    const auto b = ogrenci(2, 9, QStringLiteral("B"));
    const auto tasinan = ogrenci(3, 10, QStringLiteral("A"));
    auto d = std::make_shared<DersEntity>();
    d->ad = QStringLiteral("Tarih");
    d->sinif = 9;
    for (qint64 uid : {a.uid, tasinan.uid}) {
        DersOgrenciEntity l;
        l.ogrenciUid = uid;
        d->ogrenciler.append(l);
    }
    ASSERT_TRUE(Veritabani::inst().ders().ekle(*d));
    auto c = controller(d);
    EXPECT_EQ(gruplar(*c), QStringLiteral("9A:1* 9B:2"));
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 1);
    c->onGuncelle();
    EXPECT_EQ(sonuc, QVariant(true));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d FROM b WHERE c=%1").arg(d->uid)), QStringList{QString::number(a.uid)});
    EXPECT_EQ(d->ogrenciler.size(), 1) << "the list's course takes the saved links";
    Q_UNUSED(b);
}

// A school of three grades whose classes and numbers come in no order:
// each grade typed offers exactly its students, class by class in natural
// order and by number in each; the course's own students come ticked
// whenever their grade is typed again, and a tick made on screen goes with
// its grade.
TEST_F(DersEditTest, SinifYazilincaAyniOgrencilerVeKayitliIsaretler)
{
    const QStringList subeler{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("B")};
    QList<OgrenciEntity> hepsi;
    for (int i = 0; i < 60; ++i) {
        const qint64 sinif = i % 7 == 6 ? 0 : 9 + i % 3;
        hepsi << ogrenci((i * 37) % 61 + 1, sinif, subeler.at(i % 4));
    }
    auto d = std::make_shared<DersEntity>();
    d->ad = QStringLiteral("Tarih");
    d->sinif = 9;
    QSet<qint64> bagli;
    for (const OgrenciEntity& o : hepsi)
        if ((o.sinif == 9 && o.numara % 3 == 0) || (o.sinif == 10 && o.numara % 5 == 0))
            bagli.insert(o.uid);
    for (qint64 uid : bagli) {
        DersOgrenciEntity l;
        l.ogrenciUid = uid;
        d->ogrenciler.append(l);
    }
    ASSERT_TRUE(Veritabani::inst().ders().ekle(*d));

    // What a grade offers, worked out here from the stored students.
    const auto beklenen = [&](qint64 sinif, const QSet<qint64>& isaretli) {
        QMap<QString, QList<const OgrenciEntity*>> siniflar;
        for (const OgrenciEntity& o : hepsi)
            if (o.sinif == sinif)
                siniflar[o.sube] << &o;
        QStringList metin;
        for (auto it = siniflar.begin(); it != siniflar.end(); ++it) {
            std::sort(it->begin(), it->end(), [](auto* a, auto* b) { return a->numara < b->numara; });
            QStringList itemler;
            for (const OgrenciEntity* o : *it)
                itemler << QString::number(o->numara) + (isaretli.contains(o->uid) ? QStringLiteral("*") : QString());
            metin << QString::number(sinif) + it.key() + u':' + itemler.join(u',');
        }
        return metin.join(u' ');
    };
    const auto isaretliler = [](const DersEditController& c) {
        int n = 0;
        for (const auto& giris : c.secimler)
            for (const SecimGrupPtr& g : giris->gruplar)
                n += g->secilenAded();
        return n;
    };

    auto c = controller(d);
    EXPECT_EQ(gruplar(*c), beklenen(9, bagli));
    EXPECT_EQ(c->secilenAdet.sessizDeger(), isaretliler(*c));
    EXPECT_GT(c->secilenAdet.sessizDeger(), 0);
    c->sinifDegisti(QStringLiteral("1"));
    EXPECT_TRUE(c->secimler.isEmpty());
    c->sinifDegisti(QStringLiteral("10"));
    EXPECT_EQ(gruplar(*c), beklenen(10, bagli));
    // A tick made for grade 10 ...
    SecimItem& yeni = c->secimler.first()->gruplar.last()->itemler.last();
    ASSERT_FALSE(yeni.secili);
    yeni.secili = true;
    c->onSecimDegisti();
    EXPECT_EQ(c->secilenAdet.sessizDeger(), isaretliler(*c));
    // ... is gone when grade 10 is typed again; the stored ticks come back.
    for (const QString& sinif : {QStringLiteral(""), QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("10")}) {
        c->sinifDegisti(sinif);
        const qint64 n = sinif.toLongLong();
        EXPECT_EQ(gruplar(*c), n > 0 ? beklenen(n, bagli) : QString()) << sinif.toStdString();
        EXPECT_EQ(c->secilenAdet.sessizDeger(), isaretliler(*c));
    }
    // Saving keeps the ticks of the grade shown.
    c->sinifDegisti(QStringLiteral("9"));
    c->onGuncelle();
    QSet<qint64> kayitli;
    for (const QString& uid : sqlite3(QStringLiteral("SELECT d FROM b WHERE c=%1").arg(d->uid)))
        kayitli.insert(uid.toLongLong());
    QSet<qint64> dokuzlar;
    for (const OgrenciEntity& o : hepsi)
        if (o.sinif == 9 && bagli.contains(o.uid))
            dokuzlar.insert(o.uid);
    EXPECT_EQ(kayitli, dokuzlar);
}

} // namespace

// The same course name typed with decomposed letters or a pasted line break
// is the stored course; a new name is saved composed, on one line.
TEST_F(DersEditTest, AdSaklandigiBicimdeDenetlenirVeKaydedilir)
{
    auto c = controller();
    auto ekle = [&](const QString& ad) {
        c->adDegisti(ad);
        c->sinifDegisti(QStringLiteral("9"));
        c->onEkle();
    };
    ekle(QStringLiteral("T\u00FCrk\u00E7e"));
    ekle(QStringLiteral("Tu\u0308rkc\u0327e\r\n"));
    EXPECT_EQ(sunucu.toastlar.last(),
              DilGenel::inst().itemZatenMevcut(KayitMetinleri::sinifBasligi(9) + QStringLiteral(" T\u00FCrk\u00E7e")));
    ekle(QStringLiteral("Din\nK\u00FClt\u00FCr\u00FC"));
    ekle(QStringLiteral("\u200F\u200B")); // invisible characters alone: an empty name
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().gerekliAlanlariDoldurunuz());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || length(c) FROM a ORDER BY c")),
              (QStringList{QStringLiteral("Din K\u00FClt\u00FCr\u00FC:11"), QStringLiteral("T\u00FCrk\u00E7e:6")}));
}

// The course form over the table of names: a name that shows nothing is
// refused as empty; a joiner that joins nothing is not stored, so that
// "Ali" and "Ali" with a joiner are one course; the joiners scripts and
// emoji need are stored.
TEST_F(DersEditTest, AdKuraliTablosu)
{
    auto c = controller();
    auto ekle = [&](const QString& ad, qint64 sinif) {
        c->adDegisti(ad);
        c->sinifDegisti(QString::number(sinif));
        sunucu.toastlar.clear();
        c->onEkle();
    };
    for (const AdOrnekleri::Ornek& o : AdOrnekleri::bosAdlar()) {
        ekle(AdOrnekleri::metin(o.girdi), 9);
        EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().gerekliAlanlariDoldurunuz()}) << o.ne;
    }
    EXPECT_EQ(Veritabani::inst().ders().kayitSayisi(), 0);
    const auto& kalanlar = AdOrnekleri::kalanAdlar();
    QStringList beklenen;
    for (qsizetype i = 0; i < qsizetype(kalanlar.size()); ++i) {
        ekle(AdOrnekleri::metin(kalanlar[i].girdi), i + 1);
        beklenen << QStringLiteral("%1:%2").arg(i + 1).arg(QString::fromLatin1(AdOrnekleri::metin(kalanlar[i].saklanan).toUtf8().toHex().toUpper()));
    }
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || hex(c) FROM a ORDER BY d")), beklenen);
    ekle(QStringLiteral("Ali"), 1);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemZatenMevcut(KayitMetinleri::sinifBasligi(1) + QStringLiteral(" Ali"))})
        << "the name with a joiner at its end was stored as this one";
}

// A data base an older program wrote keeps a course name decomposed and one
// with a no-break space (written here by sqlite3 before it opens): opening
// it puts both into the stored form, so that the form refuses the same names
// typed again.
TEST_F(DersEditTest, EskiBicimdeSaklananAdlarAcilinciBulunur)
{
    Veritabani::inst().kapat();
    sqlite3(QStringLiteral("INSERT INTO a VALUES (31, 5, 'Tu' || char(776) || 'rkc' || char(807) || 'e', 9);"
                           "INSERT INTO a VALUES (32, 5, 'Din' || char(160) || 'K\u00FClt\u00FCr\u00FC', 9);"));
    Veritabani::inst().init(yol());
    auto c = controller();
    for (const QString& ad : {QStringLiteral("T\u00FCrk\u00E7e"), QStringLiteral("Din K\u00FClt\u00FCr\u00FC")}) {
        c->adDegisti(ad);
        c->sinifDegisti(QStringLiteral("9"));
        c->onEkle();
        EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(KayitMetinleri::sinifBasligi(9) + u' ' + ad));
    }
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM a WHERE c IN ('T\u00FCrk\u00E7e', 'Din K\u00FClt\u00FCr\u00FC') ORDER BY a")),
              (QStringList{QStringLiteral("31"), QStringLiteral("32")}));
}
