/*
 * Lays out the account settings page, a card whose single row shows the address and starts the
 * deletion. The page only displays and forwards: the address comes from the controller's
 * observable, and a click goes straight to the controller, which does the asking and reporting.
 */
#include "cloud/kullanici_ekran/KullaniciAyarEkran.h"

#include "cloud/kullanici_ekran/KullaniciAyarController.h"
#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KullaniciAyarEkran::KullaniciAyarEkran()
{
    setAd(QStringLiteral("KullaniciAyarEkran"));
    const DilGenel& g = DilGenel::inst();
    const QString baslik = g.itemAyarlari(g.kullanici());
    _c = controllerEkle(new KullaniciAyarController);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(baslik, EkranParcalari::geriDon(this)));
    auto* icerik = new QWidget;
    auto* iy = new QVBoxLayout(icerik);
    iy->setContentsMargins(4, 4, 4, 4);
    // The one entry: the account icon, "delete my account" and the address under it.
    _sil = EkranParcalari::satir(g.hesabimiSil(), QString(), icerik, Ikon::hesap);
    _sil->setObjectName(QStringLiteral("hesabimiSil"));
    _sil->setMinimumHeight(60);
    iy->addWidget(_sil);
    // The label is looked up by name inside the row and may be null; the observer then puts the
    // address in the row's tooltip instead.
    auto* adres = _sil->findChild<QLabel*>(QStringLiteral("altYazi"));
    new Gozlemci(_sil, [this, adres] {
        const QString e = _c->email.deger();
        if (adres) {
            adres->setText(e);
            adres->setVisible(true);
        } else {
            _sil->setToolTip(e);
        }
    });
    // The returned future is dropped, because the controller tells the user the outcome itself.
    connect(_sil, &QPushButton::clicked, _c, [c = _c] { c->hesabimiSil(); });
    y->addWidget(new Cerceve(icerik, baslik));
    y->addStretch();
}

#include "moc_KullaniciAyarEkran.cpp"
