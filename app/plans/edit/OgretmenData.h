#pragma once

#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <optional>

// One row of the proctor list: a teacher (none: a hall still without
// proctor) and a hall (none: a reserve proctor).
struct OgretmenData
{
    std::optional<OgretmenEntity> ogretmen;
    std::optional<SalonEntity> salon;

    // The teacher's stored reserve duties, plus this row when it is a reserve.
    int getYedekGorevSayisi() const;
};
