#include "foundation/platform/Tercihler.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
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

} // namespace Tercihler
