#pragma once

#include <QByteArray>
#include <QString>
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
    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(_port)); }

    std::atomic<qint64> gonderilen{0};

private:
    int _dinleyen = -1;
    std::atomic<int> _baglanti{-1};
    quint16 _port = 0;
    std::atomic<bool> _dur{false};
    std::thread _is;
};
