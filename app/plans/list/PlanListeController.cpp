/*
 * Supplies the plan-specific parts of the generic record list: how plans are read, deleted,
 * compared, searched and which extra rows their sheet offers. Opening and closing also switch the
 * keep-awake state on and off. Navigation is left to the callbacks manuelYerlesimAc and raporAc,
 * which the screen sets, so this code opens no screen itself.
 */
#include "plans/list/PlanListeController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/platform/EkranUyanik.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "help/servis/YardimServis.h"
#include "languages/Dil.h"
#include "shell/parts/EkranYok.h"

PlanListeController::PlanListeController()
{
    itemAdi = Dil::inst().plan();
    cogulBaslik = Dil::inst().planlar();
}

void PlanListeController::yuklendi()
{
    // The list is open on the morning of an exam: the screen stays awake.
    EkranUyanik::inst().setUyanik(true);
    KayitListeController::yuklendi();
}

void PlanListeController::kapatildi()
{
    KayitListeController::kapatildi();
    EkranUyanik::inst().setUyanik(false);
    YardimServis::inst().oneriVeTalepleriSor();
}

// Without seats and duties: a sort change or a load reads a few rows per
// plan, not every seat of every plan.
QList<PlanEntity> PlanListeController::_oku()
{
    return Veritabani::inst().plan().listele(false);
}

bool PlanListeController::_tablodanSil(const PlanEntity& kayit)
{
    return Veritabani::inst().plan().sil(kayit);
}

KayitSiralama::Karsilastirma<PlanEntity> PlanListeController::_karsilastirma(int siralamaType) const
{
    // The numbers are the values of the choices in PlanSiralamaWidget, so both must change
    // together. Any other value gives an empty comparator.
    switch (siralamaType) {
    case 0:
        return [](const PlanEntity& a, const PlanEntity& b) { return SiralamaHelper::compareTo(a.ad, b.ad); };
    case 1:
        // Compared rather than subtracted, so the result is -1, 0 or 1 whatever the size of the
        // values: 5 against 9 gives -1.
        return [](const PlanEntity& a, const PlanEntity& b) { return a.tarih < b.tarih ? -1 : a.tarih > b.tarih ? 1 : 0; };
    case 2:
        return [](const PlanEntity& a, const PlanEntity& b) { return a.saat < b.saat ? -1 : a.saat > b.saat ? 1 : 0; };
    default:
        return {};
    }
}

QString PlanListeController::_aramaMetni(const PlanEntity& kayit) const
{
    return StringExtension::adKatla(kayit.ad);
}

QList<PlanListeController::EkSatir> PlanListeController::_ekSatirlar(const KayitT& kayit)
{
    return {
        EkSatir{Ikon::dosya, DilGenel::inst().raporlar(), [this, kayit] { raporOlustur({kayit}); }},
        EkSatir{Ikon::duzenle, Dil::inst().yerleriEldenDegistir(),
                [this, kayit] {
                    // Checked when the row is used, not when it is built; without a callback the
                    // row does nothing.
                    if (manuelYerlesimAc)
                        manuelYerlesimAc(kayit);
                }},
    };
}

void PlanListeController::raporOlustur(const QList<KayitT>& planlar)
{
    if (planlar.isEmpty()) {
        Bildirim::uyari(DilGenel::inst().itemSecmediniz(Dil::inst().plan()));
        return;
    }
    if (!raporAc) {
        EkranYok::bildir();
        return;
    }
    // raporAc takes plans by value, so each shared record is copied out of its pointer.
    QList<PlanEntity> liste;
    for (const KayitT& p : planlar)
        liste.append(*p);
    raporAc(liste);
}

#include "moc_PlanListeController.cpp"
