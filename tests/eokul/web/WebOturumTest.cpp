#include "EokulTestOrtam.h"

#include "eokul/web/EokulAdresleri.h"
#include "eokul/web/EokulBaseController.h"
#include "eokul/web/OnBellekHelper.h"
#include "eokul/web/WebParser.h"

#include "../../support/DarDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The check knows a school kind by an element id: mdlOOK means lise and mdlIOO means ilkOgretim.
// This page has both.
const QByteArray anaSayfaIkisi = "<html><body><div id=mdlOOK></div><div id=mdlIOO></div></body></html>";

} // namespace

TEST(WebOturumTest, SessionCheckFindsTheSchoolKindsOnce)
{
    EokulTestOrtam o;
    o.setOturum(QStringLiteral("ASP.NET_SessionId=abc123"));
    o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html(anaSayfaIkisi));
    EokulBaseController c;
    // The check runs twice on one controller because the kinds it finds are kept in
    // girisBilgileri. A second run that merely appended would leave four entries instead of two.
    EXPECT_TRUE(calistir(c.isGirisYapilmis()));
    EXPECT_TRUE(calistir(c.isGirisYapilmis()));
    EXPECT_EQ(c.girisBilgileri.okulTypeListe, (QList<OkulType>{OkulType::lise, OkulType::ilkOgretim}));
    // The reference is taken after both checks are done: another request would add to the list and
    // could move its elements.
    const SahteHttpSunucu::Istek& i = o.eokul.istekler.last();
    EXPECT_EQ(i.basliklar.value("cookie"), "ASP.NET_SessionId=abc123");
    EXPECT_EQ(i.basliklar.value("access-control-allow-origin"), "*");
    EXPECT_EQ(i.basliklar.value("access-control-allow-credentials"), "true");
    // A successful check does not move the state on by itself; it still reads as being checked.
    EXPECT_EQ(c.durum.sessizDeger(), DurumType::oturumKontrolEdiliyor);
}

TEST(WebOturumTest, SessionCheckOnErrorPagesAndStatuses)
{
    struct Durum
    {
        const char* ad;
        int durum;
        QByteArray govde;
        bool beklenen;
        // True when the check must also leave a text in hataMesaji. A page that just shows no
        // session gives false without any text.
        bool hataMetniVar;
        // True when the check must throw; the other expectations of the case are then not looked
        // at.
        bool firlatir;
    };
    // With status 200 the page decides: the first three carry no school id and give a quiet false,
    // and a single id is enough for true. The status counts before the page: 203 gives false
    // although both ids are there, and 500 is thrown to the caller.
    const QList<Durum> durumlar = {
        {"error page", 200, "<img src='images/hata.jpg'>", false, false, false},
        {"error text", 200, QStringLiteral("<p>Hata Açıklaması: oturum</p>").toUtf8(), false, false, false},
        {"no school", 200, "<p>giris</p>", false, false, false},
        {"only primary", 200, "<p id=mdlIOO></p>", true, false, false},
        {"other 2xx", 203, anaSayfaIkisi, false, true, false},
        {"server error", 500, "x", false, false, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Environment and controller are new for each case, so an error text or state left by one
        // case cannot decide the next.
        EokulTestOrtam o;
        o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html(d.govde, d.durum));
        EokulBaseController c;
        if (d.firlatir) {
            EXPECT_THROW(calistir(c.isGirisYapilmis()), WebIstekHatasi);
            continue;
        }
        EXPECT_EQ(calistir(c.isGirisYapilmis()), d.beklenen);
        EXPECT_EQ(c.hataMesaji.sessizDeger().isEmpty(), !d.hataMetniVar);
        // Of the table only the 203 case gets here. It is the one refusal that the user is told
        // about, with its own code.
        if (d.hataMetniVar) {
            EXPECT_EQ(c.hataMesaji.sessizDeger(),
                      QStringLiteral("Hata oluştu. Lütfen daha sonra tekrar deneyiniz. Hata Kodu : GIRIS 1002"));
            EXPECT_EQ(c.durum.sessizDeger(), DurumType::hata);
        }
    }
}

