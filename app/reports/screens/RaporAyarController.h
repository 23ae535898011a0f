#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/entities/PlanEntity.h"
#include "reports/settings/RaporAyar.h"

#include <QMetaType>
#include <QVariant>
#include <functional>
#include <optional>

// The route argument of the report settings: the one plan to report, or none
// when several plans are reported.
struct RaporAyarControllerArgument
{
    std::optional<PlanEntity> plan;
};
Q_DECLARE_METATYPE(RaporAyarControllerArgument)

// The report settings screen's controller: the settings (written the moment
// a row changes), the plan in one-plan mode, and closing with or without a
// report run.
class RaporAyarController : public Controller
{
    Q_OBJECT
public:
    RaporAyar raporAyar;
    Gozlenebilir<PlanEntity> plan;
    Gozlenebilir<bool> isTekPlan{false};

    // Set by the screen before the load step.
    QVariant arguman;
    // Closes the screen with a result (set by the screen).
    std::function<void(const QVariant&)> kapatici;

    // True: the opener runs the reports; false: it gets nothing.
    void onKapat(bool sonuc);

protected:
    void yuklendi() override;
};
