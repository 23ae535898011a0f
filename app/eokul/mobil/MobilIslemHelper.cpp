/*
 * Signs in to e-Okul's mobile interface and reads a school into sonucData, class by class, course
 * by course, student by student. The work is a chain of callbacks: a step sends one request
 * through _gonder, and its reply starts the next step, so requests of one fetch do not overlap. A
 * shared Getirme travels along the chain and holds what the steps have in common. The session
 * lives in two static replies outside the object, and a fetch needs both. A fetch ends in _bitir,
 * or in _iptalKontrol when the user cancelled.
 */
#include "eokul/mobil/MobilIslemHelper.h"

#include "eokul/veri/EokulUlasim.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/ResimHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/JsonDeger.h"

#include <QPromise>
#include <QUrl>

namespace {

// The replies of the last sign-in, kept for the whole run of the program.
std::optional<CihazKayitCevap>& tutulanCihazKayit()
{
    static std::optional<CihazKayitCevap> c;
    return c;
}

// Its islemKodu authorizes the requests after the sign-in. A failed sign-in and oturumuUnut empty
// it, so code that dereferences it relies on the isOturumVar test at the start of bilgileriAl.
std::optional<MobilGirisCevap>& tutulanGiris()
{
    static std::optional<MobilGirisCevap> c;
    return c;
}

QString ayar(const char* anahtar)
{
    return Yapilandirma::inst().metin(QString::fromLatin1(anahtar));
}

// The password goes to this address: HTTPS only, plain HTTP only to this
// machine (a test service).
QUrl guvenliAdres(const QString& taban, const QString& yol)
{
    // An empty setting gives an empty address without a log entry. _gonder passes that emptiness
    // on to ulasilamadi, which words the error for the user.
    if (taban.isEmpty())
        return QUrl();
    const QUrl adres(taban + yol);
    const QString sema = adres.scheme().toLower();
    // The client checks every redirect hop by the same rule.
    if (sema == QStringLiteral("https") || (sema == QStringLiteral("http") && HttpIstemci::isBuMakine(adres.host())))
        return adres;
    LogHelper::inst().ekle(QStringLiteral("The e-Okul mobile address must use HTTPS; nothing was sent"),
                           QStringLiteral("MobilIslemHelper:guvenliAdres"));
    return QUrl();
}

// What the interface sees of this program: an Android device of fixed facts.
constexpr auto surum = "2.0.7";
constexpr auto platform = "android";
constexpr auto cihazAdi = "Android SDK built for arm64";

} // namespace

// The state of one fetch.
struct MobilIslemHelper::Getirme
{
    QPromise<void> bitti;
    OkulDataPtr okul;
    // The courses of the class being walked; replaced when the next class's reply arrives.
    QList<MobilDers> dersler;
    // Set once the promise is finished, so that _bitir does not finish it a second time.
    bool isBitti = false;
};

MobilIslemHelper::MobilIslemHelper()
{
    // The session outlives this object, so a screen opened again starts at the signed-in card.
    isGirisYapildi.set(isOturumVar());
}

MobilIslemHelper::~MobilIslemHelper() = default;

// Both replies are needed: after a failed sign-in the device registration can be left alone, and
// that is no session.
bool MobilIslemHelper::isOturumVar()
{
    return tutulanCihazKayit().has_value() && tutulanGiris().has_value();
}

void MobilIslemHelper::oturumuUnut()
{
    tutulanCihazKayit().reset();
    tutulanGiris().reset();
}

void MobilIslemHelper::_hata(const QString& islem, const QString& metin)
{
    LogHelper::inst().ekle(metin, QStringLiteral("MobilIslemHelper:") + islem);
    Bildirim::hata(metin);
}

// Posts the body and passes the parsed reply to devam. devam runs inside the try block, so a
// MobilIslemHatasi thrown by an oku function there takes the same way as a network failure: _hata
// logs and shows it, then hata ends the operation. Callers therefore need no handling of their own
// for unreadable replies.
void MobilIslemHelper::_gonder(const QString& yol, const JsonDeger& govde, bool yetkili, const QString& islem,
                               Devam devam, std::function<void()> hata)
{
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = HttpIstemci::JSON_SINIRI;
    s.toplamSureMs = 60000;
    s.basliklar.insert("content-type", "application/json");
    // The key is read when the request is sent, not when the fetch began. The two sign-in requests
    // go without this header, since no key exists yet.
    if (yetkili) {
        const QString kod = tutulanGiris() ? tutulanGiris()->islemKodu : QString();
        s.basliklar.insert("authorization", QByteArrayLiteral("Bareer ") + kod.toUtf8());
    }
    const QString taban = ayar(adresAnahtari);
    const QUrl adres = guvenliAdres(taban, yol);
    _istemci.postJson(adres, govde, s).then(this, [this, islem, taban, adres, devam = std::move(devam), hata = std::move(hata)](const HttpCevap& c) {
        try {
            if (!c.isBasarili()) {
                // The client's own error text is logged here; the exception then carries the
                // wording of ulasilamadi, which _hata logs and shows.
                LogHelper::inst().ekle(c.hataMetni(), QStringLiteral("MobilIslemHelper:") + islem);
                throw MobilIslemHatasi(EokulUlasim::ulasilamadi(taban, c, adres.isEmpty()));
            }
            devam(mobilJsonNesnesi(c.govde));
        } catch (const MobilIslemHatasi& e) {
            _hata(islem, e.metin());
            hata();
        }
    });
}

