/*
 * Shows the edited and the standard languages in two framed lists and passes taps and buttons to
 * DilAyarController. The controller never opens pages itself: it calls the two functions set in
 * the constructor, which show the picker and the translation editor. Results come back as changed
 * observables, and one observer refills both lists from them.
 */
#include "languages/ekran/DilAyarEkrani.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilDuzenleEkran.h"
#include "languages/ekran/DilListesi.h"
#include "languages/ekran/DilSecimEkran.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DilAyarEkrani::DilAyarEkrani()
{
    setAd(QStringLiteral("DilAyarEkrani"));
    _c = controllerEkle(new DilAyarController);
    _c->dilSecici = [this](DilAyarController::Yanit yanit) { DilSecimEkran::sec(this, std::move(yanit)); };
    // The editor receives a pointer to the service, not a copy, so the service has to outlive the
    // editor page. Without a navigator the call does nothing.
    _c->duzenleyici = [this](const DilData& dil, DilDuzenlemeServis& servis) {
        if (gezgin())
            gezgin()->push(new DilDuzenleEkran, QVariant::fromValue(DilDuzenleControllerArgument{dil, &servis}));
    };
    // Comes last because kur() builds the body at once, and the body already reads _c.
    kur({&_c->isAramaAcik, [this](const QString& metin) { _c->onAra(metin); }});
}

QString DilAyarEkrani::baslikMetni() const
{
    return DilGenel::inst().dilAyarlari();
}

void DilAyarEkrani::govdeKur(QVBoxLayout* y)
{
    const DilGenel& g = DilGenel::inst();
    // The lists get functions that make a row, so isSecili() is asked anew for each row made. The
    // language is captured by value in the click handlers, which keeps them independent of the
    // list it came from.
    _duzenlenmis = new DilListesi([this](const DilData& dil, QWidget* ust) { return _duzenlenmisSatir(dil, ust); });
    _standart = new DilListesi([this](const DilData& dil, QWidget* ust) {
        auto* satir = new DilSatiri(dil, _c->isSecili(dil, false), ust);
        connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->setDil(dil, false); });
        return satir;
    });

    auto* baslik = new QWidget;
    auto* bY = new QHBoxLayout(baslik);
    bY->setContentsMargins(0, 0, 0, 0);
    auto* bYazi = new QLabel(g.duzenledigimDiller(), baslik);
    bYazi->setStyleSheet(QStringLiteral("color:%1;font-weight:600;").arg(Tema::soluk().name()));
    bY->addWidget(bYazi, 1);
    auto* ekle = metinDugmesi(g.ekle(), QStringLiteral("ekleDugmesi"), Tema::vurgu().name());
    connect(ekle, &QPushButton::clicked, this, [this] { _c->onDuzenlenecekDilEkle(); });
    bY->addWidget(ekle);

    QVBoxLayout* ic = kaydirmaliAlan(y);
    ic->addWidget(new Cerceve(_duzenlenmis, std::nullopt, baslik));
    ic->addWidget(new Cerceve(_standart, g.standartDiller()));
    ic->addStretch(1);

    new Gozlemci(this, [this] {
        // The value is not used here; reading it makes the observer run again when the language in
        // use changes, so the rows are refilled and the in-use mark moves.
        _c->mevcutDil.deger();
        const DilGenel& g = DilGenel::inst();
        _duzenlenmis->doldur(_c->duzenlenmisListe.deger(), g.itemBulunmuyor(g.dil()));
        _standart->doldur(_c->standartListe.deger());
    });
}

// Passes true to isSecili() and setDil(), where the standard rows pass false. This tells an edited
// language from the standard one with the same code.
DilSatiri* DilAyarEkrani::_duzenlenmisSatir(const DilData& dil, QWidget* ust)
{
    const DilGenel& g = DilGenel::inst();
    auto* satir = new DilSatiri(dil, _c->isSecili(dil, true), ust);
    auto* duzenle = metinDugmesi(g.duzenle(), QStringLiteral("duzenleDugmesi"), Tema::vurgu().name());
    connect(duzenle, &QPushButton::clicked, this, [this, dil] { _c->onDuzenle(dil); });
    auto* sil = metinDugmesi(g.sil(), QStringLiteral("silDugmesi"), QStringLiteral("#d32f2f"));
    connect(sil, &QPushButton::clicked, this, [this, dil] { _c->onSil(dil); });
    satir->altaEkle(duzenle);
    satir->altaEkle(sil);
    connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->setDil(dil, true); });
    return satir;
}

#include "moc_DilAyarEkrani.cpp"
