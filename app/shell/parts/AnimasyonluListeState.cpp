/*
 * Keeps the ordered list of shown records and turns each change into a signal: the list is altered
 * first, then the signal goes out, so a slot already reads the new state. A bulk insert is a chain
 * of event-loop steps, each carrying the `_nesil` value it began with. Replacing or clearing the
 * whole list raises `_nesil`, and the chain ends at its next step.
 */
#include "shell/parts/AnimasyonluListeState.h"

#include <QTimer>

#include <algorithm>
#include <utility>

AnimasyonluListeState::AnimasyonluListeState(QObject* parent) : QObject(parent) {}

void AnimasyonluListeState::_sonraki(Bitti bitti)
{
    // With `this` as context the call is dropped if the state is destroyed first; `bitti` then
    // never runs.
    QTimer::singleShot(0, this, [b = std::move(bitti)] {
        if (b)
            b();
    });
}

// 39 rows give 100 ms, 40 give 60, 200 give 1. `filtrele` also reads that 1 as the sign to replace
// the list at once.
int AnimasyonluListeState::_getBeklemeSuresi(int n)
{
    if (n < 40)
        return 100;
    if (n < 80)
        return 60;
    if (n < 200)
        return 30;
    return 1;
}

KayitPtr AnimasyonluListeState::_getMevcut(const Esitlenebilir& kayit) const
{
    for (const KayitPtr& k : _liste.liste()) {
        if (k->isEsit(kayit))
            return k;
    }
    return nullptr;
}

void AnimasyonluListeState::_ekle(const KayitPtr& kayit, int beklemeSuresi, Bitti bitti)
{
    // An equal record is updated in place and keeps its position; `bitti` then runs before this
    // returns, unlike after an insert.
    if (const KayitPtr mevcut = _getMevcut(*kayit)) {
        if (mevcut != kayit)
            mevcut->setKopya(*kayit);
        rebuild();
        if (bitti)
            bitti();
        return;
    }
    _liste.prepend(kayit);
    emit satirEklendi(0, beklemeSuresi);
    _sonraki(std::move(bitti));
}

void AnimasyonluListeState::_kaldir(const KayitPtr& kayit, int beklemeSuresi, Bitti bitti)
{
    // Compares pointers, not `isEsit`: an equal but different object is not found.
    const qsizetype sira = _liste.liste().indexOf(kayit);
    if (sira < 0) {
        if (bitti)
            bitti();
        return;
    }
    const KayitPtr tutulan = kayit; // the outgoing row is drawn from it
    _liste.removeAt(sira);
    emit satirKaldirildi(int(sira), tutulan, beklemeSuresi);
    _sonraki(std::move(bitti));
}

void AnimasyonluListeState::ekle(const KayitPtr& kayit, Bitti bitti)
{
    // The extra turn keeps `bitti` from running inside this call even when the record was only
    // updated.
    _ekle(kayit, 250, [this, b = std::move(bitti)]() mutable { _sonraki(std::move(b)); });
}

void AnimasyonluListeState::ekleToplu(const QList<KayitPtr>& kayitlar, Bitti bitti)
{
    if (kayitlar.isEmpty()) {
        if (bitti)
            bitti();
        return;
    }
    _topluAdim(kayitlar, _getBeklemeSuresi(int(kayitlar.size())), _nesil, std::move(bitti));
}

void AnimasyonluListeState::_topluAdim(QList<KayitPtr> kalan, int sure, quint64 nesil, Bitti bitti)
{
    // A stopped chain still calls `bitti`, so it does not prove that all records went in.
    if (nesil != _nesil || kalan.isEmpty()) {
        if (bitti)
            bitti();
        return;
    }
    // Taken from the end because `_ekle` prepends: A, B, C go in as C, B, A and read A, B, C.
    const KayitPtr kayit = kalan.takeLast();
    QPointer<AnimasyonluListeState> ben(this);
    _ekle(kayit, sure, [ben, kalan = std::move(kalan), sure, nesil, b = std::move(bitti)]() mutable {
        if (!ben)
            return;
        ben->_sonraki([ben, kalan = std::move(kalan), sure, nesil, b = std::move(b)]() mutable {
            if (ben)
                ben->_topluAdim(std::move(kalan), sure, nesil, std::move(b));
        });
    });
}

void AnimasyonluListeState::filtrele(const AltListe<KayitPtr>& kayitlar, Bitti bitti, int sonraGelecek)
{
    ++_nesil;
    _sonraGelecek = sonraGelecek;
    // Long lists would come in a millisecond per row, too quick to see:
    // they are shown at once instead of one event-loop turn per row.
    if (_getBeklemeSuresi(int(std::max(kayitlar.size(), _liste.size()))) <= 1) {
        // The records that go live until the list has let their rows go.
        const AltListe<KayitPtr> onceki = std::exchange(_liste, kayitlar);
        emit suzuldu();
        _sonraki(std::move(bitti));
        return;
    }
    // A copy, since `_kaldir` shrinks `_liste` during the loop.
    const QList<KayitPtr> kopya = _liste.liste();
    for (const KayitPtr& k : kopya)
        _kaldir(k, 1);
    ekleToplu(kayitlar.liste(), std::move(bitti));
}

void AnimasyonluListeState::goster(const QList<KayitPtr>& kayitlar)
{
    ++_nesil;
    _sonraGelecek = 0;
    // The old records are held until the signal returns, as the list part names them by bare
    // address.
    const AltListe<KayitPtr> onceki = std::exchange(_liste, kayitlar);
    emit listeDegisti();
}

// Leaves `_nesil` alone, so a running bulk insert goes on.
void AnimasyonluListeState::rebuild()
{
    emit hepsiYenilendi();
}

void AnimasyonluListeState::temizle()
{
    ++_nesil;
    _sonraGelecek = 0;
    const AltListe<KayitPtr> onceki = std::exchange(_liste, {});
    emit hepsiYenilendi();
}

void AnimasyonluListeState::sil(const KayitPtr& kayit, Bitti bitti)
{
    _kaldir(kayit, 250, std::move(bitti));
}

void AnimasyonluListeState::guncelle()
{
    emit hepsiYenilendi();
}

#include "moc_AnimasyonluListeState.cpp"
