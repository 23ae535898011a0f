#include "foundation/net/HttpIstemci.h"

#include "foundation/log/LogHelper.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// A cookie jar that keeps nothing: services get no cookie back from us.
class BosKavanoz : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

HttpCevap basarisiz(const QString& hata)
{
    HttpCevap c;
    c.hata = hata;
    return c;
}

HttpCevap iptalCevabi()
{
    HttpCevap c = basarisiz(QStringLiteral("Cancelled"));
    c.iptalEdildi = true;
    return c;
}

bool adresGecerli(const QUrl& adres) { return adres.isValid() && !adres.isEmpty(); }

// How safe an address is to send to: HTTPS, plain HTTP that stays on this
// machine, plain HTTP across the network; any other scheme is never followed.
int guvenlikDuzeyi(const QUrl& adres)
{
    const QString sema = adres.scheme().toLower();
    if (sema == QLatin1String("https"))
        return 2;
    if (sema == QLatin1String("http"))
        return HttpIstemci::isBuMakine(adres.host()) ? 1 : 0;
    return -1;
}

// Managers set aside while their network thread may be busy, reachable
// until they are deleted (never freed itself, so a leak check at exit does
// not count a manager whose thread outlived the program's last event).
QList<QNetworkAccessManager*>& birakilanlar()
{
    static auto* liste = new QList<QNetworkAccessManager*>();
    return *liste;
}

// Calls still running on a manager set aside end as they would have; the
// manager goes after the last of them.
void bitinceSil(QNetworkAccessManager* ag)
{
    for (QNetworkReply* r : ag->findChildren<QNetworkReply*>()) {
        if (!r->isFinished()) {
            QObject::connect(r, &QNetworkReply::finished, ag, [ag] { bitinceSil(ag); }, Qt::QueuedConnection);
            return;
        }
    }
    ag->deleteLater();
}

// Qt reads a reply's head byte by byte on the manager's one network thread
// and only then looks at an abort; a hostile head of millions of bytes keeps
// that thread, and every later call queued behind it, busy for seconds.
// The manager is deleted once that thread has answered a probe: a
// connection to port 0 of this machine, where nothing can listen. Deleting
// it sooner would make Qt wait for the thread on the interface thread.
void yoneticiyiSonraSil(QNetworkAccessManager* ag)
{
    birakilanlar().append(ag);
    QObject::connect(ag, &QObject::destroyed, [ag] { birakilanlar().removeOne(ag); });
    QNetworkRequest yoklama(QUrl(QStringLiteral("http://127.0.0.1:0/")));
    yoklama.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* yanit = ag->get(yoklama);
    QObject::connect(yanit, &QNetworkReply::finished, ag, [ag] { bitinceSil(ag); }, Qt::QueuedConnection);
}

// Quotes a multipart parameter; a quote or line break would end it early.
QByteArray tirnakla(const QString& metin)
{
    QByteArray b = metin.toUtf8();
    b.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + b + '"';
}

} // namespace

struct HttpIptal::Durum
{
    bool iptal = false;
    int sonNo = 0;
    std::map<int, std::function<void()>> dinleyiciler;
};

HttpIptal::HttpIptal() : _d(std::make_shared<Durum>()) {}

void HttpIptal::iptalEt()
{
    if (_d->iptal)
        return;
    _d->iptal = true;
    auto dinleyiciler = std::move(_d->dinleyiciler);
    _d->dinleyiciler.clear();
    for (auto& [no, eylem] : dinleyiciler)
        eylem();
}

bool HttpIptal::isIptalEdildi() const { return _d->iptal; }

int HttpIptal::dinle(std::function<void()> eylem) const
{
    if (_d->iptal) {
        eylem();
        return 0;
    }
    const int no = ++_d->sonNo;
    _d->dinleyiciler.emplace(no, std::move(eylem));
    return no;
}

void HttpIptal::birak(int no) const { _d->dinleyiciler.erase(no); }

QString HttpCevap::hataMetni() const
{
    if (!hata.isEmpty())
        return hata;
    if (durum < 200 || durum >= 300)
        return QStringLiteral("HTTP %1").arg(durum);
    return {};
}

