/*
 * Runs external programs as child processes and turns what they print into values the tests can
 * assert on. Both the Python runner and the PDF readers go through calistir, which blocks until
 * the child ends and reports a failed start or a timeout as a test failure. A nonzero exit code is
 * only handed back in kod, and the PDF readers parse the output without looking at it.
 */
#include "RaporTestAraclari.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace RaporTestAraclari {

Sonuc calistir(const QString& program, const QStringList& argumanlar, const QByteArray& girdi, int sinirSn)
{
    Sonuc sonuc;
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " did not start: " << p.errorString().toStdString();
        return sonuc;
    }
    if (!girdi.isEmpty())
        p.write(girdi);
    // Ends the child's standard input; a program that reads to the end of its input would
    // otherwise wait until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(sinirSn * 1000)) {
        // Still running: its exit code would read 0. It is a timeout.
        p.kill();
        p.waitForFinished(10000);
        // Cut to 200 characters because an argument can be a whole Python script.
        ADD_FAILURE() << program.toStdString() << " " << argumanlar.join(QLatin1Char(' ')).left(200).toStdString()
                      << " timed out after " << sinirSn << " s";
        sonuc.hata = QByteArrayLiteral("timed out");
        return sonuc;
    }
    // A crashed child has no meaningful exit code, so it gets -1, the same value as a run that
    // never started.
    sonuc.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    sonuc.cikti = p.readAllStandardOutput();
    sonuc.hata = p.readAllStandardError();
    return sonuc;
}

Sonuc python(const QString& betik, const QStringList& argumanlar)
{
    return calistir(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), betik} + argumanlar);
}

QString dosyaYaz(const QString& ad, const QByteArray& baytlar)
{
    const QString yol = QDir::temp().filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.write(baytlar);
    // To look at the outputs after a run: VIRELSA_RAPOR_ORNEK=/some/folder
    const QString ornek = qEnvironmentVariable("VIRELSA_RAPOR_ORNEK");
    if (!ornek.isEmpty()) {
        QFile kopya(QDir(ornek).filePath(ad));
        if (kopya.open(QIODevice::WriteOnly))
            kopya.write(baytlar);
    }
    return yol;
}

QString pdfMetni(const QString& yol, bool layout)
{
    QStringList arg;
    if (layout)
        arg << QStringLiteral("-layout");
    // The dash sends the text to standard output, where calistir collects it.
    arg << yol << QStringLiteral("-");
    return QString::fromUtf8(calistir(QStringLiteral("pdftotext"), arg).cikti);
}

QStringList pdfSayfaMetinleri(const QString& yol)
{
    QStringList sayfalar = pdfMetni(yol).split(QChar(0x0C));
    // pdftotext ends every page with a form feed, so two pages split into three parts, the last
    // one empty. Only that one is dropped; a blank final page keeps its place.
    if (!sayfalar.isEmpty() && sayfalar.last().trimmed().isEmpty())
        sayfalar.removeLast();
    return sayfalar;
}

QString pdfBilgi(const QString& yol, const QString& anahtar)
{
    const QString cikti = QString::fromUtf8(calistir(QStringLiteral("pdfinfo"), {yol}).cikti);
    for (const QString& satir : cikti.split(QLatin1Char('\n')))
        if (satir.startsWith(anahtar + QLatin1Char(':')))
            return satir.mid(anahtar.size() + 1).trimmed();
    return {};
}

QList<QList<Kelime>> pdfKelimeler(const QString& yol)
{
    QList<QList<Kelime>> sayfalar;
    const QByteArray html = calistir(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), yol, QStringLiteral("-")}).cikti;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Added even if no word follows, so a list's index stays the page number minus one.
            sayfalar.append(QList<Kelime>{});
        } else if (xml.name() == QLatin1String("word") && !sayfalar.isEmpty()) {
            const auto a = xml.attributes();
            Kelime k;
            k.xMin = a.value(QLatin1String("xMin")).toDouble();
            k.yMin = a.value(QLatin1String("yMin")).toDouble();
            k.xMax = a.value(QLatin1String("xMax")).toDouble();
            k.yMax = a.value(QLatin1String("yMax")).toDouble();
            // Moves the reader on to the word's end tag, so the attributes are taken before it.
            k.metin = xml.readElementText();
            sayfalar.last().append(k);
        }
    }
    return sayfalar;
}

} // namespace RaporTestAraclari
