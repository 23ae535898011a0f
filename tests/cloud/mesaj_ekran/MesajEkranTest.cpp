#include "support/BulutTestOrtam.h"
#include "support/DiskAdimKaydi.h"
#include "support/DoluDiskKutusu.h"

#include "cloud/mesaj/MesajServis.h"
#include "cloud/mesaj_ekran/BilgilendirmeWidget.h"
#include "cloud/mesaj_ekran/MesajEkran.h"
#include "cloud/mesaj_ekran/MesajListeWidget.h"
#include "cloud/mesaj_ekran/MesajWidget.h"
#include "engine/parts/YuzdeGostergesi.h"
#include "engine/state/Gezgin.h"
#include "foundation/device/CihazData.h"
#include "foundation/files/DosyaData.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/DilAyar.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/BottomDialog.h"
#include "support/TestGezgin.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cerrno>

namespace {

constexpr qint64 gun = 86400;

std::shared_ptr<Mesaj> kayit(qint64 id, qint64 yon, const QString& metin, qint64 olusturma, qint64 okunma = 0)
{
    auto m = std::make_shared<Mesaj>(id, metin, std::nullopt, std::nullopt, olusturma, okunma, yon);
    if (id > 0)
        GenelKutuServis::inst().mesaj.koy(quint32(id), m);
    else
        GenelKutuServis::inst().mesaj.ekle(m);
    return m;
}

// Noon of a local day `gunOnce` days ago, plus some minutes.
qint64 oglen(int gunOnce, int dakika = 0)
{
    QDateTime t(QDate::currentDate().addDays(-gunOnce), QTime(12, 0));
    return t.toSecsSinceEpoch() + dakika * 60;
}

class MesajEkranTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        cevrimiciCihaz(platform, 7001);
        MesajServis::inst().setOkunmamisMesajSayisi(0);
        YuzenDugmeServis::inst().mesajEkraniAcik = false;
        MesajServis::inst().setResimCizici([this](const QByteArray& b) {
            ++cizimAcilisi;
            return QtFuture::makeReadyFuture(std::optional<QByteArray>(b));
        });
        islem([this](const QJsonObject& talep) {
            islemler << talep.value("i").toInt();
            if (talep.value("i").toInt() == MesajServis::islemEsle)
                return json(R"({"m":1,"d":"{\"a\":[]}"})");
            if (talep.value("i").toInt() == MesajServis::islemMesajEkle)
                return json(R"({"m":1,"d":"{\"a\":601,\"b\":1700000601}"})");
            return json(R"({"m":1})");
        });
        sunucu.yol("POST", "/servis/DosyaYukle", [this](const SahteHttpSunucu::Istek& istek) {
            yuklemeler << SahteHttpSunucu::multipartAlanlari(istek);
            return json(R"({"m":1,"d":"{\"a\":902,\"b\":1700000902,\"c\":\"\"}"})");
        });
        BottomDialog::setGosterici([this](const std::optional<QString>&, const QList<BottomDialog::Satir>& s, int) {
            sayfaSatirlari = s;
        });
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(480, 760), true));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
        MesajServis::inst().setResimCizici({});
    }

    MesajEkran* ac()
    {
        MesajEkran* e = MesajEkran::ac();
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi() && !e->controller()->yukleniyor.sessizDeger(); }, 10000));
        // The sync that the load starts (fetch, then mark read).
        EXPECT_TRUE(QTest::qWaitFor([this] { return islemler.contains(MesajServis::islemOkundu); }, 10000));
        olaylariIsle();
        return e;
    }
    // The headings and the note among the shown rows, in order.
    static QStringList basliklar(MesajEkran* e)
    {
        QStringList l;
        for (const KayitPtr& k : e->liste()->liste()->state()->liste()) {
            const MesajListeOgesi& o = static_cast<const MesajListeKaydi*>(k.get())->oge;
            if (o.tur != MesajListeOgesi::Tur::mesaj)
                l << o.metin;
        }
        return l;
    }
    // The bubbles of the rows made now, in order.
    static QList<MesajWidget*> balonlar(MesajEkran* e)
    {
        QList<MesajWidget*> l;
        for (QWidget* satir : e->liste()->liste()->satirlar()) {
            if (auto* b = satir->findChild<MesajWidget*>())
                l << b;
        }
        return l;
    }
    static bool gorunur(MesajEkran* e, QWidget* w)
    {
        QWidget* vp = e->liste()->liste()->gorunum();
        return w && w->isVisible() && QRect(w->mapTo(vp, QPoint(0, 0)), w->size()).intersects(vp->rect());
    }

    // The service holds a text's send and every upload until `cevapla`; a
    // fetch brings `getirilen`.
    void gonderimleriBeklet()
    {
        const auto beklet = [this] {
            SahteHttpSunucu::Yanit y;
            y.akis = [this](QTcpSocket* s) { bekleyen = s; };
            return y;
        };
        islem([this, beklet](const QJsonObject& talep) {
            const int i = talep.value("i").toInt();
            islemler << i;
            if (i == MesajServis::islemEsle)
                return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(getirilen)}}).toJson());
            if (i == MesajServis::islemMesajEkle)
                return beklet();
            return json(R"({"m":1})");
        });
        sunucu.yol("POST", "/servis/DosyaYukle", [this, beklet](const SahteHttpSunucu::Istek& istek) {
            yuklemeler << SahteHttpSunucu::multipartAlanlari(istek);
            return beklet();
        });
    }
    // Answers the held send with `govde`.
    void cevapla(const QByteArray& govde)
    {
        bekleyen->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size())
                        + "\r\nConnection: close\r\n\r\n" + govde);
        bekleyen->disconnectFromHost();
    }
    // Empty boxes, an empty list on screen and nothing to fetch.
    void bastan(MesajEkran* e)
    {
        GenelKutuServis::inst().mesaj.temizle();
        GenelKutuServis::inst().mesajDosya.temizle();
        getirilen = R"({"a":[]})";
        yenidenYukle(e);
    }
    // Loads the screen's list again and waits for the fetch it starts: a
    // fetch still on its way would store what it brought into the next
    // step's boxes.
    static void yenidenYukle(MesajEkran* e)
    {
        const QFuture<void> yukleme = e->controller()->mesajlariYukle();
        kosulBekle([&yukleme] { return yukleme.isFinished(); });
        olaylariIsle();
    }
    // Sends a file, or a typed text, from the screen.
    static QFuture<void> gonder(MesajEkran* e, bool dosya)
    {
        if (dosya)
            return e->controller()->dosyaGonder(DosyaData::fromByteArray(QStringLiteral("rapor"), "pdf-bytes", QStringLiteral("pdf")), true);
        e->controller()->setGirdi(QStringLiteral("Yardım lazım"));
        return e->controller()->mesajGonder();
    }

    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    QPointer<QTcpSocket> bekleyen;
    QByteArray getirilen = R"({"a":[]})";
    QList<int> islemler;
    QList<QList<SahteHttpSunucu::FormAlani>> yuklemeler;
    QList<BottomDialog::Satir> sayfaSatirlari;
    int cizimAcilisi = 0;
};

} // namespace

