/*
 * Runs one tutorial's detail screen: it unpacks the route argument, may send the user to the store
 * for an update, then loads the steps and fetches their pictures one at a time. The degisti signal
 * goes out once, after the last picture has been answered, and until then isHazir stays false.
 * Leaving goes through kapat, which can pass the tutorial and page on to the floating button. A
 * separate static path finds a referenced tutorial, asking the service when the database lacks it.
 */
#include "help/ekran/OgreticiDetayController.h"

#include "foundation/device/CihazData.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/SurumHelper.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/servis/YuzenDugmeServis.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/DilGenel.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

void OgreticiDetayController::yuklendi()
{
    // The type is compared exactly, because value() on a variant of another type would quietly
    // give an empty tutorial.
    if (arguman.metaType() != QMetaType::fromType<OgreticiDetayControllerArgument>()) {
        if (geriDon)
            geriDon();
        Bildirim::hata(QStringLiteral("OgreticiDetayControllerArgument null"));
        return;
    }
    const auto a = arguman.value<OgreticiDetayControllerArgument>();
    ogretici.set(a.ogretici);
    sayfa.set(a.sayfa);
    // The question is asked only when the tutorial needs a newer version, as it stands last in the
    // condition. A refusal, or a yes without a store address, carries on to load the steps.
    if (SurumHelper::isDahaYeniGerekir(CihazData::inst().surum, a.ogretici.surum) && guncellemeSor && guncellemeSor()) {
        // Only a program with a store page can update from here; the desktop
        // has none and shows the tutorial.
        const std::optional<QString> magaza = GenelAyar::inst().getMagazaUrl();
        if (magaza && !magaza->isEmpty()) {
            if (magazaAc)
                magazaAc(*magaza);
            kapat(false);
            return;
        }
    }
    _adimlariYukle();
}

void OgreticiDetayController::_adimlariYukle()
{
    QList<OgreticiAdimEntity> hepsi = VeritabaniSistem::inst().ogreticiAdim().listeleFromOgretici(ogretici.sessizDeger().uid);
    // Steps with the same sira keep the order the database gave them.
    std::stable_sort(hepsi.begin(), hepsi.end(), [](const OgreticiAdimEntity& a, const OgreticiAdimEntity& b) { return a.sira < b.sira; });
    adimlar.clear();
    resimler.clear();
    resimBytes.clear();
    for (const OgreticiAdimEntity& adim : hepsi) {
        // A step whose picture row is missing is left out.
        const std::optional<OgreticiResimEntity> resim = VeritabaniSistem::inst().ogreticiResim().getirFromUid(adim.resimUid);
        if (!resim)
            continue;
        // Both lists grow together, so one index names a step and its picture.
        adimlar.append(adim);
        resimler.append(*resim);
    }
    _resimGetir(0);
}

// Each answer starts the next fetch, and an index past the end finishes the load. A tutorial
// without pictures is therefore ready at once.
void OgreticiDetayController::_resimGetir(int i)
{
    if (i >= resimler.size()) {
        _hazir = true;
        emit degisti(true);
        return;
    }
    const qint64 uid = resimler.at(i).uid;
    // The answer can come after the screen has gone, so the callback holds a guarded pointer and
    // stops there.
    QPointer<OgreticiDetayController> ben(this);
    OgreticiKontrolServis::inst().getOgreticiResim(uid, [ben, uid, i](std::optional<QByteArray> bytes) {
        if (!ben || ben->isKapatildi())
            return;
        // A failed download is stored as well, as an empty optional, and does not stop the chain.
        ben->resimBytes.insert(uid, bytes);
        ben->_resimGetir(i + 1);
    });
}

bool OgreticiDetayController::isVideoAdresi(const QString& adres)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    // The host test turns away forms such as "https:video", which have a scheme but no server.
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http"));
}

void OgreticiDetayController::kapat(bool isYuzenDugmeyeAktar)
{
    // Both values are copied first, so nothing after geriDon reads this controller.
    const OgreticiEntity gosterilen = ogretici.sessizDeger();
    const int adim = sayfa.sessizDeger();
    if (geriDon)
        geriDon();
    if (!isYuzenDugmeyeAktar)
        return;
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    d.sonOgretici = gosterilen;
    d.sonOgreticiAdim = adim;
    d.ogreticiDugmeGoster();
}

void OgreticiDetayController::ogreticiyiAc(const OgreticiDosya& dosya,
                                           std::function<void(const OgreticiEntity&, std::function<void()>)> ac,
                                           std::function<void()> bitti)
{
    auto sonra = [bitti] {
        if (bitti)
            bitti();
    };
    // The id is copied because the check below may answer after the caller's reference has ended.
    auto bul = [id = dosya.ogreticiId] { return VeritabaniSistem::inst().ogretici().getirFromUid(id); };
    auto goster = [ac, sonra](const std::optional<OgreticiEntity>& o) {
        if (!o) {
            const DilGenel& g = DilGenel::inst();
            Bildirim::uyari(OgreticiKontrolServis::inst().isUlasilamadi() ? g.ogreticilerIcinInternetGerekli()
                                                                          : g.itemBulunamadi(g.ogretici()));
            return sonra();
        }
        if (!ac)
            return sonra();
        ac(*o, sonra);
    };
    if (const auto o = bul())
        return goster(o);
    // The check's own result is ignored; a second look in the database decides.
    OgreticiKontrolServis::inst().kontrolEt(true, [bul, goster](bool) { goster(bul()); });
}

#include "moc_OgreticiDetayController.cpp"
