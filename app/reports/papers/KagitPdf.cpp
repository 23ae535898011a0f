/*
 * Takes a version's name from its path: "k/A.1.pdf" gives "A.1".
 */
#include "reports/papers/KagitPdf.h"

#include <QFileInfo>

QString KagitPdf::ad() const
{
    return QFileInfo(yol).completeBaseName();
}
