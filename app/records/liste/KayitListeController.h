#pragma once

#include "foundation/log/LogHelper.h"
#include "records/liste/KayitListeControllerTemel.h"
#include "records/liste/KayitSiralama.h"
#include "foundation/util/AltListe.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/parts/BottomDialog.h"

#include <QPointer>
#include <QHash>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <vector>
#include <memory>
#include <optional>

// The list-screen template of the record lists over a record type T and its
// settings group AyarT: all records as read, search, sort, the item sheet,
// selection and the confirmed delete. A list adds its table, its search key,
// its sort orders and what it does after adds, edits and deletes.
//
// The rows shown are kept here as well (`gosterilenler`), the very objects of
// `tumKayitlar`, so that the logic runs without a screen; the screen's
// animated list shows the same objects.
template <class T, class AyarT>
class KayitListeController : public KayitListeControllerTemel
{
public:
    using KayitT = std::shared_ptr<T>;
    using SonucGeriCagir = std::function<void(const QVariant& sonuc)>;

    using KayitListeControllerTemel::KayitListeControllerTemel;

    // Rows of the first read of a long list: enough for the tallest screen.
    static constexpr int ilkSayfaAdedi = 200;
    // Lists up to this many records are read whole: one read of them takes
    // less than a first read and the rest.
    static constexpr int ilkOkumaEsigi = 5000;

    AyarT ayar;
    QList<KayitT> tumKayitlar;
    // Made into a list only when read whole: a search keeps the places of
    // its matches in the sorted records.
    AltListe<KayitT> gosterilenler;
    QString aramaMetni;

    // Set by the screen: open the edit screen without or with a record and
    // hand back what it answers when it closes.
    std::function<void(SonucGeriCagir)> ekleEkraniAc;
    std::function<void(const KayitT&, SonucGeriCagir)> guncelleEkraniAc;

    const ListeAyarBase& ayarlar() const override { return ayar; }

    // Reads every record again (no list given) or takes the given ones,
    // sorts them and shows them one event-loop turn later.
    void sirala(std::optional<QList<KayitT>> liste = std::nullopt)
    {
        QList<KayitT> siralanacak;
        if (!liste) {
            _kalanBekliyor = false;
            tumKayitlar = _hepsiniOku();
            siralanacak = _siraliHepsi();
        } else if (liste->constData() == tumKayitlar.constData() && liste->size() == tumKayitlar.size()) {
            siralanacak = _siraliHepsi();
        } else {
            siralanacak = *liste;
            if (const auto karsilastir = _karsilastirma(ayar.siralamaType()))
                ListeExtension::sirala(siralanacak,
                                       [&](const KayitT& a, const KayitT& b) { return karsilastir(*a, *b); },
                                       ayar.isArtan());
        }
        _gosterSonra(siralanacak);
    }
    void siralaHepsi() override { sirala(); }

    void onTextDegisti(const QString& metin) override
    {
        _kalaniOku(false);
        aramaMetni = metin;
        _gosterSonra(_suzulenler(StringExtension::adKatla(metin)));
    }
    // Records to show, and the same for the list part.
    struct Gosterim
    {
        AltListe<KayitT> kayitlar;
        AltListe<KayitPtr> genel;
    };
    // The records that pass the filter in force and contain the folded
    // search text, in sorted order.
    Gosterim _suzulenler(const QString& aranan)
    {
        // All records are sorted once; what passes keeps that order (the
        // sort is stable). The search texts made once per record lie in one
        // text, so a keystroke is one search through it, and the filter
        // compares numbers.
        const QList<KayitT>& sirali = _siraliHepsi();
        const std::optional<QString> filtreDegeri = _filtreDegeri();
        if (aranan.isEmpty() && !filtreDegeri)
            return _gosterim(sirali); // all of them: the sorted lists themselves, not copies
        const Anahtarlar& a = _anahtarlar();
        std::optional<int> filtre;
        if (filtreDegeri)
            filtre = a.filtreNolari.value(*filtreDegeri, -1);
        auto gecer = [&](qsizetype i) { return !filtre || a.filtreNo[size_t(i)] == *filtre; };
        QList<int> siralar;
        auto sonuc = [&] { return Gosterim{{sirali, siralar}, {_siraliGenelHepsi(), siralar}}; };
        if (aranan.isEmpty()) {
            for (qsizetype i = 0; i < sirali.size(); ++i) {
                if (gecer(i))
                    siralar.append(int(i));
            }
            return sonuc();
        }
        const QStringView metin(a.arama);
        const size_t n = a.baslar.size();
        size_t i = 0;
        qsizetype bas = 0;
        while ((bas = metin.indexOf(aranan, bas)) >= 0) {
            // The record the match lies in, walking on from the last one; a
            // match never runs into the next record, as no search text holds
            // the separator.
            while (i + 1 < n && a.baslar[i + 1] <= bas)
                ++i;
            if (gecer(qsizetype(i)))
                siralar.append(int(i));
            if (i + 1 >= n)
                break;
            bas = a.baslar[++i];
        }
        return sonuc();
    }

