#include "support/BulutTestOrtam.h"
#include "support/DoluDiskKutusu.h"

#include "cloud/mesaj/MesajDto.h"
#include "cloud/mesaj/MesajServis.h"
#include "cloud/servis/Cevap.h"
#include "foundation/device/CihazData.h"
#include "foundation/files/DosyaData.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr qint64 cihazId = 7001;
constexpr qint64 gun = 86400;

QJsonObject mesajJson(qint64 id, qint64 yon, const QString& metin, qint64 okunma = 0, const QString& dosya = {},
                      std::optional<qint64> boyut = std::nullopt)
{
    QJsonObject o{{"a", id}, {"b", 1700000000 + id}, {"c", okunma}, {"d", yon}, {"e", metin}, {"f", ""}, {"g", dosya}, {"h", 3}, {"k", 4}};
    if (boyut)
        o.insert("l", *boyut);
    return o;
}

class MesajServisTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        cevrimiciCihaz(platform, cihazId);
        servis().setResimCizici({});
        servis().setOkunmamisMesajSayisi(0);
        YuzenDugmeServis::inst().mesajDugmeGorunur = false;
        YuzenDugmeServis::inst().mesajEkraniAcik = false;
        // The operations by their number; attachments by message id.
        islem([this](const QJsonObject& talep) {
            const int i = talep.value("i").toInt();
            talepler << talep;
            if (talep.value("s").toInt() != MesajServis::servisNo)
                return json(R"({"m":0})");
            const QByteArray d = QJsonDocument(QJsonObject{{"a", gelenler}}).toJson(QJsonDocument::Compact);
            switch (i) {
            case MesajServis::islemEsle: return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(d)}}).toJson());
            case MesajServis::islemMesajEkle: {
                if (ekleyiBeklet) {
                    // Answered later through ekleyiCevapla.
                    SahteHttpSunucu::Yanit y;
                    y.akis = [this](QTcpSocket* s) { bekleyenEkleme = s; };
                    return y;
                }
                const QByteArray c = QJsonDocument(QJsonObject{{"a", eklenenId}, {"b", 1700000501}}).toJson(QJsonDocument::Compact);
                return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson());
            }
            default: return json(R"({"m":1})");
            }
        });
        sunucu.yol("POST", "/servis/DosyaIndir", [this](const SahteHttpSunucu::Istek& istek) {
            const auto alanlar = SahteHttpSunucu::multipartAlanlari(istek);
            const QJsonObject talep = QJsonDocument::fromJson(alanlar.value(0).deger).object();
            const qint64 id = QJsonDocument::fromJson(talep.value("d").toString().toUtf8()).object().value("a").toInteger();
            indirilenler << id;
            if (!dosyalar.contains(id))
                return SahteHttpSunucu::Yanit{404, "yok"};
            return SahteHttpSunucu::Yanit{200, dosyalar.value(id)};
        });
        sunucu.yol("POST", "/servis/DosyaYukle", [this](const SahteHttpSunucu::Istek& istek) {
            yuklemeler << SahteHttpSunucu::multipartAlanlari(istek);
            if (yuklemeyiBeklet) {
                // Answered later through yuklemeyiCevapla.
                SahteHttpSunucu::Yanit y;
                y.akis = [this](QTcpSocket* s) { bekleyenYukleme = s; };
                return y;
            }
            return json(yuklemeCevabi());
        });
    }
    void TearDown() override
    {
        servis().setResimCizici({});
        BulutTestOrtam::TearDown();
    }

    MesajServis& servis() { return MesajServis::inst(); }
    using BulutTestOrtam::bekle;
    static void bekle(QFuture<void> f)
    {
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The request record of the n-th envelope.
    QJsonObject kayit(qsizetype n) const { return QJsonDocument::fromJson(talepler.at(n).value("d").toString().toUtf8()).object(); }
    std::shared_ptr<Mesaj> kayitli(qint64 id) { return servis().bul(id); }
    void indirmeleriBekle()
    {
        QElapsedTimer sure;
        sure.start();
        while (!servisBos() && sure.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool servisBos() const
    {
        for (const auto& m : MesajServis::inst().mesajlar())
            if (MesajServis::inst().isAktarimVar(m.get()))
                return false;
        return true;
    }

    // Answers the send that waits, as the service would have at once.
    void ekleyiCevapla()
    {
        const QByteArray c = QJsonDocument(QJsonObject{{"a", eklenenId}, {"b", 1700000501}}).toJson(QJsonDocument::Compact);
        cevapYaz(bekleyenEkleme, QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson());
    }
    QByteArray yuklemeCevabi() const
    {
        const QByteArray c = QJsonDocument(QJsonObject{{"a", yuklenenId}, {"b", 1700000900}, {"c", "sunucu_adi.png"}})
                                 .toJson(QJsonDocument::Compact);
        return QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson();
    }
    // Answers the upload that waits, as the service would have at once; the
    // next upload is answered at once too.
    void yuklemeyiCevapla()
    {
        yuklemeyiBeklet = false;
        cevapYaz(bekleyenYukleme, yuklemeCevabi());
    }
    // A file of the user's, not sent yet.
    static std::shared_ptr<Mesaj> yeniDosya()
    {
        auto m = Mesaj::dosya(QStringLiteral("rapor.pdf"));
        m->id = -UniqIdHelper::getUniqueInt();
        return m;
    }
    // `m` stored unsent: its upload is answered without an id.
    void gonderilemedi(const std::shared_ptr<Mesaj>& m, const QByteArray& bytes)
    {
        yuklenenId = 0;
        ASSERT_EQ(bekle(servis().dosyaGonder(m, bytes)), m);
        yuklenenId = 900;
    }
    // `gonder` starts an upload, which waits for yuklemeyiCevapla; meanwhile
    // a fetch brings `getirilen` (as id 900) and its download ends.
    void yuklemeBeklerkenGetir(const std::function<void()>& gonder, const QJsonObject& getirilen)
    {
        yuklemeyiBeklet = true;
        bekleyenYukleme = nullptr;
        gonder();
        ASSERT_TRUE(bekleKadar([this] { return !bekleyenYukleme.isNull(); }));
        gelenler = {getirilen};
        EXPECT_TRUE(bekle(servis().esle()));
        gelenler = {};
        ASSERT_TRUE(bekleKadar([this] { return !servis().isAktarimVar(kayitli(900).get()); }));
    }
    // `m` stored unsent and sent again into `gonderim`; while its upload
    // waits, a fetch brings its copy as 900, without the bytes.
    void yenidenGonderilirkenGetir(const std::shared_ptr<Mesaj>& m, const QByteArray& bytes,
                                   QFuture<std::shared_ptr<Mesaj>>& gonderim)
    {
        ASSERT_NO_FATAL_FAILURE(gonderilemedi(m, bytes));
        ASSERT_NO_FATAL_FAILURE(yuklemeBeklerkenGetir([&] { gonderim = servis().mesajGonder(m); },
                                                      mesajJson(900, 0, "rapor.pdf", 0, "rapor.pdf", bytes.size())));
    }
    static void cevapYaz(QTcpSocket* s, const QByteArray& govde)
    {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size())
                 + "\r\nConnection: close\r\n\r\n" + govde);
        s->disconnectFromHost();
    }
    // The uploads the fake service received, from its own request record.
    qsizetype yuklemeIstekleri() const
    {
        return std::count_if(sunucu.istekler.begin(), sunucu.istekler.end(),
                             [](const SahteHttpSunucu::Istek& i) { return i.yol == "/servis/DosyaYukle"; });
    }
    template<typename F>
    static bool bekleKadar(F kosul)
    {
        QElapsedTimer sure;
        sure.start();
        while (!kosul() && sure.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return kosul();
    }

    SahtePlatform platform;
    QJsonArray gelenler;
    QList<QJsonObject> talepler;
    QList<qint64> indirilenler;
    QHash<qint64, QByteArray> dosyalar;
    QList<QList<SahteHttpSunucu::FormAlani>> yuklemeler;
    // The ids the service gives a sent text and an uploaded file.
    qint64 eklenenId = 501;
    qint64 yuklenenId = 900;
    // A text's send waits for its answer until the test gives it.
    bool ekleyiBeklet = false;
    QPointer<QTcpSocket> bekleyenEkleme;
    // The same for an upload.
    bool yuklemeyiBeklet = false;
    QPointer<QTcpSocket> bekleyenYukleme;
};

} // namespace

