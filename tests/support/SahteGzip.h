#pragma once

#include "support/SahteHttpSunucu.h"

#include <QByteArray>
#include <QtGlobal>
#include <zlib.h>

#include <memory>
#include <stdexcept>

// Packed bodies for tests of the HTTP client: small bodies packed whole, and
// a gzip stream of zero bytes made piece by piece as it is sent, so that a
// body that unpacks to gigabytes (or never ends) costs the server about a
// kilobyte of memory. The stream is one deflate stream: a block of 1 MiB of
// zeros written after a full flush does not depend on what came before it,
// so the same packed block is sent again and again.
class SahteGzip
{
public:
    static constexpr qint64 BLOK = qint64(1) << 20;

    // `mib` MiB of zeros; endless when negative.
    explicit SahteGzip(qint64 mib) : _mib(mib)
    {
        z_stream z{};
        if (deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2");
        const QByteArray sifirlar(BLOK, '\0');
        const QByteArray ilk = _sik(z, sifirlar, Z_FULL_FLUSH, BLOK);
        _blok = _sik(z, sifirlar, Z_FULL_FLUSH, BLOK);
        deflateEnd(&z);
        if (!ilk.endsWith(_blok))
            throw std::runtime_error("a flushed block depends on what came before it");
        _bas = ilk.left(ilk.size() - _blok.size());
    }

    // The whole stream's length; -1 for an endless one.
    qint64 boy() const { return _mib < 0 ? -1 : _bas.size() + _mib * _blok.size() + SON_BOYU; }
    qint64 acikBoy() const { return _mib * BLOK; }

    // The next piece of the stream, at most about `enFazla` bytes (at least
    // one block); empty once the stream is over.
    QByteArray sonraki(qint64 enFazla)
    {
        QByteArray parca;
        if (_gonderilen == 0)
            parca += _bas;
        while ((_mib < 0 || _gonderilen < _mib) && (parca.size() < enFazla || parca.isEmpty())) {
            parca += _blok;
            ++_gonderilen;
        }
        if (_mib >= 0 && _gonderilen == _mib && !_bitti) {
            parca += _son();
            _bitti = true;
        }
        return parca;
    }

    // `veri` packed whole: gzip, zlib ("deflate" as the standard has it) or
    // raw deflate (as some servers send "deflate").
    enum class Tur { gzip, zlib, ham };
    static QByteArray paketle(const QByteArray& veri, Tur tur)
    {
        const int pencere = tur == Tur::gzip ? 16 + MAX_WBITS : tur == Tur::zlib ? MAX_WBITS : -MAX_WBITS;
        z_stream z{};
        if (deflateInit2(&z, 6, Z_DEFLATED, pencere, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2");
        const QByteArray cikti = _sik(z, veri, Z_FINISH, qint64(deflateBound(&z, uLong(veri.size()))) + 32);
        deflateEnd(&z);
        return cikti;
    }

    // The head of a gzip answer framed by `cerceve`: "length" (the packed
    // length `boy`), "chunked", or "none" (the body ends with the connection).
    static QByteArray yanitBasi(const char* cerceve, qint64 boy)
    {
        QByteArray bas = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\n";
        if (qstrcmp(cerceve, "length") == 0)
            bas += "Content-Length: " + QByteArray::number(boy) + "\r\n";
        else if (qstrcmp(cerceve, "chunked") == 0)
            bas += "Transfer-Encoding: chunked\r\n";
        else
            bas += "Connection: close\r\n";
        return bas + "\r\n";
    }

    // An answer of `mib` MiB of zeros in gzip (endless when negative), framed
    // by `cerceve` as for yanitBasi, made as it is sent.
    static SahteHttpSunucu::Yanit yanit(const char* cerceve, qint64 mib)
    {
        auto akis = std::make_shared<SahteGzip>(mib);
        return SahteHttpSunucu::uretilenYanit(yanitBasi(cerceve, akis->boy()), [akis] { return akis->sonraki(64 << 10); },
                                              qstrcmp(cerceve, "chunked") == 0);
    }

private:
    // One deflate call over all of `girdi`, into at most `yer` bytes.
    static QByteArray _sik(z_stream& z, const QByteArray& girdi, int bosalt, qint64 yer)
    {
        QByteArray cikti(yer, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.constData()));
        z.avail_in = uInt(girdi.size());
        z.next_out = reinterpret_cast<Bytef*>(cikti.data());
        z.avail_out = uInt(cikti.size());
        deflate(&z, bosalt);
        cikti.truncate(cikti.size() - z.avail_out);
        return cikti;
    }

    static constexpr int SON_BOYU = 2 + 8;

    // An empty last block (fixed codes) and the gzip trailer: the CRC-32
    // and the length, modulo 2^32, of what the stream unpacks to.
    QByteArray _son() const
    {
        const QByteArray sifirlar(BLOK, '\0');
        const uLong blokCrc = crc32(0, reinterpret_cast<const Bytef*>(sifirlar.constData()), uInt(BLOK));
        uLong crc = crc32(0, nullptr, 0);
        for (qint64 i = 0; i < _mib; ++i)
            crc = crc32_combine(crc, blokCrc, z_off_t(BLOK));
        const quint32 uzunluk = quint32(quint64(_mib * BLOK) & 0xffffffffu);
        QByteArray son("\x03\x00", 2);
        for (quint32 deger : {quint32(crc), uzunluk})
            for (int i = 0; i < 4; ++i)
                son += char((deger >> (8 * i)) & 0xff);
        return son;
    }

    qint64 _mib;
    QByteArray _bas;
    QByteArray _blok;
    qint64 _gonderilen = 0;
    bool _bitti = false;
};
