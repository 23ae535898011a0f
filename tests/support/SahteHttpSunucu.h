#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

// A small HTTP/1.1 server on 127.0.0.1 for tests: a route table by method
// and path, every request recorded, one answer per connection.
class SahteHttpSunucu : public QObject
{
public:
    struct Istek
    {
        QByteArray yontem;
        QByteArray yol;
        QHash<QByteArray, QByteArray> basliklar;   // lower-case names
        QByteArray govde;
    };
    struct Yanit
    {
        int durum = 200;
        QByteArray govde;
        QByteArray tur = "application/octet-stream";
        QList<std::pair<QByteArray, QByteArray>> basliklar{};   // further header lines, repeats allowed
        bool cevapVerme = false;   // keep the connection open and never answer (a hung service)
        // Writes the whole answer itself, head and body, as slowly or as long
        // as it likes (an endless or a trickling body); the rest is unused.
        std::function<void(QTcpSocket*)> akis{};
    };
    // One field of a multipart form as the server received it.
    struct FormAlani
    {
        QByteArray ad;
        QByteArray dosyaAdi;   // empty for a plain field
        QByteArray tur;
        QByteArray deger;
    };
    using Isleyici = std::function<Yanit(const Istek&)>;

    SahteHttpSunucu()
    {
        connect(&_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = _sunucu.nextPendingConnection())
                _baglan(s);
        });
        _sunucu.listen(QHostAddress::LocalHost, 0);
    }

    void yol(const QByteArray& yontem, const QByteArray& yol, Isleyici isleyici) { _yollar.insert(yontem + ' ' + yol, isleyici); }
    void yol(const QByteArray& yontem, const QByteArray& yol, Yanit yanit)
    {
        yol_(yontem, yol, yanit);
    }
    QUrl adres(const QString& yol = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_sunucu.serverPort()).arg(yol));
    }
    // Stops listening: later calls find nobody (as when offline).
    void kapat() { _sunucu.close(); }

    // An answer of the head `bas` and a body that `sonraki` makes piece by
    // piece while the client reads it (an empty piece ends it), chunked or
    // as it comes; written as fast as the connection takes it, so a body of
    // gigabytes, or one that never ends, costs the server one piece.
    static Yanit uretilenYanit(QByteArray bas, std::function<QByteArray()> sonraki, bool parcali)
    {
        Yanit y;
        y.akis = [bas, sonraki, parcali](QTcpSocket* s) {
            s->write(bas);
            auto* saat = new QTimer(s);
            QObject::connect(saat, &QTimer::timeout, s, [s, sonraki, parcali, saat] {
                while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < (256 << 10)) {
                    const QByteArray parca = sonraki();
                    if (parca.isEmpty()) {
                        saat->stop();
                        if (parcali)
                            s->write("0\r\n\r\n");
                        s->disconnectFromHost();
                        return;
                    }
                    s->write(parcali ? QByteArray::number(parca.size(), 16) + "\r\n" + parca + "\r\n" : parca);
                }
            });
            saat->start(1);
        };
        return y;
    }

    // An answer of the head `bas` and then `parca` every `aralikMs` until the
    // client goes away (an endless or a trickling body), never more than
    // 4 MiB ahead of what the client took.
    static Yanit akanYanit(QByteArray bas, int aralikMs, QByteArray parca)
    {
        Yanit y;
        y.akis = [bas, aralikMs, parca](QTcpSocket* s) {
            s->write(bas);
            auto* saat = new QTimer(s);
            QObject::connect(saat, &QTimer::timeout, s, [s, parca] {
                if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < (4 << 20))
                    s->write(parca);
            });
            saat->start(aralikMs);
        };
        return y;
    }

    // A head of `satir` header lines that never ends, written at once.
    static Yanit bitmeyenBasYaniti(int satir)
    {
        Yanit y;
        y.akis = [satir](QTcpSocket* s) {
            QByteArray metin = "HTTP/1.1 200 OK\r\n";
            metin.reserve(qsizetype(satir) * 32);
            for (int i = 0; i < satir; ++i)
                metin += "X-Satir-" + QByteArray::number(i) + ": deger\r\n";
            s->write(metin);
        };
        return y;
    }

    // The fields of a "multipart/form-data" request, in order.
    static QList<FormAlani> multipartAlanlari(const Istek& istek)
    {
        QList<FormAlani> alanlar;
        const QByteArray tur = istek.basliklar.value("content-type");
        const qsizetype b = tur.indexOf("boundary=");
        if (b < 0)
            return alanlar;
        QByteArray sinir = tur.mid(b + 9).trimmed();
        if (sinir.startsWith('"'))
            sinir = sinir.mid(1, sinir.size() - 2);
        const QByteArray ayrac = "--" + sinir;
        qsizetype konum = istek.govde.indexOf(ayrac);
        while (konum >= 0) {
            const qsizetype bas = konum + ayrac.size();
            if (istek.govde.mid(bas, 2) == "--")
                break;
            const qsizetype sonraki = istek.govde.indexOf(ayrac, bas);
            if (sonraki < 0)
                break;
            const QByteArray parca = istek.govde.mid(bas + 2, sonraki - bas - 4);   // without the CRLFs around it
            const qsizetype ayir = parca.indexOf("\r\n\r\n");
            FormAlani alan;
            for (const QByteArray& satir : parca.left(ayir).split('\n')) {
                const QByteArray s = satir.trimmed();
                if (s.toLower().startsWith("content-type:"))
                    alan.tur = s.mid(13).trimmed();
                if (!s.toLower().startsWith("content-disposition:"))
                    continue;
                auto deger = [&s](const QByteArray& ad) {
                    const qsizetype i = s.indexOf("; " + ad + "=\"");
                    if (i < 0)
                        return QByteArray();
                    const qsizetype ilk = i + ad.size() + 4;
                    return s.mid(ilk, s.indexOf('"', ilk) - ilk);
                };
                alan.ad = deger("name");
                alan.dosyaAdi = deger("filename");
            }
            alan.deger = parca.mid(ayir + 4);
            alanlar << alan;
            konum = sonraki;
        }
        return alanlar;
    }

    QList<Istek> istekler;