TEST_F(MesajServisTest, SonEslemedenBeriGetirirVeKucukEkleriIndirir)
{
    servis();
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(5000);
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    gelenler = {mesajJson(10, 1, "Merhaba"),
                mesajJson(11, 1, "a.pdf", 0, "a.pdf", 999999),
                mesajJson(12, 1, "b.pdf", 0, "b.pdf", 1000000),
                mesajJson(13, 1, "c.png", simdi - 8 * gun, "c.png", 10),
                mesajJson(14, 1, "d.png", simdi - 6 * gun, "d.png")};
    dosyalar = {{11, "pdf-11"}, {14, "png-14"}};

    EXPECT_TRUE(bekle(servis().esle()));
    ASSERT_EQ(talepler.size(), 1);
    EXPECT_EQ(talepler[0].value("s").toInt(), 2);
    EXPECT_EQ(talepler[0].value("i").toInt(), 3);
    EXPECT_EQ(talepler[0].value("d").toString(), QStringLiteral(R"({"a":7001,"b":5000})"));
    EXPECT_EQ(servis().mesajlar().size(), 5);
    EXPECT_EQ(kayitli(10)->metin, QStringLiteral("Merhaba"));
    EXPECT_EQ(kayitli(13)->okunmaUtc, simdi - 8 * gun);
    EXPECT_GE(GenelAyar::inst().ayarServis().mesajSonEsitlemeUtc(), simdi);

    indirmeleriBekle();
    // 999,999 bytes and an unknown size are fetched; 1,000,000 and an archived one wait.
    std::sort(indirilenler.begin(), indirilenler.end());
    EXPECT_EQ(indirilenler, (QList<qint64>{11, 14}));
    ASSERT_TRUE(servis().getMesajDosya(11));
    EXPECT_EQ(servis().getMesajDosya(11)->veri, QByteArray("pdf-11"));
    EXPECT_FALSE(servis().getMesajDosya(12));
    // The download's size is kept on the stored record.
    EXPECT_EQ(kayitli(14)->dosyaBoyutu, 6);
}

TEST_F(MesajServisTest, TumMesajlarYerindeGuncellenir)
{
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(5000);
    gelenler = {mesajJson(20, 1, "ilk")};
    EXPECT_TRUE(bekle(servis().esle()));
    gelenler = {mesajJson(20, 1, "duzeltildi", 1234), mesajJson(21, 0, "benim")};
    EXPECT_TRUE(bekle(servis().esle(true)));
    EXPECT_EQ(kayit(1).value("b").toInteger(), 0);
    EXPECT_EQ(servis().mesajlar().size(), 2);
    EXPECT_EQ(kayitli(20)->metin, QStringLiteral("duzeltildi"));
    EXPECT_EQ(kayitli(20)->okunmaUtc, 1234);
}

TEST_F(MesajServisTest, BosListeYanlisAmaZamaniIlerletir)
{
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(5000);
    EXPECT_FALSE(bekle(servis().esle()));
    EXPECT_GE(GenelAyar::inst().ayarServis().mesajSonEsitlemeUtc(), QDateTime::currentSecsSinceEpoch() - 5);
}

TEST_F(MesajServisTest, BaglantiYokkenSessizceYanlis)
{
    platform.baglanti = false;
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(5000);
    EXPECT_FALSE(bekle(servis().esle()));
    EXPECT_TRUE(talepler.isEmpty());
    EXPECT_TRUE(sunum.toastlar.isEmpty());
    EXPECT_EQ(GenelAyar::inst().ayarServis().mesajSonEsitlemeUtc(), 5000);
}

TEST_F(MesajServisTest, BozukCevapHicbirSeyDegistirmez)
{
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(5000);
    islem([](const QJsonObject&) { return json(R"({"m":2,"d":"Sunucu hatasi"})"); });
    EXPECT_FALSE(bekle(servis().esle()));
    EXPECT_TRUE(servis().mesajlar().isEmpty());
    EXPECT_EQ(GenelAyar::inst().ayarServis().mesajSonEsitlemeUtc(), 5000);
}

TEST_F(MesajServisTest, OkunduYalnizcaGelenOkunmamislari)
{
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    gelenler = {mesajJson(30, 1, "okunmamis"), mesajJson(31, 0, "benim"), mesajJson(32, 2, "baska"),
                mesajJson(33, 1, "okunmus", 777)};
    bekle(servis().esle());
    EXPECT_EQ(servis().okunmamisSay(), 1);
    bekle(servis().okundu());
    EXPECT_EQ(talepler.last().value("i").toInt(), 4);
    EXPECT_EQ(talepler.last().value("d").toString(), QStringLiteral(R"({"a":7001,"b":1})"));
    EXPECT_GE(kayitli(30)->okunmaUtc, simdi);
    EXPECT_EQ(kayitli(31)->okunmaUtc, 0);
    EXPECT_EQ(kayitli(32)->okunmaUtc, 0);
    EXPECT_EQ(kayitli(33)->okunmaUtc, 777);
    EXPECT_EQ(servis().okunmamisSay(), 0);

    // Marked here also when the service cannot be reached.
    gelenler = {mesajJson(34, 1, "yeni")};
    bekle(servis().esle());
    sunucu.kapat();
    bekle(servis().okundu());
    EXPECT_GE(kayitli(34)->okunmaUtc, simdi);
}

TEST_F(MesajServisTest, CevrimdisiMesajSonraGonderilir)
{
    platform.baglanti = false;
    auto m = Mesaj::mesaj(QStringLiteral("Yardım lazım"));
    auto sonuc = bekle(servis().mesajGonder(m));
    EXPECT_EQ(sonuc, m);
    EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().internetBaglantisiYok()});
    EXPECT_TRUE(talepler.isEmpty());
    ASSERT_EQ(servis().mesajlar().size(), 1);
    EXPECT_EQ(m->id, 0);
    EXPECT_TRUE(m->isBagli());

    platform.baglanti = true;
    bekle(servis().mesajGonder(m));
    ASSERT_EQ(talepler.size(), 1);
    EXPECT_EQ(talepler[0].value("i").toInt(), 1);
    EXPECT_EQ(talepler[0].value("d").toString(), QStringLiteral(R"({"a":7001,"b":"Yardım lazım","c":0,"d":0,"e":0,"f":""})"));
    EXPECT_EQ(m->id, 501);
    EXPECT_EQ(m->olusturmaUtc, 1700000501);
    ASSERT_EQ(servis().mesajlar().size(), 1);
    EXPECT_EQ(servis().mesajlar().first()->id, 501);
}

TEST_F(MesajServisTest, ResimCizimEkraniKapanincaGonderilmez)
{
    int acilis = 0;
    servis().setResimCizici([&](const QByteArray&) {
        ++acilis;
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    });
    auto m = Mesaj::dosya(QStringLiteral("ekran.png"));
    EXPECT_EQ(bekle(servis().dosyaGonder(m, "png")), nullptr);
    EXPECT_EQ(acilis, 1);
    EXPECT_TRUE(yuklemeler.isEmpty());
}

