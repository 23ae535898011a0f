/*
 * Reads the folders from environment variables at each call and caches nothing.
 */
#include "TestOrtam.h"

#include <QDir>
#include <QtGlobal>

namespace TestOrtam {

QString ev()
{
    return qEnvironmentVariable("HOME");
}

QString kaynakKlasoru()
{
    return qEnvironmentVariable("VIRELSA_SOURCE_DIR");
}

QString veriKlasoru()
{
    return qEnvironmentVariable("VIRELSA_DATA_DIR");
}

QString fixture(const QString& yol)
{
    // With VIRELSA_SOURCE_DIR unset, the result is relative to the working directory.
    return QDir(kaynakKlasoru()).filePath(QStringLiteral("tests/") + yol);
}

} // namespace TestOrtam
