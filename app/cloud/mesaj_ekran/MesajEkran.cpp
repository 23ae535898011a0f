/*
 * Puts the message screen together from an app bar, a menu, the list widget and a loader laid over
 * them, all joined to one controller. User actions go to that controller, and its observable
 * values come back as changes to the title, the buttons and the loader. Callers enter through
 * ac(), which pushes the screen with an optional argument; showEvent then hands that argument to
 * the controller. Closing goes through _ekraniKapat, which also settles whether the floating
 * button returns.
 */
#include "cloud/mesaj_ekran/MesajEkran.h"

#include "engine/state/Sayfa.h"

#include "help/servis/YuzenDugmeServis.h"
#include "cloud/mesaj_ekran/MesajListeWidget.h"
#include "engine/state/Gezgin.h"
#include "languages/DilGenel.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

MesajEkran::MesajEkran()
{
    setAd(QStringLiteral("MesajEkran"));
    _c = controllerEkle(new MesajController);
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    _bas = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(QIcon()));
    _bas->setProperty(Sayfa::geriDugmesiAdi, true);
    _bas->setObjectName(QStringLiteral("bas"));
    // In archive mode this button goes back to the normal list and the screen stays open; outside
    // it, the press closes the screen and brings the floating button back.
    connect(_bas, &QToolButton::clicked, this, [this] {
        if (_c->arsivModu.sessizDeger())
            _c->arsivModundanCik();
        else
            _ekraniKapat(true);
    });
    auto* baslikSatiri = new QWidget;
    auto* by = new QHBoxLayout(baslikSatiri);
    by->setContentsMargins(0, 0, 0, 0);
    _baslik = AppBarOzel::baslikYazisi(QString());
    by->addWidget(_baslik);
    _kapatDugmesi = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat()));
    _kapatDugmesi->setObjectName(QStringLiteral("kapat"));
    // Unlike the leading button, this one closes without bringing the floating button back.
    connect(_kapatDugmesi, &QToolButton::clicked, this, [this] { _ekraniKapat(false); });
    by->addWidget(_kapatDugmesi);
    by->addStretch();

    auto* menuDugmesi = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::dahaFazla, Qt::white)));
    menuDugmesi->setObjectName(QStringLiteral("menu"));
    _menu = new QMenu(this);
    const QList<std::pair<QString, int>> secenekler = {
        {g.emailGonder(), MesajControllerBase::menuEmail},
        {g.tumMesajlariGetir(), MesajControllerBase::menuTumMesajlar},
        {g.gunlukleriPaylas(), MesajControllerBase::menuGunlukler},
        {g.itemGonder(g.resim()), MesajControllerBase::menuResim},
    };
    for (const auto& [yazi, deger] : secenekler) {
        QAction* eylem = _menu->addAction(yazi);
        eylem->setData(deger);
        connect(eylem, &QAction::triggered, _c, [this, deger = deger] { _c->menuSecildi(deger); });
    }
    AcilirMenu::bagla(menuDugmesi, _menu);
    menuDugmesi->setStyleSheet(menuDugmesi->styleSheet() + QStringLiteral("QToolButton::menu-indicator{image:none;}"));

    AppBarOzel::Secenekler s;
    s.bas = _bas;
    s.baslik = baslikSatiri;
    s.eylemler = {menuDugmesi};
    y->addWidget(new AppBarOzel(s, this));

    _liste = new MesajListeWidget(_c, this);
    y->addWidget(_liste, 1);

    _loader = new Loader(this);
    _c->yukleniyor.dinle(_loader, [this](bool v) { _loader->setGorunur(v); });
    // yukleniyor starts out true, so the loader takes the present value here and does not wait for
    // the first change.
    _loader->setGorunur(_c->yukleniyor.sessizDeger());
    _c->arsivModu.dinle(this, [this](bool) { _basligiGuncelle(); });
    // Back at the front: whatever arrived meanwhile comes in.
    connect(qApp, &QGuiApplication::applicationStateChanged, _c, [this](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive)
            _c->onUygulamaOneGeldi();
    });
    // The title and the leading button were made with an empty text and icon; this first call
    // fills them.
    _basligiGuncelle();
}

MesajEkran* MesajEkran::ac(std::optional<MesajControllerArgument> arguman)
{
    Gezgin* gz = Gezgin::aktif();
    if (!gz)
        return nullptr;
    auto* ekran = new MesajEkran;
    // Without an argument an invalid QVariant is passed, which the canConvert check in showEvent
    // turns down, so the controller's arguman stays empty.
    gz->push(ekran, arguman ? QVariant::fromValue(*arguman) : QVariant());
    return ekran;
}

void MesajEkran::_basligiGuncelle()
{
    const DilGenel& g = DilGenel::inst();
    const bool arsiv = _c->arsivModu.sessizDeger();
    _baslik->setText(arsiv ? g.arsivlenmis() : g.yardim());
    _bas->setIcon(arsiv ? EkranParcalari::geriIkonu(Qt::white) : Ikonlar::al(Ikon::kapat, Qt::white));
    _bas->setToolTip(arsiv ? g.geri() : g.kapat());
    _kapatDugmesi->setVisible(!arsiv);
}

void MesajEkran::_ekraniKapat(bool dugmeyiGoster)
{
    if (Gezgin* gz = gezgin())
        gz->pop();
    if (dugmeyiGoster) {
        YuzenDugmeServis::inst().mesajEkraniAcik = false;
        YuzenDugmeServis::inst().mesajDugmeGoster(true);
    }
}

void MesajEkran::showEvent(QShowEvent* e)
{
    // Taken over before the base class handles the show, as the controller wants it set before its
    // load step. A later show leaves an argument that is already set as it is.
    if (!_c->arguman && arguman().canConvert<MesajControllerArgument>())
        _c->arguman = arguman().value<MesajControllerArgument>();
    Sayfa::showEvent(e);
    // The loader is in no layout, so its size has to follow the screen by hand, here and in
    // resizeEvent.
    _loader->setGeometry(rect());
}

void MesajEkran::resizeEvent(QResizeEvent* e)
{
    Sayfa::resizeEvent(e);
    _loader->setGeometry(rect());
}

#include "moc_MesajEkran.cpp"
