/*
 * Derives the paths of the engine's assets, locale data and application from the stored folder,
 * resolved anew on each call; nothing here checks that they exist.
 */
#include "engine/view/MotorProje.h"

#include <QCoreApplication>
#include <QDir>

MotorProje::MotorProje(QString veriKlasoru) : _veriKlasoru(std::move(veriKlasoru)) {}

QString MotorProje::cozulmusVeriKlasoru() const
{
    if (QDir::isAbsolutePath(_veriKlasoru))
        return QDir::cleanPath(_veriKlasoru);
    // Needs the application object, which knows the executable's folder; the working directory
    // plays no part.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(_veriKlasoru));
}

QString MotorProje::varlikKlasoru() const
{
    return QDir(cozulmusVeriKlasoru()).filePath(QStringLiteral("engine_assets"));
}

QString MotorProje::yerelVeriDosyasi() const
{
    return QDir(cozulmusVeriKlasoru()).filePath(QStringLiteral("icudtl.dat"));
}

QString MotorProje::uygulamaYolu() const
{
    return QDir(cozulmusVeriKlasoru()).filePath(QStringLiteral("app.so"));
}
