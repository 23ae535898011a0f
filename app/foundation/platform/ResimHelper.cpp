/*
 * Shrinks pictures in memory, passes them to the platform's cropper through a temporary file, and
 * decodes Base64 text. Resizing and cropping accept a missing picture and answer nothing for it,
 * so one result can be fed to the other without a check in between. Bad Base64, by contrast,
 * throws to the caller.
 */
#include "foundation/platform/ResimHelper.h"

#include "foundation/files/DiskEsitleme.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QStandardPaths>

#include <stdexcept>

std::optional<QByteArray> ResimHelper::boyutlandir(const std::optional<QByteArray>& bytes, int en, ResimType resimType)
{
    if (!bytes)
        return std::nullopt;
    QImage resim;
    if (!resim.loadFromData(*bytes)) {
        LogHelper::inst().ekle(QStringLiteral("The picture cannot be decoded"), QStringLiteral("ResimHelper"));
        return std::nullopt;
    }
    // Only the width counts: with en = 120, a 100 x 900 picture comes back unchanged, in its own
    // format whatever resimType says.
    if (resim.width() <= en)
        return bytes;
    // The height follows the width: 800 x 600 with en = 400 becomes 400 x 300.
    const QImage kucuk = resim.scaledToWidth(en, Qt::SmoothTransformation);
    QByteArray cikti;
    QBuffer tampon(&cikti);
    tampon.open(QIODevice::WriteOnly);
    const bool tamam = resimType == ResimType::png ? kucuk.save(&tampon, "PNG") : kucuk.save(&tampon, "JPEG", 90);
    if (!tamam) {
        LogHelper::inst().ekle(QStringLiteral("The picture cannot be encoded"), QStringLiteral("ResimHelper"));
        return std::nullopt;
    }
    return cikti;
}

std::optional<QByteArray> ResimHelper::boyutlandirSync(const QByteArray& bytes)
{
    return boyutlandir(bytes, 120, ResimType::jpeg);
}

std::optional<QByteArray> ResimHelper::kirp(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    try {
        const QString klasor = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        QDir().mkpath(klasor);
        // The cropper takes a path, not bytes. The name is fixed, so each crop overwrites the file
        // of the one before.
        const QString yol = QDir(klasor).filePath(QStringLiteral("kirpilan.jpeg"));
        DiskEsitleme::tamYaz(yol, *bytes);
        return PlatformServis::inst().resimKirp(yol, DilGenel::inst().kirp());
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("ResimHelper"));
        return std::nullopt;
    }
}

QByteArray ResimHelper::getUint8ListFromBase64(const QString& metin)
{
    // Without the abort option Qt skips invalid characters and returns damaged bytes with no sign
    // of an error.
    const auto sonuc = QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sonuc)
        throw std::invalid_argument("The text is not Base64");
    return *sonuc;
}
