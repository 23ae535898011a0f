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

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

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

// Why a call was ended here rather than by Qt.
enum class Neden { boyut, sure, yonlendirme, diger };

// The error Qt gives a finished reply for its HTTP status alone.
QNetworkReply::NetworkError durumHatasi(int durum)
{
    switch (durum) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        if (durum > 500)
            return QNetworkReply::UnknownServerError;
        if (durum >= 400)
            return QNetworkReply::UnknownContentError;
        return QNetworkReply::ProtocolFailure;
    }
}

bool isYonlendirme(int durum) { return durum == 301 || durum == 302 || durum == 303 || durum == 307 || durum == 308; }

// Unpacks a gzip or deflate body as it comes, a small piece at a time, so
// that the caller stops at its cap before a body that unpacks to gigabytes
// costs more than the cap. Several gzip members one after another are one
// body, as gzip has them.
class GovdeAcici
{
public:
    enum class Tur { gzip, deflate };

    // The coding of a Content-Encoding value, or none for a coding (or a
    // list of codings) this client does not read.
    static std::optional<Tur> tur(const QByteArray& kodlama)
    {
        const QByteArray k = kodlama.trimmed().toLower();
        if (k == "gzip" || k == "x-gzip")
            return Tur::gzip;
        if (k == "deflate")
            return Tur::deflate;
        return std::nullopt;
    }

    explicit GovdeAcici(Tur tur) : _tur(tur) {}
    ~GovdeAcici()
    {
        if (_basladi)
            inflateEnd(&_z);
    }
    GovdeAcici(const GovdeAcici&) = delete;
    GovdeAcici& operator=(const GovdeAcici&) = delete;

    // Unpacks `parca`, handing every unpacked piece to `yaz`, which answers
    // false to stop there. False, with `hata` set, when the bytes are not
    // what their coding says.
    bool ac(const QByteArray& parca, QString& hata, const std::function<bool(const char*, qint64)>& yaz)
    {
        if (parca.isEmpty())
            return true;
        QByteArray girdi = parca;
        if (!_basladi) {
            // "deflate" comes wrapped in zlib as the standard says, or raw
            // from some servers; the first two bytes tell.
            _bekleyen += parca;
            if (_tur == Tur::deflate && _bekleyen.size() < 2)
                return true;
            girdi = std::exchange(_bekleyen, QByteArray());
            if (!_baslat(girdi)) {
                hata = QStringLiteral("zlib could not start");
                return false;
            }
        }
        _z.next_in = reinterpret_cast<Bytef*>(girdi.data());
        _z.avail_in = uInt(girdi.size());
        for (;;) {
            if (_bitti) {
                // Another gzip member follows the one that ended.
                inflateReset(&_z);
                _bitti = false;
            }
            _z.next_out = reinterpret_cast<Bytef*>(_cikti);
            _z.avail_out = sizeof _cikti;
            const int sonuc = inflate(&_z, Z_NO_FLUSH);
            if (sonuc != Z_OK && sonuc != Z_STREAM_END && sonuc != Z_BUF_ERROR) {
                hata = QString::fromLatin1(_z.msg ? _z.msg : "broken data");
                return false;
            }
            const qint64 cikan = qint64(sizeof _cikti) - _z.avail_out;
            if (cikan > 0 && !yaz(_cikti, cikan))
                return false;
            _bitti = sonuc == Z_STREAM_END;
            // More comes out while the output was full; else the input is used up.
            if (_z.avail_in == 0 && (_bitti || _z.avail_out > 0))
                return true;
            if (sonuc == Z_BUF_ERROR)
                return true;
        }
    }

    // The packed data came to its end (a body cut short did not).
    bool isBitti() const { return _bitti; }

private:
    bool _baslat(const QByteArray& ilk)
    {
        int pencere = 32 + MAX_WBITS;   // gzip, or zlib
        if (_tur == Tur::deflate) {
            const auto a = uchar(ilk.at(0));
            const auto b = uchar(ilk.at(1));
            const bool zlibBasi = (a & 0x0f) == Z_DEFLATED && (a >> 4) <= 7 && (a * 256 + b) % 31 == 0;
            pencere = zlibBasi ? MAX_WBITS : -MAX_WBITS;
        }
        _basladi = inflateInit2(&_z, pencere) == Z_OK;
        return _basladi;
    }

