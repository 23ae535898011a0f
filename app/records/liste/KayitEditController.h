#pragma once

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/DegisiklikIzi.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// What the record edit screens share over a record type T: add mode (stays
// open, collects the added records) and edit mode (closes after a
// successful update, writing the values into the caller's object), the
// busy flag, the form hooks and the change events. Names are checked and
// saved in their stored form, so a pasted line break or another system's
// decomposed letters make no second record of the same name. A form with
// unsaved changes asks once before it is left.
template <class T>
class KayitEditController : public Controller
{
public:
    explicit KayitEditController(QObject* parent = nullptr) : Controller(parent)
    {
        // What the form shows once loaded is what is saved.
        connect(this, &Controller::yuklemeBitti, this, [this] { degisiklik.kaydedildi(); });
    }

    QString itemAdi;
    Gozlenebilir<bool> isYukleniyor{false};
    bool isVeriDegisti = false;
    Gozlenebilir<bool> isDuzenleme{false};
    T kayit;
    Gozlenebilir<int> kayitSurumu{0}; // counts up after every change of the record shown on screen
    std::shared_ptr<T> verilen;
    QList<T> eklenenler;
    bool isGuncellendi = false;

    // Set by the screen: leave with a result; reset the form's messages; the
    // form's own check (true when every field is valid).
    std::function<void(const QVariant& sonuc)> kapat;
    std::function<void()> formuSifirla;
    std::function<bool()> formGecerli;
    // Unsaved changes: what the form shows against the last load or save.
    DegisiklikIzi degisiklik{[this] { return _iz(); }};

    // What the screen hands back when it closes: the updated flag when
    // editing, else copies of the added records.
    QVariant sonuc() const
    {
        if (isDuzenleme.sessizDeger())
            return isGuncellendi;
        return QVariant::fromValue(eklenenler);
    }
    // The close button, Escape and Back: asks first when the form holds
    // unsaved changes, and stays when the user keeps them.
    void onKapat()
    {
        if (degisiklik.birakilabilir())
            _kapatSorusuz();
    }
    // The window's close asks the same question; keeping the changes keeps
    // the window open with the form.
    bool programKapanabilir() override { return degisiklik.birakilabilir(); }

    void onEkle()
    {
        isYukleniyor.set(true);
        kayit.adlariDuzelt();
        if (!_gecerli(true)) {
            isYukleniyor.set(false);
            return;
        }
        const DilGenel& g = DilGenel::inst();
        QString hata;
        if (_yaz(true, hata)) {
            isVeriDegisti = true;
            EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
            Bildirim::olumlu(g.itemEklendi(itemAdi));
            eklenenler.append(kayit);
            kayit = T();
            if (formuSifirla)
                formuSifirla();
            _eklendi();
            _yenile();
            degisiklik.kaydedildi();
        } else {
            _yazilamadi(hata, g.itemEklenemedi(itemAdi));
        }
        isYukleniyor.set(false);
    }

    void onGuncelle()
    {
        isYukleniyor.set(true);
        kayit.adlariDuzelt();
        if (!_gecerli(false)) {
            isYukleniyor.set(false);
            return;
        }
        const DilGenel& g = DilGenel::inst();
        QString hata;
        if (!_yaz(false, hata)) {
            _yazilamadi(hata, g.itemGuncellenemedi(itemAdi));
            isYukleniyor.set(false);
            return;
        }
        isVeriDegisti = true;
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
        Bildirim::olumlu(g.itemGuncellendi(itemAdi));
        if (verilen)
            verilen->setKopya(kayit);
        isGuncellendi = true;
        isYukleniyor.set(false);
        _kapatSorusuz();
    }

protected:
    void kapatildi() override
    {
        if (isVeriDegisti)
            EsitlemeOlayIsleyici::olay(EsitlemeOlayType::ekranKapatildi);
    }
    // The checks before saving; false stops the save (having told the user).
    virtual bool _isGecerli() = 0;
    virtual bool _tabloyaEkle(T& kayit) = 0;
    virtual bool _tablodaGuncelle(T& kayit) = 0;
    // After a successful add: empty the fields for the next record.
    virtual void _eklendi() = 0;
    virtual QString _sinifAdi() const = 0;
    // Everything the user can change on the form, as one value.
    virtual QByteArray _iz() const = 0;

    // Whether the form and every field are valid; the warning toast when not.
    bool _formTamam(const std::optional<QString>& alanHatasi)
    {
        const bool formTamam = formGecerli ? formGecerli() : true;
        if (formTamam && !alanHatasi)
            return true;
        Bildirim::uyari(DilGenel::inst().gerekliAlanlariDoldurunuz());
        return false;
    }
    void _yenile() { kayitSurumu.set(kayitSurumu.sessizDeger() + 1); }
    // Leaves with the result, nothing left to ask (after a save).
    void _kapatSorusuz()
    {
        if (kapat)
            kapat(sonuc());
    }

private:
    QString _yer(bool ekle) const
    {
        return _sinifAdi() + (ekle ? QStringLiteral("->onEkle") : QStringLiteral("->onGuncelle"));
    }
    // The checks read the data base too (a number or name taken); a failure
    // there is told and stops the save.
    bool _gecerli(bool ekle)
    {
        try {
            return _isGecerli();
        } catch (const std::exception& e) {
            HataMetni::goster(e, _yer(ekle));
        }
        return false;
    }
    // Writes a copy, so that a failed write leaves the record as it was. A
    // failure below is logged here and leaves its text in `hata`.
    bool _yaz(bool ekle, QString& hata)
    {
        T yeni = kayit;
        bool tamam = false;
        try {
            tamam = ekle ? _tabloyaEkle(yeni) : _tablodaGuncelle(yeni);
        } catch (const std::exception& e) {
            hata = HataMetni::logla(e, _yer(ekle), true);
        }
        if (tamam)
            kayit = yeni;
        return tamam;
    }
    // A failure below says what happened (a full disk asks for space); a
    // write the table turned down without one says the item was not saved.
    static void _yazilamadi(const QString& hata, const QString& itemMetni)
    {
        if (hata.isEmpty())
            Bildirim::uyari(itemMetni);
        else
            Bildirim::hata(hata);
    }
};
