#pragma once

#include "eokul/web/EokulIstemci.h"
#include "eokul/web/GirisBilgileri.h"
#include "eokul/web/Gorev.h"
#include "eokul/web/HtmlBelge.h"
#include "eokul/web/OkulType.h"

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <memory>
#include <optional>

// The base of the e-Okul web routes' controllers: the state of the screen,
// its error text, what the sign-in found, the client that carries the stored
// session, and the readers of e-Okul's page header.
class EokulBaseController : public Controller
{
    Q_OBJECT
public:
    explicit EokulBaseController(QObject* parent = nullptr);

    Gozlenebilir<DurumType> durum{DurumType::oturumKontrolEdiliyor};
    Gozlenebilir<bool> isIslemYapiliyor{false};
    Gozlenebilir<QString> islemMesaji;
    Gozlenebilir<QString> hataMesaji;
    GirisBilgileri girisBilgileri;

    static inline const QString hataOnEki =
        QStringLiteral("Hata oluştu. Lütfen daha sonra tekrar deneyiniz. Hata Kodu : ");

    // A new client carrying the stored session as read now.
    Gorev<std::shared_ptr<EokulIstemci>> getDio(bool isCookieEkle = true);

    // Stores the first cookie a reply sets (up to its first ";"), or the
    // empty text when there is no reply or it sets none.
    Gorev<> cookieDiskeKaydet(const HttpCevap* cevap = nullptr);
    void setHata(const QString& hata);
    // Asks e-Okul whether the stored session is signed in; adds the kinds of
    // school its start page offers. A failed request goes to the caller.
    Gorev<bool> isGirisYapilmis();
    static bool isHataSayfasinda(const QString& sayfa);
    // Stores "ASP.NET_SessionId=" and the id. An id that could break the
    // header (control characters, ";" or ",") is refused: answers false.
    Gorev<bool> setEokulSessionId(const QString& id);
    Gorev<std::optional<QString>> getEokulSessionId();
    Gorev<> oturumuKapat();
    // A picture with the session; in memory only. Nothing on failure.
    Gorev<std::optional<QByteArray>> imageIndir(const QUrl& adres);

    static bool isGecerliSessionId(const QString& id);
    // Qt's failure texts may quote an address whose query holds an identity
    // number: the query is cut before the text is logged or shown.
    static QString sorguyuGizle(QString metin);

    // The page-header readers; each answers nothing when the page lacks it.
    static std::optional<QString> getKurumAd(const HtmlBelge& belge, std::optional<OkulType> tur);
    static std::optional<QString> getKurumKodVeyaTc(const HtmlBelge& belge, std::optional<OkulType> tur);
    static std::optional<QString> getOgretimYili(const HtmlBelge& belge, std::optional<OkulType> tur);
    static std::optional<SiraliHarita> getLiseTurleriListe(const HtmlBelge& belge, std::optional<OkulType> tur);

    // Waits for a future; the wait ends the calling walk when this controller
    // is closed meanwhile.
    template <class T>
    GelecekBekleyici<T> _bekle(QFuture<T> f)
    {
        return bekle(this, std::move(f), [this] { return !isKapatildi(); });
    }
    // A request that must succeed: a missing reply or a status outside
    // 200-299 throws WebIstekHatasi, as the routes expect.
    Gorev<HttpCevap> _istek(QFuture<HttpCevap> f);
};
