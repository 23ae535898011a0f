#pragma once

#include "eokul/web/EokulBaseController.h"

#include <functional>
#include <optional>

// The take-over of a web session from the computer's browser: the user
// hands over the browser's "ASP.NET_SessionId" and e-Okul is asked whether
// it is signed in.
class BilgisayardanController : public Controller
{
    Q_OBJECT
public:
    explicit BilgisayardanController(QObject* parent = nullptr);

    Gozlenebilir<bool> isYukleniyor{false};
    // The session calls run on a controller of their own.
    EokulBaseController& oturum() { return *_oturum; }

    // Opens the scanning screen and answers what it read (nothing here: this
    // desktop build has no camera scanner). Set by the screen.
    std::function<QFuture<std::optional<QString>>()> qrEkraniAc;

    Gorev<> oturumuManuelKaydet();
    Gorev<> oturumuQrDanKaydet();

    static QString yardimBelgesi(bool isQr);
    static QString yardimVideosu(bool isQr);
    static QString aracAdi();

signals:
    // Signed in: the screen closes with true.
    void oturumAcildi();

private:
    Gorev<> _kaydet(std::optional<QString> id);

    EokulBaseController* _oturum;
};
