/*
 * Keeps the state behind the editor of one course-special paper. The load step copies the paper
 * out of the argument and builds the selection groups from the plan's store: a single group of
 * classes for a class paper, otherwise a group of students per class. Every reported change of the
 * selection recounts the ticked entries. Saving checks the name and the count, writes the ticked
 * entries back into the copy and closes with it; closing without saving answers an empty value.
 */
#include "reports/papers_ekran/DersOzelEditController.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/SiralamaHelper.h"
#include "records/liste/KayitMetinleri.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers/SinavKagitlariServis.h"

#include <algorithm>

// The own store keeps `servis()` valid before an argument arrives. `yuklendi` swaps only the raw
// pointer, so a store from the argument stays owned by the caller and must live as long as the
// editor uses it.
DersOzelEditController::DersOzelEditController()
    : baslik(Dil::inst().ozelSinavKagidi())
    , _kendiServis(std::make_unique<SinavKagitlariServis>())
    , _servis(_kendiServis.get())
{
}

DersOzelEditController::~DersOzelEditController() = default;

void DersOzelEditController::yuklendi()
{
    isYukleniyor.set(true);
    if (arguman) {
        ders = arguman->ders;
        if (arguman->servis)
            _servis = arguman->servis;
        // A copy: the paper handed in stays as it was until the store takes the answer.
        kagit.setKopya(arguman->kagit);
        adAlani.set(kagit.ad);
        initListe();
    }
    isYukleniyor.set(false);
}

// Returns the group with this title or appends a new one, so titles stay unique. The callback
// captures `this`; a group must not report changes after the controller is gone.
SecimGrupPtr DersOzelEditController::_getSinifGrup(const QString& grupBasligi)
{
    for (const SecimGrupPtr& g : gruplar)
        if (g->baslik == grupBasligi)
            return g;
    auto g = std::make_shared<SecimGrup>();
    g->baslik = grupBasligi;
    g->geriCagir = [this] { onSecimDegisti(); };
    gruplar.append(g);
    return g;
}

void DersOzelEditController::initListe()
{
    gruplar.clear();
    if (kagit.isSinif) {
        SecimGrupPtr g = _getSinifGrup(Dil::inst().sinif());
        g->adetMetni = KayitMetinleri::subeAdedi;
        for (const QString& sinif : _servis->getDersSiniflari(ders))
            g->itemler.append(SecimItem{kagit.siniflar.contains(sinif), sinif, std::nullopt, QVariant()});
    } else {
        for (const OgrenciEntity& o : _servis->getDersOgrencileri(ders)) {
            SecimGrupPtr g = _getSinifGrup(QString::number(o.sinif) + o.sube);
            g->adetMetni = KayitMetinleri::ogrenciAdedi;
            // The uid travels in the item's value because the text is only for display; class
            // items need no value, their text is what gets stored.
            g->itemler.append(SecimItem{kagit.ogrenciler.contains(o.uid), QString::number(o.numara) + QLatin1Char(' ') + o.adSoyad,
                                        std::nullopt, QVariant::fromValue(o.uid)});
        }
        // Groups arise in the order the students come, so the titles are sorted afterwards.
        std::stable_sort(gruplar.begin(), gruplar.end(), [](const SecimGrupPtr& a, const SecimGrupPtr& b) {
            return SiralamaHelper::compareTo(a->baslik, b->baslik) < 0;
        });
    }
    emit yenilendi();
    onSecimDegisti();
}

void DersOzelEditController::onSecimDegisti()
{
    int adet = 0;
    for (const SecimGrupPtr& g : gruplar)
        adet += g->secilenAded();
    secilenAdet.set(adet);
}

void DersOzelEditController::onAdDegisti(const QString& ad)
{
    kagit.ad = ad;
    adAlani.set(ad);
}

bool DersOzelEditController::_isGecerli()
{
    // Without a form callback, for instance in a test, the name alone decides.
    const bool formTamam = formGecerli ? formGecerli() : !UniqEntity::adBos(adAlani.sessizDeger());
    if (!formTamam) {
        Bildirim::uyari(DilGenel::inst().gerekliAlanlariDoldurunuz());
        return false;
    }
    if (secilenAdet.sessizDeger() == 0) {
        Bildirim::uyari(DilGenel::inst().itemSecmediniz(kagit.isSinif ? Dil::inst().sinif() : Dil::inst().ogrenci()));
        return false;
    }
    return true;
}

void DersOzelEditController::onKaydet()
{
    isYukleniyor.set(true);
    // Counts again first, since `_isGecerli` relies on `secilenAdet`.
    onSecimDegisti();
    if (!_isGecerli()) {
        isYukleniyor.set(false);
        return;
    }
    // Only what is shown can be kept: classes or students no longer seated
    // for the course drop out here.
    kagit.siniflar.clear();
    kagit.ogrenciler.clear();
    for (const SecimGrupPtr& g : gruplar)
        for (const SecimItem& i : g->itemler) {
            if (!i.secili)
                continue;
            if (kagit.isSinif)
                kagit.siniflar.append(i.metin);
            else
                kagit.ogrenciler.append(i.deger.toLongLong());
        }
    isYukleniyor.set(false);
    kagit.ad = UniqEntity::adKirp(adAlani.sessizDeger());
    onKapat(true);
}

void DersOzelEditController::onKapat(bool isTamam)
{
    Bildirim::hepsiniKapat();
    if (kapat)
        kapat(isTamam ? QVariant::fromValue(kagit) : QVariant());
}

#include "moc_DersOzelEditController.cpp"
