#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A user's folder for the tests that delete near links: a few files of
// known bytes, one of them in a sub-folder.
inline void kullaniciKlasoruYap(const QString& kok)
{
    const QList<std::pair<QString, QByteArray>> dosyalar = {
        {QStringLiteral("odev.pdf"), QByteArray("%PDF-1.4 the user's own")},
        {QStringLiteral("notlar.txt"), QByteArray("keep me\n")},
        {QStringLiteral("alt/derin.txt"), QByteArray(3000, 'd')},
    };
    for (const auto& [ad, icerik] : dosyalar) {
        const QString yol = QDir(kok).filePath(ad);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(yol).absolutePath()));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(icerik), icerik.size());
    }
}

// Every entry under the folder, not following links, one line each in name
// order: "<path>/" for a folder, "<path> -> <target>" for a link, else the
// path with the size and a hash of the bytes. Two equal answers mean nothing
// in the tree was touched. Plain text, so that a failure prints it.
inline std::string klasorAgaci(const QString& kok)
{
    QStringList agac;
    const std::function<void(const QString&)> gez = [&](const QString& klasor) {
        const auto girdiler = QDir(klasor).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot,
                                                         QDir::Name);
        for (const QFileInfo& g : girdiler) {
            const QString ad = QDir(kok).relativeFilePath(g.filePath());
            if (g.isSymLink()) {
                agac << ad + QStringLiteral(" -> ") + g.symLinkTarget();
            } else if (g.isDir()) {
                agac << ad + QLatin1Char('/');
                gez(g.filePath());
            } else {
                QFile f(g.filePath());
                const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                agac << QStringLiteral("%1 %2 bytes %3")
                            .arg(ad)
                            .arg(f.isOpen() ? bytes.size() : -1)
                            .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
            }
        }
    };
    gez(kok);
    return agac.join(QLatin1Char('\n')).toStdString();
}