private:
    void yol_(const QByteArray& yontem, const QByteArray& yol, Yanit yanit)
    {
        _yollar.insert(yontem + ' ' + yol, [yanit](const Istek&) { return yanit; });
    }
    void _baglan(QTcpSocket* s)
    {
        auto tampon = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [this, s, tampon] {
            *tampon += s->readAll();
            const qsizetype son = tampon->indexOf("\r\n\r\n");
            if (son < 0)
                return;
            Istek istek;
            const QList<QByteArray> satirlar = tampon->left(son).split('\n');
            const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
            istek.yontem = ilk.value(0);
            istek.yol = ilk.value(1);
            for (qsizetype i = 1; i < satirlar.size(); ++i) {
                const qsizetype iki = satirlar[i].indexOf(':');
                if (iki > 0)
                    istek.basliklar.insert(satirlar[i].left(iki).trimmed().toLower(), satirlar[i].mid(iki + 1).trimmed());
            }
            const qsizetype uzunluk = istek.basliklar.value("content-length").toLongLong();
            if (tampon->size() - son - 4 < uzunluk)
                return;
            istek.govde = tampon->mid(son + 4, uzunluk);
            tampon->clear();
            istekler << istek;
            const auto it = _yollar.constFind(istek.yontem + ' ' + istek.yol);
            const Yanit y = it != _yollar.constEnd() ? (*it)(istek) : Yanit{404, "not found", "text/plain"};
            if (y.cevapVerme)
                return;
            if (y.akis) {
                y.akis(s);
                return;
            }
            QByteArray ekler;
            for (const auto& [ad, deger] : y.basliklar)
                ekler += ad + ": " + deger + "\r\n";
            QByteArray cevap = "HTTP/1.1 " + QByteArray::number(y.durum) + " X\r\nContent-Type: " + y.tur
                + "\r\nContent-Length: " + QByteArray::number(y.govde.size()) + "\r\n" + ekler
                + "Connection: close\r\n\r\n" + y.govde;
            s->write(cevap);
            s->disconnectFromHost();
        });
    }

    QTcpServer _sunucu;
    QHash<QByteArray, Isleyici> _yollar;
};