    Tur _tur;
    z_stream _z{};
    bool _basladi = false;
    bool _bitti = false;
    QByteArray _bekleyen;
    char _cikti[64 << 10];
};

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
    // Redirects are followed in _adimBitti, one request per hop, each
    // checked before anything is sent to it.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (auto it = secenekler.basliklar.begin(); it != secenekler.basliklar.end(); ++it)
        istek.setRawHeader(it.key(), it.value());
    // Asked for by name, packed bodies come as they are and are unpacked
    // here under the cap (Qt unpacks only what it asked for itself).
    if (!istek.hasRawHeader("Accept-Encoding"))
        istek.setRawHeader("Accept-Encoding", "gzip, deflate");
    return istek;
}

struct HttpIstemci::Cagri
{
    QPromise<HttpCevap> soz;
    Secenekler secenekler;
    Gonderici gonder;
    QUrl ilkAdres;
    QUrl adres;                 // the current hop
    bool yontemiKoru = true;    // false once a redirect turned the call into a GET
    int yonlendirme = 0;
    QPointer<QNetworkReply> yanit;
    std::unique_ptr<QTimer> sure;
    int dinleyici = 0;
    bool iptal = false;
    bool bitti = false;
    // Set when the call ends at its cap, its deadline, a refused redirect
    // or a body that does not unpack, so that Qt's "operation canceled" is
    // told apart.
    QString sinir;
    Neden neden = Neden::sure;

    // The current hop's body: taken as it comes, so that its size is known
    // at every step, and kept in the pieces it came in: a growing array
    // would copy itself on the way and hold twice the cap for a moment.
    // `ham` counts the bytes as they came, packed or not.
    QList<QByteArray> parcalar;
    qint64 govdeBoyu = 0;
    qint64 ham = 0;
    qint64 toplam = -1;
    std::unique_ptr<GovdeAcici> acici;
    bool basGeldi = false;      // the hop's head was read
    bool izlenecek = false;     // a redirect this call follows: its body is no answer

    qint64 enFazla() const { return secenekler.enFazlaBoyut; }
    QString fazla() const { return QStringLiteral("The answer is larger than %1 bytes").arg(enFazla()); }

    // Ends the call with the reason; the body so far is let go at once.
    void kes(const QString& metin, Neden n)
    {
        if (!sinir.isEmpty() || iptal)
            return;
        sinir = metin;
        neden = n;
        durdur();
    }
    void durdur()
    {
        govdeyiBirak();
        acici.reset();
        if (yanit && !yanit->isFinished())
            yanit->abort();
    }

    // Takes a piece of the body, unpacking it when it is packed; false (with
    // the reason set) when the body passes the cap or does not unpack.
    bool al(const QByteArray& parca)
    {
        if (ham + parca.size() > enFazla()) {
            sinir = fazla();
            neden = Neden::boyut;
            return false;
        }
        ham += parca.size();
        if (!acici) {
            govdeyeEkle(parca);
            return true;
        }
        QString hata;
        const bool tamam = acici->ac(parca, hata, [this](const char* veri, qint64 boy) {
            if (govdeBoyu + boy > enFazla()) {
                sinir = fazla();
                neden = Neden::boyut;
                return false;
            }
            govdeyeEkle(QByteArray(veri, boy));
            return true;
        });
        if (!tamam && sinir.isEmpty()) {
            sinir = QStringLiteral("The answer's packed body does not unpack: %1").arg(hata);
            neden = Neden::diger;
        }
        return tamam;
    }

