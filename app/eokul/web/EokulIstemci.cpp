/*
 * Sends the web requests of one e-Okul operation and lets them all be cancelled together. get
 * follows redirects itself, hop by hop, and works out the headers anew for each address; the posts
 * make a single request and hand back a redirect as it is. State that a running call needs sits in
 * a shared block, so the call can outlast the client object. Closing the client, which its
 * destructor also does, cancels the requests and settles the open promises of get.
 */
#include "eokul/web/EokulIstemci.h"

#include "eokul/web/EokulAdresleri.h"

#include <QPromise>

// Everything a running call needs lives here, shared with its continuations,
// so that a call outliving its EokulIstemci still ends cleanly.
struct EokulIstemci::Ic
{
    HttpIstemci http;
    HttpIptal iptal;
    bool kapali = false;
    // Promises of get calls not yet settled. The posts are not listed here; kapat reaches them
    // through iptal.
    QList<std::shared_ptr<QPromise<HttpCevap>>> bekleyenler;
};

namespace {

HttpCevap iptalCevabi()
{
    HttpCevap c;
    c.hata = QStringLiteral("The request was cancelled");
    return c;
}

// Callers tell such a reply from one with a bad status by its non-empty hata.
HttpCevap hataCevabi(const QString& metin)
{
    HttpCevap c;
    c.hata = metin;
    return c;
}

} // namespace

EokulIstemci::EokulIstemci(std::optional<QString> cookie, bool isCookieEkle)
    : _ic(std::make_shared<Ic>()), _cookie(std::move(cookie)), _isCookieEkle(isCookieEkle)
{
    if (_cookie && _cookie->isEmpty())
        _cookie.reset();
}

EokulIstemci::~EokulIstemci()
{
    // Destroying the client cancels its calls, so a coroutine must hold its shared pointer until
    // the awaited reply is there.
    kapat();
}

QHash<QByteArray, QByteArray> EokulIstemci::basliklar(const QUrl& adres) const
{
    return basliklar(_cookie, _isCookieEkle, adres);
}

QHash<QByteArray, QByteArray> EokulIstemci::basliklar(const std::optional<QString>& cookie, bool isCookieEkle,
                                                      const QUrl& adres)
{
    QHash<QByteArray, QByteArray> b;
    // Without the cookie flag the result is empty: the Access-Control headers are left out too.
    if (!isCookieEkle)
        return b;
    b.insert("Access-Control-Allow-Credentials", "true");
    b.insert("Access-Control-Allow-Headers", "*");
    b.insert("Access-Control-Allow-Methods", "*");
    b.insert("Access-Control-Allow-Origin", "*");
    if (cookie && !cookie->isEmpty() && EokulAdresleri::isEokulAdresi(adres))
        b.insert("Cookie", cookie->toUtf8());
    return b;
}

QString EokulIstemci::cookieBirlestir(const QStringList& cookieler)
{
    return cookieler.join(QStringLiteral("; "));
}

QList<QByteArray> EokulIstemci::setCookieler(const HttpCevap& cevap)
{
    const QList<QByteArray> l = cevap.basliklarHepsi(QByteArrayLiteral("set-cookie"));
    QList<QByteArray> sonuc;
    // Qt Network joins repeated Set-Cookie headers with a line feed, so one value may hold several
    // cookies: "a=1\nb=2" gives two entries. Commas are no separator, as they occur inside expiry
    // dates.
    for (const QByteArray& s : l)
        for (const QByteArray& satir : s.split('\n'))
            if (!satir.trimmed().isEmpty())
                sonuc << satir.trimmed();
    return sonuc;
}

void EokulIstemci::kapat()
{
    if (!_ic || _ic->kapali)
        return;
    // The flag goes up before the cancelling, so a continuation that runs because of it returns
    // early and leaves the promise to the loop below.
    _ic->kapali = true;
    _ic->iptal.iptalEt();
    // The list is taken out first, because finishing a promise can run code that comes back to
    // this client.
    const auto bekleyenler = std::exchange(_ic->bekleyenler, {});
    for (const auto& soz : bekleyenler) {
        // bitir finishes a promise before it removes it from the list, so a kapat called from a
        // continuation in between can still meet a finished one.
        if (soz->future().isFinished())
            continue;
        soz->addResult(iptalCevabi());
        soz->finish();
    }
}

