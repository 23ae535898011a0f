#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/util/AltListe.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

using KayitPtr = std::shared_ptr<Esitlenebilir>;
using Bitti = std::function<void()>;

// The shown records of an animated list and the operations on them, without
// the look: the screen part draws what this reports (rows inserted with an
// animation time, rows removed, everything redrawn). The shown list holds the
// very record objects the controller holds; its order is the order on the
// screen, first row first. Operations that "wait one event-loop turn"
// finish from the event loop and then call `bitti`.
class AnimasyonluListeState : public QObject
{
    Q_OBJECT
public:
    explicit AnimasyonluListeState(QObject* parent = nullptr);

    const QList<KayitPtr>& liste() const { return _liste.liste(); }
    // The same one by one, without making the list of a filter.
    qsizetype adet() const { return _liste.size(); }
    const KayitPtr& kayit(qsizetype sira) const { return _liste.at(sira); }
    int sonraGelecek() const { return _sonraGelecek; }

    void ekle(const KayitPtr& kayit, Bitti bitti = {});
    // Inserts all, one per event-loop turn, so that they end in the list's
    // own order (the last record is shown first).
    void ekleToplu(const QList<KayitPtr>& kayitlar, Bitti bitti = {});
    // Removes every shown row at once, then inserts the new list. A bulk
    // insert still running stops: the rows end as those of this call.
    // `sonraGelecek` records not read yet follow the list: the scroll range
    // holds room for them until the next change of the whole list.
    void filtrele(const AltListe<KayitPtr>& kayitlar, Bitti bitti = {}, int sonraGelecek = 0);
    void filtrele(const QList<KayitPtr>& kayitlar, Bitti bitti = {}, int sonraGelecek = 0)
    {
        filtrele(AltListe<KayitPtr>(kayitlar), std::move(bitti), sonraGelecek);
    }
    // Shows this list at once, without animation (a running bulk insert stops).
    void goster(const QList<KayitPtr>& kayitlar);
    // Removes and re-inserts every row without animation.
    void rebuild();
    // Removes every row without animation (a running bulk insert stops).
    void temizle();
    // Removes the row of this very record object.
    void sil(const KayitPtr& kayit, Bitti bitti = {});
    // Redraws every row.
    void guncelle();

    // Insert or update: a record `isEsit` to a shown one updates that one
    // (setKopya) and redraws all rows; otherwise a row goes on top.
    void _ekle(const KayitPtr& kayit, int beklemeSuresi = 250, Bitti bitti = {});
    void _kaldir(const KayitPtr& kayit, int beklemeSuresi = 250, Bitti bitti = {});
    KayitPtr _getMevcut(const Esitlenebilir& kayit) const;
    static int _getBeklemeSuresi(int satirSayisi);

signals:
    void satirEklendi(int sira, int sureMs);
    // The record is passed so that the outgoing row can still be drawn.
    void satirKaldirildi(int sira, const KayitPtr& kayit, int sureMs);
    // Every row is drawn again without animation.
    void hepsiYenilendi();
    // The whole list was replaced at once (a long filter): every row is
    // drawn again, the first ones at once and the rest soon after.
    void listeDegisti();
    // The same after a filter: the records themselves did not change, so the
    // drawn rows of records still shown may stay.
    void suzuldu();

private:
    void _sonraki(Bitti bitti);
    void _topluAdim(QList<KayitPtr> kalan, int sure, quint64 nesil, Bitti bitti);

    AltListe<KayitPtr> _liste;
    int _sonraGelecek = 0;
    quint64 _nesil = 0; // a filter or clear makes earlier bulk inserts stop
};

// The key through which a controller reaches the state of its list; it has
// a state only while the screen's list part lives.
class ListeAnahtari
{
public:
    AnimasyonluListeState* state() const { return _state.data(); }
    void _bagla(AnimasyonluListeState* s) { _state = s; }

private:
    QPointer<AnimasyonluListeState> _state;
};