    // Moves the call on to the hop a redirect names; the reason when the
    // hop is refused.
    std::optional<std::pair<QString, Neden>> yonlendir(int durum, const QByteArray& konum)
    {
        const QUrl sonraki = adres.resolved(QUrl::fromEncoded(konum));
        const int duzey = guvenlikDuzeyi(sonraki);
        if (!sonraki.isValid() || duzey < 0) {
            const QString sema = sonraki.scheme().toLower();
            return std::pair{sonraki.isValid() && !sema.isEmpty()
                                 ? QStringLiteral("Refused a redirect to a \"%1:\" address, which is not HTTP").arg(sema)
                                 : QStringLiteral("Refused a redirect to an address that does not read"),
                             Neden::yonlendirme};
        }
        if (duzey < guvenlikDuzeyi(adres)) {
            return std::pair{QStringLiteral("Refused a redirect to a less safe address: %1")
                                 .arg(sonraki.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                       | QUrl::RemoveFragment)),
                             Neden::yonlendirme};
        }
        if (++yonlendirme > EN_FAZLA_YONLENDIRME)
            return std::pair{QStringLiteral("Too many redirects"), Neden::diger};
        // A 303, and a 301 or 302 to a POST, go on as a GET without the body;
        // a 307 or 308 repeats the request as it was.
        yontemiKoru = yontemiKoru && (durum == 307 || durum == 308);
        adres = sonraki;
        return std::nullopt;
    }

    void govdeyeEkle(const QByteArray& parca)
    {
        if (parca.isEmpty())
            return;
        parcalar.append(parca);
        govdeBoyu += parca.size();
    }
    void govdeyiBirak()
    {
        parcalar = QList<QByteArray>();
        govdeBoyu = 0;
    }
    // The body in one array; each piece is let go once it was copied.
    QByteArray govde()
    {
        if (parcalar.isEmpty())
            return {};
        if (parcalar.size() == 1) {
            QByteArray tek = std::move(parcalar.first());
            govdeyiBirak();
            return tek;
        }
        QByteArray butun(govdeBoyu, Qt::Uninitialized);
        qsizetype konum = 0;
        for (QByteArray& parca : parcalar) {
            std::memcpy(butun.data() + konum, parca.constData(), size_t(parca.size()));
            konum += parca.size();
            parca = QByteArray();
        }
        govdeyiBirak();
        return butun;
    }

    void ilerlemeBildir() const
    {
        if (!izlenecek && secenekler.alimIlerlemesi)
            secenekler.alimIlerlemesi(ham, toplam);
    }
};

QFuture<HttpCevap> HttpIstemci::_baslat(const QUrl& adres, const Secenekler& secenekler, Gonderici gonder)
{
    if (secenekler.iptal.isIptalEdildi())
        return QtFuture::makeReadyFuture(iptalCevabi());

    auto cagri = std::make_shared<Cagri>();
    cagri->secenekler = secenekler;
    cagri->gonder = std::move(gonder);
    cagri->ilkAdres = adres;
    cagri->adres = adres;
    QFuture<HttpCevap> gelecek = cagri->soz.future();
    cagri->soz.start();

    const std::weak_ptr<Cagri> zayif = cagri;
    if (secenekler.toplamSureMs > 0) {
        cagri->sure = std::make_unique<QTimer>();
        cagri->sure->setSingleShot(true);
        QObject::connect(cagri->sure.get(), &QTimer::timeout, [zayif, ms = secenekler.toplamSureMs] {
            if (const auto c = zayif.lock())
                c->kes(QStringLiteral("No complete answer within %1 seconds").arg(ms / 1000.0), Neden::sure);
        });
        cagri->sure->start(secenekler.toplamSureMs);
    }
    cagri->dinleyici = secenekler.iptal.dinle([zayif] {
        if (const auto c = zayif.lock()) {
            c->iptal = true;
            if (c->yanit)
                c->yanit->abort();
        }
    });
    _adim(cagri);
    return gelecek;
}

