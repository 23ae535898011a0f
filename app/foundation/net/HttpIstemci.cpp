#include "foundation/net/HttpIstemci.h"

#include "foundation/log/LogHelper.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QTimer>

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

QFuture<HttpCevap> HttpIstemci::_baslat(const Secenekler& secenekler, const std::function<QNetworkReply*()>& gonder)
{
    if (secenekler.iptal.isIptalEdildi())
        return QtFuture::makeReadyFuture(iptalCevabi());

    QNetworkReply* yanit = gonder();
    auto soz = std::make_shared<QPromise<HttpCevap>>();
    QFuture<HttpCevap> gelecek = soz->future();
    soz->start();

    // The body is taken as it comes, so that its size is known at every
    // step; `sinir` is set when the call ended at its cap or deadline, so
    // that Qt's "operation canceled" is told apart from either.
    struct Alim
    {
        QByteArray govde;
        QString sinir;
        bool boyut = false;
        bool iptal = false;
    };
    auto alim = std::make_shared<Alim>();
    const qint64 enFazla = secenekler.enFazlaBoyut;
    const QUrl adres = yanit->url();
    // Ends the call with the reason: the body so far is let go at once.
    auto kes = [yanit, alim](const QString& neden, bool boyut) {
        if (!alim->sinir.isEmpty() || alim->iptal)
            return;
        alim->sinir = neden;
        alim->boyut = boyut;
        alim->govde = QByteArray();
        yanit->abort();
    };
    auto fazla = [enFazla] {
        return QStringLiteral("The answer is larger than %1 bytes").arg(enFazla);
    };
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, kes, fazla, enFazla] {
        const QVariant boy = yanit->header(QNetworkRequest::ContentLengthHeader);
        if (boy.isValid() && boy.toLongLong() > enFazla)
            kes(fazla(), true);
    });
    QObject::connect(yanit, &QNetworkReply::readyRead, yanit, [yanit, alim, kes, fazla, enFazla] {
        if (!alim->sinir.isEmpty() || alim->iptal)
            return;
        if (alim->govde.size() + yanit->bytesAvailable() > enFazla)
            return kes(fazla(), true);
        alim->govde += yanit->readAll();
    });
    if (secenekler.toplamSureMs > 0) {
        auto* sure = new QTimer(yanit);
        sure->setSingleShot(true);
        QObject::connect(sure, &QTimer::timeout, yanit, [kes, ms = secenekler.toplamSureMs] {
            kes(QStringLiteral("No complete answer within %1 seconds").arg(ms / 1000.0), false);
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

    QObject::connect(yanit, &QNetworkReply::finished, yanit, [yanit, soz, iptal, dinleyici, alim, adres] {
        iptal.birak(dinleyici);
        HttpCevap cevap;
        if (alim->iptal) {
            cevap = iptalCevabi();
        } else if (!alim->sinir.isEmpty()) {
            cevap = basarisiz(alim->sinir);
            cevap.boyutAsimi = alim->boyut;
            cevap.zamanAsimi = !alim->boyut;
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
            const QNetworkReply::NetworkError hata = yanit->error();
            // An HTTP error status still came as an answer; a broken
            // connection, the time limit and the like did not.
            if (hata != QNetworkReply::NoError && (cevap.durum == 0 || hata < QNetworkReply::ContentAccessDenied)) {
                cevap.zamanAsimi = hata == QNetworkReply::OperationCanceledError || hata == QNetworkReply::TimeoutError;
                cevap.hata = cevap.zamanAsimi ? QStringLiteral("No answer within the time limit") : yanit->errorString();
            }
        }
        soz->addResult(cevap);
        soz->finish();
        yanit->deleteLater();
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