QList<QByteArray> HttpCevap::basliklarHepsi(const QByteArray& ad) const
{
    const QByteArray kucuk = ad.toLower();
    QList<QByteArray> degerler;
    for (const auto& [baslik, deger] : tumBasliklar)
        if (baslik == kucuk)
            degerler << deger;
    return degerler;
}

HttpIstemci::HttpIstemci() = default;

HttpIstemci::~HttpIstemci()
{
    if (!_agYoneticisi)
        return;
    // Calls still running end with the client, as the manager's own
    // destructor would end them; its thread may be busy with one of them.
    const QList<QNetworkReply*> yanitlar = _agYoneticisi->findChildren<QNetworkReply*>();
    if (std::none_of(yanitlar.begin(), yanitlar.end(), [](QNetworkReply* r) { return !r->isFinished(); }))
        return;
    qDeleteAll(yanitlar);
    yoneticiyiSonraSil(_agYoneticisi.release());
}

bool HttpIstemci::isBuMakine(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

void HttpIstemci::_yoneticiyiBirak(QNetworkAccessManager* ag)
{
    if (!ag || ag != _agYoneticisi.get())
        return;
    yoneticiyiSonraSil(_agYoneticisi.release());
}

QNetworkAccessManager& HttpIstemci::_ag()
{
    if (!_agYoneticisi) {
        _agYoneticisi = std::make_unique<QNetworkAccessManager>();
        _agYoneticisi->setCookieJar(new BosKavanoz(_agYoneticisi.get()));
    }
    return *_agYoneticisi;
}

QNetworkRequest HttpIstemci::_istek(const QUrl& adres, const Secenekler& secenekler) const
{
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(secenekler.zamanAsimiMs);
    // Each hop is checked in _baslat before anything is sent to it.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       secenekler.yonlendirmeyiIzle ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                    : QNetworkRequest::ManualRedirectPolicy);
    for (auto it = secenekler.basliklar.begin(); it != secenekler.basliklar.end(); ++it)
        istek.setRawHeader(it.key(), it.value());
    return istek;
}

QFuture<HttpCevap> HttpIstemci::_baslat(const Secenekler& secenekler, const std::function<QNetworkReply*()>& gonder)
{
    if (secenekler.iptal.isIptalEdildi())
        return QtFuture::makeReadyFuture(iptalCevabi());

    QNetworkReply* yanit = gonder();
    const qint64 enFazla = secenekler.enFazlaBoyut;
    // Without a limit the network thread reads on ahead of the byte count
    // below, and a fast endless body fills memory before the cap is seen.
    yanit->setReadBufferSize(qBound<qint64>(1, enFazla, OKUMA_TAMPONU));
    auto soz = std::make_shared<QPromise<HttpCevap>>();
    QFuture<HttpCevap> gelecek = soz->future();
    soz->start();

    // The body is taken as it comes, so that its size is known at every
    // step; `sinir` is set when the call ended at its cap, its deadline or
    // a refused redirect, so that Qt's "operation canceled" is told apart.
    enum class Neden { boyut, sure, yonlendirme };
    struct Alim
    {
        QByteArray govde;
        QString sinir;
        Neden neden = Neden::sure;
        bool iptal = false;
        bool basGeldi = false;   // the reply's head was read
        QUrl adres;              // the current hop
    };
    auto alim = std::make_shared<Alim>();
    alim->adres = yanit->url();
    const QUrl adres = yanit->url();
    // Ends the call with the reason: the body so far is let go at once.
    auto kes = [yanit, alim](const QString& sinir, Neden neden) {
        if (!alim->sinir.isEmpty() || alim->iptal)
            return;
        alim->sinir = sinir;
        alim->neden = neden;
        alim->govde = QByteArray();
        yanit->abort();
    };
    auto fazla = [enFazla] {
        return QStringLiteral("The answer is larger than %1 bytes").arg(enFazla);
    };
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, alim, kes, fazla, enFazla] {
        alim->basGeldi = true;
        const QVariant boy = yanit->header(QNetworkRequest::ContentLengthHeader);
        if (boy.isValid() && boy.toLongLong() > enFazla)
            kes(fazla(), Neden::boyut);
    });
    QObject::connect(yanit, &QNetworkReply::readyRead, yanit, [yanit, alim, kes, fazla, enFazla] {
        if (!alim->sinir.isEmpty() || alim->iptal)
            return;
        if (alim->govde.size() + yanit->bytesAvailable() > enFazla)
            return kes(fazla(), Neden::boyut);
        alim->govde += yanit->readAll();
    });
    // Asked only when redirects are followed; nothing goes to the next hop
    // (not even a name lookup) before it is allowed here.
    QObject::connect(yanit, &QNetworkReply::redirected, yanit, [yanit, alim, kes](const QUrl& hedef) {
        alim->basGeldi = true;
        if (!alim->sinir.isEmpty() || alim->iptal)
            return;
        const QUrl sonraki = alim->adres.resolved(hedef);
        if (guvenlikDuzeyi(sonraki) < 0 || guvenlikDuzeyi(sonraki) < guvenlikDuzeyi(alim->adres)) {
            return kes(QStringLiteral("Refused a redirect to a less safe address: %1")
                           .arg(sonraki.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                | QUrl::RemoveFragment)),
                       Neden::yonlendirme);
        }
        alim->adres = sonraki;
        emit yanit->redirectAllowed();
    });
    if (secenekler.toplamSureMs > 0) {
        auto* sure = new QTimer(yanit);
        sure->setSingleShot(true);
        QObject::connect(sure, &QTimer::timeout, yanit, [kes, ms = secenekler.toplamSureMs] {
            kes(QStringLiteral("No complete answer within %1 seconds").arg(ms / 1000.0), Neden::sure);
        });
        sure->start(secenekler.toplamSureMs);
    }

    const HttpIptal iptal = secenekler.iptal;
    QPointer<QNetworkReply> korunan(yanit);
    const int dinleyici = iptal.dinle([korunan, alim] {
        alim->iptal = true;
        if (korunan)
            korunan->abort();
    });

    if (secenekler.gonderimIlerlemesi) {
        // Qt reports (0, 0) once the upload is over; callers get real steps only.
        QObject::connect(yanit, &QNetworkReply::uploadProgress, yanit,
                         [ilerleme = secenekler.gonderimIlerlemesi](qint64 gecen, qint64 toplam) {
                             if (toplam > 0)
                                 ilerleme(gecen, toplam);
                         });
    }
    if (secenekler.alimIlerlemesi)
        QObject::connect(yanit, &QNetworkReply::downloadProgress, yanit, secenekler.alimIlerlemesi);

    QObject::connect(yanit, &QNetworkReply::finished, yanit, [this, canli = std::weak_ptr<int>(_canli), yanit, soz, iptal,
                                                             dinleyici, alim, adres, fazla, enFazla] {
        iptal.birak(dinleyici);
        const QNetworkReply::NetworkError hata = yanit->error();
        HttpCevap cevap;
        if (alim->iptal) {
            cevap = iptalCevabi();
        } else if (!alim->sinir.isEmpty()) {
            cevap = basarisiz(alim->sinir);
            cevap.boyutAsimi = alim->neden == Neden::boyut;
            cevap.zamanAsimi = alim->neden == Neden::sure;
            cevap.guvensizYonlendirme = alim->neden == Neden::yonlendirme;
            LogHelper::inst().ekle(alim->sinir + QStringLiteral(": ") + adres.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo),
                                   QStringLiteral("HttpIstemci->_baslat"));
        } else {
            cevap.durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            cevap.govde = std::move(alim->govde);
            alim->govde = QByteArray();
            if (yanit->isOpen())
                cevap.govde += yanit->readAll();
            for (const auto& [ad, deger] : yanit->rawHeaderPairs()) {
                const QByteArray kucuk = ad.toLower();
                cevap.basliklar.insert(kucuk, deger);
                // Qt joins repeated Set-Cookie lines with a line feed.
                for (const QByteArray& parca : deger.split('\n'))
                    cevap.tumBasliklar.append({kucuk, parca});
            }
            // An HTTP error status still came as an answer; a broken
            // connection, the time limit and the like did not, and what
            // came of such a body is no answer whatever its status said.
            if (hata != QNetworkReply::NoError && (cevap.durum == 0 || hata < QNetworkReply::ContentAccessDenied)) {
                cevap.zamanAsimi = hata == QNetworkReply::OperationCanceledError || hata == QNetworkReply::TimeoutError;
                cevap.hata = cevap.zamanAsimi ? QStringLiteral("No answer within the time limit") : yanit->errorString();
                cevap.durum = 0;
                cevap.govde = QByteArray();
            } else if (cevap.govde.size() > enFazla) {
                // The last bytes come with the end of the reply, not through readyRead.
                cevap = basarisiz(fazla());
                cevap.boyutAsimi = true;
            }
        }
        const bool kesildi = alim->iptal || !alim->sinir.isEmpty() || hata == QNetworkReply::OperationCanceledError
            || hata == QNetworkReply::TimeoutError;
        QNetworkAccessManager* ag = yanit->manager();
        yanit->deleteLater();
        soz->addResult(cevap);
        soz->finish();
        if (kesildi && !alim->basGeldi && !canli.expired())
            _yoneticiyiBirak(ag);
    });
    return gelecek;
}