void HttpIstemci::_adim(const std::shared_ptr<Cagri>& cagri)
{
    cagri->govdeyiBirak();
    cagri->ham = 0;
    cagri->toplam = -1;
    cagri->acici.reset();
    cagri->basGeldi = false;
    cagri->izlenecek = false;

    QNetworkReply* yanit = cagri->gonder(cagri->adres, cagri->yontemiKoru);
    cagri->yanit = yanit;
    // Without a limit the network thread reads on ahead of the byte count
    // below, and a fast endless body fills memory before the cap is seen.
    // Worse, while its pieces queue up faster than they are taken, Qt holds
    // back readyRead, and the call sees nothing until its idle limit.
    // Qt hands the limit to that thread only once the request runs there: a
    // GET runs at once, a call with a body from the event queue, and a limit
    // set before then is dropped. So it is set again right after Qt's own
    // start (events posted to one object come in order), and once more with
    // the head, for a start that waited on its upload.
    const qint64 tampon = qBound<qint64>(1, cagri->enFazla(), OKUMA_TAMPONU);
    yanit->setReadBufferSize(tampon);
    QMetaObject::invokeMethod(yanit, [yanit, tampon] { yanit->setReadBufferSize(tampon); }, Qt::QueuedConnection);

    QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [cagri, yanit, tampon] {
        Cagri& c = *cagri;
        if (yanit != c.yanit || c.basGeldi)
            return;
        c.basGeldi = true;
        yanit->setReadBufferSize(tampon);
        const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        c.izlenecek = c.secenekler.yonlendirmeyiIzle && isYonlendirme(durum) && yanit->hasRawHeader("Location");
        const QVariant boy = yanit->header(QNetworkRequest::ContentLengthHeader);
        c.toplam = boy.isValid() ? boy.toLongLong() : -1;
        if (c.toplam > c.enFazla())
            return c.kes(c.fazla(), Neden::boyut);
        const QByteArray kodlama = yanit->rawHeader("Content-Encoding").trimmed();
        if (c.izlenecek || kodlama.isEmpty() || kodlama.compare("identity", Qt::CaseInsensitive) == 0)
            return;
        const auto tur = GovdeAcici::tur(kodlama);
        if (!tur) {
            return c.kes(QStringLiteral("The answer came in an encoding this program does not read: %1")
                             .arg(QString::fromLatin1(kodlama)),
                         Neden::diger);
        }
        c.acici = std::make_unique<GovdeAcici>(*tur);
    });
    QObject::connect(yanit, &QNetworkReply::readyRead, yanit, [cagri, yanit] {
        Cagri& c = *cagri;
        if (yanit != c.yanit || !c.sinir.isEmpty() || c.iptal)
            return;
        // Checked before reading: the reply never hands over more than the cap.
        if (c.ham + yanit->bytesAvailable() > c.enFazla())
            return c.kes(c.fazla(), Neden::boyut);
        if (!c.al(yanit->readAll()))
            return c.durdur();
        c.ilerlemeBildir();
    });
    if (cagri->secenekler.gonderimIlerlemesi) {
        // Qt reports (0, 0) once the upload is over; callers get real steps only.
        QObject::connect(yanit, &QNetworkReply::uploadProgress, yanit,
                         [ilerleme = cagri->secenekler.gonderimIlerlemesi](qint64 gecen, qint64 toplam) {
                             if (toplam > 0)
                                 ilerleme(gecen, toplam);
                         });
    }
    QObject::connect(yanit, &QNetworkReply::finished, yanit,
                     [this, canli = std::weak_ptr<int>(_canli), cagri, yanit] {
                         _adimBitti(canli.expired() ? nullptr : this, cagri, yanit);
                     });
}