// Makes two requests in a row: the device registration, then the sign-in, sent from the first
// reply's callback. The future carries no result and finishes after success and failure alike; the
// outcome is read from isGirisYapildi.
QFuture<void> MobilIslemHelper::girisYap(const QString& kullaniciAdi, const QString& parola)
{
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> f = bitti->future();
    const QString islem = QStringLiteral("girisYap");
    // The common end of both outcomes. It must run once per call, or the overlay would stay and
    // the future would not finish.
    const auto son = [this, bitti] {
        isMesgul.set(false);
        bitti->finish();
    };
    const auto hata = [this, son] {
        // A failed sign-in is no sign-in; the device registration may stay.
        tutulanGiris().reset();
        isGirisYapildi.set(false);
        son();
    };
    isMesgul.set(true);
    const QString apiKey = ayar(apiKeyAnahtari);
    const QString cihazId = ayar(cihazIdAnahtari);
    // The key "p" carries the version here but the platform in the sign-in body below.
    const JsonDeger kayit = JsonDeger::nesne({{"api_key", apiKey}, {"uid", cihazId}, {"p", surum}});
    _gonder(QStringLiteral("/kurum/CihazKayit"), kayit, false, islem,
            [=, this](const QJsonObject& json) {
                tutulanCihazKayit() = CihazKayitCevap::oku(json);
                const JsonDeger giris = JsonDeger::nesne({
                    {"api_key", apiKey},
                    {"kullanici_adi", kullaniciAdi},
                    {"parola", parola},
                    {"p", platform},
                    {"uid", cihazId},
                    {"pushId", ""},
                    {"cihazAdi", cihazAdi},
                    {"kurumKodu", ""},
                });
                _gonder(QStringLiteral("/kurum/giris"), giris, false, islem,
                        [=, this](const QJsonObject& json) {
                            const MobilGirisCevap cevap = MobilGirisCevap::oku(json);
                            tutulanGiris() = cevap;
                            // A successful HTTP status is not yet a sign-in: both names must be
                            // filled. Otherwise the service's own message is shown and, unlike in
                            // hata, the device registration is forgotten too.
                            if (!cevap.adSoyad.isEmpty() && !cevap.kurumAdi.isEmpty()) {
                                isGirisYapildi.set(true);
                            } else {
                                Bildirim::uyari(cevap.mesaj);
                                oturumuUnut();
                                isGirisYapildi.set(false);
                            }
                            son();
                        },
                        hata);
            },
            hata);
    return f;
}

// Starts a fetch and returns a future that finishes on success, failure and cancel alike;
// sonucData tells them apart through isEksik and isIptal. Without a session the future is already
// finished on return and sonucData is untouched.
QFuture<void> MobilIslemHelper::bilgileriAl()
{
    auto g = std::make_shared<Getirme>();
    g->bitti.start();
    QFuture<void> f = g->bitti.future();

    if (AnimasyonluListeState* liste = listeAnahtari.state())
        liste->temizle();
    ogrenciSayisi.set(0);
    if (!isOturumVar()) {
        Bildirim::uyari(QStringLiteral("Giriş yapmanız gerekiyor"));
        g->isBitti = true;
        g->bitti.finish();
        return f;
    }
    isAliniyor.set(true);
    isIptal.set(false);
    isMesgul.set(true);
    mesaj.set(QString());
    // The caller's object is reused, so a repeated fetch must drop the schools of the one before.
    sonucData->okullar.clear();
    sonucData->isEksik = false;
    g->okul = std::make_shared<OkulData>(tutulanGiris()->kurumAdi);
    // The school joins the result before its first student arrives. If a later request fails, what
    // came so far is therefore already in place.
    sonucData->okullar.append(g->okul);

    const JsonDeger govde = JsonDeger::nesne({{"api_key", ayar(apiKeyAnahtari)}, {"islemKodu", tutulanGiris()->islemKodu}});
    _gonder(QStringLiteral("/kurum/sinifsubelistesiMobil"), govde, true, QStringLiteral("bilgileriAl"),
            [this, g](const QJsonObject& json) {
                sinifSubeListeCevap = SinifSubeListeCevap::oku(json);
                _sinifAdim(g, 0);
            },
            [this, g] { _bitir(g, false); });
    return f;
}

