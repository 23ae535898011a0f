#pragma once

#include "eokul/mobil/MobilIslemHelper.h"
#include "eokul/veri/EokulSonucData.h"
#include "engine/state/Controller.h"

#include <QMetaType>
#include <QVariant>

#include <functional>

struct MobilIslemControllerArgument
{
    EokulSonucDataPtr sonucData;   // the caller's result, filled in place
};
Q_DECLARE_METATYPE(MobilIslemControllerArgument)

// The quick import's screen logic: the typed sign-in and the client whose
// state the screen shows.
class MobilIslemController : public Controller
{
    Q_OBJECT
public:
    MobilIslemController();

    MobilIslemHelper helper;
    QString kullaniciAdi;
    QString parola;

    // Set by the screen: the route's argument and closing with an answer.
    std::function<QVariant()> argumanAl;
    std::function<void(const QVariant& sonuc)> kapat;

    QFuture<void> girisYap();
    QFuture<void> bilgileriAl();
    void cikisYap() { helper.cikisYap(); }
    void iptalEt() { helper.isIptal.set(true); }
    // e-Okul's password reminder page in the browser.
    void sifreHatirlat();

    // The title: "E-Okul", or the count of students received.
    QString baslik() const;

protected:
    void yuklendi() override;
    void kapatildi() override;
};
