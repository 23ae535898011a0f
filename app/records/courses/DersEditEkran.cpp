/*
 * Builds the course form and ties it to DersEditController. Typed text goes to the controller
 * through adDegisti and sinifDegisti; the selected count and the class groups come back through
 * two observers. The groups are not kept in step one by one: a change of grade empties _govde and
 * builds its content again from secimler and bosMetin.
 */
#include "records/courses/DersEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/Loader.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/WidgetSilici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

DersEditEkran::DersEditEkran()
{
    setAd(QStringLiteral("DersEditEkran"));
    _c = controllerEkle(new DersEditController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    QVBoxLayout* iy = _kur(_c, d.ders());

    auto* form = new QWidget;
    auto* fy = new QVBoxLayout(form);
    _ad = new FormAlani(g.ad(), _c->adAlani, AlanKurallari::bos, [this](const QString& t) { _c->adDegisti(t); }, form);
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    _sinif = new FormAlani(d.sinif(), _c->sinifAlani, AlanKurallari::bos, [this](const QString& t) { _c->sinifDegisti(t); },
                           rakam, form);
    fy->addWidget(_ad);
    fy->addWidget(_sinif);
    iy->addWidget(new Cerceve(form, g.itemBilgileri(d.ders())));

    auto* baslik = new QWidget;
    auto* by = new QHBoxLayout(baslik);
    by->setContentsMargins(0, 0, 0, 0);
    by->addWidget(new QLabel(d.ogrenciler(), baslik));
    by->addStretch();
    auto* adet = new QLabel(baslik);
    adet->setObjectName(QStringLiteral("secilenAdet"));
    by->addWidget(adet);
    _govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(_govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    iy->addWidget(new Cerceve(_govde, std::nullopt, baslik));
    iy->addStretch();

    // Reads secilenAdet inside the observer, so a tick that changes the count also renews this
    // text.
    new Gozlemci(this, [this, adet] {
        // The same form as every selection count ("1 selected", "3 selected").
        adet->setText(DilGenel::inst().adetSecili(_c->secilenAdet.deger()));
    });
    new Gozlemci(this, [this] {
        // The value itself is not used; reading it ties this observer to the counter that
        // onSinifDegisti raises, as bosMetin and secimler are not observable.
        _c->grupSurumu.deger();
        // The old content has to go first, or the groups of the previous grade would stay above
        // the new ones.
        WidgetSilici::duzeniBosalt(_govdeDuzeni);
        if (!_c->bosMetin.isEmpty())
            _govdeDuzeni->addWidget(new KayitBulunmuyor(_c->bosMetin, _govde));
        for (const auto& giris : _c->secimler)
            _govdeDuzeni->addWidget(new SecimGrup2Widget(giris, _govde));
    });
    _formBagla(_c, {_ad, _sinif});
}


#include "moc_DersEditEkran.cpp"
