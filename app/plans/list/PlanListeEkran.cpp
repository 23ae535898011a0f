/*
 * Connects the plan list controller to the screens around it and draws its rows. The constructor
 * creates the controller, gives it callbacks that push the editor, the manual placement screen or
 * the report flow, and then builds the list. The overrides add the row text, the reports menu
 * entry and the sort setting.
 */
#include "plans/list/PlanListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"
#include "plans/edit/PlanEditEkran.h"
#include "plans/list/PlanSiralamaWidget.h"
#include "plans/manual/ManuelYerlesimEkran.h"
#include "reports/screens/RaporAkisi.h"
#include "shell/parts/Loader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

PlanListeEkran::PlanListeEkran()
{
    setAd(QStringLiteral("PlanListeEkran"));
    _c = controllerEkle(new PlanListeController);
    // The navigator is looked up when the callback runs, and without one the request is dropped.
    // An empty argument opens the editor for a new plan, while guncelleEkraniAc passes the plan to
    // change.
    _c->ekleEkraniAc = [this](PlanListeController::SonucGeriCagir geri) {
        if (gezgin())
            gezgin()->push(new PlanEditEkran, {}, std::move(geri));
    };
    _c->guncelleEkraniAc = [this](const PlanListeController::KayitT& plan, PlanListeController::SonucGeriCagir geri) {
        if (gezgin())
            gezgin()->push(new PlanEditEkran, QVariant::fromValue(PlanEditControllerArgument{plan}), std::move(geri));
    };
    _c->manuelYerlesimAc = [this](const PlanListeController::KayitT& plan) {
        if (gezgin())
            gezgin()->push(new ManuelYerlesimEkran, QVariant::fromValue(ManuelYerlesimControllerArgument{plan}));
    };
    _c->raporAc = [this](const QList<PlanEntity>& planlar) { RaporAkisi::raporlariGoster(gezgin(), planlar); };
    _kur(_c, Kurulum{});
    // Shows the loader's cancel button while isRaporHazirlaniyor is true; pressing it sets the
    // flag back to false.
    new Gozlemci(this, [this] {
        yukleyici()->setIptalButonu(_c->isRaporHazirlaniyor.deger(), std::nullopt,
                                    [this] { _c->isRaporHazirlaniyor.set(false); });
    });
}

QWidget* PlanListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    // Rows arrive as the base record type; one that is not a plan gets an empty widget instead of
    // a null pointer.
    auto p = std::dynamic_pointer_cast<PlanEntity>(kayit);
    if (!p)
        return new QWidget;
    const QString alt = ListeExtension::toDizDil(
        {ZamanHelper::getTarihKisaFromTimeSpan(p->tarih),
         SayiExtension::toInciDil(p->saat, DilGenel::inst().adetinciSaat())});
    return _kutucuk(p->ad, _soluk(alt));
}

void PlanListeEkran::_menuDoldur(QMenu* menu)
{
    menu->addAction(Ikonlar::al(Ikon::dosya, palette().color(QPalette::Text)), DilGenel::inst().raporlar(), this,
                    [this] { _c->raporOlustur(_c->secilenler()); });
}

QList<ParcaFabrikasi> PlanListeEkran::_ayarSatirlari()
{
    PlanListeController* c = _c;
    // The sort type is read when the factory runs, so a row made later starts from the current
    // setting.
    return {[c]() -> QObject* { return new PlanSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); }); }};
}

#include "moc_PlanListeEkran.cpp"
