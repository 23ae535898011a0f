/*
 * Drives the language settings screen: it fills the observable lists, marks the language in use
 * and switches, adds, edits or deletes languages. A switch updates the shown value and the stored
 * record at once, while the string tables load on a later turn of the event loop. Adding a
 * language ends in the same switch. Picker and editor are callbacks, and without them those
 * actions do nothing.
 */
#include "languages/ayar/DilAyarController.h"

#include "languages/ayar/DilSecimController.h"
#include "languages/DilGenel.h"
#include "foundation/settings/AyarBase.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
// Counts switches program-wide: a load runs only for the latest one.
quint64 sonSecim = 0;
} // namespace

void DilAyarController::yuklendi()
{
    mevcutDil.set(getKullanimdakiDilData());
    duzenlenmisListe.set(_servis.getListe());
    standartListe.set(dilDataListe());
}

void DilAyarController::onAra(const QString& metin)
{
    // Filters the full list each time, so shortening the search text brings rows back.
    standartListe.set(DilSecimController::ara(dilDataListe(), metin));
}

// A language can stand in both lists, so the edited flag must match before the language is
// compared. An unset flag counts as not edited.
bool DilAyarController::isSecili(const DilData& satir, bool isDuzenlenmisSatir) const
{
    const DilData& mevcut = mevcutDil.sessizDeger();
    if (mevcut.isDuzenlenmis.value_or(false) != isDuzenlenmisSatir)
        return false;
    return mevcut.isEsit(satir);
}

void DilAyarController::setDil(const DilData& dil, bool isDuzenlenmis)
{
    DilData yeni = dil.getKopya();
    yeni.isDuzenlenmis = isDuzenlenmis;
    yeni.isSistem = false;
    mevcutDil.set(yeni);

    const auto& kutu = GenelKutuServis::inst().dilAyar;
    std::shared_ptr<DilAyar> kayit = kutu.ilk();
    if (!kayit) {
        kayit = std::make_shared<DilAyar>(dil.languageCode, dil.scriptCode, dil.countryCode, isDuzenlenmis);
        kutu.ekle(kayit);
    } else {
        kayit->languageCode = dil.languageCode;
        kayit->scriptCode = dil.scriptCode;
        kayit->countryCode = dil.countryCode;
        kayit->isDuzenlenmis = isDuzenlenmis;
        kayit->kaydet();
        GenelAyar::inst().ayarServis().setDeger(int(AyarServis::Anahtar::ogreticiSonKontrolUtc), 0, AyarGrup::genel);
    }

    // The load runs after this call has returned (the tapped row is redrawn
    // away by it); a later switch supersedes a load not yet run. The
    // confirmation follows the load, so it speaks the chosen language.
    const quint64 secim = ++sonSecim;
    // Copied by value, and the timer is tied to the application, so the load needs neither this
    // controller nor the caller's row to survive.
    const DilAyar ayar(dil.languageCode, dil.scriptCode, dil.countryCode, isDuzenlenmis);
    QTimer::singleShot(0, QCoreApplication::instance(), [secim, ayar] {
        // Two quick taps take, say, 1 and 2; when the first timer fires the counter is 2, so only
        // the second loads.
        if (secim != sonSecim)
            return;
        GenelAyar::inst().dilCevirileriniYukle(ayar);
        Bildirim::olumlu(DilGenel::inst().islemTamamlandi());
    });
}

void DilAyarController::onDuzenlenecekDilEkle()
{
    if (!dilSecici)
        return;
    QPointer<DilAyarController> ben(this);
    dilSecici([ben](const std::optional<DilData>& secilen) {
        // The picker may answer after the controller is gone.
        if (!ben)
            return;
        const std::optional<DilData> eklenen = ben->_servis.dilEkle(secilen);
        if (!eklenen)
            return;
        ben->setDil(*eklenen, true);
        ben->duzenlenmisListe.guncelle([&](QList<DilData>& l) { l << *eklenen; });
    });
}

void DilAyarController::onDuzenle(const DilData& dil)
{
    if (duzenleyici)
        duzenleyici(dil, _servis);
}

void DilAyarController::onSil(const DilData& dil)
{
    if (!_servis.dilSil(dil))
        return;
    // Taken before the list changes, because the argument may refer to one of its entries.
    const std::optional<QString> silinen = dil.getLocaleMetni();
    duzenlenmisListe.guncelle([&](QList<DilData>& l) { l.removeIf([&](const DilData& d) { return d.getLocaleMetni() == silinen; }); });
}

#include "moc_DilAyarController.cpp"
