#pragma once

#include "eokul/web/EokulBaseController.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The web sign-in form; it lives only in memory while the screen is open.
struct GirisData
{
    std::optional<QByteArray> guvenlikResmi;
    QString guvenlikKodu;
    QString kullaniciAd;
    QString sifre;
    bool operator==(const GirisData&) const = default;
};

// The reply to a sign-in post.
struct GirisCevap
{
    bool success = false;
    bool error = false;
    bool mebanahtar = false;
    QString message;

    // Reads the first member's first list element; nothing (and a log
    // record) when the reply has another shape.
    static std::optional<GirisCevap> getCevapFromJson(const QByteArray& govde);
};

// The sign-in to e-Okul's web pages with a captcha, then the MEB key when
// e-Okul asks for it. Texts are e-Okul's own Turkish texts.
class GirisController : public EokulBaseController
{
    Q_OBJECT
public:
    explicit GirisController(QObject* parent = nullptr);

    Gozlenebilir<GirisData> form;

    void setGuvenlikKodu(const QString& s) { form.guncelle([&](GirisData& d) { d.guvenlikKodu = s; }); }
    void setKullaniciAd(const QString& s) { form.guncelle([&](GirisData& d) { d.kullaniciAd = s; }); }
    void setSifre(const QString& s) { form.guncelle([&](GirisData& d) { d.sifre = s; }); }

    Gorev<> girisGuvenlikResminiAl();
    Gorev<> girisYap();

    // Starters for the screen's buttons.
    QFuture<void> guvenlikResminiYenile() { return baslat(_resimYenile()); }
    QFuture<void> girisYapBaslat() { return baslat(girisYap()); }

    static inline const QString mebAnahtarUyarisi = QStringLiteral(
        "\n\nMEB Ajanda uygulamasında ayarlar düğmesine tıklayıp \"MEBBİS Tek Şifre Girişinde Doğrulama Yapılsın\" "
        "ayarını \"Hayır\" olarak ayarlayabilirsiniz");

signals:
    // A successful sign-in: the screen closes with what it found.
    void girisYapildi();

protected:
    void yuklendi() override;

private:
    Gorev<> _girisAdimlari();
    Gorev<> _resimYenile();
    void _hataGoster(const std::exception& e, const QString& yer);
};
