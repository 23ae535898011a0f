#pragma once

#include "reports/papers/SayfaPdf.h"

#include <QList>
#include <QString>

// One version of a paper: its PDF file and, once rendered, its pages.
struct KagitPdf
{
    QString yol;
    QList<SayfaPdf> sayfalar;

    // The file name without its extension, as the user sees the version.
    QString ad() const;
};
