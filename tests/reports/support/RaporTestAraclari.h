#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the independent checkers the report tests compare against.
namespace RaporTestAraclari {

struct Sonuc
{
    int kod = -1;
    QByteArray cikti;
    QByteArray hata;
};

// The bound of a run of calistir: many times what the checkers take on a
// busy machine (well under a second each), so that only a hang reaches it.
constexpr int kCalismaSiniriSn = 120;

// Runs a program with arguments and optional standard input. A run still
// going after `sinirSn` seconds is killed and fails the test as a timeout
// (kod -1), so that a slow run is never read as a finished one.
Sonuc calistir(const QString& program, const QStringList& argumanlar, const QByteArray& girdi = {},
               int sinirSn = kCalismaSiniriSn);

// /usr/bin/python3 with openpyxl: runs the script with the arguments.
Sonuc python(const QString& betik, const QStringList& argumanlar = {});

// Writes bytes to a file in the test's temporary folder and answers its path.
QString dosyaYaz(const QString& ad, const QByteArray& baytlar);

// pdftotext of the whole document (-layout), and a page-by-page split.
QString pdfMetni(const QString& yol, bool layout = true);
QStringList pdfSayfaMetinleri(const QString& yol);

// "Key: value" lines of pdfinfo.
QString pdfBilgi(const QString& yol, const QString& anahtar);

// Words with their boxes (pdftotext -bbox), page by page.
struct Kelime
{
    QString metin;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
QList<QList<Kelime>> pdfKelimeler(const QString& yol);

} // namespace RaporTestAraclari