    void onItemTiklandi(const KayitT& kayit)
    {
        if (isSecimModu.sessizDeger() || _tiklamaSecer()) {
            kayit->isSecildi = !kayit->isSecildi;
            secilenAdet.set(int(secilenler().size()));
            guncelle();
            return;
        }
        itemDialog(kayit);
    }
    void onItemUzunTiklandi(const KayitT& kayit)
    {
        isSecimModu.set(true);
        kayit->isSecildi = !kayit->isSecildi;
        secilenAdet.set(int(secilenler().size()));
        guncelle();
    }
    // The shown rows that are selected, in shown order.
    QList<KayitT> secilenler() const
    {
        QList<KayitT> liste;
        for (const KayitT& k : gosterilenler) {
            if (k->isSecildi)
                liste.append(k);
        }
        return liste;
    }
    void hepsiniSec() override
    {
        _kalaniOku();
        for (const KayitT& k : gosterilenler)
            k->isSecildi = true;
        isSecimModu.set(true);
        secilenAdet.set(int(gosterilenler.size()));
        guncelle();
    }
    void secimiBitir() override
    {
        for (const KayitT& k : gosterilenler)
            k->isSecildi = false;
        secimModunuDegistir();
        isSecimModu.set(false);
    }

    // The sheet of one record: edit, delete and what the list adds. The
    // chosen row runs once the sheet has closed.
    void itemDialog(const KayitT& kayit)
    {
        const DilGenel& g = DilGenel::inst();
        std::function<void()> secilen;
        auto sec = [&secilen](std::function<void()> f) {
            return [&secilen, f] {
                secilen = f;
                BottomDialog::kapat();
            };
        };
        const QList<BottomDialogItem> temel{
            BottomDialogItem{false, {}, Ikon::duzenle, g.guncelle(), sec([this, kayit] { onGuncelleEkrani(kayit); })},
            BottomDialogItem{false, {}, Ikon::sil, g.sil(), sec([this, kayit] { onSil(kayit); })}};
        QList<BottomDialogItem> ekler;
        for (auto& [ikon, yazi, eylem] : _ekSatirlar(kayit))
            ekler.append(BottomDialogItem{false, {}, ikon, yazi, sec(eylem)});
        QList<BottomDialogItem> satirlar = temel + ekler;
        if (_ekSatirlarOnde() && !ekler.isEmpty())
            satirlar = ekler + QList<BottomDialogItem>{BottomDialogItem::ayrac()} + temel;
        BottomDialog::goster(_baslik(*kayit), {}, satirlar);
        if (secilen)
            secilen();
    }

    void onEkleEkrani() override
    {
        if (!ekleEkraniAc)
            return;
        QPointer<KayitListeController> ben(this);
        ekleEkraniAc([ben](const QVariant& sonuc) {
            if (ben && sonuc.canConvert<QList<T>>())
                ben->eklendi(sonuc.value<QList<T>>());
        });
    }
    // Records added on the edit screen come in on top of the shown rows.
    void eklendi(const QList<T>& yeniler)
    {
        if (yeniler.isEmpty())
            return;
        const QList<KayitT> kayitlar = _paylastir(yeniler);
        ListeControllerTemel::_ekleToplu(_genel(kayitlar), {});
        gosterilenler = kayitlar + gosterilenler.liste();
        tumKayitlar += kayitlar;
        _siraKirli = true;
        gosterilenAdet.set(int(gosterilenler.size()));
        isKayitVar.set(true);
        _eklendiSonrasi();
    }
    void onGuncelleEkrani(const KayitT& kayit)
    {
        if (!guncelleEkraniAc)
            return;
        QPointer<KayitListeController> ben(this);
        guncelleEkraniAc(kayit, [ben](const QVariant& sonuc) {
            if (!ben || sonuc.typeId() != QMetaType::Bool)
                return;
            ben->_siraKirli = true; // the edited fields may sort elsewhere
            ben->guncelle();
            ben->_guncellendiSonrasi();
        });
    }
    void onSil(const KayitT& kayit) { onSilToplu({kayit}); }

