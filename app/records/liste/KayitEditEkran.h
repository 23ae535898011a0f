#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "engine/state/Sayfa.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/Loader.h"
#include "shell/parts/EkranParcalari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The page of the record edit screens: the title bar (close, title, save),
// a scrolling column of cards and the busy overlay, bound to the screen's
// KayitEditController: save adds or updates as the mode says, the controller
// closes the page with its result, and the route argument of type A reaches
// the controller before its load step.
class KayitEditEkran : public Sayfa
{
    Q_OBJECT
public:
    EditBaslikCubugu* baslikCubugu() const { return _cubuk; }

protected:
    // Builds the page; answers the column the screen puts its cards into.
    template <class C>
    QVBoxLayout* _kur(C* c, const QString& itemAdi, QList<QWidget*> ekEylemler = {})
    {
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        y->setSpacing(0);
        _cubuk = new EditBaslikCubugu([c] { c->onKapat(); }, [c] {
            if (c->isDuzenleme.sessizDeger())
                c->onGuncelle();
            else
                c->onEkle();
        }, std::move(ekEylemler));
        y->addWidget(_cubuk);
        // Enter in a field saves, Escape closes as the close button does.
        setVarsayilanButon(_cubuk->kaydetDugmesi());
        _cubuk->kapatDugmesi()->setProperty(Sayfa::geriDugmesiAdi, true);
        auto* alan = new QScrollArea(this);
        alan->setWidgetResizable(true);
        alan->setFrameShape(QFrame::NoFrame);
        // Its controls take the focus; the frame itself would show none.
        alan->setFocusPolicy(Qt::NoFocus);
        auto* ic = new QWidget;
        auto* sutun = new QVBoxLayout(ic);
        alan->setWidget(ic);
        y->addWidget(alan, 1);
        _loader = new Loader(this);
        _loader->setGorunur(false);
        new Gozlemci(this, [this, c, itemAdi] {
            _cubuk->setBaslik(c->isDuzenleme.deger() ? itemAdi : DilGenel::inst().yeniItem(itemAdi));
        });
        new Gozlemci(this, [this, c] { _loader->setGorunur(c->isYukleniyor.deger()); });
        c->kapat = EkranParcalari::sonuclaDon(this);
        _argumanAl = [this, c] { _argumaniVer(c); };
        return sutun;
    }

    // The form's fields: save checks them all (showing their messages), an
    // add resets their messages.
    template <class C>
    void _formBagla(C* c, QList<FormAlani*> alanlar)
    {
        c->formGecerli = [alanlar] {
            bool tamam = true;
            for (FormAlani* f : alanlar)
                tamam = f->dogrula() && tamam;
            return tamam;
        };
        // The cursor starts in the first field and is back there after
        // "save and next".
        if (!alanlar.isEmpty())
            setIlkAlan(alanlar.first()->alan());
        c->formuSifirla = [this, alanlar] {
            for (FormAlani* f : alanlar)
                f->sifirla();
            ilkAlanaGit();
        };
    }

    // The grade and branch fields side by side, as every record with a class
    // has them: digits for the grade, capitals for the branch.
    template <class C>
    QHBoxLayout* _sinifSubeSatiri(C* c, QWidget* form, FormAlani*& sinif, FormAlani*& sube)
    {
        FormAlani::Secenekler rakam;
        rakam.rakam = true;
        FormAlani::Secenekler buyuk;
        buyuk.buyukHarf = true;
        sinif = new FormAlani(Dil::inst().sinif(), c->sinifAlani, AlanKurallari::bos,
                              [c](const QString& t) { c->sinifDegisti(t); }, rakam, form);
        sube = new FormAlani(Dil::inst().sube(), c->subeAlani, AlanKurallari::sube,
                             [c](const QString& t) { c->subeDegisti(t); }, buyuk, form);
        auto* satir = new QHBoxLayout;
        satir->addWidget(sinif, 1, Qt::AlignTop);
        satir->addWidget(sube, 1, Qt::AlignTop);
        return satir;
    }

    void showEvent(QShowEvent* e) override
    {
        if (_argumanAl)
            _argumanAl();
        Sayfa::showEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        Sayfa::resizeEvent(e);
        if (_loader && _loader->isVisible())
            _loader->setGeometry(rect());
    }

private:
    template <class C>
    void _argumaniVer(C* c)
    {
        using A = typename decltype(c->arguman)::value_type;
        if (!c->arguman && arguman().template canConvert<A>())
            c->arguman = arguman().template value<A>();
    }
    EditBaslikCubugu* _cubuk = nullptr;
    Loader* _loader = nullptr;
    std::function<void()> _argumanAl;
};