TEST(MesajListesiTest, GunBasliklariNotVeArsiv)
{
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    auto m = [](qint64 yon, const QString& metin, qint64 olusturma, qint64 okunma = 0) {
        return std::make_shared<Mesaj>(1, metin, std::nullopt, std::nullopt, olusturma, okunma, yon);
    };
    const QList<std::shared_ptr<Mesaj>> mesajlar = {
        m(0, "bugün ikinci", oglen(0, 5)), m(1, "dün", oglen(1)), m(1, "bugün", oglen(0)),
        m(1, "   ", oglen(0, 1)), m(1, "eski", oglen(9), simdi - 8 * gun)};
    int arsiv = -1;
    const auto ogeler = MesajControllerBase::listeOgeleri(mesajlar, false, &arsiv);
    EXPECT_EQ(arsiv, 1);
    // As text: H = day heading, M = message, N = note.
    QString sekil;
    for (const auto& o : ogeler)
        sekil += o.tur == MesajListeOgesi::Tur::gunBasligi ? u'H' : o.tur == MesajListeOgesi::Tur::mesaj ? u'M' : u'N';
    EXPECT_EQ(sekil, QStringLiteral("HMHMMN"));
    EXPECT_EQ(ogeler[0].metin, ZamanHelper::getTarihKisaFromTimeSpan(oglen(1)));
    EXPECT_EQ(ogeler[4].mesaj->metin, QStringLiteral("bugün ikinci"));

    const auto hepsi = MesajControllerBase::listeOgeleri(mesajlar, true, &arsiv);
    EXPECT_EQ(arsiv, 0);
    EXPECT_EQ(hepsi.size(), 8); // the old one with its own heading
    // The newest is not the user's: no note.
    auto son = mesajlar;
    son.append(m(1, "cevap", oglen(0, 30)));
    EXPECT_NE(MesajControllerBase::listeOgeleri(son, false).last().tur, MesajListeOgesi::Tur::not_);
}