// Three servers take part: o.eokul and o.ikinci count as e-Okul hosts, baska does not. /ic
// redirects within e-Okul, /Main.aspx redirects out to baska.
TEST(WebOturumTest, TheCookieNeverLeavesEokulsHosts)
{
    EokulTestOrtam o;
    SahteHttpSunucu baska;
    o.setOturum(QStringLiteral("ASP.NET_SessionId=gizli"));
    // The absolute address in Location takes the client to the other server; the relative
    // /Main2.aspx further down keeps it on the one that answered.
    const QByteArray disari = baska.adres(QStringLiteral("/disari")).toEncoded();
    o.eokul.yol("GET", "/Main.aspx", [disari](const SahteHttpSunucu::Istek&) {
        SahteHttpSunucu::Yanit y{302, "", "text/html"};
        y.basliklar = {{"Location", disari}};
        return y;
    });
    o.eokul.yol("GET", "/ic", [](const SahteHttpSunucu::Istek&) {
        SahteHttpSunucu::Yanit y{302, "", "text/html"};
        y.basliklar = {{"Location", "/Main2.aspx"}};
        return y;
    });
    o.eokul.yol("GET", "/Main2.aspx", EokulTestOrtam::html("<p id=mdlIOO></p>"));
    baska.yol("GET", "/disari", EokulTestOrtam::html("<p id=mdlOOK></p>"));
    EokulBaseController c;
    // Redirected within e-Okul the cookie goes along; to another host it does not.
    std::shared_ptr<EokulIstemci> dio = calistir(c.getDio());
    QFuture<HttpCevap> f = dio->get(o.eokul.adres(QStringLiteral("/ic")));
    bekleBitsin(f);
    EXPECT_EQ(f.result().durum, 200);
    EXPECT_EQ(o.eokul.istekler.last().basliklar.value("cookie"), "ASP.NET_SessionId=gizli");
    // /Main.aspx sends this check on to baska, whose page carries mdlOOK. The true result shows
    // that the redirect was really followed, so the absent cookie below is not just an absent
    // request.
    EXPECT_TRUE(calistir(c.isGirisYapilmis()));
    // ASSERT stops the test here when no request came, because the next line indexes the first
    // one.
    ASSERT_EQ(baska.istekler.size(), 1);
    EXPECT_FALSE(baska.istekler[0].basliklar.contains("cookie"));
    // The second configured e-Okul host gets the cookie as well, not only the one that the session
    // check talks to.
    EXPECT_EQ(dio->basliklar(o.ikinci.adres(QStringLiteral("/x"))).value("Cookie"), "ASP.NET_SessionId=gizli");
    EXPECT_TRUE(EokulAdresleri::isEokulAdresi(o.eokul.adres(QStringLiteral("/a?b=c"))));
    // A host name that merely begins with a known address is another host, so comparing prefixes
    // is not enough.
    EXPECT_FALSE(EokulAdresleri::isEokulAdresi(QUrl(QStringLiteral("https://127.0.0.1.evil.example/"))));
    // Pairs are joined with a semicolon and a blank, the form a Cookie header needs for several
    // cookies.
    EXPECT_EQ(EokulIstemci::cookieBirlestir({QStringLiteral("a=1"), QStringLiteral("b=2")}), "a=1; b=2");
}

