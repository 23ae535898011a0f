#pragma once

#include "cloud/kullanici_ekran/HesapFormController.h"

#include <QFuture>

// The account creation screen's state: name, phone, e-mail and the password twice.
class KullaniciHesapOlusturController : public HesapFormController
{
    Q_OBJECT
public:
    KullaniciHesapOlusturController();

    Gozlenebilir<QString> ad;
    Gozlenebilir<QString> telefon;
    Gozlenebilir<QString> email;
    Gozlenebilir<QString> sifre;
    Gozlenebilir<QString> sifreTekrar;

    static Kural adKurali();
    static Kural emailKurali();

    // Creates the account and closes the screen; true when it did.
    QFuture<bool> olustur();
    void girisYap();
    void sifremiUnuttum();
};
