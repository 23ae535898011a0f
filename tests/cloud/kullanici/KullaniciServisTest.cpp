/*
 * Runs the account service against a local server that records each request and answers from a
 * table, with a fake credential store beside the real boxes. An account is split when it is kept:
 * the box holds the encrypted record without its token, the store holds the token, and a new start
 * joins the two. Calls return futures, so the tests wait on them and then compare the sent body,
 * the stored account and the messages shown. Some effects, such as writes to the store, come only
 * once pending events have run. The services are shared objects, so what one test installs has to
 * be taken out again.
 */
#include "support/BulutTestOrtam.h"
#include "support/DoluDiskKutusu.h"
#include "support/SahteGuvenliDepo.h"
#include "support/TestDurumu.h"

#include "cloud/cihaz/CihazServis.h"
#include "cloud/esitleme/EsitlemeServis.h"
#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/servis/HalvorenServis.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/util/Sifreleme.h"
#include "languages/DilGenel.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

namespace {

// At file level because a Qt message handler is a plain function pointer and can carry no state of
// its own.
QStringList yakalanan;
void yakala(QtMsgType, const QMessageLogContext&, const QString& mesaj) { yakalanan << mesaj; }

// Starts each test signed out, with a fixed device and a counter of interface redraws.
class KullaniciServisTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        // Drops the account an earlier test left in the shared service before kur sets it up
        // again.
        KullaniciServis::inst().sifirla();
        KullaniciServis::inst().kur();
        // These values show up in the bodies compared below: 4711 in the sign-in, tr_TR in the
        // creation of an account.
        CihazData::inst().id = 4711;
        CihazData::inst().uid = QStringLiteral("uid-1");
        CihazData::inst().dil = QStringLiteral("tr_TR");
        yenidenCizim = 0;
        // The function captures this fixture, so TearDown has to remove it before the fixture is
        // gone.
        GenelAyar::inst().setArayuzYenileyici([this] { ++yenidenCizim; });
    }
    void TearDown() override
    {
        // The connections between the services are cut before the base class takes its environment
        // down, so that none is called into it afterwards.
        GenelAyar::inst().setArayuzYenileyici({});
        KullaniciServis::inst().sifirla();
        CihazServis::inst().setHesapBaglantisi({});
        Cevap::setOturumSonlandirici({});
        EsitlemeServis::inst().setBulutBaglantisi({});
        BulutTestOrtam::TearDown();
    }
    KullaniciServis& ks() { return KullaniciServis::inst(); }

    // A signed-in account, as a sign-in leaves it.
    void girisli(const QString& email = QStringLiteral("ogretmen@okul.org"), const QString& oturum = QStringLiteral("OTURUM-1"))
    {
        KullaniciData k;
        // The user id and the token are both needed: without either the account does not count as
        // signed in.
        k.a = 7;
        k.b = oturum;
        k.d = email;
        k.e = QStringLiteral("Ayşe");
        ks().setKullaniciData(k);
        // The token reaches the credential store only when pending events run.
        olaylariIsle();
    }
    // The service's answers: service 4 by operation, everything else code 1.
    void cevaplar(QHash<int, QByteArray> islemler)
    {
        // The table is captured by value, because the server calls this function long after
        // cevaplar has returned.
        islem([islemler](const QJsonObject& t) {
            const int s = t.value(QStringLiteral("s")).toInt();
            const int i = t.value(QStringLiteral("i")).toInt();
            if (s == 4 && islemler.contains(i))
                return json(islemler.value(i));
            // The d of a reply is itself JSON in a text, here an empty object.
            return json(R"({"m":1,"d":"{}"})");
        });
    }
    QList<QJsonObject> zarflar(int servis, int islemNo) const
    {
        QList<QJsonObject> l;
        for (const auto& i : sunucu.istekler) {
            // A missing s or i reads as 0, so a body that is not JSON would count as service 0,
            // operation 0.
            const QJsonObject z = QJsonDocument::fromJson(i.govde).object();
            if (z.value(QStringLiteral("s")).toInt() == servis && z.value(QStringLiteral("i")).toInt() == islemNo)
                l << z;
        }
        return l;
    }
    // Brings the account service back as a new start would.
    void yenidenBasla()
    {
        // The boxes are reopened before the service loads from them, and the wait is needed
        // because the token is read from the store asynchronously.
        yenidenAc();
        ks().sifirla();
        ks().kur();
        bekle(ks().hazir().then([] { return true; }));
    }

    // Holds tokens in memory under names such as "kullanici/7"; setting bozuk makes its operations
    // fail.
    SahteGuvenliDepo depo;
    int yenidenCizim = 0;
};

} // namespace

