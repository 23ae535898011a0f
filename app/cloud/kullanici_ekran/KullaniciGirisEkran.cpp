/*
 * Assembles the sign-in page on the shared form frame and wires its widgets to the controller. The
 * menu button is made first, as an argument of the base constructor, when there is no controller
 * yet; its sign-out action is therefore connected at the end, once the controller exists.
 */
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"

#include "cloud/kullanici_ekran/KullaniciGirisController.h"
#include "languages/DilGenel.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Ikonlar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// The title bar's menu button with its one entry, sign-out (value 1).
QWidget* menuDugmesi()
{
    QWidget* d = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::dahaFazla, Qt::white), QString());
    d->setObjectName(QStringLiteral("menuDugmesi"));
    // Only a tool button gets the menu. With any other widget there is no sign-out action, and the
    // page's lookup by name finds null.
    if (auto* t = qobject_cast<QToolButton*>(d)) {
        // As a child of the button the menu is deleted with it, and findChild on the page can
        // reach its action.
        auto* menu = new QMenu(t);
        QAction* cikis = menu->addAction(Ikonlar::al(Ikon::cikis, Qt::darkGray), DilGenel::inst().cikisYap());
        cikis->setObjectName(QStringLiteral("cikisYap"));
        cikis->setData(1);
        AcilirMenu::bagla(t, menu);
    }
    return d;
}

} // namespace

KullaniciGirisEkran::KullaniciGirisEkran()
    : HesapFormEkran(QStringLiteral("KullaniciGirisEkran"), DilGenel::inst().kullaniciGiris(),
                     DilGenel::inst().itemBilgileri(DilGenel::inst().hesap()), {menuDugmesi()})
{
    const DilGenel& g = DilGenel::inst();
    _c = controllerEkle(new KullaniciGirisController);
    formBagla(_c);
    alanEkle(g.email(), _c->email, &HesapFormController::bos);
    FormAlani::Secenekler sifre;
    // The field receives a pointer to the controller's flag, not a copy of its value.
    sifre.gizli = &_c->sifreGizli;
    alanEkle(g.sifre(), _c->sifre, &HesapFormController::bos, sifre);
    baglantilar(g.itemOlustur(g.hesap()), [c = _c] { c->hesapOlustur(); }, g.sifremiUnuttum(), [c = _c] { c->sifremiUnuttum(); });
    anaDugme(g.girisYap(), [c = _c] { c->girisYap(); });
    // This object name must match the one given in menuDugmesi; otherwise the entry would show but
    // do nothing.
    _cikis = findChild<QAction*>(QStringLiteral("cikisYap"));
    if (_cikis)
        connect(_cikis, &QAction::triggered, _c, [c = _c] { c->cikisYap(); });
    mesgulBagla(_c->mesgul);
}

#include "moc_KullaniciGirisEkran.cpp"
