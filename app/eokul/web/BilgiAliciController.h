#pragma once

#include "eokul/veri/EokulAlinacakData.h"
#include "eokul/veri/EokulSonucData.h"
#include "eokul/veri/EokulTalepData.h"
#include "eokul/web/EokulBaseController.h"

#include <QMetaType>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Esitlenebilir;

// The argument of the fetch screen: the caller's result, filled in place,
// and what this program may fetch.
struct BilgiAliciControllerArgument
{
    EokulSonucDataPtr sonucData;
    std::shared_ptr<EokulTalepData> talepData;
};
Q_DECLARE_METATYPE(BilgiAliciControllerArgument)

// The "Otomatik" web fetch: makes sure the user is signed in, asks which
// extras to fetch, then walks e-Okul's pages for every kind of school the
// account opens, filing schools, students and courses into the result and
// showing each item as it comes. Requests go strictly one after another:
// e-Okul keeps the selected student in the session.
//
// A walk that meets a failed request or a page it cannot read stops, tells
// the user why, and hands back what it filed marked incomplete (`isEksik`):
// the save then keeps every stored record it did not fetch.
class BilgiAliciController : public EokulBaseController
{
    Q_OBJECT
public:
    explicit BilgiAliciController(QObject* parent = nullptr);

    EokulSonucDataPtr sonucData;
    std::shared_ptr<EokulTalepData> talepData;
    std::shared_ptr<EokulAlinacakData> alinacakData;
    Gozlenebilir<bool> isIptal{false};
    int eklenenSayisi = 0;
    QString okulAdi;

    // What the screen and the import entry supply: the menus and screens
    // that live above this logic layer. Tests set their own.
    struct Kancalar
    {
        std::function<std::optional<BilgiAliciControllerArgument>()> arguman;
        std::function<int()> girisYontemiSor;                      // 4, 2 or 0
        std::function<QFuture<void>(int yontem)> girisEkraniAc;     // finishes when that screen closed
        std::function<QFuture<void>(const std::shared_ptr<EokulAlinacakData>&, const EokulTalepData&)> ekBilgileriSor;
        std::function<void(bool isSonucVar)> ekraniKapat;           // closes the screen (and any overlay)
        std::function<void(bool)> ekranUyanik;
    };
    Kancalar kancalar;

    Gorev<bool> girisKontrol();
    Gorev<> baslat();
    void iptalEt();
    Gorev<bool> isHataVarsaIslemiBitir(const QString& sayfa, EokulIstemci* dio);

    // Starters for the screen's buttons.
    QFuture<bool> girisKontrolBaslat() { return ::baslat(girisKontrol()); }
    QFuture<void> baslatBaslat() { return ::baslat(baslat()); }
    QFuture<void> oturumuKapatBaslat() { return ::baslat(oturumuKapat()); }

    static qint64 _getSinif(const QString& sinif);
    static std::optional<QString> _getSube(const QString& sinif);
    bool _isOgrenciyiAl(std::optional<qint64> numara) const;
    bool _dur() const;

    // Percent-encodes the Turkish letters and blanks of a detail link.
    static QString linkKodla(const QString& link);
    // The register reply's "Table" rows with their class texts; a row whose
    // school number is no number is left out and counted in `atlanan`.
    // Throws WebSayfaHatasi for broken XML.
    struct KayitSatiri
    {
        OgrenciDataPtr ogrenci;
        std::optional<QString> sinifMetni;
    };
    static QList<KayitSatiri> kayitlariOku(const QByteArray& xml, int* atlanan = nullptr);
    // Register rows left out in this run.
    int atlananSayisi = 0;

    static constexpr const char* varsayilanOgretimYili = "51";

signals:
    void listeTemizlendi();
    void ogeEklendi(const std::shared_ptr<Esitlenebilir>& oge);
    // The run ended: the screen closes, handing back the result unless cancelled.
    void bitti();

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    Gorev<> _baslatAdimlari();
    Gorev<std::optional<HttpCevap>> _sayfa(EokulIstemci& dio, QUrl adres);
    Gorev<> _okulSeviyesiOgrencileriniListele(QString anahtar, QString ogretimYili);
    Gorev<> _sinifSeviyesiOgrencileriniListele(EokulIstemci& dio, QString anahtar, QString ogretimYili);
    Gorev<> _tabloyuAyristir(QByteArray xml, QString ogretimYili);
    Gorev<> _ilkogretimOgrencileriniAlHizliNot();
    Gorev<bool> _getIlkOgretimTabloOgrencileri(HtmlBelge sayfa, EokulDersDataPtr ders, QString ogretimYili, bool isIlkDers,
                                               qint64 sinif, QString sube);
    Gorev<> _liseOkulSeviyesiDersleriListele(QString anahtar);
    Gorev<> _liseResimAl(OgrenciDataPtr ogrenci);
    Gorev<> _ilkOgretimResimAl(OgrenciDataPtr ogrenci);
    Gorev<> _liseCinsiyetAl(OgrenciDataPtr ogrenci, QString ogretimYili);
    Gorev<> _ilkOgretimCinsiyetAl(OgrenciDataPtr ogrenci, QString ogretimYili);
    Gorev<> _cinsiyetIste(EokulIstemci& dio, OgrenciDataPtr ogrenci, QString sayfa);
    Gorev<> _cinsiyetAdimlari(OgrenciDataPtr ogrenci, QString aramaYolu, SiraliHarita alanlar, QString cinsiyetSayfasi,
                              QString konum);
    Gorev<> _ekleOgrenci(OgrenciDataPtr ogrenci);
    Gorev<> _ekleDers(EokulDersDataPtr ders);
    Gorev<> _ekle(const std::shared_ptr<Esitlenebilir>& oge);
    Gorev<> _bekleMs(int ms);
    void _bitir();
    // A walk stopped by a failure hands back what it filed, marked incomplete.
    void _yarimKaldiysaTeslimEt();
    // A request failed or a page could not be read: stop the whole run.
    void _yuruyusHatasi(const std::exception& e, const QString& konum);
    static std::optional<QJsonObject> _getMapFromJson(const QByteArray& govde);
    // The cells of a student table's rows: header and rows of fewer than two
    // cells left out.
    static QList<QList<HtmlEleman>> _tabloSatirlari(const HtmlBelge& sayfa, const HtmlEleman& liste);
    // A row's student (number, name split into first names and surname), or
    // null when the first cell is no number.
    static OgrenciDataPtr _satirOgrencisi(const QList<HtmlEleman>& hucreler, qint64 sinif, const QString& sube);
    static std::optional<QByteArray> _kucult(const std::optional<QByteArray>& resim);
    QUrl _url(const QString& yol) const;
    QString _ogretimYili(const HtmlBelge& sayfa) const;
    // A grade-entry page's year and its class list (value, text); none when
    // the page lacks either list.
    std::optional<std::pair<QString, SiraliHarita>> _yilVeSiniflar(const HtmlBelge& sayfa, const QString& sinifSecimiId) const;
    static SiraliHarita _dersFormu(const HtmlBelge& sayfa, const QString& ders, const QString& sinif, const QString& yil);
};
