#pragma once

#include "foundation/files/ZipArsiv.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <utility>

// Archives to refuse, for the tests and the benchmark of the archive reader:
// bytes that do not pack, and archives that lie about what they unpack to.
class SahteZip
{
public:
    // `boy` bytes that do not pack, the same on every call.
    static QByteArray rastgele(qsizetype boy)
    {
        QByteArray b(boy, Qt::Uninitialized);
        QRandomGenerator rg(7);
        for (char& c : b)
            c = char(rg.generate());
        return b;
    }

    // An archive of `girdiler` (name, bytes) in order; with `yalanBoy`, every
    // entry declares that unpacked size instead of its own.
    template<typename Ad>
    static QByteArray yap(const QList<std::pair<Ad, QByteArray>>& girdiler, quint32 yalanBoy = 0)
    {
        ZipYazici yazici;
        for (const auto& [ad, bytes] : girdiler)
            yazici.ekle(QString(ad), bytes);
        QByteArray zip = *yazici.bitir();
        if (yalanBoy)
            boyuDegistir(zip, yalanBoy);
        return zip;
    }

private:
    // Sets the unpacked size an archive declares for its entries, in the
    // local header and the central directory alike, as a crafted archive
    // would lie.
    static void boyuDegistir(QByteArray& zip, quint32 boy)
    {
        const auto koy = [&zip, boy](qsizetype yer) {
            for (int i = 0; i < 4; ++i)
                zip[yer + i] = char((boy >> (8 * i)) & 0xff);
        };
        for (qsizetype i = zip.indexOf("PK\x03\x04"); i >= 0; i = zip.indexOf("PK\x03\x04", i + 4))
            koy(i + 22);
        for (qsizetype i = zip.indexOf("PK\x01\x02"); i >= 0; i = zip.indexOf("PK\x01\x02", i + 4))
            koy(i + 24);
    }
};