TEST_F(MesajServisTest, CizilenResimYuklenir)
{
    servis().setResimCizici([](const QByteArray& b) {
        return QtFuture::makeReadyFuture(std::optional<QByteArray>(b + "-cizildi"));
    });
    auto m = Mesaj::dosya(QStringLiteral("ekran.png"));
    auto sonuc = bekle(servis().dosyaGonder(m, "png"));
    ASSERT_EQ(sonuc, m);
    ASSERT_EQ(yuklemeler.size(), 1);
    const auto& alanlar = yuklemeler[0];
    ASSERT_EQ(alanlar.size(), 2);
    EXPECT_EQ(alanlar[0].ad, "talep");
    EXPECT_EQ(QJsonDocument::fromJson(alanlar[0].deger).object().value("i").toInt(), 2);
    EXPECT_EQ(alanlar[1].ad, "file");
    EXPECT_EQ(alanlar[1].dosyaAdi, "ekran.png");
    EXPECT_EQ(alanlar[1].deger, "png-cizildi");
    EXPECT_EQ(m->id, 900);
    EXPECT_EQ(m->dosyaAdi, QStringLiteral("sunucu_adi.png"));
    EXPECT_EQ(m->metin, QStringLiteral("ekran.png"));
    EXPECT_EQ(m->dosyaBoyutu, 11);
    EXPECT_EQ(m->ilerleme, 0);
    EXPECT_EQ(servis().getMesajDosya(900)->veri, QByteArray("png-cizildi"));
    // The caller stores the message.
    EXPECT_TRUE(servis().mesajlar().isEmpty());
}

TEST_F(MesajServisTest, OrjinalBoyuttaVeResimOlmayanCizilmeden)
{
    int acilis = 0;
    servis().setResimCizici([&](const QByteArray&) {
        ++acilis;
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    });
    EXPECT_NE(bekle(servis().dosyaGonder(Mesaj::dosya(QStringLiteral("foto.jpg")), "jpg", true)), nullptr);
    EXPECT_NE(bekle(servis().dosyaGonder(Mesaj::dosya(QStringLiteral("Günlükler.log")), "log")), nullptr);
    EXPECT_EQ(acilis, 0);
    EXPECT_EQ(yuklemeler.size(), 2);
}

TEST_F(MesajServisTest, YuklemeBasarisizsaBos)
{
    sunucu.yol("POST", "/servis/DosyaYukle", SahteHttpSunucu::Yanit{500, "hata"});
    EXPECT_EQ(bekle(servis().dosyaGonder(Mesaj::dosya(QStringLiteral("a.txt")), "x")), nullptr);
    EXPECT_TRUE(GenelKutuServis::inst().mesajDosya.isBos());
}

TEST_F(MesajServisTest, IndirmeBasarisizsaUyariVeYanlis)
{
    auto m = Mesaj::dosya(QStringLiteral("yok.pdf"));
    m->id = 40;
    EXPECT_FALSE(bekle(servis().dosyaIndir(m, true)));
    EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya())});
    EXPECT_FALSE(bekle(servis().dosyaIndir(m)));
    EXPECT_EQ(sunum.toastlar.size(), 1);

    // Already stored: nothing is asked.
    dosyalar = {{41, "x"}};
    auto v = Mesaj::dosya(QStringLiteral("var.pdf"));
    v->id = 41;
    EXPECT_TRUE(bekle(servis().dosyaIndir(v)));
    const int onceki = indirilenler.size();
    EXPECT_FALSE(bekle(servis().dosyaIndir(v)));
    EXPECT_EQ(indirilenler.size(), onceki);
}

TEST_F(MesajServisTest, IndirmeIptalEdilir)
{
    SahteHttpSunucu::Yanit asili;
    asili.cevapVerme = true;
    sunucu.yol("POST", "/servis/DosyaIndir", asili);
    auto m = Mesaj::dosya(QStringLiteral("buyuk.zip"));
    m->id = 50;
    auto f = servis().dosyaIndir(m);
    olaylariIsle();
    EXPECT_TRUE(servis().isAktarimVar(m.get()));
    servis().iptalEt(m.get());
    EXPECT_FALSE(bekle(f));
    EXPECT_EQ(m->ilerleme, 0);
    EXPECT_FALSE(servis().isAktarimVar(m.get()));
    EXPECT_FALSE(servis().getMesajDosya(50));
}

TEST_F(MesajServisTest, IlerlemeKurali)
{
    const QList<std::tuple<qint64, qint64, double>> tablo = {
        {0, -1, 0}, {500, -1, 0}, {500, 1000, 0.5}, {1000, 1000, 1}, {0, 0, 0}, {0, 1000, 0}, {1500, 1000, 0}};
    for (const auto& [sayi, toplam, beklenen] : tablo)
        EXPECT_DOUBLE_EQ(MesajServis::ilerleme(sayi, toplam), beklenen) << sayi << "/" << toplam;
}

TEST_F(MesajServisTest, BaslangictaSayarVeDugmeyiGosterir)
{
    gelenler = {mesajJson(60, 1, "bir"), mesajJson(61, 1, "iki"), mesajJson(62, 0, "benim"), mesajJson(63, 2, "baska")};
    bekle(servis().esitleVeOkunmamisMesajSayisiniHesapla());
    EXPECT_EQ(servis().okunmamisMesajSayisi(), 2);
    EXPECT_TRUE(YuzenDugmeServis::inst().mesajDugmeGorunur);

    // Counted also when the fetch fails.
    YuzenDugmeServis::inst().mesajDugmeGorunur = false;
    sunucu.kapat();
    servis().setOkunmamisMesajSayisi(0);
    bekle(servis().esitleVeOkunmamisMesajSayisiniHesapla());
    EXPECT_EQ(servis().okunmamisMesajSayisi(), 2);
}

TEST(MesajDtoTest, KayitlarinAnahtarSirasi)
{
    EXPECT_EQ(MesajEkleTalepDto({1, "x", 0, 2, 0, ""}).getJson(), R"({"a":1,"b":"x","c":0,"d":2,"e":0,"f":""})");
    EXPECT_EQ(MesajEslemeTalepDto({1, 0}).getJson(), R"({"a":1,"b":0})");
    EXPECT_EQ(MesajDosyaIndirTalepDto({9}).getJson(), R"({"a":9})");
    const auto c = MesajEkleCevapDto::fromJson(R"({"a":5})");
    EXPECT_EQ(c.a, 5);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.c, QString());
    EXPECT_THROW(MesajEkleCevapDto::fromJson(R"({"a":"5"})"), CevapHatasi);
    EXPECT_THROW(MesajEslemeCevapDto::fromJson(R"({})"), CevapHatasi);
    EXPECT_THROW(MesajEslemeCevapDto::fromJson(R"("Hata")"), CevapHatasi);
    const auto e = MesajEslemeCevapDto::fromJson(R"({"a":[{"a":3,"e":"t","l":12}]})");
    ASSERT_EQ(e.a.size(), 1);
    const auto m = e.a[0].getMesajEntity();
    EXPECT_EQ(m->id, 3);
    EXPECT_EQ(m->metin, QStringLiteral("t"));
    EXPECT_EQ(m->dosyaBoyutu, 12);
    EXPECT_FALSE(m->isDosya());
}

TEST_F(MesajServisTest, CevrimdisiMesajGelenMesajinAnahtarindaKaybolmaz)
{
    gelenler = {mesajJson(10, 1, "Önceki")};
    bekle(servis().esle());
    platform.baglanti = false;
    auto m = Mesaj::mesaj(QStringLiteral("Gönderilmedi"));
    bekle(servis().mesajGonder(m));
    // The service's next id is what older versions used as the text's key.
    platform.baglanti = true;
    gelenler = {mesajJson(11, 1, "Cevap")};
    bekle(servis().esle(true));
    ASSERT_EQ(servis().mesajlar().size(), 3);
    EXPECT_EQ(kayitli(11)->metin, QStringLiteral("Cevap"));
    EXPECT_TRUE(m->isBagli());
    EXPECT_EQ(m->metin, QStringLiteral("Gönderilmedi"));

    // It can still be sent, and then sits under its own id.
    gelenler = {};
    bekle(servis().mesajGonder(m));
    EXPECT_EQ(m->id, 501);
    EXPECT_EQ(GenelKutuServis::inst().mesaj.getir(501u), m);
    EXPECT_EQ(servis().mesajlar().size(), 3);
}