    void onSilToplu(const QList<KayitT>& liste)
    {
        if (liste.isEmpty() || !_silmeOnayi(int(liste.size()), liste.size() == 1 ? _baslik(*liste.first()) : QString()))
            return;
        isYukleniyor.set(true);
        int silinen = 0;
        int basarisiz = 0;
        QString hata; // the first failure below, in the user's words
        for (const KayitT& k : liste) {
            bool tamam = false;
            try {
                tamam = _tablodanSil(*k);
            } catch (const std::exception& e) {
                const QString metin = _hataMetni(e, _yer(QStringLiteral("onSilToplu")));
                if (hata.isEmpty())
                    hata = metin;
            }
            if (!tamam) {
                ++basarisiz;
                continue;
            }
            ++silinen;
            sil(k);
            tumKayitlar.removeOne(k);
            gosterilenler.removeOne(k);
        }
        gosterilenAdet.set(int(gosterilenler.size()));
        isKayitVar.set(!tumKayitlar.isEmpty());
        _silmeSonu(silinen, basarisiz, hata);
        _silindiSonrasi();
        secimiBitir();
        isYukleniyor.set(false);
    }
    void onSilSecilenler() override { onSilToplu(secilenler()); }

    void onItemTiklandiK(const KayitPtr& k) override { if (auto t = _tur(k)) onItemTiklandi(t); }
    void onItemUzunTiklandiK(const KayitPtr& k) override { if (auto t = _tur(k)) onItemUzunTiklandi(t); }
    void onGuncelleEkraniK(const KayitPtr& k) override { if (auto t = _tur(k)) onGuncelleEkrani(t); }
    void onSilK(const KayitPtr& k) override { if (auto t = _tur(k)) onSil(t); }
    void itemDialogK(const KayitPtr& k) override { if (auto t = _tur(k)) itemDialog(t); }

protected:
    struct EkSatir
    {
        Ikon ikon;
        QString yazi;
        std::function<void()> eylem;
    };

    void yuklendi() override
    {
        // A long list shows its first screens before the rest is read, when
        // the table can give them in the list's order; the rest follows once
        // they are drawn.
        if (const auto ilk = _ilkKayitlariOku(); ilk && ilk->toplam > ilk->kayitlar.size()) {
            tumKayitlar = ilk->kayitlar;
            _kalanBekliyor = true;
            _gosterSonra(ilk->kayitlar, int(ilk->toplam - ilk->kayitlar.size()));
            return;
        }
        tumKayitlar = _hepsiniOku();
        _yuklendiSonrasi();
        sirala(tumKayitlar);
    }

    struct IlkKayitlar
    {
        QList<KayitT> kayitlar; // the first rows in the list's order
        qsizetype toplam = 0;   // every stored record
    };
    // The first `adet` records in the order of the sort settings, with their
    // links, when the table holds more than `ilkOkumaEsigi` records and can
    // give them so without reading the rest.
    virtual std::optional<IlkKayitlar> _ilkKayitlar(int /*adet*/) { return std::nullopt; }

    // Reads what a first read left unread, before anything that works on all
    // records. Records already in the list keep their objects (a drawn,
    // selected or edited row stays the same record); the list then shows all
    // of them under the search and filter in force.
    void _kalaniOku(bool isGoster = true)
    {
        if (!_kalanBekliyor)
            return;
        _kalanBekliyor = false;
        QList<KayitT> hepsi = _hepsiniOku();
        QHash<qint64, KayitT> mevcut;
        for (const KayitT& k : std::as_const(tumKayitlar))
            mevcut.insert(k->uid, k);
        for (KayitT& k : hepsi) {
            if (const auto it = mevcut.constFind(k->uid); it != mevcut.constEnd())
                k = *it;
        }
        tumKayitlar = hepsi;
        _siraKirli = true;
        _yuklendiSonrasi();
        if (!isGoster)
            return;
        // Shown at once to the logic (a "Select all" goes on with them), and
        // to the list one turn later.
        const Gosterim g = _suzulenler(StringExtension::adKatla(aramaMetni));
        gosterilenler = g.kayitlar;
        _gosterSonra(g);
    }

