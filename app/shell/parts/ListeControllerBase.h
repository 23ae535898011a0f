#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "shell/parts/AnimasyonluListeState.h"

#include <QMetaObject>
#include <QString>

// What every list screen's controller shares: selection mode and count, the
// search field's state, the busy overlay and the list operations, which all
// go through the key of the screen's AnimasyonluListe. Before the list is
// built (the key has no state) every operation does nothing and the getters
// answer empty. Plain QtCore: tests drive it without a screen.
class ListeControllerTemel : public Controller
{
    Q_OBJECT
public:
    explicit ListeControllerTemel(QObject* parent = nullptr) : Controller(parent) {}

    Gozlenebilir<int> secilenAdet{0};
    Gozlenebilir<bool> isAramaAcik{false};
    Gozlenebilir<bool> isSecimModu{false};
    Gozlenebilir<bool> isYukleniyor{false};
    Gozlenebilir<QString> yukleniyorMetni{QString()};
    ListeAnahtari listeKey;
    // A subscription the subclass keeps; cancelled when the screen closes.
    QMetaObject::Connection abonelik;

    void guncelle();
    // Leaves selection mode: every shown row unselected; the count keeps its value.
    void secimModunuDegistir();
    // Selects every shown row and enters selection mode.
    void secimDegistir();
    void sil(const KayitPtr& kayit, Bitti bitti = {});
    void rebuild();
    int kayitSayisi() const;
    // Shown records with isSecildi, in shown order.
    QList<KayitPtr> secilenKayitlar() const;

protected:
    void kapatildi() override;
    void _filtrele(const AltListe<KayitPtr>& kayitlar, Bitti bitti, int sonraGelecek = 0);
    // Runs once the list has been drawn after this call (its first rows on
    // screen), from the event loop.
    void _cizilinceSonra(std::function<void()> is);
    void _ekleToplu(const QList<KayitPtr>& kayitlar, Bitti bitti);
};

template <class T>
class ListeControllerBase : public ListeControllerTemel
{
public:
    using KayitT = std::shared_ptr<T>;
    using ListeControllerTemel::ListeControllerTemel;

    QList<KayitT> secilenler() const
    {
        QList<KayitT> liste;
        for (const KayitPtr& k : secilenKayitlar()) {
            if (auto t = std::dynamic_pointer_cast<T>(k))
                liste.append(t);
        }
        return liste;
    }
    void filtrele(const QList<KayitT>& kayitlar, Bitti bitti = {}) { _filtrele(_genel(kayitlar), std::move(bitti)); }
    void ekleToplu(const QList<KayitT>& kayitlar, Bitti bitti = {}) { _ekleToplu(_genel(kayitlar), std::move(bitti)); }

private:
    static QList<KayitPtr> _genel(const QList<KayitT>& kayitlar)
    {
        QList<KayitPtr> liste;
        liste.reserve(kayitlar.size());
        for (const KayitT& k : kayitlar)
            liste.append(k);
        return liste;
    }
};