TEST_F(MesajEkranTest, BasliklarArsivVeTekrarGonder)
{
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    kayit(1, 1, "Merhaba, nasıl yardımcı olabiliriz? https://ornek.org", oglen(1));
    kayit(2, 0, "Teşekkürler", oglen(1, 10), simdi - gun);
    kayit(3, 1, "Eski cevap", oglen(10), simdi - 8 * gun);
    auto cevrimdisi = kayit(0, 0, "Çevrimdışı yazıldı", oglen(0));
    MesajServis::inst().setOkunmamisMesajSayisi(1);

    MesajEkran* e = ac();
    EXPECT_TRUE(YuzenDugmeServis::inst().mesajEkraniAcik);
    // The newest is the text not yet sent: no receipt note under it.
    EXPECT_EQ(basliklar(e), (QStringList{ZamanHelper::getTarihKisaFromTimeSpan(oglen(1)), ZamanHelper::getTarihKisaFromTimeSpan(oglen(0))}));
    EXPECT_EQ(balonlar(e).size(), 3);
    EXPECT_TRUE(e->liste()->arsivKarti()->isVisible());
    EXPECT_EQ(e->liste()->arsivKarti()->text(), DilGenel::inst().arsivlenmis() + QStringLiteral(" (1)"));
    EXPECT_EQ(e->baslik()->text(), DilGenel::inst().yardim());
    // Opening marks everything read, here and on the service.
    EXPECT_TRUE(islemler.contains(MesajServis::islemOkundu));
    EXPECT_EQ(MesajServis::inst().okunmamisMesajSayisi(), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return MesajServis::inst().bul(1)->okunmaUtc > 0; }, 10000));

    // Only the text stored offline has the resend line.
    QPushButton* tekrar = nullptr;
    for (MesajWidget* b : balonlar(e)) {
        EXPECT_EQ(b->tekrarGonderSatiri() != nullptr, b->mesaj() == cevrimdisi) << b->mesaj()->metin.toStdString();
        if (b->tekrarGonderSatiri())
            tekrar = b->tekrarGonderSatiri();
    }
    ASSERT_NE(tekrar, nullptr);
    QTest::mouseClick(tekrar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimdisi->id == 601; }, 10000));
    EXPECT_EQ(MesajServis::inst().mesajlar().size(), 4);
    olaylariIsle();
    for (MesajWidget* b : balonlar(e))
        EXPECT_EQ(b->tekrarGonderSatiri(), nullptr);
    // Accepted now: the receipt note follows it.
    EXPECT_EQ(basliklar(e).last(), DilGenel::inst().yardimTalebiniziAldikCevapVerecegiz() + u'\n'
                                       + DilGenel::inst().cevapIcinBuEkraniKontrolEdin());

    // Archive mode: everything, no card, its own title and a back arrow.
    QTest::mouseClick(e->liste()->arsivKarti(), Qt::LeftButton);
    olaylariIsle();
    EXPECT_EQ(e->baslik()->text(), DilGenel::inst().arsivlenmis());
    EXPECT_FALSE(e->liste()->arsivKarti()->isVisible());
    EXPECT_FALSE(e->kapatDugmesi()->isVisible());
    EXPECT_EQ(balonlar(e).size(), 4);
    QTest::mouseClick(e->basDugmesi(), Qt::LeftButton);
    olaylariIsle();
    EXPECT_EQ(e->baslik()->text(), DilGenel::inst().yardim());
    EXPECT_EQ(balonlar(e).size(), 3);
    EXPECT_EQ(gezgin->ust(), e);

    // The leading close button closes the screen and brings the floating button back.
    QTest::mouseClick(e->basDugmesi(), Qt::LeftButton);
    EXPECT_NE(gezgin->ust(), e);
    EXPECT_FALSE(YuzenDugmeServis::inst().mesajEkraniAcik);
}

TEST_F(MesajEkranTest, YazincaEkDugmesiGizlenirVeGonderilir)
{
    MesajEkran* e = ac();
    EXPECT_TRUE(e->liste()->ekleDugmesi()->isVisible());
    QTest::keyClicks(e->liste()->girdi(), QStringLiteral("a"));
    EXPECT_FALSE(e->liste()->ekleDugmesi()->isVisible());
    QTest::keyClicks(e->liste()->girdi(), QStringLiteral("ciklama lutfen"));
    QTest::mouseClick(e->liste()->gonderDugmesi(), Qt::LeftButton);
    EXPECT_TRUE(e->liste()->girdi()->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([] { return MesajServis::inst().bul(601) != nullptr; }, 10000));
    EXPECT_EQ(MesajServis::inst().bul(601)->metin, QStringLiteral("aciklama lutfen"));
    olaylariIsle();
    ASSERT_EQ(balonlar(e).size(), 1);
    EXPECT_TRUE(balonlar(e)[0]->isSagda());
    EXPECT_EQ(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
}

TEST_F(MesajEkranTest, GunluklerOnaydanSonraVeGorulerekGider)
{
    LogHelper::inst().ekle(QStringLiteral("bir hata"), QStringLiteral("Yer->islem"));
    MesajEkran* e = ac();
    sunum.cevaplar.enqueue(false);
    e->controller()->menuSecildi(MesajControllerBase::menuGunlukler);
    olaylariIsle();
    EXPECT_TRUE(yuklemeler.isEmpty());
    EXPECT_EQ(sunum.dialoglar.last(), DilGenel::inst().gunlukleriPaylas());
    EXPECT_EQ(sunum.mesajlar.last(), DilGenel::inst().destekEkibiIsteyinceYapin());

    sunum.cevaplar.enqueue(true);
    auto bitti = e->controller()->gunlukleriPaylas();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.isFinished(); }, 10000));
    ASSERT_EQ(yuklemeler.size(), 1);
    EXPECT_EQ(QString::fromUtf8(yuklemeler[0][1].dosyaAdi), QStringLiteral("Günlükler.log"));
    EXPECT_TRUE(yuklemeler[0][1].deger.contains("bir hata"));
    EXPECT_EQ(cizimAcilisi, 0);
    EXPECT_FALSE(e->controller()->yukleniyor.sessizDeger());
    // Stored once the service accepted it.
    EXPECT_TRUE(MesajServis::inst().bul(902));
}

TEST_F(MesajEkranTest, EkDugmesiResmiCizdirirMenuDegistirmeden)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("foto.png"));
    QImage r(20, 20, QImage::Format_RGB32);
    r.fill(Qt::red);
    r.save(yol);
    platform.dosyalar = {yol};
    MesajEkran* e = ac();
    QTest::mouseClick(e->liste()->ekleDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuklemeler.size() == 1; }, 10000));
    EXPECT_EQ(cizimAcilisi, 1);
    e->controller()->menuSecildi(MesajControllerBase::menuResim);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuklemeler.size() == 2; }, 10000));
    EXPECT_EQ(cizimAcilisi, 1);
}

