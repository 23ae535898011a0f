#include "foundation/util/ListeExtension.h"

#include "foundation/util/DilBicimi.h"

namespace ListeExtension {

QString toDizDilYonlu(const QStringList& metinler, bool sagdanSola, bool isBoslukBirak)
{
    QStringList sirali = metinler;
    if (sagdanSola)
        std::reverse(sirali.begin(), sirali.end());
    return sirali.join(isBoslukBirak ? QStringLiteral(" ") : QString());
}

QString toDizDil(const QStringList& metinler, bool isBoslukBirak)
{
    return toDizDilYonlu(metinler, DilBicimi::isSagdanSola(), isBoslukBirak);
}

} // namespace ListeExtension
