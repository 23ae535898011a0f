#include "records/teachers/OgretmenEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "records/liste/FormAlani.h"
#include "records/teachers/ProgramWidget.h"
#include "shell/parts/Cerceve.h"

#include <QScrollArea>
#include <QVBoxLayout>

OgretmenEditEkran::OgretmenEditEkran()
{
    setAd(QStringLiteral("OgretmenEditEkran"));
    _c = controllerEkle(new OgretmenEditController);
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
    _ad = new FormAlani(g.adSoyad(), _c->adAlani, AlanKurallari::bos, [this](const QString& t) { _c->adDegisti(t); }, form);
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    _ders = new FormAlani(d.gunlukDersSayisi(), _c->gunlukDersAlani, AlanKurallari::bos,
                          [this](const QString& t) { _c->gunlukDersDegisti(t); }, rakam, form);
    fy->addWidget(_ad);
    fy->addWidget(_ders);
    iy->addWidget(new Cerceve(form, g.itemBilgileri(d.ogretmen())));
    _program = new ProgramWidget(_c, ic);
    iy->addWidget(_program);
    iy->addStretch();
    alan->setWidget(ic);
    y->addWidget(alan, 1);

    new Gozlemci(this, [this] {
        _cubuk->setBaslik(_c->isDuzenleme.deger() ? Dil::inst().ogretmen() : DilGenel::inst().yeniItem(Dil::inst().ogretmen()));
    });
    _c->formGecerli = [this] { return _ad->dogrula() & _ders->dogrula(); };
    _c->formuSifirla = [this] {
        _ad->sifirla();
        _ders->sifirla();
    };
    _c->kapat = [this](const QVariant& sonuc) {
        if (gezgin())
            gezgin()->pop(sonuc);
    };
}

void OgretmenEditEkran::showEvent(QShowEvent* e)
{
    if (!_c->arguman && arguman().canConvert<OgretmenEditControllerArgument>())
        _c->arguman = arguman().value<OgretmenEditControllerArgument>();
    Sayfa::showEvent(e);
}
