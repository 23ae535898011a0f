#pragma once

#include <QString>

// One script group of the font catalogue: the web-font service's subset
// name, a sample sentence in the script and a default family (data only).
struct FontGrupData
{
    QString subset;
    QString ornekMetin;
    QString varsayilanAile;
};