TEST_F(MesajServisTest, EskiSurumunSakladigiMetinGelenMesajaYerVerir)
{
    // Older versions kept an unsent text under the next free integer key.
    auto eski = std::make_shared<Mesaj>(0, QStringLiteral("Eski metin"), std::nullopt, std::nullopt, 1700000000, 0, 0);
    GenelKutuServis::inst().mesaj.koy(12u, eski);
    gelenler = {mesajJson(12, 1, "Cevap")};
    bekle(servis().esle());
    ASSERT_EQ(servis().mesajlar().size(), 2);
    EXPECT_EQ(kayitli(12)->metin, QStringLiteral("Cevap"));
    EXPECT_EQ(GenelKutuServis::inst().mesaj.getir(12u)->metin, QStringLiteral("Cevap"));
    ASSERT_TRUE(eski->isBagli());
    EXPECT_TRUE(eski->kutuAnahtari()->isMetin());
    // Reopened from the file, both are there.
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
    QStringList metinler;
    for (const auto& k : servis().mesajlar())
        metinler << k->metin;
    metinler.sort();
    EXPECT_EQ(metinler, (QStringList{"Cevap", "Eski metin"}));
}

namespace {
// Ids that name no message: none given, negative, beyond the 32-bit keys.
const QList<qint64> gecersizIdler = {0, -7, qint64(1) << 32};
} // namespace

TEST_F(MesajServisTest, GecersizIdliGelenMesajAtlanirGonderilmemisMetinKalir)
{
    platform.baglanti = false;
    auto m = Mesaj::mesaj(QStringLiteral("Gönderilmedi"));
    bekle(servis().mesajGonder(m));
    platform.baglanti = true;
    for (qint64 id : gecersizIdler)
        gelenler.append(mesajJson(id, 1, QStringLiteral("Sahte %1").arg(id)));
    gelenler.append(mesajJson(15, 1, "Gerçek"));

    EXPECT_TRUE(bekle(servis().esle()));
    ASSERT_EQ(servis().mesajlar().size(), 2);
    EXPECT_EQ(m->metin, QStringLiteral("Gönderilmedi"));
    EXPECT_EQ(m->id, 0);
    EXPECT_EQ(m->gelen, 0);
    ASSERT_TRUE(m->isBagli());
    EXPECT_TRUE(m->kutuAnahtari()->isMetin());
    EXPECT_EQ(kayitli(15)->metin, QStringLiteral("Gerçek"));
    for (qint64 id : gecersizIdler)
        EXPECT_EQ(kayitli(id), nullptr) << id;
    EXPECT_EQ(loglar().filter(QStringLiteral("which is no message id")).size(), gecersizIdler.size());

    // As stored on disk.
    yenidenAc();
    QStringList metinler;
    for (const auto& k : servis().mesajlar())
        metinler << k->metin + QLatin1Char('/') + QString::number(k->id);
    metinler.sort();
    EXPECT_EQ(metinler, (QStringList{"Gerçek/15", "Gönderilmedi/0"}));
}

TEST_F(MesajServisTest, GonderimeGecersizIdCevabiMetniGonderilmemisBirakir)
{
    for (qint64 id : gecersizIdler) {
        eklenenId = id;
        auto m = Mesaj::mesaj(QStringLiteral("Metin %1").arg(id));
        EXPECT_EQ(bekle(servis().mesajGonder(m)), m);
        EXPECT_EQ(m->id, 0) << id;
        ASSERT_TRUE(m->isBagli());
        EXPECT_TRUE(m->kutuAnahtari()->isMetin()) << id;
    }
    EXPECT_EQ(servis().mesajlar().size(), gecersizIdler.size());
    EXPECT_EQ(loglar().filter(QStringLiteral("for a sent text")).size(), gecersizIdler.size());

    // Sent again with a good answer, the last one sits under its id.
    eklenenId = 501;
    auto son = servis().mesajlar().last();
    bekle(servis().mesajGonder(son));
    EXPECT_EQ(son->id, 501);
    EXPECT_EQ(GenelKutuServis::inst().mesaj.getir(501u), son);
    EXPECT_EQ(servis().mesajlar().size(), gecersizIdler.size());
}

// A text sent after it was stored unsent moves from its local key to its
// id's key. The box file is cut at every byte of that send, and between the
// move's two frames in particular: reopened, it holds the text once, unsent
// before the id reached the file and sent from then on. Older versions kept
// the unsent text under an integer key; it moves the same way.
TEST_F(MesajServisTest, TasimaKesilenKutudaMetinBirKezKalir)
{
    for (const bool eskiSurum : {false, true}) {
        SCOPED_TRACE(eskiSurum ? "integer key" : "text key");
        GenelKutuServis::inst().mesaj.temizle();
        auto m = Mesaj::mesaj(QStringLiteral("Yardım lazım"));
        if (eskiSurum) {
            GenelKutuServis::inst().mesaj.koy(12u, m);
        } else {
            platform.baglanti = false;
            bekle(servis().mesajGonder(m));
            platform.baglanti = true;
        }
        const KutuAnahtari yerel = *m->kutuAnahtari();
        ASSERT_EQ(yerel.isMetin(), !eskiSurum);
        const QString klasor = GenelKutuServis::kutuKlasoru();
        const QString yol = GenelKutuServis::inst().mesaj.kutu().dosyaYolu();
        const qint64 once = GenelKutuServis::inst().mesaj.kutu().dosyaBoyu();
        bekle(servis().mesajGonder(m));
        ASSERT_EQ(m->id, 501);
        const auto onarimlar = [this] { return loglar().filter(QStringLiteral("after an interrupted move")).size(); };
        const qsizetype oncekiOnarim = onarimlar();
        GenelKutuServis::inst().kapat();

        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray dosya = f.readAll();
        f.close();
        // The ends of the frames the send wrote.
        QList<qint64> sonlar;
        for (qint64 o = once; o + 4 <= dosya.size();) {
            o += qFromLittleEndian<quint32>(dosya.constData() + o);
            sonlar << o;
        }
        ASSERT_EQ(sonlar.size(), 3);   // the id under the local key, then the move's two frames
        ASSERT_EQ(sonlar.last(), dosya.size());

        auto yaz = [&](qint64 kesim) {
            QFile::remove(yol);
            QFile d(yol);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            ASSERT_EQ(d.write(dosya.left(kesim)), kesim);
        };
        // Cut between the move's two frames the file holds the text under both keys.
        yaz(sonlar[1]);
        {
            auto ham = Kutu::ac(klasor, QStringLiteral("ms"), KutuTuru::Bellekte, GenelKutuServis::inst().adapterler());
            ASSERT_EQ(ham->uzunluk(), 2);
        }

        for (qint64 kesim = once; kesim <= dosya.size(); ++kesim) {
            SCOPED_TRACE(kesim);
            yaz(kesim);
            // Opened twice: the first opening's repair is on disk.
            for (int acilis = 0; acilis < 2; ++acilis) {
                GenelKutuServis::inst().init();
                const auto liste = servis().mesajlar();
                ASSERT_EQ(liste.size(), 1);
                const auto& k = liste.first();
                EXPECT_EQ(k->metin, QStringLiteral("Yardım lazım"));
                if (kesim >= sonlar[0]) {
                    EXPECT_EQ(k->id, 501);
                    EXPECT_EQ(*k->kutuAnahtari(), KutuAnahtari(501u));
                } else {
                    EXPECT_EQ(k->id, 0);
                    EXPECT_EQ(*k->kutuAnahtari(), yerel);
                }
                GenelKutuServis::inst().kapat();
            }
        }
        GenelKutuServis::inst().init();
        // Every cut after the id reached the file needed one repair, noted in the log.
        EXPECT_EQ(onarimlar() - oncekiOnarim, dosya.size() - sonlar[0]);
    }
}

namespace {

// The stored messages as "text/id/key kind", sorted, and the attachment of
// each as "text=bytes": what a reopened box holds.
QStringList kutudakiler()
{
    QStringList l;
    for (const auto& k : MesajServis::inst().mesajlar()) {
        const QString anahtar = k->kutuAnahtari()->isMetin() ? QStringLiteral("local") : k->kutuAnahtari()->toString();
        QString satir = k->metin + QLatin1Char('/') + (k->id >= 1 ? QString::number(k->id) : QStringLiteral("unsent"))
            + QLatin1Char('/') + anahtar;
        if (const auto ek = MesajServis::inst().getMesajDosya(k->id); ek && ek->veri)
            satir += QLatin1Char('=') + QString::fromUtf8(*ek->veri);
        l << satir;
    }
    l.sort();
    return l;
}

} // namespace

