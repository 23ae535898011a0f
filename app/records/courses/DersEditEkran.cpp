#include "records/courses/DersEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/util/ListeExtension.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "records/liste/FormAlani.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/Loader.h"
#include "shell/parts/SecimGrupWidget.h"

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
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    _cubuk = new EditBaslikCubugu([this] { _c->onKapat(); }, [this] {
        if (_c->isDuzenleme.sessizDeger())
            _c->onGuncelle();
        else
            _c->onEkle();
    });
    y->addWidget(_cubuk);
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    auto* iy = new QVBoxLayout(ic);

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
    alan->setWidget(ic);
    y->addWidget(alan, 1);
    _loader = new Loader(this);
    _loader->setGorunur(false);

    new Gozlemci(this, [this] {
        _cubuk->setBaslik(_c->isDuzenleme.deger() ? Dil::inst().ders() : DilGenel::inst().yeniItem(Dil::inst().ders()));
    });
    new Gozlemci(this, [this] { _loader->setGorunur(_c->isYukleniyor.deger()); });
    new Gozlemci(this, [this, adet] {
        adet->setText(ListeExtension::toDizDil({QString::number(_c->secilenAdet.deger()), DilGenel::inst().secildi()}));
    });
    new Gozlemci(this, [this] {
        _c->grupSurumu.deger();
        while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
            delete o->widget();
            delete o;
        }
        for (const auto& giris : _c->secimler)
            _govdeDuzeni->addWidget(new SecimGrup2Widget(giris, _govde));
    });
    _c->formGecerli = [this] { return _ad->dogrula() & _sinif->dogrula(); };
    _c->formuSifirla = [this] {
        _ad->sifirla();
        _sinif->sifirla();
    };
    _c->kapat = [this](const QVariant& sonuc) {
        if (gezgin())
            gezgin()->pop(sonuc);
    };
}

void DersEditEkran::showEvent(QShowEvent* e)
{
    if (!_c->arguman && arguman().canConvert<DersEditControllerArgument>())
        _c->arguman = arguman().value<DersEditControllerArgument>();
    Sayfa::showEvent(e);
}

void DersEditEkran::resizeEvent(QResizeEvent* e)
{
    Sayfa::resizeEvent(e);
    if (_loader->isVisible())
        _loader->setGeometry(rect());
}
