/*
 * Keeps the program's settings as texts in one map, filled from two JSON files. The distribution
 * file is read first and the user's file second, so the latter overrides it key by key.
 * Environment variables can move the data folder and the distribution file. Values set with
 * ayarla() live in memory alone.
 */
#include "foundation/config/Yapilandirma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtGlobal>

namespace {
const char* dosyaAdi = "virelsa.json";
}

// The first call builds the object and reads the files. The default paths depend on the
// application object, so it should exist by then.
Yapilandirma& Yapilandirma::inst()
{
    static Yapilandirma yapilandirma;
    return yapilandirma;
}

Yapilandirma::Yapilandirma()
{
    yukle();
}

// Starting from an empty map also drops whatever ayarla() had set.
void Yapilandirma::yukle()
{
    _degerler.clear();
    _dosyaOku(dagitimDosyasi());
    _dosyaOku(kullaniciDosyasi());
}

QString Yapilandirma::metin(const QString& anahtar, const QString& varsayilan) const
{
    return _degerler.value(anahtar, varsayilan);
}

bool Yapilandirma::var(const QString& anahtar) const
{
    return _degerler.contains(anahtar);
}

void Yapilandirma::ayarla(const QString& anahtar, const QString& deger)
{
    _degerler.insert(anahtar, deger);
}

QString Yapilandirma::veriKlasoru()
{
    const QString ortam = qEnvironmentVariable("VIRELSA_DATA_DIR");
    if (!ortam.isEmpty())
        return ortam;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

QString Yapilandirma::varlik(const QString& yol)
{
    return QDir(veriKlasoru()).filePath(yol);
}

QString Yapilandirma::dagitimDosyasi()
{
    // VIRELSA_CONFIG names the file itself, not a folder, and takes precedence over the data
    // folder.
    const QString ortam = qEnvironmentVariable("VIRELSA_CONFIG");
    if (!ortam.isEmpty())
        return ortam;
    return QDir(veriKlasoru()).filePath(QString::fromLatin1(dosyaAdi));
}

QString Yapilandirma::kullaniciDosyasi()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty path tells _dosyaOku() to skip this source.
    if (klasor.isEmpty())
        return {};
    return QDir(klasor).filePath(dosyaAdi);
}

void Yapilandirma::_dosyaOku(const QString& yol)
{
    if (yol.isEmpty())
        return;
    QFile dosya(yol);
    // A file that is absent or cannot be opened is passed over silently, since neither file has to
    // exist.
    if (!dosya.open(QIODevice::ReadOnly))
        return;
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(dosya.readAll(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject()) {
        qWarning("Yapilandirma: %s is not a JSON object and is ignored (%s)", qPrintable(yol),
                 qPrintable(hata.errorString()));
        return;
    }
    const QJsonObject nesne = belge.object();
    for (auto it = nesne.begin(); it != nesne.end(); ++it) {
        // Seventeen digits let a double be read back exactly: 5 becomes "5", while 0.1 becomes
        // "0.10000000000000001". Nulls, arrays and nested objects are skipped, so a null in the
        // user's file does not remove the distribution's value.
        if (it.value().isString())
            _degerler.insert(it.key(), it.value().toString());
        else if (it.value().isDouble())
            _degerler.insert(it.key(), QString::number(it.value().toDouble(), 'g', 17));
        else if (it.value().isBool())
            _degerler.insert(it.key(), it.value().toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    }
}
