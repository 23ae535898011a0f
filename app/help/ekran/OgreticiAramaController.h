#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "help/sistem/OgreticiListeleme.h"

#include <QString>

#include <functional>

// The search and listing shared by the tutorial list and group screens and
// the assistant panel: a listing runs when the screen is ready and after
// every change of the search text; a listing asked for while one runs is
// dropped. The screen redraws on `degisti`.
class OgreticiAramaController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QString> aramaMetni;
    Gozlenebilir<bool> mesgul{false};

    const OgreticiListesi& liste() const { return _liste; }
    const QList<OgreticiGrupEntity>& gruplar() const { return _gruplar; }

    // One listing; a data base error ends it with an error toast.
    void listele();

    // Where a chip leads; the screen binds them, tests replace them.
    std::function<void(const OgreticiEntity&)> ogreticiEkrani;
    std::function<void(const OgreticiGrupEntity&)> grupEkrani;

signals:
    void degisti(bool tamam);

protected:
    void yuklendi() override;
    void kapatildi() override;

    // The tutorials this screen lists and its topics (none by default).
    virtual QList<OgreticiEntity> _ogreticileriOku() = 0;
    virtual QList<OgreticiGrupEntity> _gruplariOku() { return {}; }
    // The place of this controller's log records.
    virtual QString _yer() const = 0;
    // A search after a relisting goes to the analytics, which the desktop
    // does not have.
    virtual void _aramaBildir(const QString&) {}

private:
    OgreticiListesi _liste;
    QList<OgreticiGrupEntity> _gruplar;
};
