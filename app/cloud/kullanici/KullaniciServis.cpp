/*
 * Keeps the signed-in account of the cloud service: it stores the record, sends the account
 * requests and signs out. A request passes through _tekSefer, which waits for the stored tokens
 * and joins repeated calls, then through _gonder, which posts it and has _cevapIsle turn the reply
 * code into yes or no. Only after a yes does the request's own handler run, and setKullaniciData
 * saves what it changed. The record lies encrypted in a box without its token, the token in the
 * credential store; _kayit and _oturumlar hold them in memory. kur comes first, as it starts
 * loading the tokens.
 */
#include "cloud/kullanici/KullaniciServis.h"

#include "cloud/cihaz/CihazServis.h"
#include "cloud/esitleme/EsitlemeServis.h"
#include "cloud/servis/HalvorenServis.h"
#include "cloud/servis/JsonOku.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/secrets/GuvenliDepo.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/Sifreleme.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QPromise>

namespace {

constexpr int SERVIS = 4;
const QString YER = QStringLiteral("Kullanıcı Servis");

// Continuations that take this object as context run on the application's thread, so the counter
// in _yukle needs no lock.
QObject* anaIs() { return QCoreApplication::instance(); }

using Islem = KullaniciServis::Islem;

// Where the session token of a user id sits in the credential store.
QString oturumAnahtari(qint64 kullaniciId) { return QStringLiteral("kullanici/%1").arg(kullaniciId); }

// Continues with `sonra` once `f` is done, as one future: a failure of
// either step fails it, rather than leaving it unfinished.
QFuture<bool> zincir(QFuture<bool> f, std::function<QFuture<bool>(bool)> sonra)
{
    // then yields a future inside a future and unwrap flattens it. When f fails, sonra is not
    // called and the exception moves on to the result; that is how cikisYap stops before emptying
    // anything if the device check fails.
    return f.then(anaIs(), std::move(sonra)).unwrap();
}

QFuture<bool> hazirCevap(bool sonuc) { return QtFuture::makeReadyFuture(sonuc); }

JsonDeger metinler(std::initializer_list<std::pair<const char16_t*, QString>> alanlar)
{
    JsonDeger n = JsonDeger::nesne();
    for (const auto& [ad, deger] : alanlar)
        n.ekle(QString::fromUtf16(ad), deger);
    return n;
}

QString json(const JsonDeger& d) { return QString::fromUtf8(d.yaz()); }

void uyari(const QString& metin) { Bildirim::uyari(metin); }

} // namespace

KullaniciServis& KullaniciServis::inst()
{
    static KullaniciServis servis;
    return servis;
}

// Gives the device service, the reply class and the synchronisation service their callbacks for
// reading or ending the session, then starts loading the tokens. The callbacks hold `this`, which
// is the static object of inst and so outlives the call.
void KullaniciServis::kur()
{
    // Both of these sign-outs pass false, which skips CihazServis::kontrolEt; a sign-out begun by
    // the device service would otherwise start its check again. The empty then turns the
    // QFuture<bool> into a QFuture<void>.
    CihazServis::inst().setHesapBaglantisi({
        [this] { return getKullaniciData().a; },
        [this] { return cikisYap(false).then([](bool) {}); },
    });
    Cevap::setOturumSonlandirici([this] { return cikisYap(false).then([](bool) {}); });

    EsitlemeServis::BulutBaglantisi bulut;
    bulut.internetVar = [] { return InternetHelper::internetVar(true); };
    bulut.oturum = [this] { return getKullaniciData().b; };
    // The code is handed on as it came, without _cevapIsle, because EsitlemeServis::tumVerileriSil
    // judges it itself. postJson takes the operation before the service, the reverse of this
    // callback.
    bulut.gonder = [this](int servis, int islem, std::function<void(std::optional<int>)> yanit) {
        BulutJsonSecenekleri s;
        s.oturum = getKullaniciData().b;
        HalvorenServis::inst().postJson(islem, servis, s).then(anaIs(), [yanit](const std::optional<Cevap>& c) {
            yanit(c ? std::optional<int>(c->m) : std::nullopt);
        });
    };
    bulut.webUzaktanCikis = [this] { webUzaktanCikis(); };
    // The service ended the session: a sign-out that fails is told.
    bulut.cikisYap = [this] {
        cikisYap().onFailed(anaIs(), [](const std::exception& e) { return cikisHatasiniGoster(e, YER); });
    };
    EsitlemeServis::inst().setBulutBaglantisi(bulut);

    _hazir = _yukle();
}

