/*
 * Turns a box's content into one comparable line and builds, reads and writes the raw bytes of
 * test files. durum asks the box for its keys and passes each value to degerMetni, which calls
 * itself for the value inside an Ayar record. The bytes cerceve builds can go to disk through yaz.
 */
#include "KutuTestYardim.h"

#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KutuCerceve.h"
#include "foundation/store/KutuKaydi.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace KutuTestYardim {

const AdapterKaydi& adapterler() { return GenelKutuServis::inst().adapterler(); }

namespace {
QString degerMetni(const KutuDeger& d)
{
    // The case numbers follow the order of KutuDeger's alternatives; if that order changes,
    // std::get throws on the mismatch.
    switch (d.index()) {
    case 0:
        return QStringLiteral("null");
    case 1:
        return QStringLiteral("i") + QString::number(std::get<qint64>(d));
    case 2:
        // 17 significant digits tell any two different doubles apart: 0.1 gives
        // d0.10000000000000001.
        return QStringLiteral("d") + QString::number(std::get<double>(d), 'g', 17);
    case 3:
        return std::get<bool>(d) ? QStringLiteral("true") : QStringLiteral("false");
    case 4:
        return QStringLiteral("'") + std::get<QString>(d) + QLatin1Char('\'');
    case 5:
        return QStringLiteral("b") + QString::fromLatin1(std::get<QByteArray>(d).toHex());
    case 6: {
        const QDateTime& z = std::get<QDateTime>(d);
        return QStringLiteral("t%1%2").arg(z.toMSecsSinceEpoch()).arg(z.timeSpec() == Qt::UTC ? "Z" : "L");
    }
    default: {
        // A null record fails the cast too and comes out as record-1.
        const auto& k = std::get<std::shared_ptr<KutuKaydi>>(d);
        if (auto a = std::dynamic_pointer_cast<Ayar>(k))
            return QStringLiteral("%1/%2/%3").arg(a->grupId).arg(a->anahtar).arg(degerMetni(a->deger));
        return QStringLiteral("record%1").arg(k ? k->tipId() : -1);
    }
    }
}
} // namespace

QString durum(Kutu& kutu)
{
    QStringList parcalar;
    const auto anahtarlar = kutu.anahtarlar();
    for (const auto& anahtar : anahtarlar)
        parcalar.append(anahtar.toString() + QLatin1Char('=') + degerMetni(*kutu.getir(anahtar)));
    return parcalar.join(QLatin1Char(';'));
}

std::shared_ptr<Ayar> ayar(qint64 grup, qint64 anahtar, KutuDeger deger)
{
    return std::make_shared<Ayar>(grup, anahtar, 1700000000, std::move(deger));
}

QByteArray cerceve(const QByteArray& govde)
{
    QByteArray c(4, 0);
    c += govde;
    // The length counts itself, the body and the checksum still to come: a 10-byte body gives 4 +
    // 10 + 4 = 18. It is written first because the checksum covers it.
    qToLittleEndian(quint32(c.size() + 4), c.data());
    char crc[4];
    qToLittleEndian(KutuCerceve::crc32(c.constData(), c.size()), crc);
    c.append(crc, 4);
    return c;
}

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    // A file that can't be opened reads as empty, the same as one without content.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void yaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(veri);
}

QStringList dosyalar(const QString& klasor, const QString& sonek)
{
    QStringList sonuc;
    for (const QString& ad : QDir(klasor).entryList(QDir::Files, QDir::Name))
        if (ad.endsWith(sonek))
            sonuc.append(ad);
    return sonuc;
}

} // namespace KutuTestYardim
