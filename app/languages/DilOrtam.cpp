#include "languages/DilOrtam.h"

#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QtDebug>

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
    const QString ad = QLocale::system().name();
    if (ad.isEmpty() || ad == u"C")
        return std::nullopt;
    return ad.section(u'_', 0, 0);
}

std::optional<QString> cihazDilKodu()
{
    const QString ad = QLocale::system().name();
    if (ad.isEmpty())
        return std::nullopt;
    return ad.section(u'_', 0, 0);
}

QString belgeKlasoru(const QString& ad)
{
    const QString kok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString yol = QDir(kok).filePath(ad);
    QDir().mkpath(yol);
    return yol;
}

void logEkle(const QString& mesaj, const QString& konum)
{
    qWarning().noquote() << konum << mesaj;
}

} // namespace DilOrtam
