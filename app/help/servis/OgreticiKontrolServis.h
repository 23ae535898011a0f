#pragma once

#include "cloud/servis/Cevap.h"
#include "help/sistem/OgreticiKontrolTalepDto.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Keeps the tutorial data base in line with the maker's cloud service (the
// check), counts the tutorials new in the running version (what's new) and
// fetches the step pictures into the picture cache, box "ogr".
class OgreticiKontrolServis : public QObject
{
    Q_OBJECT
public:
    static OgreticiKontrolServis& inst();

    // The preference that holds the version whose what's-new items were opened.
    static constexpr const char* YENILIK_GORULEN_SURUM = "yenilik_gorulen_surum";

    static constexpr int SERVIS = 13;
    static constexpr int KONTROL_ISLEM = 1;
    static constexpr int RESIM_ISLEM = 2;

    // How the service is reached: the check (service 13, operation 1, no
    // pop-ups) and the picture download (service 13, operation 2), through
    // the cloud client unless a test replaced them. Nothing means the
    // exchange did not come through. Without a client the service counts as
    // unreachable.
    using KontrolIstemcisi = std::function<void(const QByteArray& talep, std::function<void(std::optional<Cevap>)>)>;
    using ResimIstemcisi = std::function<void(const QByteArray& talep, std::function<void(std::optional<QByteArray>)>)>;
    void setKontrolIstemcisi(KontrolIstemcisi istemci)
    {
        _kontrolIstemcisi = std::move(istemci);
        _bulutIstemcisi = false;
        _sonKontrolUlasti = false;
    }
    void setResimIstemcisi(ResimIstemcisi istemci)
    {
        _resimIstemcisi = std::move(istemci);
        _bulutIstemcisi = false;
    }
    // Back to the cloud client.
    void varsayilanIstemciler();

    int yenilikSayisi() const { return _yenilikSayisi; }
    void setYenilikSayisi(int sayi);

    // Whether the last check that ended had an answer from the service (no
    // check yet, offline, no address or no answer: false). An empty tutorial
    // screen says it needs the internet while this is false.
    bool isSonKontrolUlasti() const { return _sonKontrolUlasti; }
    // Nothing came from the service: the last check had no answer, or the
    // computer has no network now.
    bool isUlasilamadi() const;

    // The check; `bitti` gets true when a reply was received and stored.
    // Offline it ends at once with false and shows nothing.
    void kontrolEt(bool isTumunuGetir = false, std::function<void(bool)> bitti = {});
    // The request as it would be sent now.
    OgreticiKontrolTalepDto getOgreticiKontrolTalepDto(bool isTumunuGetir) const;
    // Handles a reply (steps 4 to 8 of the check); true when it was stored.
    bool cevabiIsle(const std::optional<Cevap>& cevap);

    // Recounts the what's-new items unless the running version was marked seen.
    void gorulmeUyarilariniKontrolEt();
    // Marks the running version's what's-new items seen: the count becomes 0.
    void yeniliklerGoruldu();

    // The picture bytes from the cache, else downloaded and cached; none
    // when they cannot be had (nothing is cached then).
    void getOgreticiResim(qint64 uid, std::function<void(std::optional<QByteArray>)> bitti);

signals:
    void yenilikSayisiDegisti(int sayi);

private:
    OgreticiKontrolServis();
    // The cloud client with no service configured is unreachable: the
    // check and the download end at once, silently, as offline.
    bool _erisilemez() const;
    int _yenilikSayisi = 0;
    bool _sonKontrolUlasti = false;
    bool _bulutIstemcisi = true;
    KontrolIstemcisi _kontrolIstemcisi;
    ResimIstemcisi _resimIstemcisi;
};