QFuture<HttpCevap> HttpIstemci::get(const QUrl& adres, const Secenekler& secenekler)
{
    if (!adresGecerli(adres))
        return QtFuture::makeReadyFuture(basarisiz(QStringLiteral("No address")));
    return _baslat(secenekler, [&] { return _ag().get(_istek(adres, secenekler)); });
}

QFuture<HttpCevap> HttpIstemci::postJson(const QUrl& adres, const JsonDeger& govde, const Secenekler& secenekler)
{
    return post(adres, govde.yaz(), "application/json; charset=utf-8", secenekler);
}

QFuture<HttpCevap> HttpIstemci::post(const QUrl& adres, const QByteArray& govde, const QByteArray& tur,
                                     const Secenekler& secenekler)
{
    if (!adresGecerli(adres))
        return QtFuture::makeReadyFuture(basarisiz(QStringLiteral("No address")));
    return _baslat(secenekler, [&] {
        QNetworkRequest istek = _istek(adres, secenekler);
        // A content type the caller gave stands (some services want it exactly).
        if (!istek.hasRawHeader("Content-Type"))
            istek.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(tur));
        return _ag().post(istek, govde);
    });
}

QByteArray HttpIstemci::formGovdesi(const QList<std::pair<QString, QString>>& alanlar)
{
    auto kodla = [](const QString& metin) {
        // Blanks as "+", everything but the unreserved characters escaped.
        return QUrl::toPercentEncoding(metin, " ").replace(' ', '+');
    };
    QByteArray govde;
    for (const auto& [ad, deger] : alanlar) {
        if (!govde.isEmpty())
            govde += '&';
        govde += kodla(ad) + '=' + kodla(deger);
    }
    return govde;
}