TEST_F(MesajEkranTest, CalistirilabilirDosyaAcilmazKaydedilir)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    auto m = kayit(70, 1, "kurulum.exe", oglen(0));
    m->dosyaAdi = QStringLiteral("../kurulum.exe");
    m->kaydet();
    GenelKutuServis::inst().mesajDosya.koy(70, std::make_shared<MesajDosya>(QByteArray("MZ")));
    MesajEkran* e = ac();
    e->controller()->mesajTiklandi(m);
    QStringList yazilar;
    for (const auto& s : sayfaSatirlari)
        yazilar << s.yazi;
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(yazilar, (QStringList{g.kopyala(), g.dosyaAc(), g.paylas()}));
    sayfaSatirlari[1].dokun();
    EXPECT_TRUE(platform.acilanlar.isEmpty() || !platform.acilanlar.first().endsWith(QStringLiteral(".exe")));
    EXPECT_TRUE(QFile::exists(hedef.filePath(QStringLiteral("kurulum.exe"))));
    EXPECT_FALSE(QFile::exists(QDir(hedef.path()).absoluteFilePath(QStringLiteral("../kurulum.exe"))));

    // A picture has the edit row; a missing attachment warns.
    auto resim = kayit(71, 1, "ekran.png", oglen(0));
    resim->dosyaAdi = QStringLiteral("ekran.png");
    e->controller()->mesajTiklandi(resim);
    EXPECT_EQ(sayfaSatirlari.size(), 4);
    EXPECT_EQ(sunum.toastlar.last(), g.itemBulunmuyor(g.dosya()));
}

// An attachment that the disk will not take, by Open (a program is only
// saved) or by Share, is told in table words: a full disk as a full disk,
// never the system's text or a path. Nothing is left in the folder.
TEST_F(MesajEkranTest, DoluDiskteEkinAcilmasiVePaylasilmasiTabloSozuyleSoylenir)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    auto m = kayit(72, 1, "kurulum.exe", oglen(0));
    m->dosyaAdi = QStringLiteral("kurulum.exe");
    m->kaydet();
    GenelKutuServis::inst().mesajDosya.koy(72, std::make_shared<MesajDosya>(QByteArray(100000, 'M')));
    MesajEkran* e = ac();
    const DilGenel& g = DilGenel::inst();
    DiskAdimKaydi disk;
    disk.veriEsitlemeHatasi = ENOSPC;
    for (const QString& satir : {g.dosyaAc(), g.paylas()}) {
        SCOPED_TRACE(satir.toStdString());
        e->controller()->mesajTiklandi(m);
        const auto it = std::find_if(sayfaSatirlari.begin(), sayfaSatirlari.end(),
                                     [&satir](const BottomDialog::Satir& s) { return s.yazi == satir; });
        ASSERT_NE(it, sayfaSatirlari.end());
        sunum.toastlar.clear();
        it->dokun();
        olaylariIsle();
        ASSERT_EQ(sunum.toastlar.size(), 1);
        EXPECT_EQ(sunum.toastlar[0], g.diskDoluVeriKaydedilemedi());
        EXPECT_EQ(QDir(hedef.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(MesajEkranTest, OgreticiBaglantisiOgreticiyiAcar)
{
    QList<QByteArray> acilanlar;
    MesajControllerBase::setOgreticiAcici([&](const DosyaData& d) {
        acilanlar << d.bytes.value_or(QByteArray());
        return d.bytes != QByteArray("bozuk");
    });
    auto m = kayit(80, 1, "ders.ogrt", oglen(0));
    m->dosyaAdi = QStringLiteral("ders.ogrt");
    m->kaydet();
    GenelKutuServis::inst().mesajDosya.koy(80, std::make_shared<MesajDosya>(QByteArray(R"({"a":170})")));
    MesajEkran* e = ac();
    e->controller()->mesajTiklandi(m);
    EXPECT_EQ(acilanlar, QList<QByteArray>{R"({"a":170})"});
    EXPECT_TRUE(sayfaSatirlari.isEmpty()) << "no action sheet";
    // A file that names no tutorial: a warning, still no sheet.
    GenelKutuServis::inst().mesajDosya.koy(80, std::make_shared<MesajDosya>(QByteArray("bozuk")));
    e->controller()->mesajTiklandi(m);
    EXPECT_EQ(sunum.toastlar.last(), DilGenel::inst().islemGerceklestirilemedi());
    EXPECT_TRUE(sayfaSatirlari.isEmpty());
    MesajControllerBase::setOgreticiAcici({});
}

TEST_F(MesajEkranTest, HalkadanIptalIndirmeDugmesiniGeriGetirir)
{
    SahteHttpSunucu::Yanit asili;
    asili.cevapVerme = true;
    sunucu.yol("POST", "/servis/DosyaIndir", asili);
    auto m = kayit(90, 1, "buyuk.zip", oglen(0));
    m->dosyaAdi = QStringLiteral("buyuk.zip");
    m->dosyaBoyutu = 5000000;
    m->kaydet();
    MesajEkran* e = ac();
    MesajWidget* balon = balonlar(e).value(0);
    ASSERT_NE(balon, nullptr);
    ASSERT_TRUE(balon->indirDugmesi()->isVisible());
    QTest::mouseClick(balon->indirDugmesi(), Qt::LeftButton);
    // Half of it has come: the ring shows, the button hides.
    m->ilerleme = 0.5;
    emit MesajServis::inst().ilerlemeDegisti(m.get());
    EXPECT_TRUE(balon->ilerlemeHalkasi()->isVisible());
    EXPECT_FALSE(balon->indirDugmesi()->isVisible());
    QTest::mouseClick(balon->ilerlemeHalkasi(), Qt::LeftButton);
    EXPECT_EQ(m->ilerleme, 0);
    EXPECT_FALSE(balon->ilerlemeHalkasi()->isVisible());
    EXPECT_TRUE(balon->indirDugmesi()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !MesajServis::inst().isAktarimVar(m.get()); }, 10000));
}

TEST_F(MesajEkranTest, GonderilemeyenHemenVeYenidenYukleninceTekrarGonderilir)
{
    platform.baglanti = false;
    MesajEkran* e = ac();
    e->controller()->setGirdi(QStringLiteral("internet yok"));
    e->controller()->mesajGonder();
    olaylariIsle();
    ASSERT_EQ(balonlar(e).size(), 1);
    // Not sent: the resend line shows at once, and again after a reload.
    EXPECT_NE(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
    ASSERT_EQ(MesajServis::inst().mesajlar().size(), 1);
    EXPECT_EQ(MesajServis::inst().mesajlar()[0]->id, 0);

    platform.baglanti = true;
    yenidenYukle(e);
    ASSERT_EQ(balonlar(e).size(), 1);
    QPushButton* tekrar = balonlar(e)[0]->tekrarGonderSatiri();
    ASSERT_NE(tekrar, nullptr);
    QTest::mouseClick(tekrar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return MesajServis::inst().bul(601) != nullptr; }, 10000));
    EXPECT_EQ(MesajServis::inst().mesajlar().size(), 1);
}

