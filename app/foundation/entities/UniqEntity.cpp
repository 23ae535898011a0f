#include "foundation/entities/UniqEntity.h"

bool UniqEntity::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const UniqEntity*>(&diger);
    return d != nullptr && d->uid == uid;
}
