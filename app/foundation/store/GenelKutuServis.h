#pragma once

#include "foundation/store/Ayar.h"
#include "foundation/store/Cihaz.h"
#include "foundation/store/CihazWeb.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelDosya.h"
#include "foundation/store/Gosterim.h"
#include "foundation/store/KayitAdapter.h"
#include "foundation/store/Kullanici.h"
#include "foundation/store/Kutu.h"
#include "foundation/store/Log.h"
#include "foundation/store/Mesaj.h"
#include "foundation/store/MesajDosya.h"
#include "foundation/store/OgreticiResim.h"
#include "foundation/store/RaporFont.h"
#include "foundation/store/Silinen.h"

#include <QList>
#include <QStringList>
#include <memory>

// A box handle that answers records of one type.
template<typename T>
class TipliKutu
{
public:
    TipliKutu() = default;
    explicit TipliKutu(std::shared_ptr<Kutu> kutu) : _kutu(std::move(kutu)) {}

    // The open box; fails with KutuHatasi before the boxes were opened.
    Kutu& kutu() const
    {
        if (!_kutu || !_kutu->isAcik())
            throw KutuHatasi(QStringLiteral("The record boxes are not open yet"));
        return *_kutu;
    }
    bool isAcik() const { return _kutu && _kutu->isAcik(); }

    QList<std::shared_ptr<T>> degerler() const
    {
        QList<std::shared_ptr<T>> liste;
        for (const KutuDeger& d : kutu().degerler())
            if (auto k = _kayit(d))
                liste.append(k);
        return liste;
    }
    // The first record in key order that satisfies the test, or none.
    template<typename F>
    std::shared_ptr<T> bul(F&& test) const
    {
        std::shared_ptr<T> sonuc;
        kutu().gez([&](const KutuAnahtari&, const KutuDeger& d) {
            const auto* k = std::get_if<std::shared_ptr<KutuKaydi>>(&d);
            if (!k || !*k || (*k)->tipId() != T::TIP_ID)
                return true;
            const T& kayit = static_cast<const T&>(**k);
            if (!test(kayit))
                return true;
            sonuc = std::static_pointer_cast<T>(*k);
            return false;
        });
        return sonuc;
    }
    std::shared_ptr<T> ilk() const
    {
        const auto d = kutu().ilk();
        return d ? _kayit(*d) : nullptr;
    }
    bool isBos() const { return kutu().isBos(); }
    int uzunluk() const { return kutu().uzunluk(); }
    std::shared_ptr<T> getir(const KutuAnahtari& anahtar) const
    {
        const auto d = kutu().getir(anahtar);
        return d ? _kayit(*d) : nullptr;
    }
    quint32 ekle(const std::shared_ptr<T>& kayit) const { return kutu().ekle(KutuDeger(std::static_pointer_cast<KutuKaydi>(kayit))); }
    void koy(const KutuAnahtari& anahtar, const std::shared_ptr<T>& kayit) const
    {
        kutu().koy(anahtar, KutuDeger(std::static_pointer_cast<KutuKaydi>(kayit)));
    }
    void sil(const KutuAnahtari& anahtar) const { kutu().sil(anahtar); }
    int temizle() const { return kutu().temizle(); }

private:
    static std::shared_ptr<T> _kayit(const KutuDeger& d)
    {
        const auto* k = std::get_if<std::shared_ptr<KutuKaydi>>(&d);
        return k ? std::dynamic_pointer_cast<T>(*k) : nullptr;
    }
    std::shared_ptr<Kutu> _kutu;
};

// Opens every record box of the program once at start-up and keeps a handle
// per box until the program ends.
class GenelKutuServis
{
public:
    static GenelKutuServis& inst();

    // Opens all boxes in the box folder (the application-support folder);
    // later calls return at once. Fails with KutuKilitliHatasi when another
    // copy of the program is running.
    void init();
    bool isAcik() const { return _acik; }

    // The box folder: the application-support folder of the program.
    static QString kutuKlasoru();
    void kutuBaslat();

    const AdapterKaydi& adapterler() const { return _adapterler; }

    TipliKutu<Ayar> ayar;
    TipliKutu<Log> log;
    TipliKutu<Mesaj> mesaj;
    TipliKutu<Silinen> silinen;
    TipliKutu<Cihaz> cihaz;
    TipliKutu<CihazWeb> cihazWeb;
    TipliKutu<Kullanici> kullanici;
    TipliKutu<DilAyar> dilAyar;
    TipliKutu<Gosterim> gosterim;
    TipliKutu<RaporFont> raporFont;
    TipliKutu<MesajDosya> mesajDosya;
    TipliKutu<OgreticiResim> ogreticiResim;

    // Further boxes that the sign-out clears; empty in this program.
    QStringList ozelKutular;

    // Closes every box and forgets that init ran (tests, and the end of the program).
    void kapat();

    // Opens one further box of this program's record types in the box folder.
    std::shared_ptr<Kutu> kutuAc(const QString& ad, KutuTuru tur, bool herYazmadaEsitle = false);

private:
    GenelKutuServis();
    void _kayitlariKaydet();
    void _olay(const QString& mesaj);
    void _mesajTasimalariniTamamla();

    AdapterKaydi _adapterler;
    QString _klasor;
    QList<std::shared_ptr<Kutu>> _kutular;
    QStringList _bekleyenOlaylar;
    bool _acik = false;
    bool _basladi = false;
};
