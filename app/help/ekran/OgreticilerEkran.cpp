/*
 * Builds the full tutorial list and the list of one group from the same parts: a title bar, a
 * search frame and the sections below it. Each constructor creates its controller first, then
 * binds navigation and a floating-button flag, and last lays out widgets that refer to the
 * controller. The full list adds a message button and a pop-up menu for refreshing. The group
 * screen gets its topic through the route argument, which it passes to the controller when shown,
 * and its title follows that topic.
 */
#include "help/ekran/OgreticilerEkran.h"

#include "engine/state/Gozlemci.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/OgreticiListeGorunumu.h"
#include "help/ekran/OgreticilerController.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets one of the floating-button service's screen flags while the page is
// ready, and announces each change.
void bayragiBagla(Sayfa* sayfa, bool YuzenDugmeServis::*bayrak)
{
    // The pointer to member lets both screens share this code, each with its own flag. The flag is
    // written before durumDegisti() so that whoever reacts to the signal reads the new value.
    QObject::connect(sayfa, &Sayfa::yuklendi, sayfa, [bayrak] {
        YuzenDugmeServis::inst().*bayrak = true;
        YuzenDugmeServis::inst().durumDegisti();
    });
    QObject::connect(sayfa, &Sayfa::kapatildi, sayfa, [bayrak] {
        YuzenDugmeServis::inst().*bayrak = false;
        YuzenDugmeServis::inst().durumDegisti();
    });
}

// The page under the title bar: the search frame, and under it the sections
// on the shared list, which scrolls.
QWidget* govde(OgreticiAramaController& c, OgreticiListeGorunumu::Konular konular, QWidget* ust, QLineEdit** arama)
{
    auto* ic = new QWidget(ust);
    auto* y = new QVBoxLayout(ic);
    y->setContentsMargins(4, 0, 4, 12);
    y->setSpacing(0);
    // The arama out parameter brings the search field back to the screen, which keeps it for its
    // aramaAlani() getter.
    y->addWidget(new Cerceve(OgreticiListeGorunumu::aramaAlani(c, nullptr, arama), DilGenel::inst().ogreticilerdeAra()));
    // Stretch 1 gives the list all the height the search frame leaves.
    y->addWidget(new OgreticiListeGorunumu(c, konular), 1);
    return ic;
}

// The controllers only call these functions, so they need not know which screens open a tutorial
// or a group.
void gezinmeyiBagla(OgreticiAramaController& c)
{
    c.ogreticiEkrani = [](const OgreticiEntity& o) { OgreticiEkranlari::detayEkraniAc(o); };
    c.grupEkrani = [](const OgreticiGrupEntity& g) { OgreticiEkranlari::grupEkraniAc(g); };
}

} // namespace

OgreticilerEkran::OgreticilerEkran()
{
    setAd(QStringLiteral("OgreticilerEkran"));
    _c = controllerEkle(new OgreticilerController);
    gezinmeyiBagla(*_c);
    bayragiBagla(this, &YuzenDugmeServis::ogreticilerEkraniAcik);
    const DilGenel& g = DilGenel::inst();

    QToolButton* mesaj = EkranParcalari::baslikDugmesi(g.mesajYazin(), g.mesajYazin(), this);
    mesaj->setObjectName(QStringLiteral("mesajYazin"));
    connect(mesaj, &QToolButton::clicked, this, [] {
        // The message screen is a function set from elsewhere; while it is empty, a click does
        // nothing.
        if (const auto& f = YuzenDugmeServis::inst().ekranlar.mesajEkrani)
            f(0);
    });
    auto* menu = new QToolButton(this);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setText(QStringLiteral("⋮"));
    menu->setAutoRaise(true);
    // Qt draws its own arrow on a button with a menu; the second rule removes it so that only the
    // dots remain.
    menu->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QToolButton{color:white;font-size:22px;border:none;padding:0 8px;}"
                                                                 "QToolButton::menu-indicator{image:none;}")));
    auto* acilir = new QMenu(menu);
    QAction* tumu = acilir->addAction(Ikonlar::al(Ikon::solaDondur, EkranParcalari::anaRenk()), g.tumOgreticiler());
    tumu->setObjectName(QStringLiteral("tumOgreticileriGetir"));
    // No completion callback is passed: the new listing and the toast are the only answer to the
    // user.
    connect(tumu, &QAction::triggered, this, [this] { _c->tumOgreticileriGetir(); });
    AcilirMenu::bagla(menu, acilir);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(g.ogreticiler(), EkranParcalari::geriDon(this), {mesaj, menu}));
    y->addWidget(govde(*_c, OgreticiListeGorunumu::konularHep, this, &_arama), 1);
}

GrupOgreticileriEkran::GrupOgreticileriEkran()
{
    setAd(QStringLiteral("GrupOgreticileriEkran"));
    _c = controllerEkle(new GrupOgreticileriController);
    gezinmeyiBagla(*_c);
    // Has to be bound before the controller loads, since its yuklendi() calls it when the argument
    // is missing.
    _c->geriDon = EkranParcalari::geriDon(this);
    bayragiBagla(this, &YuzenDugmeServis::grupOgreticileriEkraniAcik);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    QWidget* cubuk = EkranParcalari::baslikCubugu(QString(), EkranParcalari::geriDon(this));
    // The label is found by its object name. If the title bar has none by that name, the pointer
    // is null and the title simply stays unset.
    auto* baslik = cubuk->findChild<QLabel*>(QStringLiteral("baslik"));
    // The title follows the shown group.
    new Gozlemci(this, [this, baslik] {
        if (baslik)
            baslik->setText(_c->grup.deger().ad);
    });
    y->addWidget(cubuk);
    // This screen is already inside one topic, so it asks for the list without a topics section.
    y->addWidget(govde(*_c, OgreticiListeGorunumu::konularYok, this, &_arama), 1);
}

// Passes the argument on before the base class handles the event, so that anything started there
// finds it in place. A valid argument is kept, so showing the page again does not replace it.
void GrupOgreticileriEkran::showEvent(QShowEvent* olay)
{
    // The argument is set by the navigator before the page is shown.
    if (!_c->arguman.isValid())
        _c->arguman = arguman();
    Sayfa::showEvent(olay);
}

#include "moc_OgreticilerEkran.cpp"