// The service answers ids that another stored message holds: the fetched
// message 15 with its attachment, and one id for two sends. Nothing stored
// is replaced; the later message stays unsent under a local key, with a log
// record, and can be sent again.
TEST_F(MesajServisTest, TekrarVerilenIdMesajKaybettirmez)
{
    gelenler = {mesajJson(15, 1, "cevap.pdf", 0, "cevap.pdf", 6)};
    dosyalar = {{15, "pdf-15"}};
    bekle(servis().esle());
    indirmeleriBekle();
    ASSERT_EQ(servis().getMesajDosya(15)->veri, QByteArray("pdf-15"));
    gelenler = {};

    eklenenId = 15;
    auto metin15 = Mesaj::mesaj(QStringLiteral("On beşe yazılan"));
    EXPECT_EQ(bekle(servis().mesajGonder(metin15)), metin15);
    EXPECT_EQ(metin15->id, 0);

    yuklenenId = 15;
    auto dosya15 = Mesaj::dosya(QStringLiteral("liste.xlsx"));
    dosya15->id = -UniqIdHelper::getUniqueInt();
    const auto sonuc = bekle(servis().dosyaGonder(dosya15, "xlsx-bytes"));
    ASSERT_EQ(sonuc, dosya15);
    EXPECT_LT(dosya15->id, 0);

    eklenenId = 501;
    auto ilk = Mesaj::mesaj(QStringLiteral("İlk"));
    auto ikinci = Mesaj::mesaj(QStringLiteral("İkinci"));
    bekle(servis().mesajGonder(ilk));
    bekle(servis().mesajGonder(ikinci));
    EXPECT_EQ(ilk->id, 501);
    EXPECT_EQ(ikinci->id, 0);
    EXPECT_EQ(loglar().filter(QStringLiteral("which another stored message holds")).size(), 3);

    yenidenAc();
    EXPECT_EQ(kutudakiler(), (QStringList{"On beşe yazılan/unsent/local", "cevap.pdf/15/15=pdf-15",
                                         "liste.xlsx/unsent/local=xlsx-bytes", "İkinci/unsent/local", "İlk/501/501"}));

    // Sent again with ids of their own, each sits once under its id.
    eklenenId = 502;
    yuklenenId = 903;
    for (const auto& m : servis().mesajlar())
        if (m->id < 1)
            bekle(servis().mesajGonder(m));
    eklenenId = 503;
    for (const auto& m : servis().mesajlar())
        if (m->id < 1)
            bekle(servis().mesajGonder(m));
    ASSERT_EQ(yuklemeler.size(), 2);
    EXPECT_EQ(yuklemeler.last().value(1).deger, "xlsx-bytes");
    yenidenAc();
    const QStringList sonra = kutudakiler();
    EXPECT_EQ(sonra.size(), 5);
    EXPECT_TRUE(sonra.contains(QStringLiteral("cevap.pdf/15/15=pdf-15")));
    EXPECT_TRUE(sonra.contains(QStringLiteral("liste.xlsx/903/903=xlsx-bytes")));
    EXPECT_TRUE(sonra.filter(QStringLiteral("unsent")).isEmpty()) << sonra.join(u' ').toStdString();
    // The bytes kept for the resend are gone with it.
    EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), 2);
}

// An upload answered with an id that is no message id (none, negative,
// past 2^32 - 1, the largest 64-bit number) keeps the file unsent with its
// bytes, also one sent from outside the message screen (id 0); it can be
// sent again, and is then stored once under its id with its bytes.
TEST_F(MesajServisTest, DosyaGecersizIdCevabindaBaytlariylaGonderilmemisKalir)
{
    const QList<qint64> idler = {-1, 0, qint64(1) << 32, std::numeric_limits<qint64>::max()};
    for (const qint64 id : idler) {
        SCOPED_TRACE(id);
        yuklenenId = id;
        auto m = Mesaj::dosya(QStringLiteral("dosya%1.pdf").arg(id));
        if (id != 0)
            m->id = -UniqIdHelper::getUniqueInt();
        const auto sonuc = bekle(servis().dosyaGonder(m, "bytes " + QByteArray::number(id)));
        ASSERT_EQ(sonuc, m);
        EXPECT_LT(m->id, 0);
        ASSERT_TRUE(m->isBagli());
        EXPECT_TRUE(m->kutuAnahtari()->isMetin());
        EXPECT_TRUE(m->isDosyaMevcut());
        EXPECT_EQ(m->dosyaBoyutu, QByteArray("bytes " + QByteArray::number(id)).size());
    }
    EXPECT_EQ(loglar().filter(QStringLiteral("which is no message id")).size(), idler.size());

    yenidenAc();
    QStringList beklenen;
    for (const qint64 id : idler)
        beklenen << QStringLiteral("dosya%1.pdf/unsent/local=bytes %1").arg(id);
    beklenen.sort();
    EXPECT_EQ(kutudakiler(), beklenen);

    // Not sent: there is nothing to download under its number.
    auto ilk = servis().mesajlar().first();
    EXPECT_FALSE(bekle(servis().dosyaIndir(ilk)));
    EXPECT_TRUE(indirilenler.isEmpty());

    yuklenenId = 904;
    const QByteArray bytes = *servis().getMesajDosya(ilk->id)->veri;
    EXPECT_EQ(bekle(servis().mesajGonder(ilk)), ilk);
    EXPECT_EQ(ilk->id, 904);
    EXPECT_EQ(yuklemeler.last().value(1).deger, bytes);
    yenidenAc();
    EXPECT_EQ(kutudakiler().filter(QStringLiteral("/904/904=") + QString::fromUtf8(bytes)).size(), 1);
    EXPECT_EQ(kutudakiler().filter(QStringLiteral("unsent")).size(), idler.size() - 1);
    EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), idler.size());
}

// Two texts "OK" written in one second: the service took one at once and
// answered that second, the other waits unsent. Reopened from the box file,
// both are there, one sent and one unsent: the opening cannot tell the
// unsent one from a leftover copy, and dropping it would lose a text.
TEST_F(MesajServisTest, AyniSaniyedeYazilanAyniMetinlerKalir)
{
    const qint64 saniye = 1700000501;   // what the service answers
    platform.baglanti = false;
    auto bekleyen = Mesaj::mesaj(QStringLiteral("OK"));
    bekleyen->olusturmaUtc = saniye;
    bekle(servis().mesajGonder(bekleyen));
    platform.baglanti = true;
    auto giden = Mesaj::mesaj(QStringLiteral("OK"));
    giden->olusturmaUtc = saniye;
    bekle(servis().mesajGonder(giden));
    ASSERT_EQ(giden->id, 501);
    ASSERT_EQ(giden->olusturmaUtc, saniye);

    const QStringList beklenen{"OK/501/501", "OK/unsent/local"};
    EXPECT_EQ(kutudakiler(), beklenen);
    for (int acilis = 0; acilis < 2; ++acilis) {
        SCOPED_TRACE(acilis);
        yenidenAc();
        EXPECT_EQ(kutudakiler(), beklenen);
    }
    EXPECT_TRUE(loglar().filter(QStringLiteral("interrupted move")).isEmpty());
}

