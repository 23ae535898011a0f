#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/entities/PlanEntity.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/settings/RaporAyar.h"

#include <QMetaType>
#include <QVariant>
#include <functional>
#include <memory>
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
    RaporAyarController();
    ~RaporAyarController() override;

    RaporAyar raporAyar;
    Gozlenebilir<PlanEntity> plan;
    Gozlenebilir<bool> isTekPlan{false};
    // Whether exam papers are made (key 20); the paper options and the
    // paper list show while it is on in one-plan mode.
    Gozlenebilir<bool> isSinavKagitlari;
    // The plan's papers, loaded only in one-plan mode.
    std::unique_ptr<SinavKagitlariServis> sinavKagitlariServis;

    // Set by the screen before the load step.
    QVariant arguman;
    // Closes the screen with a result (set by the screen).
    std::function<void(const QVariant&)> kapatici;

    // True: the opener runs the reports; false: it gets nothing.
    void onKapat(bool sonuc);

    void setSinavKagitlari(bool deger);
    // Codes above 3 make slow, large files: the user is told so first.
    void setSinavKagidiGoruntuKalitesi(int kod);

    // The paper list's actions; each redraws the list when it has finished.
    void kagitEkle(const DersKagitlariPtr& kayit);
    void kagitSil(const KagitPdf& kagit);
    void onOzelDersSil(const DersKagitlariPtr& kayit);
    void onOzelDersGuncelle(const DersKagitlariPtr& kayit);

signals:
    // The paper store was read again: redraw the paper list.
    void kagitlarDegisti(bool);

protected:
    void yuklendi() override;

private:
    // Runs a store operation; an error is logged and told, and sends no event.
    void _islem(const QString& yer, const std::function<QFuture<void>()>& islem);
};
