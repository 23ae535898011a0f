#pragma once

#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Log.h"

#include <QStringList>

// The messages the log holds from one place ("Class->method"), oldest first.
inline QStringList logMesajlari(const QString& yer)
{
    QStringList l;
    for (const auto& k : GenelKutuServis::inst().log.degerler())
        if (k->konum == yer)
            l << k->mesaj;
    return l;
}