    // Every stored record with its links.
    virtual QList<T> _oku() = 0;
    virtual bool _tablodanSil(const T& kayit) = 0;
    virtual KayitSiralama::Karsilastirma<T> _karsilastirma(int siralamaType) const = 0;
    // The texts a search looks in, folded (StringExtension::adKatla), each
    // on a line of its own: a search text (one line) matches when one of
    // them contains it.
    virtual QString _aramaMetni(const T& kayit) const = 0;
    // The filter in force as a text (none: every record passes), and a
    // record's text to compare it with.
    virtual std::optional<QString> _filtreDegeri() const { return std::nullopt; }
    virtual QString _filtreMetni(const T&) const { return {}; }
    virtual QString _baslik(const T& kayit) const = 0;
    virtual QString _sinifAdi() const = 0; // for log places
    virtual QList<EkSatir> _ekSatirlar(const KayitT&) { return {}; }
    // Whether the list's own rows stand first in the sheet, over a divider.
    virtual bool _ekSatirlarOnde() const { return false; }
    virtual bool _tiklamaSecer() const { return false; }
    virtual void _yuklendiSonrasi() {}
    virtual void _eklendiSonrasi() {}
    virtual void _guncellendiSonrasi() {}
    virtual void _silindiSonrasi() {}

    // Every stored record; a failing data base is told and gives none.
    QList<KayitT> _hepsiniOku()
    {
        try {
            return _paylastir(_oku());
        } catch (const std::exception& e) {
            _hataBildir(e, _yer(QStringLiteral("oku")));
            return {};
        }
    }
    // All records in the order of the sort settings, sorted again only when
    // the records, their fields or the settings changed.
    const QList<KayitT>& _siraliHepsi()
    {
        const int tur = ayar.siralamaType();
        const bool artan = ayar.isArtan();
        if (_siraKirli || _siraKaynak.constData() != tumKayitlar.constData()
            || _siraKaynak.size() != tumKayitlar.size() || _siraTuru != tur || _siraArtan != artan) {
            _siraKaynak = tumKayitlar;
            _siraTuru = tur;
            _siraArtan = artan;
            _siraKirli = false;
            _sirali = tumKayitlar;
            _anahtarKaynak.clear(); // the fields may have changed in place
            if (const auto karsilastir = _karsilastirma(tur))
                ListeExtension::sirala(_sirali, [&](const KayitT& a, const KayitT& b) { return karsilastir(*a, *b); },
                                       artan);
        }
        return _sirali;
    }
    // The search and filter texts of the sorted records, in the same order:
    // every search text in one text, each after a separator, and every
    // filter text as a number.
    struct Anahtarlar
    {
        QString arama;
        std::vector<qsizetype> baslar; // where each record's search text starts
        std::vector<int> filtreNo;
        QHash<QString, int> filtreNolari;
    };
    // Made again when the sort is or the language changed.
    const Anahtarlar& _anahtarlar()
    {
        const QList<KayitT>& sirali = _siraliHepsi();
        const QLocale::Language dil = DilBicimi::dil();
        if (_anahtarKaynak.constData() != sirali.constData() || _anahtarKaynak.size() != sirali.size()
            || _anahtarDili != dil) {
            _anahtarKaynak = sirali;
            _anahtarDili = dil;
            Anahtarlar& a = _anahtarListesi;
            a.arama.clear();
            a.baslar.clear();
            a.filtreNo.clear();
            a.filtreNolari.clear();
            a.baslar.reserve(size_t(sirali.size()));
            a.filtreNo.reserve(size_t(sirali.size()));
            for (const KayitT& k : sirali) {
                // No search text holds a NUL: a match ends in its own record.
                a.arama += QChar(u'\0');
                a.baslar.push_back(a.arama.size());
                a.arama += _aramaMetni(*k);
                const QString filtre = _filtreMetni(*k);
                auto it = a.filtreNolari.constFind(filtre);
                if (it == a.filtreNolari.constEnd())
                    it = a.filtreNolari.insert(filtre, int(a.filtreNolari.size()));
                a.filtreNo.push_back(*it);
            }
        }
        return _anahtarListesi;
    }
    // The sorted rows are shown one event-loop turn later; `sonraGelecek`
    // records still to be read follow them (a first read).
    void _gosterSonra(const QList<KayitT>& liste, int sonraGelecek = 0) { _gosterSonra(_gosterim(liste), sonraGelecek); }
    void _gosterSonra(const Gosterim& g, int sonraGelecek = 0)
    {
        QPointer<KayitListeController> ben(this);
        QTimer::singleShot(0, this, [ben, g, sonraGelecek] {
            if (ben)
                ben->_goster(g, sonraGelecek);
        });
    }
    void _goster(const Gosterim& g, int sonraGelecek = 0)
    {
        gosterilenler = g.kayitlar;
        gosterilenAdet.set(int(g.kayitlar.size()) + sonraGelecek);
        isKayitVar.set(!tumKayitlar.isEmpty());
        _filtrele(g.genel, {}, sonraGelecek);
        if (sonraGelecek > 0) {
            _cizilinceSonra([this] { _kalaniOku(); });
            return;
        }
        // The search texts are made while the user looks at the first rows,
        // not at the first keystroke.
        QPointer<KayitListeController> ben(this);
        QTimer::singleShot(50, this, [ben] {
            if (ben)
                ben->_anahtarlar();
        });
    }
    QString _yer(const QString& metod) const { return _sinifAdi() + QStringLiteral("->") + metod; }