// A fetch brings the text just sent before the send's answer: stored as sent
// under its id, written here, same text. The answer then names that id: the
// text is there once, as sent, and nothing is left to send again; a text
// first stored unsent loses its local copy. The answer is the stored message.
TEST_F(MesajServisTest, GonderiminCevabindanOnceGetirilenMetinBirKezKalir)
{
    for (const bool oncedenKayitli : {false, true}) {
        SCOPED_TRACE(oncedenKayitli ? "resent" : "new");
        GenelKutuServis::inst().mesaj.temizle();
        auto m = Mesaj::mesaj(QStringLiteral("Yardım lazım"));
        if (oncedenKayitli) {
            platform.baglanti = false;
            bekle(servis().mesajGonder(m));
            platform.baglanti = true;
            ASSERT_TRUE(m->isBagli());
        }
        ekleyiBeklet = true;
        bekleyenEkleme = nullptr;
        auto gonderim = servis().mesajGonder(m);
        ASSERT_TRUE(bekleKadar([this] { return !bekleyenEkleme.isNull(); }));
        gelenler = {mesajJson(501, 0, "Yardım lazım")};
        EXPECT_TRUE(bekle(servis().esle()));
        gelenler = {};
        ekleyiBeklet = false;
        ekleyiCevapla();
        const auto sonuc = bekle(gonderim);

        ASSERT_NE(sonuc, nullptr);
        EXPECT_EQ(sonuc->id, 501);
        EXPECT_EQ(sonuc, kayitli(501));
        EXPECT_FALSE(m->isBagli());
        EXPECT_EQ(kutudakiler(), QStringList{"Yardım lazım/501/501"});
        yenidenAc();
        EXPECT_EQ(kutudakiler(), QStringList{"Yardım lazım/501/501"});
    }
    EXPECT_TRUE(loglar().filter(QStringLiteral("which another stored message holds")).isEmpty());
}

// An upload answered with an id that is not a whole number (past the 64-bit
// range, a word, null, a fraction, digits in quotes) keeps the file unsent
// with its bytes, as an id out of range does; the next send uploads it again
// as a file, and then it sits once under its id with its bytes.
TEST_F(MesajServisTest, DosyaSayiOlmayanIdCevabindaBaytlariylaGonderilmemisKalir)
{
    const QList<QByteArray> cevaplar = {"9223372036854775808", "\"abc\"", "null", "1.5", "\"16\""};
    QByteArray cevapId;
    sunucu.yol("POST", "/servis/DosyaYukle", [this, &cevapId](const SahteHttpSunucu::Istek& istek) {
        yuklemeler << SahteHttpSunucu::multipartAlanlari(istek);
        const QByteArray c = "{\"a\":" + cevapId + ",\"b\":1700000900,\"c\":\"\"}";
        return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson());
    });
    QStringList beklenen;
    for (qsizetype i = 0; i < cevaplar.size(); ++i) {
        SCOPED_TRACE(cevaplar[i].toStdString());
        cevapId = cevaplar[i];
        auto m = Mesaj::dosya(QStringLiteral("dosya%1.pdf").arg(i));
        m->id = -UniqIdHelper::getUniqueInt();
        const QByteArray bytes = "bytes " + QByteArray::number(i);
        ASSERT_EQ(bekle(servis().dosyaGonder(m, bytes)), m);
        EXPECT_LT(m->id, 0);
        ASSERT_TRUE(m->isBagli());
        EXPECT_TRUE(m->kutuAnahtari()->isMetin());
        EXPECT_EQ(m->dosyaBoyutu, bytes.size());
        beklenen << QStringLiteral("dosya%1.pdf/unsent/local=bytes %1").arg(i);
    }
    EXPECT_EQ(loglar().filter(QStringLiteral("cannot be read")).size(), cevaplar.size());
    yenidenAc();
    EXPECT_EQ(kutudakiler(), beklenen);

    // Sent again with good answers: uploaded as files, each under its id.
    const qsizetype once = yuklemeler.size();
    QStringList gonderilen;
    for (const auto& m : servis().mesajlar()) {
        const QByteArray bytes = *servis().getMesajDosya(m->id)->veri;
        cevapId = QByteArray::number(910 + yuklemeler.size() - once);
        gonderilen << m->metin + QLatin1Char('/') + QString::fromUtf8(cevapId) + QLatin1Char('/') + QString::fromUtf8(cevapId)
                + QLatin1Char('=') + QString::fromUtf8(bytes);
        EXPECT_EQ(bekle(servis().mesajGonder(m)), m);
        EXPECT_EQ(yuklemeler.last().value(1).deger, bytes);
        EXPECT_EQ(yuklemeler.last().value(1).dosyaAdi, m->metin.toUtf8());
    }
    EXPECT_EQ(yuklemeler.size() - once, cevaplar.size());
    yenidenAc();
    gonderilen.sort();
    EXPECT_EQ(kutudakiler(), gonderilen);
    EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), cevaplar.size());
}

namespace {

// The bytes of a whole box file.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ends of the frames written from `once` on.
QList<qint64> cerceveSonlari(const QByteArray& dosya, qint64 once)
{
    QList<qint64> sonlar;
    for (qint64 o = once; o + 4 <= dosya.size();) {
        o += qFromLittleEndian<quint32>(dosya.constData() + o);
        sonlar << o;
    }
    return sonlar;
}

} // namespace

// A fetch brings the file being uploaded before the upload's answer: stored
// as sent under its id, written here, with the same file name (its own or
// the one the service answers) and size, its bytes downloaded or not. The
// answer then names that id: the file is there once, as sent, with the
// user's bytes, which open as the file; a file first stored unsent loses its
// local copy and its local bytes. Nothing is left to upload again.
TEST_F(MesajServisTest, YuklemeninCevabindanOnceGetirilenDosyaBirKezKalir)
{
    struct Durum
    {
        const char* ad;
        bool oncedenKayitli;    // stored unsent before, then sent again
        bool indirildi;         // the fetch's download brought the bytes
        QString getirilenAd;    // the file name the fetch brings
    };
    const QList<Durum> durumlar = {
        {"new, fetched without its bytes", false, false, "rapor.pdf"},
        {"new, fetched with its bytes", false, true, "rapor.pdf"},
        {"new, fetched under the service's name", false, false, "sunucu_adi.png"},
        {"resent, fetched without its bytes", true, false, "rapor.pdf"},
        {"resent, fetched with its bytes", true, true, "rapor.pdf"},
    };
    const QByteArray bytes = "pdf bytes of the report";
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GenelKutuServis::inst().mesaj.temizle();
        GenelKutuServis::inst().mesajDosya.temizle();
        talepler.clear();
        indirilenler.clear();
        dosyalar.clear();
        auto m = yeniDosya();
        if (d.oncedenKayitli) {
            ASSERT_NO_FATAL_FAILURE(gonderilemedi(m, bytes));
            ASSERT_TRUE(m->isBagli());
            ASSERT_TRUE(m->isDosyaMevcut());
        }
        const qsizetype once = yuklemeIstekleri();
        if (d.indirildi)
            dosyalar = {{900, bytes}};
        QFuture<std::shared_ptr<Mesaj>> gonderim;
        ASSERT_NO_FATAL_FAILURE(yuklemeBeklerkenGetir(
            [&] { gonderim = d.oncedenKayitli ? servis().mesajGonder(m) : servis().dosyaGonder(m, bytes); },
            mesajJson(900, 0, "rapor.pdf", 0, d.getirilenAd, bytes.size())));
        ASSERT_EQ(indirilenler, QList<qint64>{900});
        ASSERT_EQ(kayitli(900)->isDosyaMevcut(), d.indirildi);

        yuklemeyiCevapla();
        const auto sonuc = bekle(gonderim);
        ASSERT_NE(sonuc, nullptr);
        // What the message screen does with an upload's answer.
        if (!d.oncedenKayitli)
            servis().sakla(sonuc);

        EXPECT_EQ(sonuc, kayitli(900));
        EXPECT_NE(sonuc, m);
        EXPECT_FALSE(m->isBagli());
        const QString beklenen = QStringLiteral("rapor.pdf/900/900=") + QString::fromUtf8(bytes);
        EXPECT_EQ(kutudakiler(), QStringList{beklenen});
        EXPECT_EQ(GenelKutuServis::inst().mesajDosya.uzunluk(), 1);

        // Whatever is left unsent goes again: nothing is.
        for (const auto& k : servis().mesajlar())
            if (k->id < 1)
                bekle(servis().mesajGonder(k));
        EXPECT_EQ(yuklemeIstekleri() - once, 1);
        for (const QJsonObject& t : talepler)
            EXPECT_NE(t.value("i").toInt(), MesajServis::islemMesajEkle);

        yenidenAc();
        EXPECT_EQ(kutudakiler(), QStringList{beklenen});
        const auto dosya = kayitli(900)->getDosyaData();
        ASSERT_TRUE(dosya);
        EXPECT_EQ(dosya->bytes, bytes);
        EXPECT_EQ(dosya->tamAd(), d.getirilenAd);
    }
    EXPECT_TRUE(loglar().filter(QStringLiteral("which another stored message holds")).isEmpty());
}

