#pragma once

#include "foundation/store/Locale.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

// The device identity and its registration with the cloud service: fills
// CihazData at every start, reads the stored device id from box "ch", makes
// sure the device has a number for unique ids (a local one while the
// service has given none), and checks or registers the device.
class CihazServis
{
public:
    static CihazServis& inst();
    // The language text of the device record and of every request that
    // carries it: language and country joined by "_" ("tr_TR").
    static QString cihazDili(const Locale& locale);

    static constexpr qint64 EN_BUYUK_YEREL_NO = 99999999;

    // Fills the identity and starts the check without waiting for it. Never
    // throws: its own failures go to the log ("CihazServis->init").
    void init(int uygulamaId);
    // The check that the last init started.
    QFuture<bool> baslangicKontrolu() const { return _baslangicKontrolu; }

    // Checks this device with the service, or registers it when it has no
    // stored id for this uid or the service asks for it. True when the
    // service knows the device afterwards.
    QFuture<bool> kontrolEt();

    // Uploads an edited language file; true when the service took it.
    QFuture<bool> dildosyasiGonder(const QString& ad, const QByteArray& bytes);
    void dildosyasiGonder(const QString& ad, const QByteArray& bytes, std::function<void(bool)> bitti);

    // The uid of the stored device record; none when there is none.
    std::optional<QString> getLocaldeKayitliCihazUid() const;

    // What the device service needs of the account, installed by the account
    // service: the signed-in user's id, and the sign-out without the device
    // check that the service can ask for.
    struct HesapBaglantisi
    {
        std::function<qint64()> kullaniciId;
        std::function<QFuture<void>()> cikisYapVeriAktarmadan;
    };
    void setHesapBaglantisi(HesapBaglantisi baglanti) { _hesap = std::move(baglanti); }
    qint64 kullaniciId() const { return _hesap.kullaniciId ? _hesap.kullaniciId() : 0; }

    // Answers a random local number 1..99,999,999 (tests replace it).
    void setRastgeleKaynagi(std::function<qint64()> kaynak) { _rastgele = std::move(kaynak); }

private:
    CihazServis() = default;
    void _yerelNoHazirla();
    QFuture<bool> _cihaziEkle();
    void _kaydetLocal();
    qint64 _getLocaldeKayitliCihazId() const;

    HesapBaglantisi _hesap;
    QFuture<bool> _baslangicKontrolu;
    std::function<qint64()> _rastgele;
};