TEST(WebOturumTest, ALoopOfRedirectsEnds)
{
    EokulTestOrtam o;
    o.eokul.yol("GET", "/dongu", [](const SahteHttpSunucu::Istek&) {
        SahteHttpSunucu::Yanit y{302, "", "text/html"};
        y.basliklar = {{"Location", "/dongu"}};
        return y;
    });
    // The client is built without a session, which is why the last request below carries no cookie
    // header.
    EokulIstemci dio(std::nullopt);
    QFuture<HttpCevap> f = dio.get(o.eokul.adres(QStringLiteral("/dongu")));
    bekleBitsin(f);
    // Giving up still yields a reply and not an exception: the future has a result, and that
    // result counts as failed.
    EXPECT_FALSE(f.result().isBasarili());
    // The first request plus the redirects followed: a limit of 5 would let the server see 6
    // requests.
    EXPECT_EQ(o.eokul.istekler.size(), EokulIstemci::enFazlaYonlendirme + 1);
    EXPECT_FALSE(o.eokul.istekler.last().basliklar.contains("cookie"));
}

TEST(WebOturumTest, StoredSessionIdReadAndWrite)
{
    struct Durum
    {
        // The whole stored text, name and value together; nullopt means that nothing was stored at
        // all.
        std::optional<QString> kayitli;
        std::optional<QString> beklenen;
    };
    // In these cases an id comes out only where one '=' parts the text in two:
    // "ASP.NET_SessionId=abc" gives "abc". An empty text, one without '=' and "a=b=c" with two of
    // them all read as no session.
    const QList<Durum> durumlar = {
        {QStringLiteral("ASP.NET_SessionId=abc"), QStringLiteral("abc")},
        {QString(), std::nullopt},
        {QStringLiteral("ASP.NET_SessionId"), std::nullopt},
        {QStringLiteral("a=b=c"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        EokulTestOrtam o;
        if (d.kayitli)
            o.setOturum(*d.kayitli);
        EokulBaseController c;
        EXPECT_EQ(calistir(c.getEokulSessionId()), d.beklenen) << d.kayitli.value_or(QStringLiteral("<none>")).toStdString();
    }
    EokulTestOrtam o;
    EokulBaseController c;
    // The caller passes the bare id; the name and the '=' are put before it on storing.
    EXPECT_TRUE(calistir(c.setEokulSessionId(QStringLiteral("xyz"))));
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=xyz");
    // These characters would change the meaning of the Cookie header the id ends up in: a
    // semicolon starts another pair, and a line break starts another header line. Each such id is
    // refused with false, and the id stored before stays.
    for (const QString& kotu : {QStringLiteral("a;b"), QStringLiteral("a,b"), QStringLiteral("a\r\nX-Evil: 1"),
                                QStringLiteral("a\tb")}) {
        EXPECT_FALSE(calistir(c.setEokulSessionId(kotu)));
        EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=xyz");
    }
}

TEST(WebOturumTest, SignOutClearsTheSessionAndTells)
{
    EokulTestOrtam o;
    // Collects the toasts, so the message of the sign-out can be compared below.
    KayitliSunucu sunucu;
    o.setOturum(QStringLiteral("ASP.NET_SessionId=abc"));
    EokulBaseController c;
    calistir(c.oturumuKapat());
    EXPECT_EQ(o.oturum(), "");
    EXPECT_EQ(c.durum.sessizDeger(), DurumType::girisYapilmadi);
    EXPECT_EQ(sunucu.toastlar, QStringList{QStringLiteral("Oturum kapatıldı")});
    // A keyring that fails still leaves this run with the new value.
    o.depoBozuk = true;
    calistir(c.setEokulSessionId(QStringLiteral("yeni")));
    EXPECT_EQ(calistir(c.getEokulSessionId()), std::optional<QString>(QStringLiteral("yeni")));
}

TEST(WebOturumTest, FailureTextsKeepNoQuery)
{
    // Network error texts quote the full address, and its query can hold personal values.
    // Everything from the question mark to the next blank becomes an ellipsis, while the page name
    // and the reason after it stay readable.
    EXPECT_EQ(EokulBaseController::sorguyuGizle(QStringLiteral("Error transferring https://e/OKLResimGosterListe.aspx?dataTC=12345678901 - x")),
              QStringLiteral("Error transferring https://e/OKLResimGosterListe.aspx?… - x"));
    EXPECT_EQ(EokulBaseController::sorguyuGizle(QStringLiteral("Connection refused")), "Connection refused");
}

TEST(WebOturumTest, HeaderReaders)
{
    struct Durum
    {
        QString baslik;
        std::optional<QString> ad;
    };
    // The name is the third part between slashes, up to the opening bracket, and is not trimmed:
    // the first header gives "  Atatürk Lisesi " with two blanks in front and one behind. With
    // only two parts, or with no bracket, there is no name.
    const QList<Durum> durumlar = {
        {QStringLiteral("ANKARA / ÇANKAYA /  Atatürk Lisesi (123456)"), QStringLiteral("  Atatürk Lisesi ")},
        {QStringLiteral("ANKARA / ÇANKAYA"), std::nullopt},
        {QStringLiteral("ANKARA / ÇANKAYA / Okul"), std::nullopt},
    };
    for (const Durum& d : durumlar) {
        const HtmlBelge b = WebParser::getDocument(
            (QStringLiteral("<span id=OOMPageHeader1_lblKurumIlIlceYeni>") + d.baslik + QStringLiteral("</span>")).toUtf8());
        EXPECT_EQ(EokulBaseController::getKurumAd(b, OkulType::lise), d.ad) << d.baslik.toStdString();
        // The span's id starts with OOMPageHeader1, which is read for lise only, so the other kind
        // finds no name in the same page.
        EXPECT_EQ(EokulBaseController::getKurumAd(b, OkulType::ilkOgretim), std::nullopt);
    }
    // A page of the other kind: its header id starts with IOM, so the code is found for ilkOgretim
    // and not for lise.
    const HtmlBelge b = WebParser::getDocument(QStringLiteral(
        "<span id=IOMPageHeader1_lblKullaniciAdi>987</span>"
        "<select id=OGRMenu1_ddlHizliOgretimYili><option value=50>2024</option><option value=51 selected>2025</option></select>"
        "<select id=OGRMenu1_ddlOkulAltTurYeni><option value=-1>Seç</option><option value=3>Anadolu</option></select>").toUtf8());
    EXPECT_EQ(EokulBaseController::getKurumKodVeyaTc(b, OkulType::ilkOgretim), std::optional<QString>(QStringLiteral("987")));
    EXPECT_EQ(EokulBaseController::getKurumKodVeyaTc(b, OkulType::lise), std::nullopt);
    // The year comes back as the value of the selected option, 51, and not as its text 2025.
    EXPECT_EQ(EokulBaseController::getOgretimYili(b, OkulType::ilkOgretim), std::optional<QString>(QStringLiteral("51")));
    EXPECT_EQ(EokulBaseController::getOgretimYili(b, OkulType::lise), std::nullopt);
    // The entry with value -1 is only a prompt and is left out, so one key remains. The arrow
    // needs a list to be there; for ilkOgretim there is none, as the next line checks.
    EXPECT_EQ(EokulBaseController::getLiseTurleriListe(b, OkulType::lise)->anahtarlar(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(EokulBaseController::getLiseTurleriListe(b, OkulType::ilkOgretim), std::nullopt);
}

TEST(WebOturumTest, AWalkDoesNotResumeIntoAClosedController)
{
    EokulTestOrtam o;
    o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html(anaSayfaIkisi));
    // On the heap, so that the test decides when the controller dies: after the waiting check has
    // come to its end, not before.
    auto* c = new EokulBaseController;
    // baslat returns while the request is still under way, so kapat reaches the controller in the
    // middle of its check.
    QFuture<bool> f = baslat(c->isGirisYapilmis());
    c->kapat();
    bekleBitsin(f);
    EXPECT_TRUE(f.isFinished());
    // A dropped walk finishes without a result, which is different from answering false. Calling
    // result() on this future would therefore be wrong.
    EXPECT_EQ(f.resultCount(), 0);
    EXPECT_TRUE(c->girisBilgileri.okulTypeListe.isEmpty());
    delete c;
    // A task that has nothing to do with the closed controller still runs to its end. The lambda
    // must not capture anything: the closure is gone after this statement, and a coroutine that
    // still ran would read its captures from it.
    QFuture<bool> g = baslat([]() -> Gorev<bool> { co_return true; }());
    bekleBitsin(g);
    EXPECT_TRUE(g.result());
}

TEST(WebOturumTest, MebbisCacheValidityAndReading)
{
    qint64 simdi = 1'000'000;
    // The clock reads simdi by reference, so changing the variable moves the time for the cache.
    OnBellekHelper::setSaat([&simdi] { return simdi; });
    OnBellekHelper::setCookieKaynagi([](const QString&) {
        return QList<CookieData>{{QStringLiteral(".meb"), QString(), true, QStringLiteral("S"), QStringLiteral("/"), true, QStringLiteral("v")}};
    });
    OnBellekHelper::onBellekKaydet(1, {{QStringLiteral("__VIEWSTATE"), QStringLiteral("x")}}, QStringLiteral("https://m/redirect.aspx"));
    const QFileInfo dosya(OnBellekHelper::dosyaYolu());
    ASSERT_TRUE(dosya.exists());
    // The entry holds sign-in cookies and form state, so the group and others must not be able to
    // read it.
    EXPECT_EQ(dosya.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    EXPECT_FALSE(dosya.absoluteFilePath().startsWith(QDir::homePath() + QStringLiteral("/Documents")));
    // An entry is valid for ages below 600: at 599 it is still returned, and one step later, at
    // 600, it is gone.
    simdi += 599;
    ASSERT_TRUE(OnBellekHelper::onBellekGetir().has_value());
    EXPECT_EQ(OnBellekHelper::onBellekGetir()->durum, 1);
    EXPECT_EQ(OnBellekHelper::onBellekGetir()->cookieler.value(0).name, "S");
    simdi += 1;
    EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value());
    // Back to age 599, where an entry is still fresh, so that the empty answer below comes from
    // the clearing and not from the time.
    simdi -= 1;
    OnBellekHelper::onBellekTemizle();
    EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value());

    // Replaces the file's content with raw text, past the normal save. The QFile closes at the end
    // of the call, so the text is on disk before the next read.
    auto yaz = [](const QByteArray& json) {
        QFile f(OnBellekHelper::dosyaYolu());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    };
    // In the file "a" holds durum and "c" the time of saving. A durum written as text makes the
    // entry unusable, even when the text is a number.
    yaz("{\"a\":\"1\",\"c\":" + QByteArray::number(simdi) + "}");
    EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value());
    // Optional parts may be missing: without a cookie list the list is empty, and a field in "d"
    // that has only a name gets a null value.
    yaz("{\"a\":2,\"c\":" + QByteArray::number(simdi) + ",\"d\":[{\"a\":\"n\"}]}");
    ASSERT_TRUE(OnBellekHelper::onBellekGetir().has_value());
    EXPECT_TRUE(OnBellekHelper::onBellekGetir()->cookieler.isEmpty());
    EXPECT_EQ(OnBellekHelper::onBellekGetir()->alanlar.value(0), (StateData{QStringLiteral("n"), QString()}));
    yaz("{bozuk");
    EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value());
    // A time near 2^63 neither overflows nor counts as fresh, and nor does
    // any time ahead of the clock.
    for (const QByteArray& zaman : {QByteArray("9223372036854775000"), QByteArray("-9223372036854775000"),
                                    QByteArray::number(simdi + 1)}) {
        yaz("{\"a\":1,\"c\":" + zaman + "}");
        EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value()) << zaman.constData();
    }
    // Numbers out of range are a damaged cache, not a cast past the type.
    for (const QByteArray& bozuk : {QByteArray("{\"a\":2,\"c\":1e300}"), QByteArray("{\"a\":2,\"c\":-1e19}"),
                                    "{\"a\":4294967297,\"c\":" + QByteArray::number(simdi) + "}",
                                    "{\"a\":2,\"c\":" + QByteArray::number(simdi) + ",\"e\":1e10}"}) {
        yaz(bozuk);
        EXPECT_FALSE(OnBellekHelper::onBellekGetir().has_value()) << bozuk.constData();
    }

    // Without a browser view the cookie read fails and nothing is written.
    OnBellekHelper::setCookieKaynagi({});
    OnBellekHelper::setCookieKaynagi([](const QString&) -> QList<CookieData> { throw std::runtime_error("no view"); });
    // A good entry with durum 2 is laid down first. The save that fails asks for 0, so reading 2
    // afterwards shows that the file was not touched.
    yaz("{\"a\":2,\"c\":" + QByteArray::number(simdi) + "}");
    EXPECT_THROW(OnBellekHelper::onBellekKaydet(0, {}, QStringLiteral("index.aspx")), std::runtime_error);
    EXPECT_EQ(OnBellekHelper::onBellekGetir()->durum, 2);
    // The clock lambda refers to the local simdi and must be taken out before the test returns.
    OnBellekHelper::setSaat({});
}

