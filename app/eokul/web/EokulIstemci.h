#pragma once

#include "eokul/web/SiraliHarita.h"
#include "foundation/net/HttpIstemci.h"

#include <QFuture>
#include <QUrl>

#include <memory>
#include <optional>
#include <stdexcept>

// A request of a web route that got no reply or a status outside 200-299.
// The message is the network layer's English text, for the log; the reply's
// flags (no body) say why, for the user's message.
class WebIstekHatasi : public std::runtime_error
{
public:
    WebIstekHatasi(const QString& mesaj, const HttpCevap& cevap)
        : std::runtime_error(mesaj.toStdString()), _mesaj(mesaj), _cevap(cevap)
    {
        _cevap.govde.clear();
        _cevap.basliklar.clear();
        _cevap.tumBasliklar.clear();
    }
    const QString& mesaj() const { return _mesaj; }
    int durum() const { return _cevap.durum; }
    const HttpCevap& cevap() const { return _cevap; }

private:
    QString _mesaj;
    HttpCevap _cevap;
};

// The HTTP client of one e-Okul web operation: it carries the stored web
// session as its Cookie header, but only to e-Okul's own hosts (the base and
// the second base address); redirects are followed here, one by one, so a
// redirect to another host never takes the cookie along and never goes from
// HTTPS down to HTTP. Certificate checks stay as Qt Network does them.
class EokulIstemci
{
public:
    // `cookie`: the stored session text ("name=value"), or nothing.
    explicit EokulIstemci(std::optional<QString> cookie, bool isCookieEkle = true);
    ~EokulIstemci();
    EokulIstemci(const EokulIstemci&) = delete;
    EokulIstemci& operator=(const EokulIstemci&) = delete;

    QFuture<HttpCevap> get(const QUrl& adres);
    // "content-type: application/json" with the JSON text.
    QFuture<HttpCevap> postJson(const QUrl& adres, const QByteArray& json);
    // A post without body.
    QFuture<HttpCevap> postBos(const QUrl& adres);
    // A form post with the Origin of the second base address.
    QFuture<HttpCevap> postForm(const QUrl& adres, const SiraliHarita& alanlar);

    // Ends every call still running; they answer as cancelled.
    void kapat();

    // The headers every request of the web routes carries.
    QHash<QByteArray, QByteArray> basliklar(const QUrl& adres) const;
    static QHash<QByteArray, QByteArray> basliklar(const std::optional<QString>& cookie, bool isCookieEkle,
                                                   const QUrl& adres);
    const std::optional<QString>& cookie() const { return _cookie; }

    // Several cookies as one Cookie header value: "a=1; b=2".
    static QString cookieBirlestir(const QStringList& cookieler);
    // Every value of "set-cookie" of a reply, in order.
    static QList<QByteArray> setCookieler(const HttpCevap& cevap);

    static constexpr int enFazlaYonlendirme = 10;
    static constexpr int zamanAsimiMs = 60000;
    // A page or a student's photo (both below the page cap) ends within this.
    static constexpr int toplamSureMs = 180000;

    struct Ic;

private:
    std::shared_ptr<Ic> _ic;
    std::optional<QString> _cookie;
    bool _isCookieEkle;
};
