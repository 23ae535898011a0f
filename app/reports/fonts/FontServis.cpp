/*
 * Chooses the font bytes for reports. A stored record takes precedence, and the built-in asset is
 * read from disk only when there is no record at all. Failures inside `getByteData` are thrown as
 * exceptions and meet in one handler, which shows them and leads to an empty answer.
 */
#include "reports/fonts/FontServis.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"

#include <QFile>
#include <stdexcept>

FontServis& FontServis::inst()
{
    static FontServis servis;
    return servis;
}

std::shared_ptr<RaporFont> FontServis::getFont() const
{
    const auto& kutu = GenelKutuServis::inst().raporFont;
    if (kutu.isBos())
        return nullptr;
    // The first record in key order is the one in force.
    for (const auto& kayit : kutu.degerler())
        if (kayit)
            return kayit;
    return nullptr;
}

std::optional<QByteArray> FontServis::getByteData() const
{
    try {
        // Called inside the try, so a failure of the box store is also shown and answered with
        // nothing here, while direct callers of `getFont` get the exception.
        const auto font = getFont();
        if (!font) {
            const QString yol = Yapilandirma::varlik(dahiliFontVarligi());
            QFile dosya(yol);
            if (!dosya.open(QIODevice::ReadOnly))
                throw std::runtime_error(QStringLiteral("The built-in report font could not be read: %1 (%2)")
                                             .arg(yol, dosya.errorString())
                                             .toStdString());
            const QByteArray baytlar = dosya.readAll();
            // `readAll` gives an empty array on a read error too, so this test covers both that
            // and an empty file.
            if (baytlar.isEmpty())
                throw std::runtime_error(QStringLiteral("The built-in report font is empty: %1").arg(yol).toStdString());
            return baytlar;
        }
        // A record without bytes is an error and does not fall back to the built-in font, so the
        // user learns that the chosen font is not in use.
        if (!font->veri || font->veri->isEmpty())
            throw std::runtime_error(QStringLiteral("The stored report font %1 has no font file.")
                                         .arg(font->aile)
                                         .toStdString());
        return *font->veri;
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("FontServis"));
    }
    return std::nullopt;
}
