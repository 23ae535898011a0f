/*
 * Builds the editor's page from two frames: one with the name field, one whose header shows the
 * kind of entry and the selected count above the groups. The controller holds the data and this
 * class only displays it: typing goes to `onAdDegisti`, the count label follows `secilenAdet`, and
 * `yenilendi` triggers a redraw of the groups.
 */
#include "reports/papers_ekran/DersOzelEditEkran.h"

#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/AlanKurallari.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DersOzelEditEkran::DersOzelEditEkran()
{
    setAd(QStringLiteral("DersOzelEditEkran"));
    _c = controllerEkle(new DersOzelEditController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();

    QVBoxLayout* sutun = _kur(_c, _c->baslik);

    auto* form = new QWidget;
    auto* fy = new QVBoxLayout(form);
    _ad = new FormAlani(g.ad(), _c->adAlani, AlanKurallari::bos, [this](const QString& t) { _c->onAdDegisti(t); },
                        form);
    fy->addWidget(_ad);
    sutun->addWidget(new Cerceve(form, g.itemBilgileri(d.ozelSinavKagidi())));

    auto* baslik = new QWidget;
    auto* by = new QHBoxLayout(baslik);
    by->setContentsMargins(0, 0, 0, 0);
    auto* tur = new QLabel(baslik);
    tur->setObjectName(QStringLiteral("secimTuru"));
    auto* adet = new QLabel(baslik);
    adet->setObjectName(QStringLiteral("secilenAdet"));
    for (QLabel* l : {tur, adet}) {
        l->setFont(Tema::yazi(10, QFont::Medium));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Tema::ikincil());
        l->setPalette(p);
    }
    by->addWidget(tur);
    by->addStretch();
    by->addWidget(adet);
    // Starts empty; `_listeyiCiz` fills this layout whenever the controller has rebuilt its
    // groups.
    _govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(_govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(0);
    sutun->addWidget(new Cerceve(_govde, std::nullopt, baslik));
    sutun->addStretch();

    _formBagla(_c, {_ad});
    new Gozlemci(this, [this, adet] {
        // The same form as every selection count ("1 selected", "3 selected").
        adet->setText(DilGenel::inst().adetSecili(_c->secilenAdet.deger()));
    });
    // The paper is copied into the controller only in its load step, so whether to ask for classes
    // or students is unknown while the page is built. The label therefore gets its text here.
    connect(_c, &DersOzelEditController::yenilendi, this, [this, tur] {
        const Dil& d = Dil::inst();
        tur->setText(DilGenel::inst().itemSec(_c->kagit.isSinif ? d.sinif() : d.ogrenci()));
        _listeyiCiz();
    });
}

// Empties the layout before drawing, otherwise a second `yenilendi` would add the groups below the
// old ones.
void DersOzelEditEkran::_listeyiCiz()
{
    WidgetSilici::duzeniBosalt(_govdeDuzeni);
    if (_c->kagit.isSinif) {
        for (const SecimGrupPtr& g : _c->gruplar)
            _govdeDuzeni->addWidget(new SecimListeWidget(g, _govde));
        return;
    }
    // The third argument is true for every group but the last: with three groups it is true, true,
    // false.
    for (qsizetype i = 0; i < _c->gruplar.size(); ++i)
        _govdeDuzeni->addWidget(new SecimGrupWidget(_c->gruplar[i], {}, i + 1 < _c->gruplar.size(), _govde));
}

#include "moc_DersOzelEditEkran.cpp"
