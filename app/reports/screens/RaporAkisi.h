#pragma once

#include "foundation/entities/PlanEntity.h"

#include <QList>
#include <functional>

class Gezgin;

// How the plan screens show the reports of their plans: the report settings
// screen (with the one plan, or none for several), and on OK the report run
// under a busy overlay over the opener, with its progress text and a cancel
// button; one plan's documents then open in the file screen, several plans'
// archive goes to save-or-share. `bitti` gets whether a run took place.
namespace RaporAkisi {

void raporlariGoster(Gezgin* gezgin, const QList<PlanEntity>& planlar, std::function<void(bool)> bitti = {});

} // namespace RaporAkisi