// Forgets only what is in memory; the box and the credential store stay as they are. The next
// getKullaniciData reads the box again, but stored tokens come back only when kur runs again.
void KullaniciServis::sifirla()
{
    _kayit.reset();
    _oturumlar.clear();
    _surenler.clear();
    _hazir = QtFuture::makeReadyFuture();
}

// Collects the ids whose record holds no token, reads each token from the credential store and
// finishes the future after the last answer. With three ids kalan goes 3, 2, 1, 0, and whichever
// answer comes third finishes it and raises degisti. An id without a stored token counts down too,
// or the callers waiting on _hazir would never go on.
QFuture<void> KullaniciServis::_yukle()
{
    QList<qint64> kimlikler;
    for (const KullaniciData& k : getKullanicilar())
        if (k.b.isEmpty() && !kimlikler.contains(k.a))
            kimlikler << k.a;
    if (kimlikler.isEmpty())
        return QtFuture::makeReadyFuture();
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    auto kalan = std::make_shared<int>(int(kimlikler.size()));
    for (const qint64 id : kimlikler) {
        GuvenliDepo::inst().oku(oturumAnahtari(id)).then(anaIs(), [this, id, soz, kalan](const std::optional<QString>& oturum) {
            if (oturum && !oturum->isEmpty()) {
                _oturumlar.insert(id, *oturum);
                // The account may have been cached while its token was still being read. Only an
                // empty token is filled in, so one set by a sign-in meanwhile stays.
                if (_kayit && _kayit->a == id && _kayit->b.isEmpty())
                    _kayit->b = *oturum;
            }
            if (--*kalan == 0) {
                soz->finish();
                emit degisti();
            }
        });
    }
    return soz->future();
}

