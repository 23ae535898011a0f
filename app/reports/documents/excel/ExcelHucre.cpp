/*
 * Creates positioned cells whose look is picked at construction; the heading flag itself is not
 * kept, so later changes go through style.
 */
#include "reports/documents/excel/ExcelHucre.h"

ExcelHucre::ExcelHucre(bool isBaslik, int x, int y, const QString& icerik)
    : x(x)
    , y(y)
    , icerik(icerik)
    , style(isBaslik ? styleBaslik() : styleIcerik())
{
}

ExcelStil ExcelHucre::styleBaslik()
{
    ExcelStil stil;
    stil.kalin = true;
    return stil;
}

ExcelStil ExcelHucre::styleIcerik()
{
    return {};
}