// Written offline through the screen's own field and send button: the bubble
// offers to send again and no receipt note claims the request was received.
TEST_F(MesajEkranTest, CevrimdisiGonderilenMesajaAlindiNotuEklenmez)
{
    platform.baglanti = false;
    MesajEkran* e = ac();
    QTest::keyClicks(e->liste()->girdi(), QStringLiteral("internet yok"));
    QTest::mouseClick(e->liste()->gonderDugmesi(), Qt::LeftButton);
    olaylariIsle();
    ASSERT_EQ(balonlar(e).size(), 1);
    EXPECT_NE(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
    const QString alindi = DilGenel::inst().yardimTalebiniziAldikCevapVerecegiz();
    for (const QString& b : basliklar(e))
        EXPECT_FALSE(b.contains(alindi)) << b.toStdString();
    // Reopening reads the same from the box.
    yenidenYukle(e);
    for (const QString& b : basliklar(e))
        EXPECT_FALSE(b.contains(alindi)) << b.toStdString();
}

TEST_F(MesajEkranTest, ServisCevapVermezseTekrarGonderSatiriHemenGorunur)
{
    MesajEkran* e = ac();
    sunucu.kapat();
    e->controller()->setGirdi(QStringLiteral("cevap yok"));
    auto f = e->controller()->mesajGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
    olaylariIsle();
    ASSERT_EQ(balonlar(e).size(), 1);
    EXPECT_NE(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
    EXPECT_TRUE(sunum.toastlar.isEmpty());
}

// An upload answered with an id that is no message id or no whole number:
// the file stays in the list, unsent, with its bytes and the resend line at
// once; the line sends the file again, and then it sits once under its id.
TEST_F(MesajEkranTest, GecersizIdliDosyaKalirVeTekrarGonderilir)
{
    QByteArray cevapId;
    sunucu.yol("POST", "/servis/DosyaYukle", [this, &cevapId](const SahteHttpSunucu::Istek& istek) {
        yuklemeler << SahteHttpSunucu::multipartAlanlari(istek);
        const QByteArray c = "{\"a\":" + cevapId + ",\"b\":1700000905}";
        return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson());
    });
    MesajEkran* e = ac();
    for (const QByteArray& cevap : {QByteArray("0"), QByteArray("9223372036854775808"), QByteArray("\"abc\""),
                                    QByteArray("null"), QByteArray("1.5"), QByteArray("\"16\"")}) {
        SCOPED_TRACE(cevap.toStdString());
        GenelKutuServis::inst().mesaj.temizle();
        GenelKutuServis::inst().mesajDosya.temizle();
        yuklemeler.clear();
        yenidenYukle(e);
        ASSERT_TRUE(balonlar(e).isEmpty());

        cevapId = cevap;
        auto f = gonder(e, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
        olaylariIsle();
        ASSERT_EQ(balonlar(e).size(), 1);
        QPushButton* tekrar = balonlar(e)[0]->tekrarGonderSatiri();
        ASSERT_NE(tekrar, nullptr);
        ASSERT_EQ(MesajServis::inst().mesajlar().size(), 1);
        const auto m = MesajServis::inst().mesajlar().first();
        EXPECT_LT(m->id, 0);
        EXPECT_EQ(MesajServis::inst().getMesajDosya(m->id)->veri, QByteArray("pdf-bytes"));

        cevapId = "905";
        QTest::mouseClick(tekrar, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return MesajServis::inst().bul(905) != nullptr; }, 10000));
        ASSERT_EQ(yuklemeler.size(), 2);
        EXPECT_EQ(yuklemeler.last().value(1).deger, "pdf-bytes");
        EXPECT_EQ(yuklemeler.last().value(1).dosyaAdi, "rapor.pdf");
        EXPECT_EQ(MesajServis::inst().mesajlar().size(), 1);
        EXPECT_EQ(MesajServis::inst().getMesajDosya(905)->veri, QByteArray("pdf-bytes"));
        EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), 1);
    }
}