QFuture<HttpCevap> EokulIstemci::get(const QUrl& adres)
{
    auto soz = std::make_shared<QPromise<HttpCevap>>();
    QFuture<HttpCevap> gelecek = soz->future();
    soz->start();
    if (_ic->kapali) {
        soz->addResult(iptalCevabi());
        soz->finish();
        return gelecek;
    }
    _ic->bekleyenler << soz;
    auto ic = _ic;
    // One hop per call; the headers are worked out per hop, so the cookie
    // follows only within e-Okul's hosts.
    auto adim = std::make_shared<std::function<void(QUrl, int)>>();
    // The function refers to itself only weakly; a strong reference would form a cycle and never
    // be freed. The continuation of the running request holds the strong one that keeps it alive
    // until the next hop.
    std::weak_ptr<std::function<void(QUrl, int)>> zayif = adim;
    // The cookie and the flag are copied, so later hops do not touch the client object.
    auto baslikVer = [cookie = _cookie, ekle = _isCookieEkle](const QUrl& u) { return basliklar(cookie, ekle, u); };
    *adim = [ic, soz, zayif, baslikVer](QUrl url, int kalan) {
        auto bitir = [ic, soz](const HttpCevap& c) {
            if (soz->future().isFinished())
                return;
            soz->addResult(c);
            soz->finish();
            ic->bekleyenler.removeAll(soz);
        };
        if (ic->kapali)
            return;
        HttpIstemci::Secenekler s;
        s.zamanAsimiMs = zamanAsimiMs;
        s.toplamSureMs = toplamSureMs;
        s.enFazlaBoyut = HttpIstemci::SAYFA_SINIRI;
        s.yonlendirmeyiIzle = false;
        s.basliklar = baslikVer(url);
        s.iptal = ic->iptal;
        auto devam = zayif.lock();
        ic->http.get(url, s).then(QtFuture::Launch::Sync, [ic, url, kalan, bitir, devam](const HttpCevap& c) {
            if (ic->kapali)
                return;
            if (c.hata.isEmpty() && c.durum >= 300 && c.durum < 400 && c.basliklar.contains("location")) {
                // Location may be relative, so it is resolved against the address of this hop.
                const QUrl sonraki = url.resolved(QUrl::fromEncoded(c.basliklar.value("location")));
                // The first request starts with 10 left and each redirect takes one, so ten
                // redirects are followed and an eleventh ends in this error.
                if (kalan <= 0)
                    return bitir(hataCevabi(QStringLiteral("Too many redirects")));
                if (url.scheme() == QLatin1String("https") && sonraki.scheme() != QLatin1String("https")) {
                    HttpCevap r = hataCevabi(QStringLiteral("A redirect left HTTPS"));
                    r.guvensizYonlendirme = true;
                    return bitir(r);
                }
                return (*devam)(sonraki, kalan - 1);
            }
            bitir(c);
        });
    };
    (*adim)(adres, enFazlaYonlendirme);
    return gelecek;
}

QFuture<HttpCevap> EokulIstemci::postJson(const QUrl& adres, const QByteArray& json)
{
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = zamanAsimiMs;
    s.toplamSureMs = toplamSureMs;
    s.enFazlaBoyut = HttpIstemci::SAYFA_SINIRI;
    s.yonlendirmeyiIzle = false;
    s.basliklar = basliklar(adres);
    if (_ic->kapali)
        return QtFuture::makeReadyFuture(iptalCevabi());
    s.iptal = _ic->iptal;
    return _ic->http.post(adres, json, QByteArrayLiteral("application/json"), s);
}

QFuture<HttpCevap> EokulIstemci::postBos(const QUrl& adres)
{
    // The body is empty, but the content type is still application/json.
    return postJson(adres, QByteArray());
}

QFuture<HttpCevap> EokulIstemci::postForm(const QUrl& adres, const SiraliHarita& alanlar)
{
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = zamanAsimiMs;
    s.toplamSureMs = toplamSureMs;
    s.enFazlaBoyut = HttpIstemci::SAYFA_SINIRI;
    s.yonlendirmeyiIzle = false;
    s.basliklar = basliklar(adres);
    // Added after basliklar, so Origin is sent even when the cookie flag is off.
    s.basliklar.insert("Origin", EokulAdresleri::ikinci().toUtf8());
    if (_ic->kapali)
        return QtFuture::makeReadyFuture(iptalCevabi());
    s.iptal = _ic->iptal;
    QList<std::pair<QString, QString>> l;
    for (const auto& [ad, deger] : alanlar.ciftler())
        l.append({ad, deger});
    return _ic->http.postForm(adres, l, s);
}
