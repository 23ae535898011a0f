/*
 * Wires the account creation form to a controller it makes itself; each field is tied to a
 * controller value, so the screen keeps no entered data of its own.
 */
#include "cloud/kullanici_ekran/KullaniciHesapOlusturEkran.h"

#include "cloud/kullanici_ekran/KullaniciHesapOlusturController.h"
#include "languages/DilGenel.h"

KullaniciHesapOlusturEkran::KullaniciHesapOlusturEkran()
    : HesapFormEkran(QStringLiteral("KullaniciHesapOlusturEkran"), DilGenel::inst().itemOlustur(DilGenel::inst().hesap()),
                     DilGenel::inst().itemBilgileri(DilGenel::inst().hesap()))
{
    const DilGenel& g = DilGenel::inst();
    _c = controllerEkle(new KullaniciHesapOlusturController);
    formBagla(_c);
    alanEkle(g.adSoyad(), _c->ad, KullaniciHesapOlusturController::adKurali());
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    // The phone is the one field given an empty rule here; its options set rakam instead.
    alanEkle(g.telefon(), _c->telefon, {}, rakam);
    alanEkle(g.email(), _c->email, KullaniciHesapOlusturController::emailKurali());
    FormAlani::Secenekler sifre;
    // Both password fields get the address of the same controller flag, so one switch governs the
    // two together.
    sifre.gizli = &_c->sifreGizli;
    alanEkle(g.sifre(), _c->sifre, &HesapFormController::bos, sifre);
    alanEkle(g.sifreTekrar(), _c->sifreTekrar, &HesapFormController::bos, sifre);
    baglantilar(g.girisYap(), [c = _c] { c->girisYap(); }, g.sifremiUnuttum(), [c = _c] { c->sifremiUnuttum(); });
    anaDugme(g.olustur(), [c = _c] { c->olustur(); });
}

#include "moc_KullaniciHesapOlusturEkran.cpp"
