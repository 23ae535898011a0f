/*
 * Reads and writes single values in an ini file, opening a fresh QSettings for each call. The
 * setters call sync, so the write is attempted before they return and its outcome can be read from
 * status.
 */
#include "foundation/platform/Tercihler.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
// The folder is created on each call if needed, since it may not exist on a first run.
QString dosya()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(klasor);
    return klasor + QStringLiteral("/tercihler.ini");
}
}

namespace Tercihler {

bool flag(const QString& anahtar, bool varsayilan)
{
    return QSettings(dosya(), QSettings::IniFormat).value(anahtar, varsayilan).toBool();
}

void setFlag(const QString& anahtar, bool deger)
{
    QSettings s(dosya(), QSettings::IniFormat);
    s.setValue(anahtar, deger);
    s.sync();
}

std::optional<double> sayi(const QString& anahtar)
{
    const QVariant v = QSettings(dosya(), QSettings::IniFormat).value(anahtar);
    if (!v.isValid())
        return std::nullopt;
    bool tamam = false;
    // A stored value can come back as text, so the conversion may fail: "12.5" gives 12.5, while
    // "abc" gives none and not a misleading 0.
    const double d = v.toDouble(&tamam);
    if (!tamam)
        return std::nullopt;
    return d;
}

bool setSayi(const QString& anahtar, double deger)
{
    QSettings s(dosya(), QSettings::IniFormat);
    s.setValue(anahtar, deger);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString metin(const QString& anahtar)
{
    return QSettings(dosya(), QSettings::IniFormat).value(anahtar).toString();
}

bool setMetin(const QString& anahtar, const QString& deger)
{
    QSettings s(dosya(), QSettings::IniFormat);
    s.setValue(anahtar, deger);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace Tercihler
