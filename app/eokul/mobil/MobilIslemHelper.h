#pragma once

#include "eokul/mobil/MobilCevaplar.h"
#include "eokul/veri/EokulSonucData.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/net/HttpIstemci.h"
#include "shell/parts/AnimasyonluListeState.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JsonDeger;

// The client of e-Okul's mobile interface, the quick import: signs in, then
// reads the class-branches, their courses and students with photos into one
// school of the result. Its observable state is what the mobile screen
// shows. The sign-in is kept for the whole run of the program.
class MobilIslemHelper : public QObject
{
    Q_OBJECT
public:
    MobilIslemHelper();
    ~MobilIslemHelper() override;

    Gozlenebilir<bool> isGirisYapildi{false};
    Gozlenebilir<bool> isMesgul{false};
    Gozlenebilir<bool> isAliniyor{false};
    Gozlenebilir<bool> isIptal{false};
    Gozlenebilir<QString> mesaj{QString()};
    Gozlenebilir<int> ogrenciSayisi{0};
    ListeAnahtari listeAnahtari;
    std::optional<SinifSubeListeCevap> sinifSubeListeCevap;
    EokulSonucDataPtr sonucData = std::make_shared<EokulSonucData>();

    // Set by the screen's controller: closes the screen with the answer.
    std::function<void(bool)> ekraniKapat;

    // Registers the device, then signs in; a rejection shows the interface's
    // message. Finishes when done, failed or not.
    QFuture<void> girisYap(const QString& kullaniciAdi, const QString& parola);
    // Fetches the school into `sonucData`; closes the screen when complete.
    QFuture<void> bilgileriAl();
    // Asks, then forgets the sign-in. Nothing is sent.
    void cikisYap();

    // The kept replies of this run (tests).
    static bool isOturumVar();
    static void oturumuUnut();

    // The mobile interface's settings in the configuration file.
    static constexpr const char* adresAnahtari = "eokul.mobilAdres";
    static constexpr const char* apiKeyAnahtari = "eokul.mobilApiKey";
    static constexpr const char* cihazIdAnahtari = "eokul.mobilCihazId";

private:
    struct Getirme;
    using Devam = std::function<void(const QJsonObject&)>;

    // Posts to the path; the reply's object goes to `devam`, a failure ends
    // the operation `islem` (log and error toast) and runs `hata`.
    void _gonder(const QString& yol, const JsonDeger& govde, bool yetkili, const QString& islem, Devam devam,
                 std::function<void()> hata);
    void _hata(const QString& islem, const QString& metin);

    void _sinifAdim(const std::shared_ptr<Getirme>& g, int sinif);
    void _dersAdim(const std::shared_ptr<Getirme>& g, int sinif, int ders);
    void _ogrenciAdim(const std::shared_ptr<Getirme>& g, std::shared_ptr<QList<MobilOgrenci>> liste, int sira,
                      const SinifSube& sube, EokulDersDataPtr ders, std::function<void()> devam);
    // A cancel request ends the fetch here: true when it did.
    bool _iptalKontrol(const std::shared_ptr<Getirme>& g);
    void _bitir(const std::shared_ptr<Getirme>& g, bool tamam);

    HttpIstemci _istemci;
};
