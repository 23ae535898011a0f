#pragma once

#include "foundation/entities/PlanEntity.h"

#include <QMetaType>

#include <memory>

// Opens the plan editor on a stored plan. The editor updates this very record
// after a save, so the list that handed it in shows the change.
struct PlanEditControllerArgument
{
    std::shared_ptr<PlanEntity> plan;
};
Q_DECLARE_METATYPE(PlanEditControllerArgument)

