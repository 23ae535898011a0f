/*
 * Holds the new password and its repetition as observable values, with one call that checks and
 * submits them.
 */
#pragma once

#include "cloud/kullanici_ekran/HesapFormController.h"

#include <QFuture>

// The password change screen's state.
class KullaniciSifreGuncelleController : public HesapFormController
{
    Q_OBJECT
public:
    KullaniciSifreGuncelleController();

    Gozlenebilir<QString> sifre;
    Gozlenebilir<QString> sifreTekrar;

    QFuture<bool> guncelle();
};