// A fetch brings the text just sent before the send's answer, through the
// screen's sync or elsewhere: the screen shows it once, as sent, without the
// resend line, and the box holds it once.
TEST_F(MesajEkranTest, CevaptanOnceGetirilenMetinBirKezGorunur)
{
    gonderimleriBeklet();
    MesajEkran* e = ac();
    for (const bool ekrandan : {true, false}) {
        SCOPED_TRACE(ekrandan ? "screen sync" : "other fetch");
        bastan(e);

        bekleyen = nullptr;
        auto f = gonder(e, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bekleyen.isNull(); }, 10000));
        getirilen = R"({"a":[{"a":601,"b":1700000601,"c":0,"d":0,"e":"Yardım lazım"}]})";
        auto getir = ekrandan ? e->controller()->esitle() : QFuture<void>(MesajServis::inst().esle().then([](bool) {}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return getir.isFinished(); }, 10000));
        ASSERT_NE(MesajServis::inst().bul(601), nullptr);

        cevapla(R"({"m":1,"d":"{\"a\":601,\"b\":1700000601}"})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
        olaylariIsle();

        ASSERT_EQ(balonlar(e).size(), 1);
        EXPECT_EQ(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
        ASSERT_EQ(MesajServis::inst().mesajlar().size(), 1);
        EXPECT_EQ(MesajServis::inst().mesajlar().first()->id, 601);
    }
}

// A fetch brings the file being uploaded before the upload's answer, through
// the screen's sync or elsewhere: the screen shows it once, as sent, without
// the resend line, also after a reload; the box holds it once with the bytes
// the user sent, and the service received one upload.
TEST_F(MesajEkranTest, CevaptanOnceGetirilenDosyaBirKezGorunur)
{
    gonderimleriBeklet();
    const auto yuklemeIstekleri = [this] {
        return std::count_if(sunucu.istekler.begin(), sunucu.istekler.end(),
                             [](const SahteHttpSunucu::Istek& i) { return i.yol == "/servis/DosyaYukle"; });
    };
    MesajEkran* e = ac();
    for (const bool ekrandan : {true, false}) {
        SCOPED_TRACE(ekrandan ? "screen sync" : "other fetch");
        bastan(e);
        const auto once = yuklemeIstekleri();

        bekleyen = nullptr;
        auto f = gonder(e, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bekleyen.isNull(); }, 10000));
        getirilen = R"({"a":[{"a":905,"b":1700000905,"c":0,"d":0,"e":"rapor.pdf","g":"rapor.pdf","l":9}]})";
        auto getir = ekrandan ? e->controller()->esitle() : QFuture<void>(MesajServis::inst().esle().then([](bool) {}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return getir.isFinished(); }, 10000));
        ASSERT_NE(MesajServis::inst().bul(905), nullptr);
        // Its download finds nothing yet.
        ASSERT_TRUE(QTest::qWaitFor([] { return !MesajServis::inst().isAktarimVar(MesajServis::inst().bul(905).get()); }, 10000));

        cevapla(R"({"m":1,"d":"{\"a\":905,\"b\":1700000905,\"c\":\"\"}"})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
        olaylariIsle();

        for (const bool yeniden : {false, true}) {
            SCOPED_TRACE(yeniden ? "reloaded" : "as answered");
            if (yeniden) {
                yenidenYukle(e);
            }
            ASSERT_EQ(balonlar(e).size(), 1);
            EXPECT_EQ(balonlar(e)[0]->mesaj()->id, 905);
            EXPECT_EQ(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
        }
        ASSERT_EQ(MesajServis::inst().mesajlar().size(), 1);
        const auto m = MesajServis::inst().mesajlar().first();
        EXPECT_EQ(m->id, 905);
        const auto dosya = m->getDosyaData();
        ASSERT_TRUE(dosya);
        EXPECT_EQ(dosya->bytes, QByteArray("pdf-bytes"));
        EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), 1);
        EXPECT_EQ(yuklemeIstekleri() - once, 1);
    }
}

// The screen's sync, alone or after a reload (archive mode), brings the
// support team's answer while a text or a file is on its way: the message
// being sent stays on screen, still sending, and once the service took it,
// it shows as sent beside the answer without a reload.
TEST_F(MesajEkranTest, EsitlemeGonderilenMesajiEkrandanDusurmez)
{
    gonderimleriBeklet();
    MesajEkran* e = ac();
    for (const auto& [dosya, yeniden] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(dosya ? "file" : "text");
        SCOPED_TRACE(yeniden ? "reload" : "sync");
        bastan(e);

        bekleyen = nullptr;
        auto f = gonder(e, dosya);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bekleyen.isNull(); }, 10000));
        getirilen = R"({"a":[{"a":700,"b":1700000700,"c":0,"d":1,"e":"Buradayız"}]})";
        auto getir = yeniden ? e->controller()->mesajlariYukle() : e->controller()->esitle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return getir.isFinished(); }, 10000));
        olaylariIsle();
        ASSERT_EQ(balonlar(e).size(), 2);
        for (MesajWidget* b : balonlar(e))
            EXPECT_EQ(b->tekrarGonderSatiri(), nullptr);

        cevapla(R"({"m":1,"d":"{\"a\":601,\"b\":1700000601,\"c\":\"\"}"})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
        olaylariIsle();

        QList<qint64> idler;
        for (MesajWidget* b : balonlar(e)) {
            idler << b->mesaj()->id;
            EXPECT_EQ(b->tekrarGonderSatiri(), nullptr);
        }
        std::sort(idler.begin(), idler.end());
        EXPECT_EQ(idler, (QList<qint64>{601, 700}));
        EXPECT_EQ(MesajServis::inst().mesajlar().size(), 2);
    }
}

