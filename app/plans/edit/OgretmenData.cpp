/*
 * Adds one to the stored reserve duties for a row without hall.
 */
#include "plans/edit/OgretmenData.h"

int OgretmenData::getYedekGorevSayisi() const
{
    if (!ogretmen)
        return 0;
    return ogretmen->getYedekGorevSayisi() + (salon ? 0 : 1);
}
