#pragma once

#include <QString>

// The natural order of class names, hall names and texts with numbers:
// "9-A" before "10-A", "A 9" before "A 10". Plain comparisons use UTF-16
// code units, never a language's collation.
class SiralamaHelper
{
public:
    static int compareTo(const QString& a, const QString& b);
};
