#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A hostile server on a thread of its own, so that it writes while the
// interface thread is busy: after the request it sends `bas` and then
// `parca` again and again as fast as the connection takes it, counting
// what the connection took, until the client goes away.
class SelSunucu
{
public:
    SelSunucu(QByteArray bas, QByteArray parca)
    {
        _dinleyen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t boy = sizeof a;
        if (bind(_dinleyen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(_dinleyen, 4) != 0
            || getsockname(_dinleyen, reinterpret_cast<sockaddr*>(&a), &boy) != 0)
            return;
        _port = ntohs(a.sin_port);
        _is = std::thread([this, bas = std::move(bas), parca = std::move(parca)] {
            _baglanti = accept(_dinleyen, nullptr, nullptr);
            if (_baglanti < 0)
                return;
            char istek[4096];
            if (recv(_baglanti, istek, sizeof istek, 0) <= 0 || send(_baglanti, bas.constData(), bas.size(), MSG_NOSIGNAL) < 0)
                return;
            while (!_dur) {
                const ssize_t n = send(_baglanti, parca.constData(), parca.size(), MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                gonderilen += n;
            }
        });
    }
    ~SelSunucu()
    {
        _dur = true;
        if (_baglanti >= 0)
            shutdown(_baglanti, SHUT_RDWR);
        shutdown(_dinleyen, SHUT_RDWR);
        if (_is.joinable())
            _is.join();
        if (_baglanti >= 0)
            close(_baglanti);
        close(_dinleyen);
    }
    // The floods a client meets, each as a GET and as a POST (`gonderim`):
    // a chunked body and one without a length, in pieces of 64 KiB.
    struct Sel
    {
        const char* ad;
        QByteArray bas;
        QByteArray parca;
        bool gonderim;   // a POST with a JSON body, else a GET
    };
    static QList<Sel> seller()
    {
        const QByteArray parca(64 << 10, 'a');
        const QByteArray parcali = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        const QByteArray boysuz = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        return {
            {"chunked, GET", parcali, "10000\r\n" + parca + "\r\n", false},
            {"no length, GET", boysuz, parca, false},
            {"chunked, POST", parcali, "10000\r\n" + parca + "\r\n", true},
            {"no length, POST", boysuz, parca, true},
        };
    }

    // Once the event loop runs, the interface thread is busy for `ms`, as
    // drawing or a data base write would keep it, while this server writes on.
    static void arayuzuMesgulEt(int ms)
    {
        QTimer::singleShot(0, [ms] {
            QElapsedTimer mesgul;
            mesgul.start();
            while (mesgul.elapsed() < ms) {
            }
        });
    }

    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(_port)); }

    std::atomic<qint64> gonderilen{0};

private:
    int _dinleyen = -1;
    std::atomic<int> _baglanti{-1};
    quint16 _port = 0;
    std::atomic<bool> _dur{false};
    std::thread _is;
};