void HttpIstemci::_adimBitti(HttpIstemci* istemci, const std::shared_ptr<Cagri>& cagri, QNetworkReply* yanit)
{
    Cagri& c = *cagri;
    if (yanit != c.yanit || c.bitti)
        return;
    if (c.iptal)
        return _bitir(istemci, cagri, iptalCevabi());

    const QNetworkReply::NetworkError hata = yanit->error();
    const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP error status is an answer, and Qt reports it as an error of
    // its own; any other error is a transfer that broke, whatever status
    // came before it, and what came of its body is no answer.
    const bool aktarimHatasi = hata != QNetworkReply::NoError && !(durum >= 400 && hata == durumHatasi(durum));
    if (c.sinir.isEmpty() && !aktarimHatasi) {
        // The last bytes come with the end of the reply, not through readyRead.
        if (yanit->isOpen() && c.al(yanit->readAll()))
            c.ilerlemeBildir();
        if (c.sinir.isEmpty() && c.acici && c.ham > 0 && !c.acici->isBitti()) {
            c.sinir = QStringLiteral("The answer's packed body ended before the end of its data");
            c.neden = Neden::diger;
        }
        // A connection closed inside the body of an error status may reach
        // us as that status's error alone; the announced length tells.
        if (c.sinir.isEmpty() && c.toplam >= 0 && c.ham != c.toplam && durum != 204 && durum != 304) {
            c.sinir = QStringLiteral("The answer ended after %1 of its %2 bytes").arg(c.ham).arg(c.toplam);
            c.neden = Neden::diger;
        }
    }
    if (c.sinir.isEmpty() && !aktarimHatasi && c.izlenecek) {
        if (auto red = c.yonlendir(durum, yanit->rawHeader("Location"))) {
            c.sinir = red->first;
            c.neden = red->second;
        } else if (!istemci) {
            return _bitir(istemci, cagri, iptalCevabi());
        } else {
            yanit->deleteLater();
            return istemci->_adim(cagri);
        }
    }

    HttpCevap cevap;
    if (!c.sinir.isEmpty()) {
        cevap = basarisiz(c.sinir);
        cevap.boyutAsimi = c.neden == Neden::boyut;
        cevap.zamanAsimi = c.neden == Neden::sure;
        cevap.guvensizYonlendirme = c.neden == Neden::yonlendirme;
        LogHelper::inst().ekle(c.sinir + QStringLiteral(": ") + c.ilkAdres.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo),
                               QStringLiteral("HttpIstemci->_baslat"));
    } else if (aktarimHatasi) {
        cevap.zamanAsimi = hata == QNetworkReply::OperationCanceledError || hata == QNetworkReply::TimeoutError;
        cevap.hata = cevap.zamanAsimi ? QStringLiteral("No answer within the time limit") : yanit->errorString();
    } else {
        cevap.durum = durum;
        cevap.govde = c.govde();
        for (const auto& [ad, deger] : yanit->rawHeaderPairs()) {
            const QByteArray kucuk = ad.toLower();
            cevap.basliklar.insert(kucuk, deger);
            // Qt joins repeated Set-Cookie lines with a line feed.
            for (const QByteArray& parca : deger.split('\n'))
                cevap.tumBasliklar.append({kucuk, parca});
        }
    }
    _bitir(istemci, cagri, cevap);
}

void HttpIstemci::_bitir(HttpIstemci* istemci, const std::shared_ptr<Cagri>& cagri, const HttpCevap& cevap)
{
    Cagri& c = *cagri;
    c.bitti = true;
    c.secenekler.iptal.birak(c.dinleyici);
    if (c.sure)
        c.sure->stop();
    QNetworkReply* yanit = c.yanit;
    const QNetworkReply::NetworkError hata = yanit ? yanit->error() : QNetworkReply::NoError;
    const bool kesildi = c.iptal || !c.sinir.isEmpty() || hata == QNetworkReply::OperationCanceledError
        || hata == QNetworkReply::TimeoutError;
    QNetworkAccessManager* ag = yanit ? yanit->manager() : nullptr;
    if (yanit)
        yanit->deleteLater();
    c.govdeyiBirak();
    c.acici.reset();
    c.soz.addResult(cevap);
    c.soz.finish();
    if (kesildi && !c.basGeldi && istemci)
        istemci->_yoneticiyiBirak(ag);
}

QFuture<HttpCevap> HttpIstemci::get(const QUrl& adres, const Secenekler& secenekler)
{
    if (!adresGecerli(adres))
        return QtFuture::makeReadyFuture(basarisiz(QStringLiteral("No address")));
    return _baslat(adres, secenekler,
                   [this, secenekler](const QUrl& u, bool) { return _ag().get(_istek(u, secenekler)); });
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
    return _baslat(adres, secenekler, [this, secenekler, govde, tur](const QUrl& u, bool yontemiKoru) {
        QNetworkRequest istek = _istek(u, secenekler);
        if (!yontemiKoru)
            return _ag().get(istek);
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
    return _baslat(adres, secenekler, [this, secenekler, alanlar](const QUrl& u, bool yontemiKoru) {
        if (!yontemiKoru)
            return _ag().get(_istek(u, secenekler));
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
        QNetworkReply* yanit = _ag().post(_istek(u, secenekler), form);
        form->setParent(yanit);
        return yanit;
    });
}
