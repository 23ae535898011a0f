#pragma once

#include "cloud/kullanici/KullaniciData.h"
#include "cloud/servis/Cevap.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

// The optional account on the maker's cloud service: the signed-in account
// (box "kl", encrypted; its session token in the protected credential store),
// the account operations of the service, and the local sign-out. Every
// operation tells the user about its failures itself and answers true only
// on success. Interface thread only.
class KullaniciServis : public QObject
{
    Q_OBJECT
public:
    static KullaniciServis& inst();

    // Installs the account's side in the device service, the reply reading
    // and the delete-all request, and starts reading the stored session.
    void kur();
    // Completes once the stored session has been read.
    QFuture<void> hazir() const { return _hazir; }

    // The cached account; the first stored one, or an empty record.
    KullaniciData& getKullaniciData();
    bool setKullaniciData(KullaniciData& kayit);
    QList<KullaniciData> getKullanicilar();
    std::optional<KullaniciData> getKullaniciFromEmail(const QString& email);
    bool kullanciyiListedenKaldir(const KullaniciData& kayit);

    QFuture<bool> isGirisYapilmis(bool isGirisEkraninaYonlendir = false);
    QFuture<bool> girisYap(const QString& email, const QString& sifre);
    QFuture<bool> ekle(const QString& ad, const QString& email, const QString& sifre, const QString& telefon);
    QFuture<bool> bilgiGuncelle(const QString& ad, const QString& email, const QString& telefon);
    QFuture<bool> sifreGuncelle(const QString& sifre);
    QFuture<bool> sifreSifirlamaKoduGonder(const QString& email);
    QFuture<bool> sifreSifirla(const QString& email, const QString& kod, const QString& sifre);
    QFuture<bool> hesabimiSil();
    QFuture<bool> webUzaktanCikis();
    // Always true. On the desktop it first checks the device with the
    // service when asked to, then empties the account and the local boxes.
    QFuture<bool> cikisYap(bool isVerileriSunucuyaAktar = true);
    // Tells a sign-out that failed (logged at `yer`): the user is still
    // signed in, and reads why in the interface language. Answers false, the
    // failed sign-out's answer.
    static bool cikisHatasiniGoster(const std::exception& e, const QString& yer);

    // The sign-in prompt that opens the sign-in screen (the screens install it).
    void setGirisIstemi(std::function<QFuture<void>()> istem) { _girisIstemi = std::move(istem); }

    // Tests: forget the cached account, as a new start would.
    void sifirla();

    enum class Islem { ekle = 1, giris = 2, bilgi = 3, sifre = 4, kod = 5, sifirla = 6, sil = 9, web = 10 };

signals:
    // The signed-in account changed (sign-in, profile, sign-out).
    void degisti();

private:
    KullaniciServis() = default;
    QFuture<void> _yukle();
    QFuture<bool> _gonder(Islem islem, const QString& data, const std::optional<QString>& oturum,
                          std::function<bool(const Cevap&)> basarili);
    QFuture<bool> _cevapIsle(Islem islem, const std::optional<Cevap>& cevap);
    QFuture<bool> _oturumSonlandi();
    QFuture<bool> _tekSefer(Islem islem, std::function<QFuture<bool>()> is);
    QString _oturumFromEmail(const QString& email);

    std::optional<KullaniciData> _kayit;
    QHash<qint64, QString> _oturumlar;   // session tokens by user id, read from the credential store
    QHash<int, QFuture<bool>> _surenler; // operations in flight
    QFuture<void> _hazir = QtFuture::makeReadyFuture();
    std::function<QFuture<void>()> _girisIstemi;
};