TEST_F(KullaniciServisTest, SignInSendsTrimmedTextsAndKeepsTheTokenInTheCredentialStore)
{
    // The padded number and name have to be trimmed on arrival. The "yok" in d must not be kept:
    // the account takes the address the user typed.
    cevaplar({{2, R"({"m":1,"d":"{\"a\":7,\"b\":\"TOKEN-XYZ\",\"c\":\" 0555 \",\"d\":\"yok\",\"e\":\" Ayşe Öz \",\"f\":2}"})"}});
    EXPECT_TRUE(bekle(ks().girisYap(QStringLiteral("  Ogretmen@Okul.org "), QStringLiteral(" gizli1 "))));

    ASSERT_EQ(sunucu.istekler.size(), 1);
    // The body is compared as a whole, so the order of its keys counts too. Outer spaces are gone
    // but capitals remain, and o is null as there is no session yet.
    EXPECT_EQ(sunucu.istekler[0].govde,
              R"({"s":4,"i":2,"d":"{\"a\":\"Ogretmen@Okul.org\",\"b\":\"gizli1\",\"c\":4711}","o":null})");
    const KullaniciData& k = ks().getKullaniciData();
    EXPECT_EQ(k.a, 7);
    EXPECT_EQ(k.b, QStringLiteral("TOKEN-XYZ"));
    EXPECT_EQ(k.c, QStringLiteral("0555"));
    EXPECT_EQ(k.d, QStringLiteral("Ogretmen@Okul.org"));
    EXPECT_EQ(k.e, QStringLiteral("Ayşe Öz"));
    EXPECT_EQ(k.f, 2);
    EXPECT_TRUE(k.isGecerli());

    // The box keeps the account without its token; the store keeps the token.
    ASSERT_EQ(GenelKutuServis::inst().kullanici.uzunluk(), 1);
    // Decrypts the stored record to show that b was emptied before encryption, not merely hidden
    // by it.
    const QString kutuMetni = Sifreleme::sifreCozAES(GenelKutuServis::inst().kullanici.ilk()->sifreliVeri);
    EXPECT_EQ(kutuMetni, QStringLiteral(R"({"a":7,"b":"","c":"0555","d":"Ogretmen@Okul.org","e":"Ayşe Öz","f":2})"));
    olaylariIsle();
    EXPECT_EQ(depo.degerler.value(QStringLiteral("kullanici/7")), QStringLiteral("TOKEN-XYZ"));
    // Searches the raw bytes of every box file, which would also catch a token written outside the
    // record.
    QDirIterator it(GenelKutuServis::kutuKlasoru(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("TOKEN-XYZ")) << it.filePath().toStdString();
    }

    // The next start is signed in again.
    yenidenBasla();
    EXPECT_TRUE(ks().getKullaniciData().isGecerli());
    // The box has no token, so this value can only come from the credential store.
    EXPECT_EQ(ks().getKullaniciData().b, QStringLiteral("TOKEN-XYZ"));
    EXPECT_TRUE(bekle(ks().isGirisYapilmis()));

    // A store that cannot be read: signed out, nothing breaks.
    depo.bozuk = true;
    // Without a token the account is not valid, but the address from the box is still there.
    yenidenBasla();
    EXPECT_FALSE(ks().getKullaniciData().isGecerli());
    EXPECT_EQ(ks().getKullaniciData().d, QStringLiteral("Ogretmen@Okul.org"));
}

TEST_F(KullaniciServisTest, SignInWithTheStoredAccountAsksNothingOfTheService)
{
    girisli();
    // The address is compared without outer spaces and without regard to case, so this counts as
    // the account already signed in. The call ends with false and a message.
    EXPECT_FALSE(bekle(ks().girisYap(QStringLiteral(" OGRETMEN@okul.org"), QStringLiteral("x"))));
    EXPECT_TRUE(sunucu.istekler.isEmpty());
    DilGenel& g = DilGenel::inst();
    EXPECT_EQ(sunum.mesajlar, QStringList{g.itemZatenMevcut(g.kullanici())});
}

// Runs 11 reply codes through 8 operations, 88 cases in all, and compares the result, the messages
// and the state of the account with a table.
TEST_F(KullaniciServisTest, RepliesOfEveryOperation)
{
    DilGenel& g = DilGenel::inst();
    using I = KullaniciServis::Islem;
    const QString hata = QStringLiteral("E:");
    const QString islemYok = g.islemGerceklestirilemedi();
    const QString oturum = QStringLiteral("OTURUM");   // the session ended: signed out
    // Marks a text expected in a dialog, so that the same words in a toast would not match.
    const QString dialog = QStringLiteral("D:");
    // What each operation shows for a code: "" success, "-" failure without a message.
    const QHash<int, QList<QString>> beklenen{
        //         ekle                                   giris                          bilgi                        sifre                   kod                        sifirla                         sil        web
        {0, {hata + islemYok, hata + islemYok, hata + islemYok, hata + islemYok, hata + islemYok, hata + islemYok, hata + islemYok, "-"}},
        {1, {"", "", "", "", g.sifreSifirlamaKoduEmailAdresinizeGonderildi() + "+", "", "", ""}},
        {10, {g.itemGecersiz(g.email()), g.itemGecersiz(g.email()), "-", "-", islemYok, islemYok, "-", "-"}},
        {11, {dialog + g.emailZatenMevcutBuHesaplaOturumAcabilirsiniz(), "", g.itemZatenMevcut(g.email()), "-", islemYok, islemYok, "-", "-"}},
        {12, {"", g.itemBulunamadi(g.hesap()), "-", "-", g.itemBulunamadi(g.email()), g.itemBulunamadi(g.email()), "-", "-"}},
        {13, {g.itemHatali(g.sifre()), g.itemHatali(g.sifre()), "-", "-", islemYok, islemYok, "-", "-"}},
        {14, {"", "", oturum, oturum, islemYok, islemYok, oturum, oturum}},
        {15, {g.itemGecersiz(g.sifre()), g.itemGecersiz(g.sifre()), "-", g.itemGecersiz(g.sifre()), islemYok, g.itemGecersiz(g.sifre()), "-", "-"}},
        {16, {"", "", "-", "-", islemYok, g.sifirlamaKoduSuresiDolmus(), "-", "-"}},
        {17, {"", "", "-", "-", islemYok, g.sifirlamaKoduYanlis(), "-", "-"}},
        {33, {"", "", "-", "-", islemYok, islemYok, "-", "-"}},
    };
    // Must keep the order of the table's columns, as n indexes both lists.
    const QList<I> islemler{I::ekle, I::giris, I::bilgi, I::sifre, I::kod, I::sifirla, I::sil, I::web};
    for (auto it = beklenen.begin(); it != beklenen.end(); ++it) {
        for (int n = 0; n < islemler.size(); ++n) {
            const int kod = it.key();
            const I islem = islemler[n];
            SCOPED_TRACE(QStringLiteral("code %1 operation %2").arg(kod).arg(int(islem)).toStdString());
            // Done by hand because all cases share one test body; otherwise a sign-out in one case
            // would change the next.
            TearDown();
            TestDurumu::sifirla();
            SetUp();
            // A different address from the one used to sign in or create below, or the sign-in
            // would be turned away before any request.
            girisli(QStringLiteral("kayitli@okul.org"), QStringLiteral("OTURUM-1"));
            // Only messages of the call under test may remain in the comparison.
            sunum.toastlar.clear();
            sunum.mesajlar.clear();
            // The two records are laid out the other way round: a sign-in has the user id in a and
            // the token in b, the other replies have the token in a.
            const QByteArray d = islem == I::giris ? QByteArray(R"(,"d":"{\"a\":9,\"b\":\"T2\"}")")
                                                   : QByteArray(R"(,"d":"{\"a\":\"T2\",\"b\":9}")");
            // Code 0 is sent without a record, the other codes with one.
            cevaplar({{int(islem), "{\"m\":" + QByteArray::number(kod) + (kod == 0 ? QByteArray() : d) + "}"}});
            QFuture<bool> f;
            switch (islem) {
            case I::ekle: f = ks().ekle("Ad", "yeni@okul.org", "s", "1"); break;
            case I::giris: f = ks().girisYap("yeni@okul.org", "s"); break;
            case I::bilgi: f = ks().bilgiGuncelle("Ad", "kayitli@okul.org", "1"); break;
            case I::sifre: f = ks().sifreGuncelle("s"); break;
            case I::kod: f = ks().sifreSifirlamaKoduGonder("kayitli@okul.org"); break;
            case I::sifirla: f = ks().sifreSifirla("kayitli@okul.org", "k", "s"); break;
            case I::sil: f = ks().hesabimiSil(); break;
            case I::web: f = ks().webUzaktanCikis(); break;
            }
            const bool sonuc = bekle(f);
            const QString b = it.value()[n];
            // Toasts are taken as they are and dialogs get the prefix, so one list shows both the
            // text and the way it was shown.
            QStringList gorulen = sunum.toastlar;
            for (const QString& m : sunum.mesajlar)
                gorulen << dialog + m;
            const bool basari = b.isEmpty() || b.endsWith(u'+');
            EXPECT_EQ(sonuc, basari || (islem == I::sil && kod == 1));
            // A session ended by the service shows one toast, empties the account and its box, and
            // redraws the interface once.
            if (b == oturum) {
                EXPECT_EQ(gorulen, QStringList{g.oturumAcmanizGerekiyor()});
                EXPECT_FALSE(ks().getKullaniciData().isGecerli());
                EXPECT_TRUE(GenelKutuServis::inst().kullanici.isBos());
                EXPECT_EQ(yenidenCizim, 1);
            } else if (b == QStringLiteral("-") || b.isEmpty()) {
                // Deleting the account has an empty text in the table, but code 1 does show that
                // the account was deleted.
                const QStringList sessiz = islem == I::sil && kod == 1 ? QStringList{g.itemSilindi(g.hesap())} : QStringList();
                EXPECT_EQ(gorulen, sessiz);
            } else if (b.startsWith(hata)) {
                EXPECT_EQ(gorulen, QStringList{b.mid(hata.size())});
            } else if (b.endsWith(u'+')) {
                // The plus sign is only a mark of the table and is cut off before the comparison.
                EXPECT_EQ(gorulen, QStringList{b.chopped(1)});
            } else {
                EXPECT_EQ(gorulen, QStringList{b});
            }
        }
    }
}

// Offline (nothing listens at the service's address) creating an account,
// signing in and asking for a reset code name the cause, not a bare failure.
TEST_F(KullaniciServisTest, AnUnreachableServiceIsNamedAsTheCause)
{
    DilGenel& g = DilGenel::inst();
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("http://127.0.0.1:1"));
    // Comes after the new setting, so that the calls below use it. The same call at the end keeps
    // this address from staying with the client.
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    EXPECT_FALSE(bekle(ks().ekle("Ad", "y@o.org", "s", "")));
    EXPECT_FALSE(bekle(ks().girisYap("y@o.org", "s")));
    EXPECT_FALSE(bekle(ks().sifreSifirlamaKoduGonder("y@o.org")));
    // Three calls, three equal toasts.
    EXPECT_EQ(sunum.toastlar, QStringList(3, g.servisUlasilamiyor()));
    EXPECT_TRUE(sunum.mesajlar.isEmpty());
    EXPECT_TRUE(sunucu.istekler.isEmpty());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
}

TEST_F(KullaniciServisTest, SignInAndCreationNeedTheReplyRecord)
{
    DilGenel& g = DilGenel::inst();
    // In the table above these codes mean success for both operations, but only when a record
    // comes along. Without one there is no token to keep, so the general failure is shown.
    for (const int kod : {1, 16, 33}) {
        sunum.toastlar.clear();
        cevaplar({{1, "{\"m\":" + QByteArray::number(kod) + "}"}, {2, "{\"m\":" + QByteArray::number(kod) + "}"}});
        EXPECT_FALSE(bekle(ks().ekle("Ad", "y@o.org", "s", "")));
        EXPECT_FALSE(bekle(ks().girisYap("y@o.org", "s")));
        EXPECT_EQ(sunum.toastlar, (QStringList{g.islemGerceklestirilemedi(), g.islemGerceklestirilemedi()}));
    }
    EXPECT_FALSE(ks().getKullaniciData().isGecerli());

    // Code 12 with the record creates the account, with flag 0 and trimmed texts.
    sunucu.istekler.clear();
    // Code 12 refuses a sign-in but accepts a creation. The token is in a and the user id in b
    // here.
    cevaplar({{1, R"({"m":12,"d":"{\"a\":\"TOK\",\"b\":99}"})"}});
    EXPECT_TRUE(bekle(ks().ekle(QStringLiteral(" Ali Veli "), QStringLiteral(" ali@okul.org "), QStringLiteral(" s1 "), QString())));
    // The phone number was passed as a null QString and goes out as an empty text in a.
    EXPECT_EQ(sunucu.istekler.last().govde,
              R"({"s":4,"i":1,"d":"{\"a\":\"\",\"b\":\"ali@okul.org\",\"c\":\"s1\",\"d\":\"Ali Veli\",\"e\":\"tr_TR\",\"f\":0}","o":null})");
    const KullaniciData& k = ks().getKullaniciData();
    // Token and id come from the reply, name and address from what was typed, after trimming.
    EXPECT_EQ(k.a, 99);
    EXPECT_EQ(k.b, QStringLiteral("TOK"));
    EXPECT_EQ(k.e, QStringLiteral("Ali Veli"));
    EXPECT_EQ(k.d, QStringLiteral("ali@okul.org"));
    EXPECT_EQ(k.f, 0);
}

TEST_F(KullaniciServisTest, ProfileAndPasswordChangesKeepOneAccount)
{
    girisli();
    // For the profile code 1 is enough, while a password change must bring a new token.
    cevaplar({{3, R"({"m":1})"}, {4, R"({"m":1,"d":"{\"a\":\"OTURUM-2\"}"})"}});
    EXPECT_TRUE(bekle(ks().bilgiGuncelle(QStringLiteral(" Ayşe Yılmaz "), QStringLiteral(" yeni@okul.org "), QStringLiteral("05"))));
    // A call made while signed in carries the session in o.
    EXPECT_EQ(QJsonDocument::fromJson(sunucu.istekler.last().govde).object().value(QStringLiteral("o")).toString(),
              QStringLiteral("OTURUM-1"));
    EXPECT_EQ(QJsonDocument::fromJson(sunucu.istekler.last().govde).object().value(QStringLiteral("d")).toString(),
              QStringLiteral(R"({"a":"05","b":"yeni@okul.org","c":"Ayşe Yılmaz","d":""})"));
    EXPECT_TRUE(bekle(ks().sifreGuncelle(QStringLiteral(" yeni "))));
    EXPECT_EQ(QJsonDocument::fromJson(sunucu.istekler.last().govde).object().value(QStringLiteral("d")).toString(),
              QStringLiteral(R"({"a":"yeni"})"));

    const KullaniciData& k = ks().getKullaniciData();
    // The new token replaces the old one, while the user id stays 7.
    EXPECT_EQ(k.b, QStringLiteral("OTURUM-2"));
    EXPECT_EQ(k.d, QStringLiteral("yeni@okul.org"));
    EXPECT_EQ(k.a, 7);
    // A changed address replaces the account rather than adding a second one.
    EXPECT_EQ(GenelKutuServis::inst().kullanici.uzunluk(), 1);
    yenidenBasla();
    // Read back after a restart, so both changes reached storage: the name in the box and the
    // token in the credential store.
    EXPECT_EQ(ks().getKullaniciData().e, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(ks().getKullaniciData().b, QStringLiteral("OTURUM-2"));

    // A password change without a readable record stores nothing.
    cevaplar({{4, R"({"m":1})"}});
    // The service accepted the change but sent no token, so the call fails and the old session
    // stays in place.
    EXPECT_FALSE(bekle(ks().sifreGuncelle(QStringLiteral("x"))));
    EXPECT_EQ(ks().getKullaniciData().b, QStringLiteral("OTURUM-2"));
}

TEST_F(KullaniciServisTest, ResetRequestsCarryTheStoredSessionOrAnEmptyText)
{
    cevaplar({{5, R"({"m":1})"}, {6, R"({"m":1})"}});
    EXPECT_TRUE(bekle(ks().sifreSifirlamaKoduGonder(QStringLiteral(" x@o.org "))));
    const QJsonObject z = QJsonDocument::fromJson(sunucu.istekler.last().govde).object();
    // Checked separately because toString also gives an empty text for null, which is what a
    // sign-in sends here.
    EXPECT_TRUE(z.value(QStringLiteral("o")).isString());
    EXPECT_EQ(z.value(QStringLiteral("o")).toString(), QString());
    // Asking for a code sends the address as typed, spaces included, whereas the reset below trims
    // the address and the code.
    EXPECT_EQ(z.value(QStringLiteral("d")).toString(), QStringLiteral(R"({"a":" x@o.org "})"));

    girisli(QStringLiteral("x@o.org"));
    EXPECT_TRUE(bekle(ks().sifreSifirla(QStringLiteral("X@o.org "), QStringLiteral(" 123 "), QStringLiteral("p"))));
    const QJsonObject z2 = QJsonDocument::fromJson(sunucu.istekler.last().govde).object();
    EXPECT_EQ(z2.value(QStringLiteral("o")).toString(), QStringLiteral("OTURUM-1"));
    EXPECT_EQ(z2.value(QStringLiteral("d")).toString(), QStringLiteral(R"({"a":"X@o.org","b":"123","c":"p"})"));
}

TEST_F(KullaniciServisTest, SignOutEmptiesTheAccountAndTheLocalBoxes)
{
    girisli();
    GenelKutuServis& k = GenelKutuServis::inst();
    // One entry in several boxes, so that finding them empty later means something. The device
    // entry matches the id and uid from SetUp.
    k.cihaz.ekle(std::make_shared<Cihaz>(Sifreleme::sifreleAES(QStringLiteral("4711")), QStringLiteral("uid-1")));
    k.silinen.ekle(std::make_shared<Silinen>(1, QStringLiteral("c"), 5));
    k.log.ekle(std::make_shared<Log>(QDateTime::currentDateTime(), QStringLiteral("x"), QString()));
    GenelAyar::inst().ayarServis().setDeger(8, 99, -1);
    cevaplar({});
    // An empty table lets every request succeed with code 1, the device check included.
    EXPECT_TRUE(bekle(ks().cikisYap()));
    // The device was checked first.
    EXPECT_EQ(zarflar(1, 2).size(), 1);
    // The boxes hold different types, so the loop goes over their common kutu() part.
    for (const auto* kutu : {&k.kullanici.kutu(), &k.cihaz.kutu(), &k.cihazWeb.kutu(), &k.log.kutu(), &k.mesaj.kutu(),
                             &k.silinen.kutu(), &k.mesajDosya.kutu()})
        EXPECT_TRUE(kutu->isBos());
    EXPECT_FALSE(ks().getKullaniciData().isGecerli());
    EXPECT_EQ(ks().getKullaniciData().d, QString());
    // Last synchronisation time was 99 above; signing out puts it back to 0.
    EXPECT_EQ(EsitlemeServis::inst().getSonEsitlemeUtc(), 0);
    olaylariIsle();
    // The token is removed from the store when pending events run, hence the call before this
    // check.
    EXPECT_FALSE(depo.degerler.contains(QStringLiteral("kullanici/7")));

    // Without the device check nothing is sent.
    sunucu.istekler.clear();
    // With false the sign-out is purely local and still succeeds.
    EXPECT_TRUE(bekle(ks().cikisYap(false)));
    EXPECT_TRUE(sunucu.istekler.isEmpty());
}

// A step of an account call fails: the device check that a sign-out starts
// with cannot read the device box (closed here), or the sign-in screen that
// an unsigned call opens fails to open. The call reports it through its
// future, neither throwing from the call nor leaving the future unfinished.
TEST_F(KullaniciServisTest, AFailingStepEndsTheCallsFutureWithTheFailure)
{
    for (const bool cihazKutusu : {false, true}) {
        SCOPED_TRACE(cihazKutusu ? "sign-out, device box unreadable" : "sign-in screen fails");
        // Each round begins from reopened boxes and a freshly loaded service.
        yenidenBasla();
        QFuture<bool> f;
        if (cihazKutusu) {
            girisli();
            // Closing the box makes the first read of the device check throw KutuHatasi.
            GenelKutuServis::inst().cihaz.kutu().kapat();
            EXPECT_NO_THROW(f = ks().cikisYap());
        } else {
            // The function throws at once instead of returning a failed future, so the service has
            // to turn the exception into one.
            ks().setGirisIstemi([]() -> QFuture<void> { throw std::runtime_error("the sign-in screen failed"); });
            EXPECT_NO_THROW(f = ks().isGirisYapilmis(true));
        }
        QElapsedTimer sure;
        sure.start();
        // Limited to ten seconds, so a future that is left unfinished fails the test rather than
        // hanging it.
        while (!f.isFinished() && sure.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(f.isFinished());
        if (cihazKutusu) {
            // Waiting on a finished future throws the exception it stores, which also reveals its
            // type.
            EXPECT_THROW(f.waitForFinished(), KutuHatasi);
            // Nothing of the account was emptied.
            EXPECT_TRUE(ks().getKullaniciData().isGecerli());
            EXPECT_EQ(GenelKutuServis::inst().kullanici.uzunluk(), 1);
        } else {
            EXPECT_THROW(f.waitForFinished(), std::runtime_error);
        }
    }
    // The prompt goes back to none and the boxes are reopened, as the second round left one
    // closed.
    ks().setGirisIstemi({});
    yenidenAc();
}

TEST_F(KullaniciServisTest, SignedInNeedsTokenAndUserId)
{
    // The user id is left unset, so a token and an address alone must not count as signed in.
    KullaniciData k;
    k.b = QStringLiteral("T");
    k.d = QStringLiteral("a@b.org");
    ks().setKullaniciData(k);
    EXPECT_FALSE(bekle(ks().isGirisYapilmis()));
    int istem = 0;
    // Plays the sign-in screen: it adds the missing id and returns a finished future. The service
    // then has to look at the account again to answer true.
    ks().setGirisIstemi([&] {
        ++istem;
        KullaniciData g = ks().getKullaniciData();
        g.a = 3;
        ks().setKullaniciData(g);
        return QtFuture::makeReadyFuture();
    });
    EXPECT_TRUE(bekle(ks().isGirisYapilmis(true)));
    EXPECT_EQ(istem, 1);
    ks().setGirisIstemi({});
}

TEST_F(KullaniciServisTest, AFormSentTwiceWhileRunningSendsOnce)
{
    cevaplar({{2, R"({"m":13})"}});
    // Both calls are made before any event runs, so the first is still under way when the second
    // arrives. One request serves both futures, and its wrong-password toast appears once.
    auto bir = ks().girisYap(QStringLiteral("a@b.org"), QStringLiteral("s"));
    auto iki = ks().girisYap(QStringLiteral("a@b.org"), QStringLiteral("s"));
    EXPECT_FALSE(bekle(bir));
    EXPECT_FALSE(bekle(iki));
    EXPECT_EQ(sunucu.istekler.size(), 1);
    EXPECT_EQ(sunum.toastlar.size(), 1);
    // Once it has answered, a new press sends again.
    EXPECT_FALSE(bekle(ks().girisYap(QStringLiteral("a@b.org"), QStringLiteral("s"))));
    // The guard ends with the reply; if it stayed, this press would be swallowed and the count
    // remain 1.
    EXPECT_EQ(sunucu.istekler.size(), 2);
}

TEST_F(KullaniciServisTest, NoTokenOrPasswordReachesTheLogOrTheDebugOutput)
{
    // The list is shared by the whole file, so earlier output is dropped first.
    yakalanan.clear();
    const auto onceki = qInstallMessageHandler(yakala);
    // The token and the password both contain GIZLI, so one search finds either.
    girisli(QStringLiteral("a@b.org"), QStringLiteral("GIZLI-OTURUM"));
    // Failures of every kind along the way.
    cevaplar({{3, R"({"m":2,"d":"Sunucu hatası"})"}, {4, R"({"m":1,"d":"{\"a\":5}"})"}, {2, "<html>"}});
    bekle(ks().bilgiGuncelle("Ad", "a@b.org", ""));
    bekle(ks().sifreGuncelle(QStringLiteral("GIZLI-SIFRE")));
    bekle(ks().girisYap(QStringLiteral("c@d.org"), QStringLiteral("GIZLI-SIFRE")));
    // From here on the requests fail for want of a server.
    sunucu.kapat();
    bekle(ks().webUzaktanCikis());
    bekle(ks().sifreGuncelle(QStringLiteral("GIZLI-SIFRE")));
    // Makes storing the token fail too, which is a further place where it could slip into a
    // message.
    depo.bozuk = true;
    KullaniciData k = ks().getKullaniciData();
    ks().setKullaniciData(k);
    olaylariIsle();
    // Restored before the checks, so their own output is not collected.
    qInstallMessageHandler(onceki);

    QStringList metinler = yakalanan + loglar() + sunum.toastlar + sunum.mesajlar;
    for (const auto& l : GenelKutuServis::inst().log.degerler())
        metinler << l->konum << l->yigin.value_or(QString());
    // Makes sure failures were logged at all; with empty logs the search below would pass without
    // testing anything.
    EXPECT_GE(loglar().size(), 3);
    for (const QString& m : metinler) {
        EXPECT_FALSE(m.contains(QStringLiteral("GIZLI"))) << m.toStdString();
    }
}

TEST_F(KullaniciServisTest, DeleteAllGoesThroughTheClientWithTheSession)
{
    // Not signed in: nothing is sent.
    std::optional<bool> cevap;
    EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
    olaylariIsle();
    // Without a session the answer is false and the service is not asked.
    EXPECT_EQ(cevap, std::optional<bool>(false));
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    girisli();
    GenelAyar::inst().ayarServis().setDeger(8, 99, -1);
    cevaplar({});
    cevap.reset();
    EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
    // The answer and the web sign-out that follows a deletion arrive separately, so both are
    // awaited.
    while (!cevap || zarflar(4, 10).isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(cevap, std::optional<bool>(true));
    // Service 0, operation 2 is the deletion itself, sent once, with the session in o and no data
    // in d.
    ASSERT_EQ(zarflar(0, 2).size(), 1);
    EXPECT_EQ(zarflar(0, 2)[0].value(QStringLiteral("o")).toString(), QStringLiteral("OTURUM-1"));
    EXPECT_TRUE(zarflar(0, 2)[0].value(QStringLiteral("d")).isNull());
    EXPECT_EQ(zarflar(4, 10)[0].value(QStringLiteral("d")).toString(), QStringLiteral(R"({"a":0,"b":0,"c":1})"));
    EXPECT_EQ(EsitlemeServis::inst().getSonEsitlemeUtc(), 0);

    // Code 10 signs the user out.
    islem([](const QJsonObject& t) {
        // Only the deletion is refused; the device check of the sign-out that follows still gets
        // code 1.
        return json(t.value(QStringLiteral("s")).toInt() == 0 ? R"({"m":10})" : R"({"m":1,"d":"{}"})");
    });
    cevap.reset();
    EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
    // The callback may come before the sign-out is complete, so the account is watched as well.
    while (!cevap || ks().getKullaniciData().isGecerli())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(cevap, std::optional<bool>(false));
}

TEST_F(KullaniciServisTest, ReplyCodeFourSignsOutWithoutTheDeviceCheck)
{
    girisli();
    cevaplar({});
    // Judging the reply is enough to end the session: it answers false, empties the account and
    // shows one toast, with no request sent.
    EXPECT_FALSE(bekle(Cevap::isBasarili(Cevap{4, std::nullopt})));
    EXPECT_FALSE(ks().getKullaniciData().isGecerli());
    EXPECT_TRUE(sunucu.istekler.isEmpty());
    EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().oturumAcmanizGerekiyor()});
}

// The account the service answered cannot be kept (its box on a full disk):
// the sign-in answers false and says so in the user's words instead of only
// in the log.
TEST_F(KullaniciServisTest, ASignInThatCannotBeKeptIsTold)
{
    cevaplar({{2, R"({"m":1,"d":"{\"a\":7,\"b\":\"TOKEN-XYZ\",\"c\":\"0555\",\"d\":\"a@b.org\",\"e\":\"Ayşe\",\"f\":2}"})"}});
    // An undefined text would equal itself below and let the test pass without a usable message.
    ASSERT_NE(DilGenel::inst().diskDoluVeriKaydedilemedi(), DilBase::tanimsiz());
    // Only the account box is put on the full disk, so the request succeeds and the failure comes
    // while storing.
    diskiDoldur(GenelKutuServis::inst().kullanici);
    sunum.toastlar.clear();
    // The service accepted the sign-in, yet the call answers false because the account could not
    // be stored.
    EXPECT_FALSE(bekle(ks().girisYap(QStringLiteral("a@b.org"), QStringLiteral("s"))));
    EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().diskDoluVeriKaydedilemedi()});
    // Closes and reopens the boxes, so that the next test does not start with this one.
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
}

// The service ends the session (code 10 to "delete all") while the device
// box cannot be read: the sign-out it starts fails, and that is told, with
// the user still signed in, instead of going unseen.
TEST_F(KullaniciServisTest, ASignOutTheServiceStartsThatFailsIsTold)
{
    const DilGenel& g = DilGenel::inst();
    ASSERT_NE(g.cikisYapilamadi(), DilBase::tanimsiz());
    girisli();
    islem([](const QJsonObject& t) {
        // Code 10 for service 0 starts the sign-out; other services would answer with success, so
        // the closed box is what fails.
        return json(t.value(QStringLiteral("s")).toInt() == 0 ? R"({"m":10})" : R"({"m":1,"d":"{}"})");
    });
    GenelKutuServis::inst().cihaz.kutu().kapat();
    sunum.toastlar.clear();
    std::optional<bool> cevap;
    EsitlemeServis::inst().tumVerileriSil([&](bool s) { cevap = s; });
    // The callback does not wait for the sign-out, so the toast may come later and both are
    // awaited.
    ASSERT_TRUE(kosulBekle([&] { return cevap.has_value() && !sunum.toastlar.isEmpty(); }));
    EXPECT_EQ(cevap, std::optional<bool>(false));
    // One toast with two lines: that signing out failed, and below it the general text for an
    // unexpected error.
    EXPECT_EQ(sunum.toastlar, QStringList{g.cikisYapilamadi() + QLatin1Char('\n') + g.islemBeklenmedikHatayaTakildi()});
    // The device check fails before anything is emptied, so the account is still whole.
    EXPECT_TRUE(ks().getKullaniciData().isGecerli());
    // Reopens the device box that was closed above.
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
}