    static QList<KayitT> _paylastir(const QList<T>& kayitlar)
    {
        QList<KayitT> liste;
        liste.reserve(kayitlar.size());
        for (const T& k : kayitlar)
            liste.append(std::make_shared<T>(k));
        return liste;
    }
    // The list for the list part; the sorted list's is made once per sort.
    Gosterim _gosterim(const QList<KayitT>& liste)
    {
        if (liste.constData() != _sirali.constData() || liste.size() != _sirali.size())
            return {liste, _genel(liste)};
        return {liste, _siraliGenelHepsi()};
    }
    // The sorted records for the list part, made once per sort.
    const QList<KayitPtr>& _siraliGenelHepsi()
    {
        if (_siraliGenelKaynak.constData() != _sirali.constData() || _siraliGenelKaynak.size() != _sirali.size()) {
            _siraliGenelKaynak = _sirali;
            _siraliGenel = _genel(_sirali);
        }
        return _siraliGenel;
    }
    static QList<KayitPtr> _genel(const QList<KayitT>& kayitlar)
    {
        QList<KayitPtr> liste;
        liste.reserve(kayitlar.size());
        for (const KayitT& k : kayitlar)
            liste.append(k);
        return liste;
    }
    static KayitT _tur(const KayitPtr& k) { return std::dynamic_pointer_cast<T>(k); }

    // Set where record fields change in place (an edit, a class rename).
    bool _siraKirli = true;

private:
    std::optional<IlkKayitlar> _ilkKayitlariOku()
    {
        try {
            return _ilkKayitlar(ilkSayfaAdedi);
        } catch (const std::exception& e) {
            // The whole read that follows tells the user if the table fails.
            LogHelper::inst().ekle(QString::fromStdString(e.what()), _yer(QStringLiteral("ilkKayitlar")));
            return std::nullopt;
        }
    }

    bool _kalanBekliyor = false; // a first read showed the first rows only
    QList<KayitT> _sirali;
    QList<KayitT> _siraKaynak; // shares tumKayitlar's data while that is unchanged
    int _siraTuru = -1;
    bool _siraArtan = true;
    Anahtarlar _anahtarListesi;
    QList<KayitPtr> _siraliGenel;
    QList<KayitT> _siraliGenelKaynak; // shares _sirali's data while _siraliGenel is its
    QList<KayitT> _anahtarKaynak; // shares _sirali's data while the keys are its
    QLocale::Language _anahtarDili = QLocale::AnyLanguage;
};
