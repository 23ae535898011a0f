#pragma once

#include "foundation/util/JsonDeger.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;

// One answer of the HTTP client: the status and body, or the failure text
// (no connection, time limit, broken transfer, cancelled). A status outside
// 200-299 is an answer, not a failure; `isBasarili` tells both apart.
struct HttpCevap
{
    int durum = 0;
    QByteArray govde;
    QString hata;
    QHash<QByteArray, QByteArray> basliklar;   // lower-case names; a repeated header keeps one value
    // Every header line as it came, names in lower case, repeated ones each on their own.
    QList<std::pair<QByteArray, QByteArray>> tumBasliklar;
    bool iptalEdildi = false;                   // the caller cancelled the call
    bool zamanAsimi = false;                    // no byte within the idle limit, or no end within the deadline
    bool boyutAsimi = false;                    // the body was, or was announced, larger than the call's cap
    bool guvensizYonlendirme = false;           // a redirect to a less safe address or another scheme was refused, nothing sent there

    bool isBasarili() const { return hata.isEmpty() && durum >= 200 && durum < 300; }
    // The failure text, or "HTTP <status>" for an unsuccessful status.
    QString hataMetni() const;
    // Every value of a header (lower-case name), e.g. each "set-cookie" line.
    QList<QByteArray> basliklarHepsi(const QByteArray& ad) const;
};

// Cancels the calls it was handed to. Copies share one state, so the caller
// keeps a copy and cancels while the call runs; a call started with a
// cancelled token ends at once. Interface thread only.
class HttpIptal
{
public:
    HttpIptal();
    void iptalEt();
    bool isIptalEdildi() const;

    // Runs `eylem` once when cancelled (at once when already cancelled);
    // answers a number that `birak` takes back.
    int dinle(std::function<void()> eylem) const;
    void birak(int no) const;

private:
    struct Durum;
    std::shared_ptr<Durum> _d;
};

// One field of a multipart form: a plain value, or a file when `dosyaAdi`
// is given.
struct MultipartAlan
{
    QString ad;
    QByteArray deger;
    QString dosyaAdi{};
    QByteArray tur{};   // the file part's content type; "application/octet-stream" when empty
};

// The program's one HTTP client over Qt Network: every call is asynchronous
// on the interface thread and always answers, with a time limit and a
// redirect policy of its own. It keeps no cookies: a caller that needs a
// session reads "set-cookie" from the answer and sends "cookie" itself.
// It follows redirects itself, one request per hop, and checks every hop
// before anything is sent there: it never goes to a less safe address
// (HTTPS, then plain HTTP on this machine, then plain HTTP elsewhere) nor
// to another scheme. Packed bodies (gzip, deflate) are unpacked here, so
// that the cap counts what the caller gets.
class HttpIstemci
{
public:
    using Ilerleme = std::function<void(qint64 gecen, qint64 toplam)>;

    // Body caps fitting a call's purpose: JSON replies and web pages, and
    // the downloads that carry a file.
    static constexpr qint64 JSON_SINIRI = qint64(4) << 20;
    static constexpr qint64 SAYFA_SINIRI = qint64(8) << 20;
    static constexpr qint64 RESIM_SINIRI = qint64(16) << 20;
    static constexpr qint64 FONT_SINIRI = qint64(32) << 20;
    static constexpr qint64 EK_SINIRI = qint64(256) << 20;

    struct Secenekler
    {
        int zamanAsimiMs = 30000;      // no byte for this long ends the call
        int toplamSureMs = 120000;     // the whole call, however steadily bytes come
        qint64 enFazlaBoyut = JSON_SINIRI;   // a larger body, or one announced larger, ends the call
        bool yonlendirmeyiIzle = true; // follow redirects that are no less safe
        QHash<QByteArray, QByteArray> basliklar;
        HttpIptal iptal;               // cancels the call
        Ilerleme gonderimIlerlemesi;   // bytes sent so far and the total
        Ilerleme alimIlerlemesi;       // body bytes taken so far, as they came (packed or not), and the announced
                                       // length (-1 when unknown); never more than the cap
    };

    HttpIstemci();
    ~HttpIstemci();
    HttpIstemci(const HttpIstemci&) = delete;
    HttpIstemci& operator=(const HttpIstemci&) = delete;

    QFuture<HttpCevap> get(const QUrl& adres, const Secenekler& secenekler);
    QFuture<HttpCevap> get(const QUrl& adres) { return get(adres, Secenekler()); }
    // The JSON text in its own key order, as "application/json; charset=utf-8".
    QFuture<HttpCevap> postJson(const QUrl& adres, const JsonDeger& govde, const Secenekler& secenekler);
    QFuture<HttpCevap> postJson(const QUrl& adres, const JsonDeger& govde) { return postJson(adres, govde, Secenekler()); }
    // Any body with its content type (e.g. a JSON text made elsewhere).
    QFuture<HttpCevap> post(const QUrl& adres, const QByteArray& govde, const QByteArray& tur, const Secenekler& secenekler);
    // A web form as "application/x-www-form-urlencoded", fields in the given order.
    QFuture<HttpCevap> postForm(const QUrl& adres, const QList<std::pair<QString, QString>>& alanlar,
                                const Secenekler& secenekler);
    // A "multipart/form-data" form, fields in the given order.
    QFuture<HttpCevap> postMultipart(const QUrl& adres, const QList<MultipartAlan>& alanlar, const Secenekler& secenekler);

    // The form body as postForm sends it.
    static QByteArray formGovdesi(const QList<std::pair<QString, QString>>& alanlar);

    // What a reply may hold unread: the network thread reads no further
    // ahead, so a call holds at most its cap and this much more.
    static constexpr qint64 OKUMA_TAMPONU = qint64(256) << 10;
    // Hops a call follows before it ends as "Too many redirects".
    static constexpr int EN_FAZLA_YONLENDIRME = 20;
    // "localhost" or a loopback address: plain HTTP to it never leaves
    // this machine.
    static bool isBuMakine(const QString& host);

private:
    // Sends one hop to `adres`: with the call's method and body, or as a
    // GET without a body (what a 301, 302 or 303 answer to a POST asks).
    using Gonderici = std::function<QNetworkReply*(const QUrl& adres, bool yontemiKoru)>;
    struct Cagri;

    QNetworkRequest _istek(const QUrl& adres, const Secenekler& secenekler) const;
    QNetworkAccessManager& _ag();
    QFuture<HttpCevap> _baslat(const QUrl& adres, const Secenekler& secenekler, Gonderici gonder);
    void _adim(const std::shared_ptr<Cagri>& cagri);
    // `istemci` is null once the client is gone (a reply on a manager set
    // aside may end after it): the call then ends without a further hop.
    static void _adimBitti(HttpIstemci* istemci, const std::shared_ptr<Cagri>& cagri, QNetworkReply* yanit);
    static void _bitir(HttpIstemci* istemci, const std::shared_ptr<Cagri>& cagri, const HttpCevap& cevap);
    // Sets the manager aside when its network thread may still be busy with
    // a reply that was cut off; the next call gets a fresh one.
    void _yoneticiyiBirak(QNetworkAccessManager* ag);

    std::unique_ptr<QNetworkAccessManager> _agYoneticisi;
    // Lets a call that ends after the client tell that it is gone.
    std::shared_ptr<int> _canli = std::make_shared<int>(0);
};
