/*
 * Passes the list operations on to the state behind listeKey, which is looked up again on each
 * call because the list may not be built yet. Selection is a flag in the records themselves;
 * isSecimModu and secilenAdet are observable values set beside it. Operations that take a
 * completion callback run it themselves when there is no list, so a caller waiting for it still
 * goes on.
 */
#include "shell/parts/ListeControllerBase.h"

#include "engine/state/KareIzleyici.h"

#include <QTimer>
#include <QWidget>

#include <utility>

void ListeControllerTemel::kapatildi()
{
    if (abonelik)
        QObject::disconnect(abonelik);
}

void ListeControllerTemel::guncelle()
{
    if (auto* s = listeKey.state())
        s->guncelle();
}

QList<KayitPtr> ListeControllerTemel::secilenKayitlar() const
{
    QList<KayitPtr> liste;
    if (auto* s = listeKey.state()) {
        for (const KayitPtr& k : s->liste()) {
            if (k->isSecildi)
                liste.append(k);
        }
    }
    return liste;
}

int ListeControllerTemel::kayitSayisi() const
{
    auto* s = listeKey.state();
    return s ? int(s->adet()) : 0;
}

void ListeControllerTemel::secimModunuDegistir()
{
    auto* s = listeKey.state();
    if (!s)
        return;
    for (const KayitPtr& k : s->liste())
        k->isSecildi = false;
    // Flags and mode are settled before guncelle, so the list is told only once the final values
    // stand.
    isSecimModu.set(false);
    guncelle();
}

void ListeControllerTemel::secimDegistir()
{
    auto* s = listeKey.state();
    if (!s)
        return;
    for (const KayitPtr& k : s->liste())
        k->isSecildi = true;
    isSecimModu.set(true);
    // Counted after the flags are set, since secilenKayitlar reads them: 5 shown rows give 5.
    secilenAdet.set(int(secilenKayitlar().size()));
    guncelle();
}

void ListeControllerTemel::sil(const KayitPtr& kayit, Bitti bitti)
{
    if (auto* s = listeKey.state())
        s->sil(kayit, std::move(bitti));
    else if (bitti)
        bitti();
}

void ListeControllerTemel::rebuild()
{
    if (auto* s = listeKey.state())
        s->rebuild();
}

void ListeControllerTemel::_filtrele(const AltListe<KayitPtr>& kayitlar, Bitti bitti, int sonraGelecek)
{
    if (auto* s = listeKey.state())
        s->filtrele(kayitlar, std::move(bitti), sonraGelecek);
    else if (bitti)
        bitti();
}

void ListeControllerTemel::_cizilinceSonra(std::function<void()> is)
{
    // At the latest a moment later: a list that is hidden, or never drawn
    // again, still gets its work done.
    auto bir = std::make_shared<std::function<void()>>(std::move(is));
    // Both triggers below share this one function object. The first to fire empties it before
    // running it, so the other finds nothing and the work runs once.
    auto calistir = [bir] {
        if (*bir)
            std::exchange(*bir, {})();
    };
    auto* s = listeKey.state();
    auto* liste = s ? qobject_cast<QWidget*>(s->parent()) : nullptr;
    if (liste && liste->isVisible())
        KareIzleyici::sonrakiKaredenSonra(liste, this, calistir);
    // The fallback waits 100 ms for a visible list and 0 otherwise, which still means a later turn
    // of the event loop. With this as context, the call is dropped if the controller is destroyed
    // first.
    QTimer::singleShot(liste && liste->isVisible() ? 100 : 0, this, calistir);
}

void ListeControllerTemel::_ekleToplu(const QList<KayitPtr>& kayitlar, Bitti bitti)
{
    if (auto* s = listeKey.state())
        s->ekleToplu(kayitlar, std::move(bitti));
    else if (bitti)
        bitti();
}

#include "moc_ListeControllerBase.cpp"