// Decrypts each box entry and adds its box key and token. A token inside the record wins; an empty
// one is taken from _oturumlar, so until _yukle has finished a record may come back without any.
// An exception is logged and ends the loop, and the accounts read before it are still returned.
QList<KullaniciData> KullaniciServis::getKullanicilar()
{
    QList<KullaniciData> liste;
    try {
        for (const auto& kayit : GenelKutuServis::inst().kullanici.degerler()) {
            KullaniciData k = KullaniciData::getFromMap(JsonOku::nesne(Sifreleme::sifreCozAES(kayit->sifreliVeri)));
            k.kutuAnahtari = kayit->kutuAnahtari();
            if (k.b.isEmpty())
                k.b = _oturumlar.value(k.a);
            liste << k;
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
    }
    return liste;
}

// The first call caches the first account in the box, or an empty record if there is none. The
// result refers to _kayit itself, so the methods that change the account work on a copy and pass
// that to setKullaniciData, which replaces the cache once the box has accepted it.
KullaniciData& KullaniciServis::getKullaniciData()
{
    if (!_kayit) {
        const QList<KullaniciData> liste = getKullanicilar();
        _kayit = liste.isEmpty() ? KullaniciData() : liste.first();
    }
    return *_kayit;
}

// Compares addresses trimmed and in lower case. A match that fails isGecerli is deleted from the
// box and the search goes on. As isGecerli needs the token, call this only after _hazir has
// finished: an account whose token is still loading would count as invalid and be removed.
std::optional<KullaniciData> KullaniciServis::getKullaniciFromEmail(const QString& email)
{
    const QString aranan = email.trimmed().toLower();
    try {
        for (const KullaniciData& k : getKullanicilar()) {
            if (k.d.trimmed().toLower() != aranan)
                continue;
            if (k.isGecerli())
                return k;
            kullanciyiListedenKaldir(k);
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
    }
    return std::nullopt;
}

bool KullaniciServis::kullanciyiListedenKaldir(const KullaniciData& kayit)
{
    try {
        if (kayit.kutuAnahtari)
            GenelKutuServis::inst().kullanici.sil(*kayit.kutuAnahtari);
        return true;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
        return false;
    }
}

// Saves the account and writes its box key back into `kayit`. If the box throws, the cached
// account and its token are still the old ones, and _gonder shows the error to the user.
bool KullaniciServis::setKullaniciData(KullaniciData& kayit)
{
    // The token goes to the credential store; the box keeps the rest.
    KullaniciData kutudaki = kayit;
    // The stored JSON therefore has an empty "b", which getKullanicilar fills again from
    // _oturumlar.
    kutudaki.b.clear();
    const QString sifreli = Sifreleme::sifreleAES(kutudaki.getJson());
    auto& kutu = GenelKutuServis::inst().kullanici;

    // The record's own place first, so that a changed e-mail address
    // replaces the account instead of adding a second one.
    std::optional<KutuAnahtari> anahtar;
    if (kayit.kutuAnahtari && kutu.getir(*kayit.kutuAnahtari))
        anahtar = kayit.kutuAnahtari;
    else if (const auto bulunan = getKullaniciFromEmail(kayit.d))
        anahtar = bulunan->kutuAnahtari;

    if (anahtar) {
        kutu.koy(*anahtar, std::make_shared<Kullanici>(sifreli));
        kayit.kutuAnahtari = anahtar;
    } else {
        kayit.kutuAnahtari = KutuAnahtari(kutu.ekle(std::make_shared<Kullanici>(sifreli)));
    }
    // The cache follows if it is empty, if the account is new, or if this is the cached account's
    // own entry. Saving another stored account leaves the current one in place.
    if (!_kayit || !anahtar || _kayit->kutuAnahtari == anahtar)
        _kayit = kayit;

    // The token is usable from memory at once. The credential store answers later, so the result
    // is true even if that write then fails.
    _oturumlar.insert(kayit.a, kayit.b);
    GuvenliDepo::inst().yaz(oturumAnahtari(kayit.a), kayit.b).then(anaIs(), [](bool yazildi) {
        if (!yazildi)
            LogHelper::inst().ekle(QStringLiteral("The session could not be kept for the next start"), YER);
    });
    emit degisti();
    return true;
}

// Waits for the stored tokens first, or a signed-in user would look signed out just after the
// start. The sign-in prompt opens only if the caller asks for it and one is installed; the answer
// is then read afresh from the account.
QFuture<bool> KullaniciServis::isGirisYapilmis(bool isGirisEkraninaYonlendir)
{
    return zincir(_hazir.then(anaIs(), [] { return true; }), [this, isGirisEkraninaYonlendir](bool) {
        const KullaniciData& k = getKullaniciData();
        const bool girisli = !k.b.isEmpty() && k.a != 0;
        if (girisli || !isGirisEkraninaYonlendir || !_girisIstemi)
            return hazirCevap(girisli);
        return _girisIstemi().then(anaIs(), [this] { return !getKullaniciData().b.isEmpty(); });
    });
}

// Runs `is` once the tokens are loaded and keeps its future under the operation's number. A second
// call during that time gets the same future and its own arguments are ignored; after it has
// finished, a new call sends again. Different operations do not hold each other up.
QFuture<bool> KullaniciServis::_tekSefer(Islem islem, std::function<QFuture<bool>()> is)
{
    // A form sent again while its request runs is not sent twice.
    const int no = int(islem);
    if (_surenler.contains(no) && !_surenler.value(no).isFinished())
        return _surenler.value(no);
    QFuture<bool> f = zincir(_hazir.then(anaIs(), [] { return true; }), [is](bool) { return is(); });
    _surenler.insert(no, f);
    return f;
}

// Posts the request, lets _cevapIsle judge the reply and calls `basarili` only if that said yes.
// The answer is what `basarili` returns, so a request can still fail while its result is being
// saved. Signing in and creating an account pass no session, the others pass a token.
QFuture<bool> KullaniciServis::_gonder(Islem islem, const QString& data, const std::optional<QString>& oturum,
                                       std::function<bool(const Cevap&)> basarili)
{
    BulutJsonSecenekleri s;
    s.data = data;
    s.oturum = oturum;
    return HalvorenServis::inst()
        .postJson(int(islem), SERVIS, s)
        .then(anaIs(), [this, islem, basarili](const std::optional<Cevap>& c) {
            return _cevapIsle(islem, c).then(anaIs(), [c, basarili](bool tamam) {
                if (!tamam || !c)
                    return false;
                try {
                    return basarili(*c);
                } catch (const std::exception& e) {
                    // The answer could not be kept (a full disk): told, not
                    // only logged, as the call answers false.
                    HataMetni::goster(e, YER);
                    return false;
                }
            });
        })
        .unwrap();
}

// Answers false, because the request that met the ended session did not succeed. The interface is
// redrawn only after the sign-out, so that it shows the emptied account; if the sign-out fails,
// this step is skipped.
QFuture<bool> KullaniciServis::_oturumSonlandi()
{
    uyari(DilGenel::inst().oturumAcmanizGerekiyor());
    return cikisYap().then(anaIs(), [](bool) {
        GenelAyar::inst().arayuzuYenidenCiz();
        return false;
    });
}

// Turns a reply into yes or no and tells the user why it was no. No reply and the codes 0 and 2
// are errors for any operation, though Islem::web stays silent on them. Code 1 settles the
// operations other than ekle and giris, and the remaining codes depend on the operation.
QFuture<bool> KullaniciServis::_cevapIsle(Islem islem, const std::optional<Cevap>& cevap)
{
    DilGenel& g = DilGenel::inst();
    const bool girisVeyaEkle = islem == Islem::ekle || islem == Islem::giris;
    const bool kodVeyaSifirla = islem == Islem::kod || islem == Islem::sifirla;
    const int m = cevap ? cevap->m : 0;

    // No reply at all: the service was not reached (offline, no address,
    // a broken answer); the user can act on that, unlike a bare failure.
    if (!cevap) {
        if (islem != Islem::web)
            Bildirim::hata(g.servisUlasilamiyor());
        return hazirCevap(false);
    }
    if (m == 0 || m == 2) {
        if (islem != Islem::web)
            Bildirim::hata(cevap->d ? *cevap->d : g.islemGerceklestirilemedi());
        return hazirCevap(false);
    }
    // ekle and giris go on instead, since their success also depends on the reply record checked
    // further down.
    if (m == 1 && !girisVeyaEkle)
        return hazirCevap(true);

    std::optional<QString> mesaj;    // a warning toast
    bool basari = false;
    // One code can mean opposite things: 12 is a success for ekle, a missing account for giris and
    // an unknown address for kod and sifirla. A case that sets neither `basari` nor `mesaj`
    // answers false without a word, except for kod and sifirla.
    switch (m) {
    case 1:
        basari = true;
        break;
    case 10:
        if (girisVeyaEkle)
            mesaj = g.itemGecersiz(g.email());
        break;
    case 11:
        if (islem == Islem::ekle) {
            try {
                DialogArgumanlari a;
                a.baslik = g.uyari();
                a.mesaj = g.emailZatenMevcutBuHesaplaOturumAcabilirsiniz();
                a.olumluYazi = g.tamam();
                Dialoglar::goster(a);
            } catch (const std::exception& e) {
                LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
            }
        } else if (islem == Islem::giris) {
            basari = true;
        } else if (islem == Islem::bilgi) {
            mesaj = g.itemZatenMevcut(g.email());
        }
        break;
    case 12:
        if (islem == Islem::ekle)
            basari = true;
        else if (islem == Islem::giris)
            mesaj = g.itemBulunamadi(g.hesap());
        else if (kodVeyaSifirla)
            mesaj = g.itemBulunamadi(g.email());
        break;
    case 13:
        if (girisVeyaEkle)
            mesaj = g.itemHatali(g.sifre());
        break;
    // Only bilgi, sifre, sil and web end the session here. kod and sifirla can be used while
    // signed out, so for them it stays a plain failure with the general message below.
    case 14:
        if (girisVeyaEkle)
            basari = true;
        else if (!kodVeyaSifirla)
            return _oturumSonlandi();
        break;
    case 15:
        if (girisVeyaEkle || islem == Islem::sifre || islem == Islem::sifirla)
            mesaj = g.itemGecersiz(g.sifre());
        break;
    case 16:
        basari = girisVeyaEkle;
        if (islem == Islem::sifirla)
            mesaj = g.sifirlamaKoduSuresiDolmus();
        break;
    case 17:
        basari = girisVeyaEkle;
        if (islem == Islem::sifirla)
            mesaj = g.sifirlamaKoduYanlis();
        break;
    default:
        basari = girisVeyaEkle;
        break;
    }
    // With code 10, for example, kod has no text of its own yet; without this the form would fail
    // with no explanation.
    if (!basari && !mesaj && kodVeyaSifirla)
        mesaj = g.islemGerceklestirilemedi();
    // Creating or signing in needs the reply record.
    if (basari && girisVeyaEkle && !cevap->d) {
        // A giris answered with 1 but no `d` had `basari` true up to here. It becomes false, so
        // the handlers of girisYap and ekle can read *c.d without testing it.
        basari = false;
        mesaj = g.islemGerceklestirilemedi();
    }
    if (mesaj)
        uyari(*mesaj);
    return hazirCevap(basari);
}

// An unknown address gives a null string, which _gonder still receives as a present session value,
// unlike the std::nullopt of girisYap and ekle.
QString KullaniciServis::_oturumFromEmail(const QString& email)
{
    const auto k = getKullaniciFromEmail(email);
    return k ? k->b : QString();
}

// An address that already has a valid account on this device is refused with a dialog before
// anything is sent. Otherwise the reply is read into a new record without a box key, so
// setKullaniciData adds an entry for it.
QFuture<bool> KullaniciServis::girisYap(const QString& email, const QString& sifre)
{
    return _tekSefer(Islem::giris, [this, email, sifre] {
        const QString eposta = email.trimmed();
        if (getKullaniciFromEmail(eposta)) {
            DilGenel& g = DilGenel::inst();
            try {
                DialogArgumanlari a;
                a.baslik = g.uyari();
                a.mesaj = g.itemZatenMevcut(g.kullanici());
                a.olumluYazi = g.tamam();
                Dialoglar::goster(a);
            } catch (const std::exception& e) {
                LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
            }
            return hazirCevap(false);
        }
        JsonDeger talep = metinler({{u"a", eposta}, {u"b", sifre.trimmed()}});
        talep.ekle(QStringLiteral("c"), CihazData::inst().id);
        return _gonder(Islem::giris, json(talep), std::nullopt, [this, eposta](const Cevap& c) {
            const QJsonObject r = JsonOku::nesne(*c.d);
            KullaniciData k;
            k.a = JsonOku::tamsayi(r, QStringLiteral("a"));
            k.b = JsonOku::metin(r, QStringLiteral("b"));
            k.c = JsonOku::metin(r, QStringLiteral("c")).trimmed();
            // The value is dropped, but the read still throws if "d" is not text, and then nothing
            // is saved. The address kept is the one the user typed.
            JsonOku::metin(r, QStringLiteral("d"));
            k.e = JsonOku::metin(r, QStringLiteral("e")).trimmed();
            k.f = JsonOku::kod(r, QStringLiteral("f"));
            k.d = eposta;
            return setKullaniciData(k);
        });
    });
}

QFuture<bool> KullaniciServis::ekle(const QString& ad, const QString& email, const QString& sifre, const QString& telefon)
{
    return _tekSefer(Islem::ekle, [this, ad, email, sifre, telefon] {
        // App id 3 gives 1, any other id 0. The same value goes to the service and into the local
        // record.
        const int bayrak = GenelAyar::inst().uygulamaId() == 3 ? 1 : 0;
        JsonDeger talep = metinler({{u"a", telefon.trimmed()},
                                    {u"b", email.trimmed()},
                                    {u"c", sifre.trimmed()},
                                    {u"d", ad.trimmed()},
                                    {u"e", CihazData::inst().dil}});
        talep.ekle(QStringLiteral("f"), bayrak);
        return _gonder(Islem::ekle, json(talep), std::nullopt, [this, ad, email, telefon, bayrak](const Cevap& c) {
            const QJsonObject r = JsonOku::nesne(*c.d);
            // Here "a" is the token and "b" the user id, the other way round from the reply to
            // girisYap.
            const QString oturum = JsonOku::metin(r, QStringLiteral("a"));
            const qint64 id = JsonOku::tamsayi(r, QStringLiteral("b"));
            // Starting from the current record keeps its box key, so an account already held is
            // overwritten in its place.
            KullaniciData k = getKullaniciData();
            k.a = id;
            k.b = oturum;
            k.e = ad.trimmed();
            k.c = telefon.trimmed();
            k.d = email.trimmed();
            k.f = bayrak;
            return setKullaniciData(k);
        });
    });
}

QFuture<bool> KullaniciServis::bilgiGuncelle(const QString& ad, const QString& email, const QString& telefon)
{
    return _tekSefer(Islem::bilgi, [this, ad, email, telefon] {
        const JsonDeger talep =
            metinler({{u"a", telefon.trimmed()}, {u"b", email.trimmed()}, {u"c", ad.trimmed()}, {u"d", QString()}});
        return _gonder(Islem::bilgi, json(talep), getKullaniciData().b, [this, ad, email, telefon](const Cevap&) {
            // Copied when the reply arrives, not when the request was sent, so a token renewed in
            // between is kept. The box key in the copy makes a new address replace the entry
            // instead of adding a second one.
            KullaniciData k = getKullaniciData();
            k.c = telefon.trimmed();
            k.d = email.trimmed();
            k.e = ad.trimmed();
            return setKullaniciData(k);
        });
    });
}

// A password change brings a new session token, which replaces the old one in the account. A reply
// without data answers false and leaves the stored token as it was.
QFuture<bool> KullaniciServis::sifreGuncelle(const QString& sifre)
{
    return _tekSefer(Islem::sifre, [this, sifre] {
        const JsonDeger talep = metinler({{u"a", sifre.trimmed()}});
        return _gonder(Islem::sifre, json(talep), getKullaniciData().b, [this](const Cevap& c) {
            if (!c.d)
                return false;
            const QString oturum = JsonOku::metin(JsonOku::nesne(*c.d), QStringLiteral("a"));
            KullaniciData k = getKullaniciData();
            k.b = oturum;
            return setKullaniciData(k);
        });
    });
}

QFuture<bool> KullaniciServis::sifreSifirlamaKoduGonder(const QString& email)
{
    return _tekSefer(Islem::kod, [this, email] {
        const JsonDeger talep = metinler({{u"a", email}});
        return _gonder(Islem::kod, json(talep), _oturumFromEmail(email), [](const Cevap&) {
            uyari(DilGenel::inst().sifreSifirlamaKoduEmailAdresinizeGonderildi());
            return true;
        });
    });
}

// Nothing is changed locally: the new password is not kept, and the user signs in with it
// afterwards through girisYap.
QFuture<bool> KullaniciServis::sifreSifirla(const QString& email, const QString& kod, const QString& sifre)
{
    return _tekSefer(Islem::sifirla, [this, email, kod, sifre] {
        const JsonDeger talep = metinler({{u"a", email.trimmed()}, {u"b", kod.trimmed()}, {u"c", sifre.trimmed()}});
        return _gonder(Islem::sifirla, json(talep), _oturumFromEmail(email), [](const Cevap&) { return true; });
    });
}

QFuture<bool> KullaniciServis::hesabimiSil()
{
    return _tekSefer(Islem::sil, [this] {
        // The local sign-out starts only after the service has confirmed the deletion; on a
        // refusal the account stays on the device. If the sign-out itself fails, the returned
        // future fails too.
        return zincir(_gonder(Islem::sil, QStringLiteral("{}"), getKullaniciData().b, [](const Cevap&) { return true; }),
                      [this](bool tamam) {
                          if (!tamam)
                              return hazirCevap(false);
                          DilGenel& g = DilGenel::inst();
                          uyari(g.itemSilindi(g.hesap()));
                          return cikisYap().then(anaIs(), [](bool) { return true; });
                      });
    });
}

// Also runs when the service confirms the deletion of all data, through the callback set in kur.
// Code 14 still ends the local session, as _cevapIsle treats web like bilgi there.
QFuture<bool> KullaniciServis::webUzaktanCikis()
{
    return _tekSefer(Islem::web, [this] {
        JsonDeger talep = JsonDeger::nesne({{QStringLiteral("a"), 0}, {QStringLiteral("b"), 0}, {QStringLiteral("c"), 1}});
        return _gonder(Islem::web, json(talep), getKullaniciData().b, [](const Cevap&) { return true; });
    });
}

// Returns false so that a failure handler can pass it on directly as the answer of the sign-out.
bool KullaniciServis::cikisHatasiniGoster(const std::exception& e, const QString& yer)
{
    // Nothing of the account was emptied: the menu, opened again, still
    // shows the signed-in user.
    Bildirim::hata(DilGenel::inst().cikisYapilamadi() + QLatin1Char('\n') + HataMetni::logla(e, yer));
    return false;
}

// Signs out on this device: tokens, cached account and the local boxes are emptied, whatever the
// device check answered. A check that throws stops it before the first change and fails the
// future.
QFuture<bool> KullaniciServis::cikisYap(bool isVerileriSunucuyaAktar)
{
    // Every desktop takes the Windows branch: the device check comes first.
    QFuture<bool> kontrol = isVerileriSunucuyaAktar ? CihazServis::inst().kontrolEt() : hazirCevap(true);
    return zincir(kontrol, [this](bool) {
        EsitlemeServis::inst().setSonEsitlemeUtc();
        // The ids have to be gathered before the cache and the box are emptied, as the keys in the
        // credential store are built from them.
        QList<qint64> kimlikler;
        for (const KullaniciData& k : getKullanicilar())
            kimlikler << k.a;
        if (_kayit)
            kimlikler << _kayit->a;
        // An empty record, not a reset: getKullaniciData would reload from the box after a reset,
        // and so bring the account back if emptying that box failed.
        _kayit = KullaniciData();
        _oturumlar.clear();
        for (const qint64 id : kimlikler)
            GuvenliDepo::inst().sil(oturumAnahtari(id));

        GenelKutuServis& kutular = GenelKutuServis::inst();
        // Each box has its own try, so one that cannot be emptied is logged by its short name and
        // the rest are still cleared.
        auto bosalt = [](const auto& kutu, const char* ad) {
            try {
                kutu.temizle();
            } catch (const std::exception& e) {
                LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("KullaniciServis->cikisYap ") + QLatin1String(ad));
            }
        };
        bosalt(kutular.kullanici, "kl");
        bosalt(kutular.cihaz, "ch");
        bosalt(kutular.cihazWeb, "chw");
        bosalt(kutular.log, "lg");
        bosalt(kutular.mesaj, "ms");
        bosalt(kutular.silinen, "sl");
        bosalt(kutular.mesajDosya, "md");
        emit degisti();
        return hazirCevap(true);
    });
}

#include "moc_KullaniciServis.cpp"
