/*
 * Answers whether the remote version is newer; equal versions give false.
 */
#include "help/servis/SurumData.h"

#include "foundation/util/SurumHelper.h"

bool SurumData::isYeniSurumVar(const QString& mevcut, const QString& uzak)
{
    return SurumHelper::karsilastir(uzak, mevcut) > 0;
}
