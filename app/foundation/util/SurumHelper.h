#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Version texts compared part by part as numbers: "2.5.0" is newer than
// "2.4.10", "2.4" equals "2.4.0", and a build suffix ("1.2.1+23") is left
// out of the comparison.
class SurumHelper
{
public:
    // The numbers of the dotted part: "1.2.1+23" gives 1, 2, 1; a part
    // without digits counts as 0. Empty when the text holds no digit there.
    static QList<qint64> parcalar(const QString& surum);
    // Negative, 0 or positive as a is older than, equal to or newer than b;
    // missing parts count as 0.
    static int karsilastir(const QString& a, const QString& b);
    static int karsilastir(const QList<qint64>& a, const QList<qint64>& b);
    // A feature of version `gereken` needs a newer app than `uygulama`: both
    // carry a version and the app's is older. A text without digits never does.
    static bool isDahaYeniGerekir(const QString& uygulama, const QString& gereken);
};
