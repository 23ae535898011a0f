/*
 * Builds the reset form in the order of its use: address, the button that requests the code, the
 * code itself, then the new password twice.
 */
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumEkran.h"

#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumController.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"

#include <QPushButton>

KullaniciSifremiUnuttumEkran::KullaniciSifremiUnuttumEkran()
    : HesapFormEkran(QStringLiteral("KullaniciSifremiUnuttumEkran"), DilGenel::inst().sifremiUnuttum(),
                     DilGenel::inst().itemBilgileri(DilGenel::inst().hesap()))
{
    const DilGenel& g = DilGenel::inst();
    _c = controllerEkle(new KullaniciSifremiUnuttumController);
    formBagla(_c);
    alanEkle(g.email(), _c->email, &HesapFormController::bos);
    auto* kodGonder = new QPushButton(g.itemGonder(g.sifirlamaKodu()));
    kodGonder->setObjectName(QStringLiteral("kodGonder"));
    kodGonder->setFlat(true);
    kodGonder->setCursor(Qt::PointingHandCursor);
    // The colour name is put in for %1 once, while the screen is built; this code does not restyle
    // the button later.
    kodGonder->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;font-weight:600;padding:4px 2px;text-align:right;}")
                                 .arg(Tema::vurgu().name()));
    // The controller is the connection's context object: when it is destroyed the connection goes
    // too, so the captured pointer is not used after that.
    connect(kodGonder, &QPushButton::clicked, _c, [c = _c] { c->sifirlamaKoduGonder(); });
    ekle(kodGonder);
    alanEkle(g.sifirlamaKodu(), _c->kod, &HesapFormController::bos);
    FormAlani::Secenekler sifre;
    // One flag of the controller serves both password fields.
    sifre.gizli = &_c->sifreGizli;
    alanEkle(g.yeniItem(g.sifre()), _c->sifre, &HesapFormController::bos, sifre);
    alanEkle(g.sifreTekrar(), _c->sifreTekrar, &HesapFormController::bos, sifre);
    anaDugme(g.guncelle(), [c = _c] { c->sifreSifirla(); });
}

#include "moc_KullaniciSifremiUnuttumEkran.cpp"
