#pragma once

#include "eokul/web/BilgiAliciController.h"
#include "engine/state/Sayfa.h"
#include "shell/parts/AnimasyonluListeState.h"

#include <functional>

// The "Otomatik" e-Okul fetch screen: the session's buttons, every student
// and course found as a card, and the busy overlay with "Bitir". Pushed with
// a BilgiAliciControllerArgument; closes itself when the fetch ends.
class BilgiAliciEkran : public Sayfa
{
    Q_OBJECT
public:
    // The import entry's menus (sign-in method, extras to fetch); set by the
    // entry when it registers this screen.
    struct Menuler
    {
        std::function<int()> girisYontemi;
        std::function<QFuture<void>(const std::shared_ptr<EokulAlinacakData>&, const EokulTalepData&)> ekBilgiler;
    };
    static void setMenuler(Menuler menuler);

    BilgiAliciEkran();
    BilgiAliciController* controller() const { return _c; }

    // Pushes the screen on the active navigator; finishes when it closed.
    static QFuture<void> ac(const EokulSonucDataPtr& sonuc, const std::shared_ptr<EokulTalepData>& talep);

private:
    QWidget* _kart(const KayitPtr& kayit);

    BilgiAliciController* _c;
    ListeAnahtari _liste;
};