// The message under the answered id is not this upload: another file name,
// another size, none, or a file from the support team. It stays as it is,
// and the upload stays unsent with its bytes, to be sent again.
TEST_F(MesajServisTest, FarkliGetirilenDosyaBenimsenmez)
{
    struct Durum
    {
        const char* ad;
        qint64 yon;
        QString getirilenAd;
        std::optional<qint64> boyut;
    };
    const QByteArray bytes = "pdf bytes of the report";
    const QList<Durum> durumlar = {
        {"another name", 0, "baska.pdf", bytes.size()},
        {"another size", 0, "rapor.pdf", bytes.size() + 1},
        {"no size", 0, "rapor.pdf", std::nullopt},
        {"incoming", 1, "rapor.pdf", bytes.size()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GenelKutuServis::inst().mesaj.temizle();
        GenelKutuServis::inst().mesajDosya.temizle();
        auto m = yeniDosya();
        QFuture<std::shared_ptr<Mesaj>> gonderim;
        ASSERT_NO_FATAL_FAILURE(yuklemeBeklerkenGetir([&] { gonderim = servis().dosyaGonder(m, bytes); },
                                                      mesajJson(900, d.yon, d.getirilenAd, 0, d.getirilenAd, d.boyut)));
        yuklemeyiCevapla();
        ASSERT_EQ(bekle(gonderim), m);

        EXPECT_LT(m->id, 0);
        EXPECT_TRUE(m->isBagli());
        yenidenAc();
        EXPECT_EQ(kutudakiler(), (QStringList{d.getirilenAd + QStringLiteral("/900/900"),
                                             QStringLiteral("rapor.pdf/unsent/local=") + QString::fromUtf8(bytes)}));
    }
    EXPECT_EQ(loglar().filter(QStringLiteral("which another stored message holds")).size(), durumlar.size());
}

// The writes that take the fetched copy of a file sent again (its bytes
// under the fetched id, the local message's removal, the local bytes'
// removal) are cut at every byte, in their order. Reopened, the boxes hold
// the file with its bytes under the fetched id or the local copy, and no
// unsent message that lost its bytes (a resend would send its name as text).
TEST_F(MesajServisTest, BenimsemeKesilenKutudaDosyaKaybolmaz)
{
    const QByteArray bytes = "pdf bytes of the report";
    auto m = yeniDosya();
    QFuture<std::shared_ptr<Mesaj>> gonderim;
    ASSERT_NO_FATAL_FAILURE(yenidenGonderilirkenGetir(m, bytes, gonderim));
    ASSERT_FALSE(kayitli(900)->isDosyaMevcut());

    const Kutu& ms = GenelKutuServis::inst().mesaj.kutu();
    const Kutu& md = GenelKutuServis::inst().mesajDosya.kutu();
    const QString msYol = ms.dosyaYolu();
    const QString mdYol = md.dosyaYolu();
    const qint64 msOnce = ms.dosyaBoyu();
    const qint64 mdOnce = md.dosyaBoyu();
    yuklemeyiCevapla();
    ASSERT_EQ(bekle(gonderim), kayitli(900));
    GenelKutuServis::inst().kapat();

    const QByteArray msSon = dosyaIcerigi(msYol);
    const QByteArray mdSon = dosyaIcerigi(mdYol);
    const QList<qint64> msSonlar = cerceveSonlari(msSon, msOnce);
    const QList<qint64> mdSonlar = cerceveSonlari(mdSon, mdOnce);
    ASSERT_EQ(msSonlar, QList<qint64>{msSon.size()});   // the local message's removal
    ASSERT_EQ(mdSonlar.size(), 2);                       // the bytes under 900, the local bytes' removal
    ASSERT_EQ(mdSonlar.last(), mdSon.size());

    // Both files at their lengths of one moment of the adoption.
    QList<std::pair<qint64, qint64>> anlar;
    for (qint64 o = mdOnce; o <= mdSonlar[0]; ++o)
        anlar.append({msOnce, o});
    for (qint64 o = msOnce + 1; o <= msSon.size(); ++o)
        anlar.append({o, mdSonlar[0]});
    for (qint64 o = mdSonlar[0] + 1; o <= mdSon.size(); ++o)
        anlar.append({msSon.size(), o});
    auto yaz = [](const QString& yol, const QByteArray& icerik) {
        QFile::remove(yol);
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(icerik), icerik.size());
    };
    for (const auto& [msBoy, mdBoy] : anlar) {
        SCOPED_TRACE(QStringLiteral("ms %1, md %2").arg(msBoy).arg(mdBoy).toStdString());
        yaz(msYol, msSon.left(msBoy));
        yaz(mdYol, mdSon.left(mdBoy));
        GenelKutuServis::inst().init();
        int dosyaIle = 0;
        for (const auto& k : servis().mesajlar()) {
            const auto dosya = k->getDosyaData();
            if (dosya && dosya->bytes == bytes)
                ++dosyaIle;
            EXPECT_TRUE(k->id >= 1 || dosya) << "an unsent file without its bytes";
        }
        EXPECT_GE(dosyaIle, 1);
        ASSERT_NE(kayitli(900), nullptr);
        // Once the local message is gone, the file is there once.
        EXPECT_TRUE(msBoy < msSon.size() || servis().mesajlar().size() == 1);
        GenelKutuServis::inst().kapat();
    }
    GenelKutuServis::inst().init();
    EXPECT_EQ(kutudakiler(), QStringList{QStringLiteral("rapor.pdf/900/900=") + QString::fromUtf8(bytes)});
}

// The attachment box refuses the bytes for the fetched id (closed here, as a
// full disk would refuse them): the send fails and the file sent again keeps
// its local copy with its bytes, so nothing is lost before the bytes are safe.
TEST_F(MesajServisTest, BaytlarYazilamazsaYerelKopyaKalir)
{
    const QByteArray bytes = "pdf bytes of the report";
    auto m = yeniDosya();
    QFuture<std::shared_ptr<Mesaj>> gonderim;
    ASSERT_NO_FATAL_FAILURE(yenidenGonderilirkenGetir(m, bytes, gonderim));

    GenelKutuServis::inst().mesajDosya.kutu().kapat();
    yuklemeyiCevapla();
    EXPECT_THROW(bekle(gonderim), KutuHatasi);
    EXPECT_TRUE(m->isBagli());
    yenidenAc();
    EXPECT_EQ(kutudakiler(), (QStringList{QStringLiteral("rapor.pdf/900/900"),
                                         QStringLiteral("rapor.pdf/unsent/local=") + QString::fromUtf8(bytes)}));
}

