#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class MatematikHelper
{
public:
    // 7 -> "07"; 12 and 123 stay as they are.
    static QString basinaSifirKoyarakBasamagaTamamla(qint64 sayi);
    // The digits 0-9 of the text read as one number ("9-A" -> 9, "1.2.10" -> 1210);
    // none without digits or when they do not fit into 64 bits.
    static std::optional<qint64> getMetinIcindekiSayi(const QString& metin);
    // 0 for an empty list, else the smallest item.
    static double getMinItem(const QList<double>& liste);
    // The largest item, starting from 0 (empty or all negative gives 0).
    static double getMaxItem(const QList<double>& liste);
};
