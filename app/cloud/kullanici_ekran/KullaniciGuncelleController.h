#pragma once

#include "cloud/kullanici/KullaniciData.h"
#include "cloud/kullanici_ekran/HesapFormController.h"

#include <QFuture>

// The profile screen's state: name, phone and e-mail of the account.
class KullaniciGuncelleController : public HesapFormController
{
    Q_OBJECT
public:
    KullaniciGuncelleController();

    Gozlenebilir<bool> mesgul{false};
    Gozlenebilir<QString> ad;
    Gozlenebilir<QString> telefon;
    Gozlenebilir<QString> email;
    KullaniciData kayit;

    static Kural adKurali();
    static Kural telefonKurali();
    static Kural emailKurali();

    // Puts the stored account into the fields.
    void yuklendi() override;
    QFuture<bool> guncelle();
};