QFuture<HttpCevap> HttpIstemci::postForm(const QUrl& adres, const QList<std::pair<QString, QString>>& alanlar,
                                         const Secenekler& secenekler)
{
    return post(adres, formGovdesi(alanlar), "application/x-www-form-urlencoded", secenekler);
}

QFuture<HttpCevap> HttpIstemci::postMultipart(const QUrl& adres, const QList<MultipartAlan>& alanlar,
                                              const Secenekler& secenekler)
{
    if (!adresGecerli(adres))
        return QtFuture::makeReadyFuture(basarisiz(QStringLiteral("No address")));
    return _baslat(secenekler, [&] {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const MultipartAlan& alan : alanlar) {
            QHttpPart parca;
            QByteArray tanim = "form-data; name=" + tirnakla(alan.ad);
            if (!alan.dosyaAdi.isEmpty()) {
                tanim += "; filename=" + tirnakla(alan.dosyaAdi);
                parca.setRawHeader("Content-Type", alan.tur.isEmpty() ? QByteArray("application/octet-stream") : alan.tur);
            }
            parca.setRawHeader("Content-Disposition", tanim);
            parca.setBody(alan.deger);
            form->append(parca);
        }
        QNetworkReply* yanit = _ag().post(_istek(adres, secenekler), form);
        form->setParent(yanit);
        return yanit;
    });
}