// A new entry that the disk stops part-way (one write past Qt's buffer,
// cut after its first pages) keeps the old one whole: a sign-in waiting
// for its code is not forgotten, and nothing is left beside the entry.
TEST(WebOturumTest, MebbisCacheCutShortKeepsTheOldEntry)
{
    const qint64 simdi = 1'000'000;
    OnBellekHelper::setSaat([simdi] { return simdi; });
    OnBellekHelper::setCookieKaynagi([](const QString&) { return QList<CookieData>{}; });
    // Long enough that the saved entry is larger than the largest limit below, so every limit cuts
    // the write.
    const QString eskiDurum(100000, u'a');
    OnBellekHelper::onBellekKaydet(1, {{QStringLiteral("__VIEWSTATE"), eskiDurum}}, QStringLiteral("https://m/redirect.aspx"));
    const QString yol = OnBellekHelper::dosyaYolu();
    const auto oku = [&yol] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray eski = oku();
    // Makes sure that the first save went through whole; otherwise the comparisons below would
    // hold for an empty or partial file too.
    ASSERT_GT(eski.size(), 100000);
    // Hidden entries are listed as well, because a temporary file left beside the entry could have
    // a hidden name.
    const auto girdiler = [&yol] {
        return QFileInfo(yol).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList onceki = girdiler();

    // One, two, three and ten pages of 4096 bytes, so the write stops at different depths.
    for (const rlim_t sinir : {rlim_t(4096), rlim_t(8192), rlim_t(12288), rlim_t(40960)}) {
        SCOPED_TRACE(sinir);
        {
            const DosyaBoyuSiniri boyut(sinir);
            // Without the limit in force the save would succeed and replace the old entry, and the
            // failure would point at the wrong thing.
            ASSERT_TRUE(boyut.kuruldu());
            // The new text consists of 'b' where the old has 'a', so a mix of both could not pass
            // as the old one. The save must not throw when it is cut short.
            OnBellekHelper::onBellekKaydet(1, {{QStringLiteral("__VIEWSTATE"), QString(100000, u'b')}},
                                           QStringLiteral("https://m/redirect.aspx"));
        }
        // The limit ended with the block above, so these reads see the disk under normal
        // conditions.
        EXPECT_EQ(oku(), eski);
        EXPECT_EQ(girdiler(), onceki);
        const auto giris = OnBellekHelper::onBellekGetir();
        ASSERT_TRUE(giris.has_value());
        EXPECT_EQ(giris->durum, 1);
        EXPECT_EQ(giris->alanlar.value(0).value, eskiDurum);
    }
    OnBellekHelper::onBellekTemizle();
    OnBellekHelper::setCookieKaynagi({});
    OnBellekHelper::setSaat({});
}
