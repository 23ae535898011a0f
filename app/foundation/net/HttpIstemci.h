#pragma once

#include "foundation/util/JsonDeger.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

// One answer of the HTTP client: the status and body, or the failure text
// (no connection, time limit, broken transfer). A status outside 200-299 is
// an answer, not a failure; `isBasarili` tells both apart.
struct HttpCevap
{
    int durum = 0;
    QByteArray govde;
    QString hata;
    QHash<QByteArray, QByteArray> basliklar;   // lower-case names

    bool isBasarili() const { return hata.isEmpty() && durum >= 200 && durum < 300; }
    // The failure text, or "HTTP <status>" for an unsuccessful status.
    QString hataMetni() const;
};

// The program's one HTTP client over Qt Network: every call is asynchronous
// on the interface thread and always answers, with a time limit and a
// redirect policy of its own. It keeps no cookies.
class HttpIstemci
{
public:
    struct Secenekler
    {
        int zamanAsimiMs = 30000;      // no byte for this long ends the call
        bool yonlendirmeyiIzle = true; // follow redirects (same security level)
        QHash<QByteArray, QByteArray> basliklar;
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

private:
    QNetworkRequest _istek(const QUrl& adres, const Secenekler& secenekler) const;
    QNetworkAccessManager& _ag();

    std::unique_ptr<QNetworkAccessManager> _agYoneticisi;
};