// True means the fetch has been ended here, promise included, so the caller must return at once.
// Unlike a failure, a cancel throws away the students received so far.
bool MobilIslemHelper::_iptalKontrol(const std::shared_ptr<Getirme>& g)
{
    if (!isIptal.sessizDeger())
        return false;
    // The fetch stays marked as running: the screen offers neither sign-in
    // nor a new fetch, only the way back.
    isMesgul.set(false);
    sonucData->isIptal = true;
    sonucData->okullar.clear();
    g->isBitti = true;
    g->bitti.finish();
    return true;
}

// Ends a fetch once; a later call changes nothing. With tamam false the error has already been
// shown by _hata, so no message is added here.
void MobilIslemHelper::_bitir(const std::shared_ptr<Getirme>& g, bool tamam)
{
    if (g->isBitti)
        return;
    g->isBitti = true;
    if (!tamam) {
        // What arrived stays, but it is only a part of the school.
        sonucData->isEksik = true;
    }
    isAliniyor.set(false);
    isMesgul.set(false);
    if (tamam) {
        // Old notices are closed first and the success message comes last, so that it is not
        // closed with them.
        Bildirim::hepsiniKapat();
        if (ekraniKapat)
            ekraniKapat(true);
        Bildirim::olumlu(QStringLiteral("İşlem tamamlandı"));
    }
    g->bitti.finish();
}

void MobilIslemHelper::_sinifAdim(const std::shared_ptr<Getirme>& g, int sinif)
{
    // The step past the last class ends the fetch: with 3 classes, index 3 finishes it, and an
    // empty class list finishes at once as a success. This test comes before the cancel test, so a
    // cancel pressed after the last student no longer discards the school.
    if (sinif >= sinifSubeListeCevap->subeler.size()) {
        _bitir(g, true);
        return;
    }
    if (_iptalKontrol(g))
        return;
    const SinifSube sube = sinifSubeListeCevap->subeler.at(sinif);
    const JsonDeger govde = JsonDeger::nesne({
        {"api_key", ayar(apiKeyAnahtari)},
        {"islemKodu", tutulanGiris()->islemKodu},
        {"sinifSubeKodu", sube.subeKodu},
        {"sinifchecksum", sinifSubeListeCevap->sinifChecksum},
    });
    _gonder(QStringLiteral("/kurum/sinifderslistesiMobil"), govde, true, QStringLiteral("bilgileriAl"),
            [this, g, sinif, sube](const QJsonObject& json) {
                g->dersler = DersListeCevap::oku(json).dersler;
                // A class with courses asks for its students once per course, a class without
                // courses just once. With 4 courses that makes 1 + 4 requests, with none 1 + 1.
                if (!g->dersler.isEmpty()) {
                    _dersAdim(g, sinif, 0);
                    return;
                }
                if (_iptalKontrol(g))
                    return;
                const JsonDeger istek = JsonDeger::nesne({
                    {"api_key", ayar(apiKeyAnahtari)},
                    {"islemKodu", tutulanGiris()->islemKodu},
                    {"sinifSubeKodu", sube.subeKodu},
                    {"subeKoduSum", sinifSubeListeCevap->sinifChecksum},
                });
                _gonder(QStringLiteral("/kurum/subeogrencilistesi"), istek, true, QStringLiteral("bilgileriAl"),
                        [this, g, sinif, sube](const QJsonObject& cevap) {
                            auto liste = std::make_shared<QList<MobilOgrenci>>(DersOgrencileriListeCevap::oku(cevap).ogrenciler);
                            // The null course means the students go into the school alone.
                            _ogrenciAdim(g, liste, 0, sube, nullptr, [this, g, sinif] { _sinifAdim(g, sinif + 1); });
                        },
                        [this, g] { _bitir(g, false); });
            },
            [this, g] { _bitir(g, false); });
}

