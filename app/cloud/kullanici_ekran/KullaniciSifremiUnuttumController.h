#pragma once

#include "cloud/kullanici_ekran/HesapFormController.h"

#include <QFuture>

// The password reset screen's state: the address, the code sent to it and
// the new password twice.
class KullaniciSifremiUnuttumController : public HesapFormController
{
    Q_OBJECT
public:
    Gozlenebilir<QString> email;
    Gozlenebilir<QString> kod;
    Gozlenebilir<QString> sifre;
    Gozlenebilir<QString> sifreTekrar;

    QFuture<bool> sifirlamaKoduGonder();
    QFuture<bool> sifreSifirla();
};
