/*
 * Builds the form for one teacher and ties it to its controller. Text typed into the two fields
 * goes to adDegisti and gunlukDersDegisti, while the fields take what they show from the
 * controller's observables. The timetable below gets the same controller, so all three parts work
 * on one state.
 */
#include "records/teachers/OgretmenEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/FormAlani.h"
#include "records/teachers/ProgramWidget.h"
#include "shell/parts/Cerceve.h"

#include <QScrollArea>
#include <QVBoxLayout>

OgretmenEditEkran::OgretmenEditEkran()
{
    setAd(QStringLiteral("OgretmenEditEkran"));
    // Must come before the fields and the timetable, which are all constructed from this
    // controller.
    _c = controllerEkle(new OgretmenEditController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    QVBoxLayout* iy = _kur(_c, d.ogretmen());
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
    _program = new ProgramWidget(_c);
    iy->addWidget(_program);
    iy->addStretch();

    // Comes last because it takes the finished field pointers.
    _formBagla(_c, {_ad, _ders});
}


#include "moc_OgretmenEditEkran.cpp"