// The box refuses the write that follows the service's answer (closed here,
// as a full disk would refuse it): the send ends with the error shown, a
// text stays on screen as not sent, and a file's bubble goes as for a
// failed upload, so nothing stays "sending" for ever.
TEST_F(MesajEkranTest, KutuYazilamazsaGonderimHataylaBiter)
{
    MesajEkran* e = ac();
    for (const bool dosya : {false, true}) {
        SCOPED_TRACE(dosya ? "file" : "text");
        sunum.toastlar.clear();
        yenidenAc();
        yenidenYukle(e);
        if (dosya)
            GenelKutuServis::inst().mesajDosya.kutu().kapat();
        else
            GenelKutuServis::inst().mesaj.kutu().kapat();
        auto f = gonder(e, dosya);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 10000));
        olaylariIsle();
        ASSERT_EQ(sunum.toastlar.size(), 1);
        EXPECT_EQ(sunum.toastlar[0], DilGenel::inst().islemBeklenmedikHatayaTakildi());
        EXPECT_FALSE(loglar().filter(QStringLiteral("record box")).isEmpty());
        if (dosya) {
            EXPECT_TRUE(balonlar(e).isEmpty());
        } else {
            ASSERT_EQ(balonlar(e).size(), 1);
            EXPECT_NE(balonlar(e)[0]->tekrarGonderSatiri(), nullptr);
        }
    }
    yenidenAc();
}

// Offline, with every write of the message box failing as on a full disk,
// the screen loads (a stored file's missing size cannot be saved), then a
// text typed and sent with the send button, and a text kept unsent before
// and sent again with its resend line. Neither can be stored; each send ends
// with the reason shown, and the text stays on screen as not sent, with its
// resend line, instead of "sending" for ever.
TEST_F(MesajEkranTest, CevrimdisiKutuYazilamazsaMetinTekrarGonderSatiriylaKalir)
{
    kayit(0, 0, QStringLiteral("Dün yazılan"), oglen(1));
    GenelKutuServis::inst().mesaj.koy(
        40u, std::make_shared<Mesaj>(40, QStringLiteral("ek.pdf"), std::nullopt, QStringLiteral("ek.pdf"), oglen(2), oglen(2), 1));
    platform.baglanti = false;
    MesajEkran* e = ac();
    diskiDoldur(GenelKutuServis::inst().mesaj);
    e->controller()->mesajlariYukle().waitForFinished();
    olaylariIsle();
    ASSERT_EQ(balonlar(e).size(), 2);
    EXPECT_EQ(loglar().filter(QStringLiteral("No space left on device")).size(), 1);

    // The reason shown once, the text on screen unsent with its resend line.
    const auto gonderilmedi = [&](const QString& metin) {
        SCOPED_TRACE(metin.toStdString());
        olaylariIsle();
        // In the user's words; the system's text went to the log.
        EXPECT_EQ(sunum.toastlar.filter(DilGenel::inst().diskDoluVeriKaydedilemedi()).size(), 1)
            << sunum.toastlar.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(sunum.toastlar.filter(QStringLiteral("No space left on device")).isEmpty());
        bool bulundu = false;
        for (MesajWidget* b : balonlar(e)) {
            if (b->mesaj()->metin != metin)
                continue;
            bulundu = true;
            EXPECT_FALSE(b->mesaj()->isGonderiliyor);
            EXPECT_NE(b->tekrarGonderSatiri(), nullptr);
        }
        EXPECT_TRUE(bulundu);
        sunum.toastlar.clear();
    };

    sunum.toastlar.clear();
    QTest::keyClicks(e->liste()->girdi(), QStringLiteral("Yardim lazim"));
    QTest::mouseClick(e->liste()->gonderDugmesi(), Qt::LeftButton);
    gonderilmedi(QStringLiteral("Yardim lazim"));
    ASSERT_EQ(balonlar(e).size(), 3);

    for (MesajWidget* b : balonlar(e)) {
        if (b->mesaj()->metin == QStringLiteral("Dün yazılan")) {
            ASSERT_NE(b->tekrarGonderSatiri(), nullptr);
            QTest::mouseClick(b->tekrarGonderSatiri(), Qt::LeftButton);
            break;
        }
    }
    gonderilmedi(QStringLiteral("Dün yazılan"));
    EXPECT_EQ(balonlar(e).size(), 3);
    yenidenAc();
}

