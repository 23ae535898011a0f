/*
 * Builds the drop-down choices for the import settings, pairing the label a user knows with an
 * index from 0: "D" carries 3, row "3" carries 2.
 */
#include "records/teachers/OgretmenExcelAyar.h"

namespace DataSabitleri {

QList<AdDeger> excelSutunAdListe()
{
    QList<AdDeger> liste;
    for (int i = 0; i < 25; ++i)
        liste.append(AdDeger{QString(QChar(u'A' + i)), i});
    return liste;
}

QList<AdDeger> excelSatirAdListe()
{
    QList<AdDeger> liste;
    for (int i = 0; i < 25; ++i)
        liste.append(AdDeger{QString::number(i + 1), i});
    return liste;
}

} // namespace DataSabitleri
