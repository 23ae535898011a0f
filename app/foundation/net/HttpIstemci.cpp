#include "foundation/net/HttpIstemci.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

namespace {

// A cookie jar that keeps nothing: services get no cookie back from us.
class BosKavanoz : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

QFuture<HttpCevap> bekle(QNetworkReply* yanit)
{
    auto soz = std::make_shared<QPromise<HttpCevap>>();
    QFuture<HttpCevap> gelecek = soz->future();
    soz->start();
    QObject::connect(yanit, &QNetworkReply::finished, yanit, [yanit, soz] {
        HttpCevap cevap;
        cevap.durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        cevap.govde = yanit->readAll();
        for (const auto& [ad, deger] : yanit->rawHeaderPairs())
            cevap.basliklar.insert(ad.toLower(), deger);
        // An HTTP error status still came as an answer; anything else failed.
        if (yanit->error() != QNetworkReply::NoError && cevap.durum == 0)
            cevap.hata = yanit->errorString();
        soz->addResult(cevap);
        soz->finish();
        yanit->deleteLater();
    });
    return gelecek;
}

} // namespace

QString HttpCevap::hataMetni() const
{
    if (!hata.isEmpty())
        return hata;
    if (durum < 200 || durum >= 300)
        return QStringLiteral("HTTP %1").arg(durum);
    return {};
}

HttpIstemci::HttpIstemci() = default;
HttpIstemci::~HttpIstemci() = default;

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
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       secenekler.yonlendirmeyiIzle ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                    : QNetworkRequest::ManualRedirectPolicy);
    for (auto it = secenekler.basliklar.begin(); it != secenekler.basliklar.end(); ++it)
        istek.setRawHeader(it.key(), it.value());
    return istek;
}

QFuture<HttpCevap> HttpIstemci::get(const QUrl& adres, const Secenekler& secenekler)
{
    if (!adres.isValid() || adres.isEmpty())
        return QtFuture::makeReadyFuture(HttpCevap{0, {}, QStringLiteral("No address"), {}});
    return bekle(_ag().get(_istek(adres, secenekler)));
}

QFuture<HttpCevap> HttpIstemci::postJson(const QUrl& adres, const JsonDeger& govde, const Secenekler& secenekler)
{
    if (!adres.isValid() || adres.isEmpty())
        return QtFuture::makeReadyFuture(HttpCevap{0, {}, QStringLiteral("No address"), {}});
    QNetworkRequest istek = _istek(adres, secenekler);
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    return bekle(_ag().post(istek, govde.yaz()));
}
