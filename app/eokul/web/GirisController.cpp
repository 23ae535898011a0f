/*
 * Runs the web sign-in: it fetches a captcha, posts the form, asks for a further key if the reply
 * demands one, and reads the start page for the kinds of school. The captcha must come first,
 * because its reply sets the session cookie that girisYap then reads back from the store through
 * getDio. A refused try fetches a new captcha, and with it stores that reply's cookie for the next
 * try. Exceptions end in _hataGoster, which makes the reason visible and frees the screen; a
 * status of 2xx other than 200 goes through setHata instead.
 */
#include "eokul/web/GirisController.h"

#include "eokul/veri/EokulUlasim.h"
#include "eokul/web/EokulAdresleri.h"
#include "eokul/web/JsonOkuyucu.h"
#include "eokul/web/PostJson.h"
#include "eokul/web/WebParser.h"
#include "eokul/web/WebSayfaHatasi.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/DisSayi.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString islemGerceklesmedi = QStringLiteral("İşlem gerçekleştirilemedi");

// A missing member reads as undefined, which is no bool, so it throws like a wrong type.
// getCevapFromJson catches this and answers nothing.
bool bayrakOku(const QJsonObject& o, const char* ad)
{
    const QJsonValue v = o.value(QLatin1String(ad));
    if (!v.isBool())
        throw std::runtime_error(std::string("Member missing or not a flag: ") + ad);
    return v.toBool();
}

// Missing and null both pass; the later toString() then gives an empty text.
void metinVeyaBos(const QJsonObject& o, const char* ad)
{
    const QJsonValue v = o.value(QLatin1String(ad));
    if (!v.isUndefined() && !v.isNull() && !v.isString())
        throw std::runtime_error(std::string("Member not a text: ") + ad);
}

} // namespace

std::optional<GirisCevap> GirisCevap::getCevapFromJson(const QByteArray& govde)
{
    try {
        const std::optional<QJsonValue> ilk = JsonOkuyucu::ilkUyeDegeri(govde);
        // The expected shape is {"x":[{"success":true, ...}]}: the first member holds a list, and
        // its first element is the object read here.
        if (!ilk || !ilk->isArray() || ilk->toArray().isEmpty() || !ilk->toArray().at(0).isObject())
            throw std::runtime_error("The reply is not a list of objects");
        const QJsonObject o = ilk->toArray().at(0).toObject();
        GirisCevap c;
        c.success = bayrakOku(o, "success");
        // These two flags are checked for their presence and type only; their values are not used.
        bayrakOku(o, "redirect");
        bayrakOku(o, "exitapp");
        c.error = bayrakOku(o, "error");
        c.mebanahtar = bayrakOku(o, "mebanahtar");
        // The number itself is dropped; a reply without it counts as having another shape.
        const QJsonValue kod = o.value(QLatin1String("errorcode"));
        if (!DisSayi::tamSayi<qint64>(kod))
            throw std::runtime_error("Member missing or not a whole number: errorcode");
        for (const char* ad : {"url", "output", "message", "filename", "uploadPath"})
            metinVeyaBos(o, ad);
        c.message = o.value(QLatin1String("message")).toString();
        return c;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("GirisCevap->getCevapFromJson"));
    }
    return std::nullopt;
}

GirisController::GirisController(QObject* parent) : EokulBaseController(parent) {}

// The screen opens with a captcha request. The returned future is not needed, since _resimYenile
// shows its own failures.
void GirisController::yuklendi()
{
    guvenlikResminiYenile();
}