// A long conversation: only the bubbles near the view are made, the screen
// opens on the newest message at the bottom, and the keyboard reaches the
// first and the last row.
TEST_F(MesajEkranTest, UzunListeSondanAcilirYalnizcaGorunenlerYapilir)
{
    constexpr int adet = 2000;
    for (int i = 0; i < adet; ++i)
        kayit(i + 1, i % 2, QStringLiteral("Mesaj %1").arg(i + 1), oglen(3, i));
    MesajEkran* e = ac();
    AnimasyonluListe* liste = e->liste()->liste();
    const QList<KayitPtr>& kayitlar = liste->state()->liste();
    ASSERT_GT(kayitlar.size(), adet);
    auto* sonKayit = static_cast<const MesajListeKaydi*>(kayitlar.last().get());
    ASSERT_TRUE(sonKayit->oge.mesaj);
    EXPECT_EQ(sonKayit->oge.mesaj->metin, QStringLiteral("Mesaj 2000"));

    // At the end: the newest bubble is drawn in view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->kaydirmaCubugu()->value() == liste->kaydirmaCubugu()->maximum(); }, 10000));
    EXPECT_GT(liste->kaydirmaCubugu()->maximum(), 20 * adet);
    EXPECT_EQ(e->liste()->kaydirma(), 0);
    ASSERT_FALSE(balonlar(e).isEmpty());
    EXPECT_EQ(balonlar(e).last()->mesaj()->metin, QStringLiteral("Mesaj 2000"));
    EXPECT_TRUE(gorunur(e, balonlar(e).last()));
    EXPECT_LT(balonlar(e).size(), 80);

    auto* alan = liste->findChild<QAbstractScrollArea*>();
    ASSERT_NE(alan, nullptr);
    alan->setFocus();
    // The opening's 50 ms move to the end is over before the user reaches for a key.
    QTest::qWait(120);
    QTest::keyClick(alan, Qt::Key_Home);
    olaylariIsle();
    EXPECT_EQ(liste->kaydirmaCubugu()->value(), 0);
    ASSERT_NE(liste->satir(0), nullptr);
    EXPECT_EQ(liste->satir(0)->findChild<BilgilendirmeWidget*>()->metin(), ZamanHelper::getTarihKisaFromTimeSpan(oglen(3)));
    EXPECT_EQ(balonlar(e).first()->mesaj()->metin, QStringLiteral("Mesaj 1"));
    EXPECT_LT(balonlar(e).size(), 80);

    // A new message keeps the view at the end.
    QTest::keyClick(alan, Qt::Key_End);
    olaylariIsle();
    QTest::keyClicks(e->liste()->girdi(), QStringLiteral("yeni"));
    QTest::mouseClick(e->liste()->gonderDugmesi(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return MesajServis::inst().bul(601) != nullptr; }, 10000));
    // The reply redraws the list once more (the receipt note): wait for the view to settle on it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<MesajWidget*> b = balonlar(e);
        return liste->kaydirmaCubugu()->value() == liste->kaydirmaCubugu()->maximum() && !b.isEmpty()
               && b.last()->mesaj()->metin == QStringLiteral("yeni");
    }, 10000));
    EXPECT_TRUE(gorunur(e, balonlar(e).last()));
}

// With the message box on a full disk, every fetch the screen starts (its
// load, archive mode on and off, the menu's "all messages", the program back
// in front, a push notice) brings a message it cannot store: each one tells
// the failure in the user's words, in English and in Turkish, and the
// system's own text (the errno text, the box name) goes to the log only.
TEST_F(MesajEkranTest, DoluDiskteEkraninBaslattigiHerGetirmeHatayiKullanicininDiliyleSoyler)
{
    gonderimleriBeklet();
    MesajEkran* e = ac();
    const auto yeniMesaj = [this](int id) {
        getirilen = QStringLiteral(R"({"a":[{"a":%1,"b":%2,"c":0,"d":1,"e":"Buradayız"}]})")
                        .arg(id)
                        .arg(1700000000 + id)
                        .toUtf8();
    };
    struct Durum
    {
        const char* ad;
        std::function<void(MesajEkran*&)> baslat;
    };
    const QList<Durum> durumlar = {
        {"load",
         [this](MesajEkran*& ekran) {
             // The screen opened again: its load fetches.
             gezgin->pop();
             olaylariIsle();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ekran = MesajEkran::ac();
         }},
        {"archive on", [](MesajEkran*& ekran) { ekran->controller()->arsivModunaGec(); }},
        {"archive off", [](MesajEkran*& ekran) { ekran->controller()->arsivModundanCik(); }},
        {"all messages", [](MesajEkran*& ekran) { ekran->controller()->menuSecildi(MesajControllerBase::menuTumMesajlar); }},
        {"front", [](MesajEkran*&) { emit static_cast<QGuiApplication*>(QCoreApplication::instance())->applicationStateChanged(Qt::ApplicationActive); }},
        {"push notice", [](MesajEkran*&) { GenelAyar::inst().mesajOlayiYayinla(true); }},
    };
    int id = 800;
    for (const char* dil : {"en", "tr"}) {
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        const QString beklenen = DilGenel::inst().diskDoluVeriKaydedilemedi();
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + ": " + d.ad);
            yenidenAc();
            GenelKutuServis::inst().log.temizle();
            diskiDoldur(GenelKutuServis::inst().mesaj);
            yeniMesaj(++id);
            sunum.toastlar.clear();
            d.baslat(e);
            ASSERT_TRUE(kosulBekle([this] { return !sunum.toastlar.isEmpty(); }));
            olaylariIsle();
            ASSERT_EQ(sunum.toastlar.size(), 1) << sunum.toastlar.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(sunum.toastlar[0], beklenen);
            EXPECT_FALSE(sunum.toastlar[0].contains(QStringLiteral("No space left on device")));
            EXPECT_FALSE(sunum.toastlar[0].contains(QStringLiteral("\"ms\"")));
            bool logda = false;
            for (const auto& k : GenelKutuServis::inst().log.degerler())
                logda = logda || (k->konum == QStringLiteral("MesajControllerBase->esitle")
                                  && k->mesaj.contains(QStringLiteral("No space left on device"))
                                  && k->mesaj.contains(QStringLiteral("\"ms\"")));
            EXPECT_TRUE(logda) << loglar().join(QStringLiteral(" | ")).toStdString();
            // What was not stored is not taken for a message.
            EXPECT_EQ(MesajServis::inst().bul(id), nullptr);
        }
    }
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    yenidenAc();
}
