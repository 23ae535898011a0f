/*
 * Runs the picker from opening to answer: `sec` pushes the page, a tapped row passes its language
 * to the controller's `onKapat`, and `kapatici` pops the page with that language as the result.
 * The callback given to `sec` then receives it as an optional.
 */
#include "languages/ekran/DilSecimEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilListesi.h"
#include "shell/parts/Cerceve.h"

#include <QVBoxLayout>

DilSecimEkran::DilSecimEkran()
{
    setAd(QStringLiteral("DilSecimEkran"));
    _c = controllerEkle(new DilSecimController);
    _c->kapatici = [this](const DilData& dil) {
        if (gezgin())
            gezgin()->pop(QVariant::fromValue(dil));
    };
    kur({&_c->isAramaAcik, [this](const QString& metin) { _c->onAra(metin); }});
}

void DilSecimEkran::sec(Sayfa* sayfa, std::function<void(const std::optional<DilData>&)> yanit)
{
    // Without a navigator the answer comes at once, before `sec` returns; otherwise only when the
    // picker closes.
    Gezgin* gezgin = sayfa ? sayfa->gezgin() : nullptr;
    if (!gezgin) {
        yanit(std::nullopt);
        return;
    }
    gezgin->push(new DilSecimEkran, {}, [yanit](const QVariant& sonuc) {
        // A result that holds no `DilData` becomes an empty optional.
        yanit(sonuc.canConvert<DilData>() ? std::optional<DilData>(sonuc.value<DilData>()) : std::nullopt);
    });
}

QString DilSecimEkran::baslikMetni() const
{
    const DilGenel& g = DilGenel::inst();
    return g.itemSec(g.dil());
}

void DilSecimEkran::govdeKur(QVBoxLayout* y)
{
    _liste = new DilListesi([this](const DilData& dil, QWidget* ust) {
        auto* satir = new DilSatiri(dil, false, ust);
        // `dil` is captured by value, since the reference is only good for this call.
        connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->onKapat(dil); });
        return satir;
    });
    QVBoxLayout* ic = kaydirmaliAlan(y);
    ic->addWidget(new Cerceve(_liste, DilGenel::inst().standartDiller()));
    ic->addStretch(1);

    new Gozlemci(this, [this] { _liste->doldur(_c->liste.deger()); });
}

#include "moc_DilSecimEkran.cpp"
