#pragma once

#include "foundation/entities/PlanEntity.h"
#include "foundation/settings/PlanAyar.h"
#include "records/liste/KayitListeController.h"

#include <functional>

// The plan list: every stored plan sorted by the plan-list settings, search
// by name, selection with bulk delete and reports, the row sheet with
// reports, manual placement, edit and delete. Plans are read without their
// seats and duties; the screens that need them read them.
class PlanListeController : public KayitListeController<PlanEntity, PlanAyar>
{
    Q_OBJECT
public:
    PlanListeController();

    Gozlenebilir<bool> isRaporHazirlaniyor{false};

    // Set by the screen; tests replace them.
    std::function<void(const KayitT&)> manuelYerlesimAc;
    // The report settings and run of the plans; absent: not available yet.
    std::function<void(const QList<PlanEntity>&)> raporAc;

    void raporOlustur(const QList<KayitT>& planlar);

protected:
    void yuklendi() override;
    void kapatildi() override;
    QList<PlanEntity> _oku() override;
    bool _tablodanSil(const PlanEntity& kayit) override;
    KayitSiralama::Karsilastirma<PlanEntity> _karsilastirma(int siralamaType) const override;
    QString _aramaMetni(const PlanEntity& kayit) const override;
    QString _baslik(const PlanEntity& kayit) const override { return kayit.ad; }
    QString _sinifAdi() const override { return QStringLiteral("PlanListeController"); }
    QList<EkSatir> _ekSatirlar(const KayitT& kayit) override;
    bool _ekSatirlarOnde() const override { return true; }
    // Plans from the editor: all plans in the list's sort, as the hall list does.
    void _eklendiSonrasi() override { sirala(tumKayitlar); }
};
