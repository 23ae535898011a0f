/*
 * Forwards each request of the string tables to the settings, device, log or text helper that
 * answers it; only the folder function does work of its own.
 */
#include "languages/DilOrtam.h"

#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"

#include <QDir>
#include <QStandardPaths>

namespace DilOrtam {

QString sayiYaz(qint64 sayi)
{
    return SayiExtension::toStringDil(sayi);
}

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    return StringExtension::cumleninIlkHarfiniBuyut(metin);
}

QString kelimelerinIlkHarfiniBuyut(const QString& metin)
{
    return StringExtension::kelimelerinIlkHarfiniBuyut(metin);
}

std::optional<QString> kullanimdakiDilKodu()
{
    return GenelAyar::inst().kullanimdakiDilKodu();
}

std::optional<QString> cihazDilKodu()
{
    return CihazData::getCihazSistemLanguageCode();
}

// A relative name may have several levels: "ozel_dil/genel" gives that path below the documents
// folder. Calling again for an existing folder is harmless, since mkpath then succeeds without
// changing it.
QString belgeKlasoru(const QString& ad)
{
    const QString kok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString yol = QDir(kok).filePath(ad);
    QDir().mkpath(yol);
    return yol;
}

void logEkle(const QString& mesaj, const QString& konum)
{
    LogHelper::inst().ekle(mesaj, konum);
}

} // namespace DilOrtam
