/*
 * Feeds two tutorial lists from the database: the full one with its groups, and the tutorials of a
 * single group. The full list can also ask the tutorial service for a refresh, then lists again
 * and reports the outcome in a toast. The group list must have its argument checked and stored
 * before it reads, because the query uses that group's uid.
 */
#include "help/ekran/OgreticilerController.h"

#include "foundation/ui/Bildirim.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/DilGenel.h"

#include <QPointer>

QList<OgreticiEntity> OgreticilerController::_ogreticileriOku()
{
    return VeritabaniSistem::inst().ogretici().listele(false);
}

QList<OgreticiGrupEntity> OgreticilerController::_gruplariOku()
{
    return OgreticiListeleme::gruplar(VeritabaniSistem::inst().ogreticiGrup().listele(false), aramaMetni.sessizDeger(),
                                      OgreticiListeleme::GrupSirasi::sira);
}

void OgreticilerController::tumOgreticileriGetir(std::function<void()> bitti)
{
    // The controller may be gone when the answer comes; then the listing and the toast are
    // skipped, but bitti still runs.
    QPointer<OgreticilerController> ben(this);
    OgreticiKontrolServis::inst().kontrolEt(true, [ben, bitti](bool alindi) {
        if (ben) {
            ben->listele();
            // "Done" only for a refresh that fetched the tutorials.
            const DilGenel& g = DilGenel::inst();
            if (alindi)
                Bildirim::olumlu(g.islemTamamlandi());
            else if (OgreticiKontrolServis::inst().isUlasilamadi())
                Bildirim::uyari(g.ogreticilerIcinInternetGerekli());
            else
                Bildirim::uyari(g.ogreticilerAlinamadi());
        }
        if (bitti)
            bitti();
    });
}

void GrupOgreticileriController::yuklendi()
{
    // Without an argument of this exact type the load ends here: the screen goes back, and the
    // base class's load step is not run.
    if (arguman.metaType() != QMetaType::fromType<GrupOgreticileriControllerArgument>()) {
        if (geriDon)
            geriDon();
        Bildirim::hata(QStringLiteral("GrupOgreticileriControllerArgument null"));
        return;
    }
    grup.set(arguman.value<GrupOgreticileriControllerArgument>().grup);
    OgreticiAramaController::yuklendi();
}

QList<OgreticiEntity> GrupOgreticileriController::_ogreticileriOku()
{
    return VeritabaniSistem::inst().ogretici().listeleFromGrup(grup.sessizDeger().uid);
}

#include "moc_OgreticilerController.cpp"
