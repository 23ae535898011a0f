#pragma once

#include "help/sistem/OgreticiEntity.h"

#include <QList>
#include <QString>

// One group of the what's-new screen: the tutorials of one version text.
struct SurumOgreticiData
{
    QString surum;                   // the tutorials' version text as stored
    QList<qint64> surumParcalari;    // its dotted parts as numbers; empty without digits
    QList<OgreticiEntity> ogreticiler;
};
