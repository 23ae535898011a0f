/*
 * Builds two fixed lists of 25 label and index pairs, each on the first call of its method, and
 * returns references to the same lists afterwards.
 */
#include "records/excel/DataSabitleri.h"

const QList<AdDeger>& DataSabitleri::excelSutunAdListe()
{
    static const QList<AdDeger> liste = [] {
        QList<AdDeger> l;
        for (int i = 0; i < 25; ++i)
            l.append(AdDeger{QString(QChar(u'A' + i)), i});
        return l;
    }();
    return liste;
}

const QList<AdDeger>& DataSabitleri::excelSatirAdListe()
{
    static const QList<AdDeger> liste = [] {
        QList<AdDeger> l;
        for (int i = 0; i < 25; ++i)
            l.append(AdDeger{QString::number(i + 1), i});
        return l;
    }();
    return liste;
}
