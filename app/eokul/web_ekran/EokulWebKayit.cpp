/*
 * Connects EokulHelper and BilgiAliciEkran in both directions, so that neither has to name the
 * other: one receives the menus, the other a function that opens the screen.
 */
#include "eokul/web_ekran/EokulWebKayit.h"

#include "eokul/giris/EokulHelper.h"
#include "eokul/web_ekran/BilgiAliciEkran.h"

void EokulWebKayit::kaydet()
{
    // The struct is filled by position, so the sign-in menu must come before the extras menu, as
    // in Menuler.
    BilgiAliciEkran::setMenuler({&EokulHelper::getGirisYontemi,
                                 [](const std::shared_ptr<EokulAlinacakData>& a, const EokulTalepData& t) {
                                     return EokulHelper::setEokulTalepData(a, t, false);
                                 }});
    EokulHelper::setWebEkranAcici([](int islemType, const EokulSonucDataPtr& sonuc,
                                     const std::shared_ptr<EokulTalepData>& talep) -> QFuture<void> {
        // Only the automatic fetch exists on the desktop.
        if (islemType != 0)
            return QtFuture::makeReadyFuture();
        return BilgiAliciEkran::ac(sonuc, talep);
    });
}
