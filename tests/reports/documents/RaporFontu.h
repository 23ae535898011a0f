#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The font the reports are set in, as the program delivers it.
inline QByteArray raporFontu()
{
    QFile f(QString::fromLocal8Bit(qgetenv("VIRELSA_DATA_DIR")) + "/assets/_standart/font/Roboto-Regular.ttf");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}
