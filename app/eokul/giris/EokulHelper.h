#pragma once

#include "eokul/veri/EokulAlinacakData.h"
#include "eokul/veri/EokulSonucData.h"
#include "eokul/veri/EokulTalepData.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

template <class T>
class Gozlenebilir;

// The entry of every e-Okul import and the holder of its menus. The quick
// method signs in to the mobile interface; the old methods read the web
// pages through the fetch screens of the web route.
class EokulHelper
{
public:
    // Lets the user choose the method, opens its screen, which fills
    // `sonuc` in place, and answers whether students arrived. Without a
    // network connection it warns and answers false at once.
    static QFuture<bool> bilgileriAl(const EokulSonucDataPtr& sonuc, const OgrenciDataListe& ogrenciler,
                                     std::optional<int> eokulIslemType = std::nullopt);

    // "Giriş Yöntemi": true for the quick method (also when dismissed).
    static bool isMobilUzerindenAl();
    // "İşlem Türü": 0 automatic, 1 manual (not offered on Windows).
    static int getIslemType();
    // "E-Okula Nasıl Giriş Yapacaksınız": 4 from the computer, 1 e-Devlet,
    // 3 MEBBIS, 2 e-Okul; 0 when dismissed.
    static int getGirisYontemi();
    // Asks what to fetch besides the students and, for photos, genders or
    // phones, for which stored students. Only sets flags.
    static QFuture<void> setEokulTalepData(const std::shared_ptr<EokulAlinacakData>& alinacak,
                                           const EokulTalepData& talep, bool sadeceDers);

    // A MEBBIS sign-in waits for its verification code.
    static bool isMebbisKodDogrulamaGerekiyor();
    // Completes a waiting MEBBIS sign-in, then fetches as bilgileriAl does.
    static QFuture<bool> mebbisKodDogrulama(const EokulSonucDataPtr& sonuc, Gozlenebilir<bool>* mesgul,
                                            const OgrenciDataListe& ogrenciler);

    // The web route's fetch screens, registered by that route: opens the
    // screen of the kind (0 automatic, 1 manual) and finishes when it closed.
    // Nothing registered: the old methods open no screen.
    using WebEkranAcici = std::function<QFuture<void>(int islemType, const EokulSonucDataPtr& sonuc,
                                                      const std::shared_ptr<EokulTalepData>& talep)>;
    static void setWebEkranAcici(WebEkranAcici acici);

    // The MEBBIS session cache of the web route, as far as this entry reads
    // it; nothing restores the web route's own cache.
    struct MebbisOnBellek
    {
        int durum = 0;        // 1 waits for the code, 2 signed in
        qint64 zamanUtc = 0;  // when it was stored, Unix seconds
        std::optional<int> islemType;
    };
    struct MebbisOnBellekErisimi
    {
        std::function<std::optional<MebbisOnBellek>()> getir;
        std::function<void()> temizle;
        // Posts the code; throws on a failure, answers false for a wrong code.
        std::function<QFuture<bool>(int kod)> kodGonder;
    };
    static void setMebbisOnBellekErisimi(std::optional<MebbisOnBellekErisimi> erisim);

private:
    static QFuture<bool> _mobilIleAl(const EokulSonucDataPtr& sonuc);
    static QFuture<bool> _webIleAl(const EokulSonucDataPtr& sonuc, const OgrenciDataListe& ogrenciler,
                                   std::optional<int> eokulIslemType);
};