Gorev<> GirisController::girisGuvenlikResminiAl()
{
    durum.set(DurumType::basladi);
    HttpCevap c;
    try {
        std::shared_ptr<EokulIstemci> dio = co_await getDio();
        c = co_await _istek(dio->postBos(EokulAdresleri::eokulUrl(QStringLiteral("logineOkul.aspx/generateCaptcha"))));
    } catch (const WebIstekHatasi& e) {
        // No reply at all: say why rather than leave the busy overlay, which
        // has no cancel button, over the screen for good.
        LogHelper::inst().ekle(e.mesaj(), QStringLiteral("GirisController->girisGuvenlikResminiAl"));
        // An empty hata means that a reply came but its status was outside 200-299. Otherwise
        // nothing usable arrived, and the text is built from the reason the reply carries.
        if (e.cevap().hata.isEmpty()) {
            setHata(QStringLiteral("3"));
        } else {
            hataMesaji.set(EokulUlasim::ulasilamadi(EokulAdresleri::eokul(), e.cevap()));
            durum.set(DurumType::hata);
        }
        co_return;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("GirisController->girisGuvenlikResminiAl"));
        setHata(QStringLiteral("3"));
        co_return;
    }
    if (c.durum != 200) {
        setHata(QStringLiteral("3"));
        co_return;
    }
    // Stored before the picture is read, so the session is kept even if the picture fails. The
    // sign-in makes a new client from the store and so posts the code within this session.
    co_await cookieDiskeKaydet(&c);
    const std::optional<QJsonValue> ilk = JsonOkuyucu::ilkUyeDegeri(c.govde);
    QString metin = ilk && ilk->isString() ? ilk->toString() : QString();
    metin.remove(QStringLiteral("data:image/png;base64,"));
    // With this option a foreign character makes the decoding fail; by default Qt would skip it
    // and return damaged bytes.
    const auto cozulen = QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A missing or non-text value leaves metin empty, and that decodes without an error, so the
    // value itself must be tested again.
    if (!ilk || !ilk->isString() || !cozulen) {
        LogHelper::inst().ekle(QStringLiteral("The captcha reply has another shape"),
                               QStringLiteral("GirisController->girisGuvenlikResminiAl"));
        // Thrown outside the try block above, so it goes to the caller and not into the "3" error.
        throw WebSayfaHatasi(QStringLiteral("The security image could not be read"));
    }
    form.guncelle([&](GirisData& d) { d.guvenlikResmi = cozulen.decoded; });
    durum.set(DurumType::bitti);
}

Gorev<> GirisController::_resimYenile()
{
    try {
        co_await girisGuvenlikResminiAl();
    } catch (const std::exception& e) {
        _hataGoster(e, QStringLiteral("GirisController->girisGuvenlikResminiAl"));
    }
}

// A failure caught by a guard: the user reads why in Turkish, as the other
// e-Okul texts; the English detail goes to the log only.
void GirisController::_hataGoster(const std::exception& e, const QString& yer)
{
    // Only WebIstekHatasi carries a reply from which the cause can be told; other exceptions get
    // the general text. The state ends as bitti, not hata as in setHata, and the message is set
    // before it.
    if (const auto* istek = dynamic_cast<const WebIstekHatasi*>(&e)) {
        LogHelper::inst().ekle(istek->mesaj(), yer);
        hataMesaji.set(EokulUlasim::ulasilamadi(EokulAdresleri::eokul(), istek->cevap()));
    } else {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), yer);
        hataMesaji.set(islemGerceklesmedi);
    }
    durum.set(DurumType::bitti);
}

Gorev<> GirisController::girisYap()
{
    const GirisData& f = form.sessizDeger();
    // The fields are tested in this order and the first empty one ends the call, before the state
    // changes. Trimming serves the test only: a password " a " is posted with its spaces.
    for (const auto& [deger, mesaj] : {std::pair{f.guvenlikKodu, QStringLiteral("Güvenlik kodu girmediniz")},
                                       std::pair{f.kullaniciAd, QStringLiteral("Kullanıcı adı girmediniz")},
                                       std::pair{f.sifre, QStringLiteral("Şifre girmediniz")}}) {
        if (deger.trimmed().isEmpty()) {
            Bildirim::uyari(mesaj);
            co_return;
        }
    }
    durum.set(DurumType::basladi);
    try {
        // SahibiGitti is not caught below; it unwinds through here when the controller is closed
        // during a wait.
        co_await _girisAdimlari();
    } catch (const std::exception& e) {
        _hataGoster(e, QStringLiteral("GirisController->girisYap"));
    }
}

