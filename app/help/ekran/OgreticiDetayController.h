#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "help/servis/OgreticiDosya.h"
#include "help/sistem/OgreticiAdimEntity.h"
#include "help/sistem/OgreticiEntity.h"
#include "help/sistem/OgreticiResimEntity.h"

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QVariant>

#include <functional>
#include <optional>

// The detail screen's argument: the tutorial and the step page to start at.
struct OgreticiDetayControllerArgument
{
    OgreticiEntity ogretici;
    int sayfa = 0;
};
Q_DECLARE_METATYPE(OgreticiDetayControllerArgument)

// One tutorial shown step by step: the steps in order with their pictures,
// fetched one after the other, the current page and the notes switch.
class OgreticiDetayController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<OgreticiEntity> ogretici;
    Gozlenebilir<int> sayfa{0};
    Gozlenebilir<bool> notlarGoster{true};
    // The steps that have a picture row, in order, and those rows.
    QList<OgreticiAdimEntity> adimlar;
    QList<OgreticiResimEntity> resimler;
    // Picture bytes by picture uid; none where the download failed.
    QHash<qint64, std::optional<QByteArray>> resimBytes;
    bool isHazir() const { return _hazir; }

    // The route argument; the screen hands it over before the load step.
    QVariant arguman;
    // What the screen binds (tests replace them): back, the update question
    // and the store page.
    std::function<void()> geriDon;
    std::function<bool()> guncellemeSor;
    std::function<void(const QString&)> magazaAc;

    // Back; with true the tutorial and its page go to the floating button.
    void kapat(bool isYuzenDugmeyeAktar);
    void notlariDegistir() { notlarGoster.set(!notlarGoster.sessizDeger()); }

    // A video address the program opens: a web address (http or https). The
    // address comes from the service, so no other kind of link is handed to
    // the system.
    static bool isVideoAdresi(const QString& adres);

    // Opens the tutorial a reference names, after a full check when the data
    // base does not hold it; warns when it is still missing. `ac` opens the
    // detail screen and calls its argument when that screen closed.
    static void ogreticiyiAc(const OgreticiDosya& dosya,
                             std::function<void(const OgreticiEntity&, std::function<void()>)> ac,
                             std::function<void()> bitti = {});

signals:
    void degisti(bool tamam);

protected:
    void yuklendi() override;

private:
    void _adimlariYukle();
    void _resimGetir(int i);
    bool _hazir = false;
};