// Handles one course and moves to the next class after the last one. The request names the
// class-branch but not the course, so the reply's students are all put into the current course.
void MobilIslemHelper::_dersAdim(const std::shared_ptr<Getirme>& g, int sinif, int ders)
{
    if (ders >= g->dersler.size()) {
        _sinifAdim(g, sinif + 1);
        return;
    }
    if (_iptalKontrol(g))
        return;
    const SinifSube sube = sinifSubeListeCevap->subeler.at(sinif);
    const MobilDers mobilDers = g->dersler.at(ders);
    const JsonDeger govde = JsonDeger::nesne({
        {"api_key", ayar(apiKeyAnahtari)},
        {"islemKodu", tutulanGiris()->islemKodu},
        {"sinifSubeKodu", sube.subeKodu},
        {"subeKoduSum", sinifSubeListeCevap->sinifChecksum},
    });
    _gonder(QStringLiteral("/kurum/subeogrencilistesi"), govde, true, QStringLiteral("bilgileriAl"),
            [this, g, sinif, ders, sube, mobilDers](const QJsonObject& json) {
                // The reply is read before the course is added, so an unreadable one leaves no
                // empty course in the school.
                auto liste = std::make_shared<QList<MobilOgrenci>>(DersOgrencileriListeCevap::oku(json).ogrenciler);
                auto dersData = std::make_shared<EokulDersData>(mobilDers.dersAdi, sube.sinifNo, sube.sube);
                g->okul->ekleDers(dersData);
                // For the second course of 9/A, say Matematik, this gives "9A Dersleri Alınıyor",
                // an empty line and "2) Matematik".
                mesaj.set(QString::number(sube.sinifNo) + sube.sube + QStringLiteral(" Dersleri Alınıyor\n\n")
                          + QString::number(ders + 1) + QStringLiteral(") ") + mobilDers.dersAdi);
                _ogrenciAdim(g, liste, 0, sube, dersData, [this, g, sinif, ders] { _dersAdim(g, sinif, ders + 1); });
            },
            [this, g] { _bitir(g, false); });
}

// Places the students from sira on, then calls devam. The loop pauses at a student new to the
// school until the visible list has taken the row, and a later call resumes behind it. If students
// 0 and 1 are known and 2 is new, this call places all three and the next one starts at 3. The
// list is shared because it must outlive the reply's callback.
void MobilIslemHelper::_ogrenciAdim(const std::shared_ptr<Getirme>& g, std::shared_ptr<QList<MobilOgrenci>> liste,
                                    int sira, const SinifSube& sube, EokulDersDataPtr ders, std::function<void()> devam)
{
    // Students already in the school only go into the course and need no
    // wait, so they are placed in one loop.
    for (; sira < liste->size(); ++sira) {
        if (_iptalKontrol(g))
            return;
        const MobilOgrenci& m = liste->at(sira);
        auto o = std::make_shared<OgrenciData>();
        o->ad = m.ad;
        o->soyad = m.soyad;
        o->numara = m.ogrenciNo;
        o->sinif = m.sinifNo;
        o->sube = sube.sube;
        // The number identifies a student within the school: a number that comes again, from any
        // course, adds no second student.
        const OgrenciDataPtr mevcut = g->okul->getOgrenciDataFromNumara(m.ogrenciNo);
        if (mevcut && !m.fotograf.isEmpty()) {
            // The class-branch's list comes again for every course: its
            // photo was made into a thumbnail at the first one.
            o->fotograf = mevcut->fotograf;
        } else if (!m.fotograf.isEmpty()) {
            try {
                o->fotograf = ResimHelper::boyutlandirSync(ResimHelper::getUint8ListFromBase64(m.fotograf));
            } catch (const std::invalid_argument&) {
                _hata(QStringLiteral("bilgileriAl"), QStringLiteral("E-Okul yanıtı okunamadı (Fotograf)"));
                _bitir(g, false);
                return;
            }
        }
        // The course gets this new object even when the school already holds one for the same
        // number.
        if (ders)
            ders->ekle(o);
        if (mevcut)
            continue;
        g->okul->ekleOgrenci(o);
        ogrenciSayisi.set(ogrenciSayisi.sessizDeger() + 1);
        if (AnimasyonluListeState* state = listeAnahtari.state()) {
            // The list may call back after this object is gone; the weak pointer then makes the
            // callback do nothing.
            QPointer<MobilIslemHelper> ben(this);
            state->ekle(o, [ben, g, liste, sira, sube, ders, devam] {
                if (ben)
                    ben->_ogrenciAdim(g, liste, sira + 1, sube, ders, devam);
            });
            // The callback takes over from here. Going on with the loop as well would place the
            // remaining students twice.
            return;
        }
    }
    // Reached at once for an empty list; goes on with the next course or class.
    devam();
}

// Signs out on this side alone: after the user confirms, both held replies are forgotten and no
// request is sent.
void MobilIslemHelper::cikisYap()
{
    const bool evet = Dialoglar::goster({
        .baslik = QStringLiteral("E-Okul Bağlantısı Sonlanacak"),
        .mesaj = QStringLiteral("Çıkış yapmak istediğinizden emin misiniz"),
        .olumluYazi = QStringLiteral("Çıkış Yap"),
        .olumsuzYazi = QStringLiteral("İptal"),
    });
    if (!evet)
        return;
    oturumuUnut();
    isGirisYapildi.set(false);
}

#include "moc_MobilIslemHelper.cpp"
