#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The device identity at start-up: fills CihazData, reads the stored device
// id from box "ch", makes sure the device has a number for unique ids (a local
// one while the cloud service has given none) and starts the device check.
class CihazServis
{
public:
    static CihazServis& inst();

    static constexpr qint64 EN_BUYUK_YEREL_NO = 99999999;

    // Never throws: its own failures go to the log ("CihazServis->init").
    void init(int uygulamaId);

    // The device check with the cloud service. Without a configured service
    // address, or without a cloud client, it fails at once as unreachable.
    void kontrolEt();

    // The cloud client's registration: given the device data, answers the
    // service's device id (0 or none: not registered, or unreachable).
    using KayitIstemcisi = std::function<void(std::function<void(std::optional<qint64> cihazId)> yanit)>;
    void setKayitIstemcisi(KayitIstemcisi istemci) { _istemci = std::move(istemci); }

    // Sends an edited language file to the maker. Without a configured
    // service address or a cloud client it answers false at once (offline).
    using DosyaIstemcisi = std::function<void(const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti)>;
    void setDilDosyasiIstemcisi(DosyaIstemcisi istemci) { _dosyaIstemcisi = std::move(istemci); }
    void dildosyasiGonder(const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti);

    // Stores a device id given by the service (encrypted) and uses it for new ids.
    void cihazIdKaydet(qint64 cihazId);

    // Answers a random local number 1..99,999,999 (tests replace it).
    void setRastgeleKaynagi(std::function<qint64()> kaynak) { _rastgele = std::move(kaynak); }

private:
    CihazServis() = default;
    void _yerelNoHazirla();

    KayitIstemcisi _istemci;
    DosyaIstemcisi _dosyaIstemcisi;
    std::function<qint64()> _rastgele;
};