Gorev<> GirisController::_girisAdimlari()
{
    // One client serves all the steps, so the posts and the start page carry the same cookie, the
    // one stored at this moment.
    std::shared_ptr<EokulIstemci> dio = co_await getDio();
    PostJson giris;
    giris.ekle(QStringLiteral("gkod"), form.sessizDeger().guvenlikKodu);
    giris.ekle(QStringLiteral("txtKullaniciAd"), form.sessizDeger().kullaniciAd);
    giris.ekle(QStringLiteral("sifre"), form.sessizDeger().sifre);
    const HttpCevap c = co_await _istek(
        dio->postJson(EokulAdresleri::eokulUrl(QStringLiteral("logineOkul.aspx/EokulGiris")), giris.toJson().yaz()));
    if (c.durum != 200) {
        setHata(QStringLiteral("3"));
        co_return;
    }
    const std::optional<GirisCevap> cevap = GirisCevap::getCevapFromJson(c.govde);
    // An unreadable reply counts as a refusal. For a readable one both flags matter: error must be
    // false and success true.
    if (!cevap || cevap->error || !cevap->success) {
        Bildirim::uyari(cevap ? cevap->message : islemGerceklesmedi);
        // This stores a new session cookie, which dio does not carry, so the walk must end here;
        // the next try makes its own client.
        co_await girisGuvenlikResminiAl();
        durum.set(DurumType::bitti);
        co_return;
    }
    if (cevap->mebanahtar) {
        // Asked only when the first reply sets the flag; otherwise the walk goes straight to the
        // start page. Without a number the try is dropped as if refused.
        const std::optional<int> anahtar = Dialoglar::adedDialog(QStringLiteral("Kod"), QStringLiteral("Meb Anahtar"), false);
        if (!anahtar) {
            Bildirim::uyari(QStringLiteral("Meb Anahtar girilmedi"));
            co_await girisGuvenlikResminiAl();
            durum.set(DurumType::bitti);
            co_return;
        }
        const bool hatirla = Dialoglar::goster({.baslik = QStringLiteral("Cihazı Kaydet"),
                                                .mesaj = QStringLiteral("Bu cihazda giriş yaparken meb anahtarın sorulmasını ister misiniz"),
                                                .olumluYazi = QStringLiteral("Tekrar Sorma"),
                                                .olumsuzYazi = QStringLiteral("Her zaman sor")});
        PostJson meb;
        meb.ekle(QStringLiteral("MebAnahtar"), qint64(*anahtar));
        meb.ekle(QStringLiteral("benihatirla"), hatirla);
        meb.ekle(QStringLiteral("User_Name"), form.sessizDeger().kullaniciAd);
        const HttpCevap m = co_await _istek(
            dio->postJson(EokulAdresleri::eokulUrl(QStringLiteral("logineOkul.aspx/MebAnahtar")), meb.toJson().yaz()));
        if (m.durum != 200) {
            setHata(QStringLiteral("3"));
            co_return;
        }
        const std::optional<GirisCevap> mc = GirisCevap::getCevapFromJson(m.govde);
        // Only error decides here; success is not asked for as it was after the first post.
        if (!mc || mc->error) {
            Dialoglar::goster({.baslik = QStringLiteral("Uyarı"),
                               .mesaj = (mc ? mc->message : islemGerceklesmedi) + mebAnahtarUyarisi,
                               .olumluYazi = QStringLiteral("Tamam"),
                               .barrierDismissible = false});
            co_await girisGuvenlikResminiAl();
            durum.set(DurumType::bitti);
            co_return;
        }
    }
    // Fetched with the session just signed in, to learn which kinds of school the account has.
    // Unlike in isGirisYapilmis, finding neither id still counts as a sign-in.
    const HttpCevap ana = co_await _istek(dio->get(EokulAdresleri::eokulUrl(QStringLiteral("Main.aspx"))));
    if (ana.durum != 200) {
        setHata(QStringLiteral("4"));
        co_return;
    }
    const HtmlBelge belge = WebParser::getDocument(ana);
    if (!belge.getElementById(QStringLiteral("mdlOOK")).isNull())
        girisBilgileri.okulTypeEkle(OkulType::lise);
    if (!belge.getElementById(QStringLiteral("mdlIOO")).isNull())
        girisBilgileri.okulTypeEkle(OkulType::ilkOgretim);
    Bildirim::hepsiniKapat();
    // Emitted after girisBilgileri is filled, because directly connected slots run inside this
    // call and may read it at once.
    emit girisYapildi();
    durum.set(DurumType::bitti);
}

#include "moc_GirisController.cpp"
