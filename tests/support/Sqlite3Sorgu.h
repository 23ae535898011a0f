#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// A query answered by the sqlite3 command-line tool on the data base file at
// `yol`, one line per row; a failure of the tool fails the test.
inline QStringList sqlite3Sorgu(const QString& yol, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {yol, sql});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
