#include "languages/DilOrtam.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QtDebug>

namespace DilOrtam {

QString sayiYaz(qint64 sayi)
{
    return QString::number(sayi);
}

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    if (metin.isEmpty())
        return metin;
    // The first character may be a surrogate pair.
    const qsizetype ilkUzunluk = (metin.at(0).isHighSurrogate() && metin.size() > 1) ? 2 : 1;
    return metin.left(ilkUzunluk).toUpper() + metin.mid(ilkUzunluk).toLower();
}

QString kelimelerinIlkHarfiniBuyut(const QString& metin)
{
    QStringList parcalar;
    QString parca;
    bool oncekiBosluk = false;
    for (const QChar c : metin) {
        if (c == u' ') {
            if (!oncekiBosluk) {
                parcalar << parca;
                parca.clear();
            }
            oncekiBosluk = true;
        } else {
            parca += c;
            oncekiBosluk = false;
        }
    }
    parcalar << parca;
    for (QString& p : parcalar)
        p = cumleninIlkHarfiniBuyut(p);
    return parcalar.join(u' ');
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
