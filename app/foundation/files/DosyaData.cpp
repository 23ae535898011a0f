/*
 * Builds a file value from a path or from memory, hands out its content and derives its full name
 * and icon. fromYol checks the file and records its name and length but reads no content;
 * fromByteArray keeps the bytes and sets no path. getUint8List hides that difference from callers.
 * Equality and copying take the base type and first check that the other object is a DosyaData.
 */
#include "foundation/files/DosyaData.h"

#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/FileHelper.h"

#include <QFile>
#include <QFileInfo>

DosyaData DosyaData::fromYol(const QString& yol)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.exists() || !bilgi.isFile())
        throw DosyaHatasi(QStringLiteral("File not found: %1").arg(yol));
    DosyaData d;
    d.ad = bilgi.completeBaseName();
    // completeBaseName cuts at the last dot too, so "a.tar.gz" splits into "a.tar" and "gz", and
    // tamAd joins them back.
    d.uzanti = getDosyaUzantiNoktasiz(yol);
    d.boyut = bilgi.size();
    d.boyutYazi = FileHelper::getFileSize(d.boyut);
    d.yol = yol;
    return d;
}

DosyaData DosyaData::fromByteArray(const QString& ad, const QByteArray& bytes, const QString& uzanti)
{
    DosyaData d;
    d.ad = ad;
    d.bytes = bytes;
    d.uzanti = uzanti;
    d.boyut = bytes.size();
    d.boyutYazi = FileHelper::getFileSize(d.boyut);
    return d;
}

std::optional<QByteArray> DosyaData::getUint8List() const
{
    // Bytes that are set but empty still count as content: an empty file held in memory does not
    // fall through to the path.
    if (bytes)
        return bytes;
    if (!yol)
        return std::nullopt;
    QFile f(*yol);
    if (!f.open(QIODevice::ReadOnly))
        throw DosyaHatasi(QStringLiteral("Cannot read %1: %2").arg(*yol, f.errorString()));
    return f.readAll();
}

QString DosyaData::tamAd() const
{
    return uzanti.isEmpty() ? ad : ad + QLatin1Char('.') + uzanti;
}

QString DosyaData::getDosyaUzantiNoktasiz(const QString& yol)
{
    // Only the last path element counts: "a.b/c" has no extension.
    QString ad = yol;
    // Both searches give -1 when there is no separator, and the name then stays whole.
    const qsizetype kesme = std::max(ad.lastIndexOf(QLatin1Char('/')), ad.lastIndexOf(QLatin1Char('\\')));
    if (kesme >= 0)
        ad = ad.mid(kesme + 1);
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    return nokta < 0 ? QString() : ad.mid(nokta + 1);
}

QString DosyaData::getIcon() const
{
    const QString u = uzanti.toLower();
    if (u == u"txt")
        return QStringLiteral("assets/_standart/images/txt.png");
    if (u == u"csv")
        return QStringLiteral("assets/_standart/images/csv.png");
    if (u == u"png")
        return QStringLiteral("assets/_standart/svg/resim.svg");
    if (u == u"pdf")
        return QStringLiteral("assets/_standart/svg/pdf.svg");
    if (u == u"zip")
        return QStringLiteral("assets/_standart/svg/zip.svg");
    if (u == u"xlsx")
        return QStringLiteral("assets/_standart/svg/excel.svg");
    if (u == u"mzof" || u == u"mzca")
        return QStringLiteral("assets/_standart/images/optik.png");
    return {};
}

bool DosyaData::isEsit(const Esitlenebilir& diger) const
{
    const auto* o = dynamic_cast<const DosyaData*>(&diger);
    if (!o)
        return false;
    // With a name and an extension here, only the joined names decide, case included; path, size
    // and bytes are not looked at.
    if (!ad.isEmpty() && !uzanti.isEmpty())
        return ad + QLatin1Char('.') + uzanti == o->ad + QLatin1Char('.') + o->uzanti;
    return yol == o->yol;
}

void DosyaData::setKopya(const Esitlenebilir& diger)
{
    const auto* o = dynamic_cast<const DosyaData*>(&diger);
    if (!o)
        return;
    boyutYazi = o->boyutYazi;
    boyut = o->boyut;
    ad = o->ad;
    uzanti = o->uzanti;
    bytes = o->bytes;
    yol = o->yol;
}