// The box holds a sent file of this device under 900 with the name and size
// of the user's new file but other bytes: sent from here, fetched with its
// bytes or without them, all before the upload began, or fetched while it
// ran with other bytes. The service answers the new upload with 900 (it
// repeats an id). The older file keeps its place and bytes; the user's file
// stays unsent with its own bytes, goes again as the file it is, and sits
// beside the older one once the service gives it an id of its own.
TEST_F(MesajServisTest, TekrarVerilenIdEskiDosyayiYeniDosyaninYerineKoymaz)
{
    enum class Eski { gonderildi, baytlarlaGetirildi, baytsizGetirildi, yuklemeSirasindaGetirildi };
    struct Durum
    {
        const char* ad;
        Eski eski;
        bool oncedenKayitli; // the new file was stored unsent before, and is sent again
    };
    const QList<Durum> durumlar = {
        {"sent from here", Eski::gonderildi, false},
        {"fetched with its bytes", Eski::baytlarlaGetirildi, false},
        {"fetched without its bytes", Eski::baytsizGetirildi, false},
        {"fetched during the upload with other bytes", Eski::yuklemeSirasindaGetirildi, false},
        {"sent from here, the new file sent again", Eski::gonderildi, true},
        {"fetched without its bytes, the new file sent again", Eski::baytsizGetirildi, true},
    };
    const QString ad = QStringLiteral("rapor-erken.pdf");
    const QByteArray eskiBaytlar = "eski 12 bayt";
    const QByteArray yeniBaytlar = "yeni 12 bayt";
    ASSERT_EQ(eskiBaytlar.size(), yeniBaytlar.size());
    const QJsonObject eskiKayit = mesajJson(900, 0, ad, 0, ad, eskiBaytlar.size());
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GenelKutuServis::inst().mesaj.temizle();
        GenelKutuServis::inst().mesajDosya.temizle();
        dosyalar.clear();
        auto m = Mesaj::dosya(ad);
        m->id = -UniqIdHelper::getUniqueInt();
        if (d.oncedenKayitli) {
            ASSERT_NO_FATAL_FAILURE(gonderilemedi(m, yeniBaytlar));
        }

        yuklenenId = 900;
        if (d.eski == Eski::gonderildi) {
            auto onceki = Mesaj::dosya(ad);
            onceki->id = -UniqIdHelper::getUniqueInt();
            ASSERT_EQ(bekle(servis().dosyaGonder(onceki, eskiBaytlar)), onceki);
            servis().sakla(onceki);
        } else if (d.eski != Eski::yuklemeSirasindaGetirildi) {
            if (d.eski == Eski::baytlarlaGetirildi)
                dosyalar = {{900, eskiBaytlar}};
            gelenler = {eskiKayit};
            EXPECT_TRUE(bekle(servis().esle()));
            gelenler = {};
            ASSERT_TRUE(bekleKadar([this] { return !servis().isAktarimVar(kayitli(900).get()); }));
        }
        const QString eskiSatir = ad + QStringLiteral("/900/900")
            + (d.eski == Eski::baytsizGetirildi ? QString() : QStringLiteral("=") + QString::fromUtf8(eskiBaytlar));
        if (d.eski != Eski::yuklemeSirasindaGetirildi) {
            ASSERT_EQ(kutudakiler().filter(QStringLiteral("/900/900")), QStringList{eskiSatir});
        }

        QFuture<std::shared_ptr<Mesaj>> gonderim;
        const auto gonder = [&] { gonderim = d.oncedenKayitli ? servis().mesajGonder(m) : servis().dosyaGonder(m, yeniBaytlar); };
        if (d.eski == Eski::yuklemeSirasindaGetirildi) {
            dosyalar = {{900, eskiBaytlar}};
            ASSERT_NO_FATAL_FAILURE(yuklemeBeklerkenGetir(gonder, eskiKayit));
            yuklemeyiCevapla();
        } else {
            gonder();
        }
        ASSERT_EQ(bekle(gonderim), m);
        EXPECT_LT(m->id, 0);
        EXPECT_TRUE(m->isBagli());

        const QString yeniSatir = ad + QStringLiteral("/unsent/local=") + QString::fromUtf8(yeniBaytlar);
        yenidenAc();
        EXPECT_EQ(kutudakiler(), (QStringList{eskiSatir, yeniSatir}));

        // Sent again, it goes with its own bytes and takes the id it is given.
        yuklenenId = 901;
        for (const auto& k : servis().mesajlar()) {
            if (k->id < 1) {
                EXPECT_EQ(bekle(servis().mesajGonder(k))->id, 901);
            }
        }
        ASSERT_FALSE(yuklemeler.isEmpty());
        EXPECT_EQ(yuklemeler.last().value(1).deger, yeniBaytlar);
        yenidenAc();
        EXPECT_EQ(kutudakiler(), (QStringList{eskiSatir, ad + QStringLiteral("/901/901=") + QString::fromUtf8(yeniBaytlar)}));
    }
    EXPECT_EQ(loglar().filter(QStringLiteral("which another stored message holds")).size(), durumlar.size());
}

// Offline, with every write of the message box failing as on a full disk: a
// new text and one kept unsent before are not stored, and the send reports
// it through its future instead of throwing from the call, so that the
// caller's failure branch runs.
TEST_F(MesajServisTest, CevrimdisiKutuYazilamazsaGonderimGelecektenBasarisizOlur)
{
    auto eski = Mesaj::mesaj(QStringLiteral("Dün yazılan"));
    platform.baglanti = false;
    ASSERT_EQ(bekle(servis().mesajGonder(eski)), eski);
    diskiDoldur(GenelKutuServis::inst().mesaj);
    ASSERT_EQ(servis().mesajlar().size(), 1);
    for (const auto& m : {Mesaj::mesaj(QStringLiteral("Yardım lazım")), servis().mesajlar().first()}) {
        SCOPED_TRACE(m->metin.toStdString());
        QFuture<std::shared_ptr<Mesaj>> f;
        EXPECT_NO_THROW(f = servis().mesajGonder(m));
        ASSERT_TRUE(bekleKadar([&] { return f.isFinished(); }));
        try {
            f.waitForFinished();
            ADD_FAILURE() << "the send did not fail";
        } catch (const KutuYazmaHatasi& e) {
            EXPECT_TRUE(e.mesaj().contains(QStringLiteral("No space left on device"))) << e.what();
        }
    }
    yenidenAc();
    ASSERT_EQ(servis().mesajlar().size(), 1);
    EXPECT_EQ(servis().mesajlar().first()->metin, QStringLiteral("Dün yazılan"));
}

// The time of the last fetch cannot be read (the settings box is closed
// here): the fetch, and the start-up fetch that counts the unread messages,
// report it through their futures, not by throwing from the call.
TEST_F(MesajServisTest, EslemeZamaniOkunamazsaGelecektenBasarisizOlur)
{
    GenelKutuServis::inst().ayar.kutu().kapat();
    QFuture<bool> esleme;
    EXPECT_NO_THROW(esleme = servis().esle());
    EXPECT_THROW(esleme.waitForFinished(), KutuHatasi);
    QFuture<void> baslangic;
    EXPECT_NO_THROW(baslangic = servis().esitleVeOkunmamisMesajSayisiniHesapla());
    EXPECT_THROW(baslangic.waitForFinished(), KutuHatasi);
    EXPECT_TRUE(talepler.isEmpty());
    yenidenAc();
}

// A picture goes through the drawing screen first. When the drawing fails,
// or the attachment box refuses the uploaded bytes, the send's future fails
// rather than never ending, which would leave the bubble "sending" for ever.
TEST_F(MesajServisTest, CizilenResminGonderimiBasarisizlikladaBiter)
{
    for (const bool cizimBasarisiz : {true, false}) {
        SCOPED_TRACE(cizimBasarisiz ? "the drawing fails" : "the attachment box is full");
        yenidenAc();
        const qsizetype once = yuklemeler.size();
        servis().setResimCizici([cizimBasarisiz](const QByteArray& b) {
            if (cizimBasarisiz)
                return QtFuture::makeExceptionalFuture<std::optional<QByteArray>>(
                    std::make_exception_ptr(std::runtime_error("drawing screen failed")));
            return QtFuture::makeReadyFuture(std::optional<QByteArray>(b + "-cizildi"));
        });
        if (!cizimBasarisiz)
            diskiDoldur(GenelKutuServis::inst().mesajDosya);
        QFuture<std::shared_ptr<Mesaj>> f;
        EXPECT_NO_THROW(f = servis().dosyaGonder(Mesaj::dosya(QStringLiteral("ekran.png")), "png"));
        ASSERT_TRUE(bekleKadar([&] { return f.isFinished(); }));
        if (cizimBasarisiz)
            EXPECT_THROW(f.waitForFinished(), std::runtime_error);
        else
            EXPECT_THROW(f.waitForFinished(), KutuYazmaHatasi);
        EXPECT_EQ(yuklemeler.size() - once, cizimBasarisiz ? 0 : 1);
    }
    yenidenAc();
}
