/*
 * Holds what the e-Okul screens share: the stored session cookie, the sign-in check and the
 * readers of a page's header. A request starts with getDio, which reads the store and builds a
 * client from it, and goes through _istek, which turns a failed reply into an exception.
 * cookieDiskeKaydet and setEokulSessionId write that same store, so a change there reaches only
 * clients made afterwards. The header readers are static: they need a parsed page and a school
 * kind, whose KurumSabitleri entry names the element ids to look up.
 */
#include "eokul/web/EokulBaseController.h"

#include "eokul/web/EokulAdresleri.h"
#include "eokul/web/SayfaSabitleri.h"
#include "eokul/web/WebOturumDeposu.h"
#include "eokul/web/WebParser.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"

#include <QRegularExpression>

EokulBaseController::EokulBaseController(QObject* parent) : Controller(parent) {}

Gorev<std::shared_ptr<EokulIstemci>> EokulBaseController::getDio(bool isCookieEkle)
{
    const std::optional<QString> cookie = co_await _bekle(WebOturumDeposu::oku());
    co_return std::make_shared<EokulIstemci>(cookie, isCookieEkle);
}

Gorev<HttpCevap> EokulBaseController::_istek(QFuture<HttpCevap> f)
{
    HttpCevap c = co_await _bekle(std::move(f));
    if (!c.isBasarili()) {
        // The query is cut before the text enters the exception, so whoever logs mesaj() or what()
        // later gets the shortened text.
        throw WebIstekHatasi(sorguyuGizle(c.hataMetni()), c);
    }
    co_return c;
}

QString EokulBaseController::sorguyuGizle(QString metin)
{
    // The match runs from a "?" to the next white space, so "Main.aspx?no=12 failed" becomes
    // "Main.aspx?… failed".
    metin.replace(QRegularExpression(QStringLiteral("\\?\\S*")), QStringLiteral("?…"));
    return metin;
}

// The coroutine keeps the pointer, not a copy, so the reply must stay alive until this has been
// awaited.
Gorev<> EokulBaseController::cookieDiskeKaydet(const HttpCevap* cevap)
{
    QString deger;
    if (cevap) {
        const QList<QByteArray> cookieler = EokulIstemci::setCookieler(*cevap);
        if (!cookieler.isEmpty()) {
            const QByteArray ilk = cookieler.first();
            const qsizetype nokta = ilk.indexOf(';');
            deger = QString::fromUtf8(nokta < 0 ? ilk : ilk.left(nokta));
        }
    }
    co_await _bekle(WebOturumDeposu::yaz(deger));
}

void EokulBaseController::setHata(const QString& hata)
{
    hataMesaji.set(hataOnEki + hata);
    durum.set(DurumType::hata);
}

Gorev<bool> EokulBaseController::isGirisYapilmis()
{
    std::shared_ptr<EokulIstemci> dio = co_await getDio();
    const HttpCevap c = co_await _istek(dio->get(EokulAdresleri::eokulUrl(QStringLiteral("Main.aspx"))));
    // _istek has already thrown for a status outside 200-299; this handles the remaining ones,
    // such as 204.
    if (c.durum != 200) {
        setHata(QStringLiteral("GIRIS 1002"));
        co_return false;
    }
    if (isHataSayfasinda(QString::fromUtf8(c.govde)))
        co_return false;
    const HtmlBelge belge = WebParser::getDocument(c);
    bool bulundu = false;
    // Both ids are tested because one account can have both kinds. A page with neither counts as
    // not signed in.
    if (!belge.getElementById(QStringLiteral("mdlOOK")).isNull()) {
        girisBilgileri.okulTypeEkle(OkulType::lise);
        bulundu = true;
    }
    if (!belge.getElementById(QStringLiteral("mdlIOO")).isNull()) {
        girisBilgileri.okulTypeEkle(OkulType::ilkOgretim);
        bulundu = true;
    }
    co_return bulundu;
}

bool EokulBaseController::isHataSayfasinda(const QString& sayfa)
{
    return sayfa.contains(QLatin1String("images/hata.jpg")) || sayfa.contains(QStringLiteral("Hata Kaynağı"))
        || sayfa.contains(QStringLiteral("Hata Açıklaması"));
}

bool EokulBaseController::isGecerliSessionId(const QString& id)
{
    // The two Unicode separators are named one by one because they have categories of their own
    // and are not control characters.
    for (const QChar c : id)
        if (c.category() == QChar::Other_Control || c == QLatin1Char(';') || c == QLatin1Char(',')
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

Gorev<bool> EokulBaseController::setEokulSessionId(const QString& id)
{
    if (!isGecerliSessionId(id))
        co_return false;
    co_await _bekle(WebOturumDeposu::yaz(QStringLiteral("ASP.NET_SessionId=") + id));
    co_return true;
}

Gorev<std::optional<QString>> EokulBaseController::getEokulSessionId()
{
    const std::optional<QString> kayit = co_await _bekle(WebOturumDeposu::oku());
    if (!kayit)
        co_return std::nullopt;
    // "ASP.NET_SessionId=abc" gives two parts and answers "abc". An empty text gives one part and
    // a value with a further "=" gives three; both answer nothing.
    const QStringList parcalar = kayit->split(QLatin1Char('='));
    if (parcalar.size() != 2)
        co_return std::nullopt;
    co_return parcalar[1];
}

Gorev<> EokulBaseController::oturumuKapat()
{
    // The stored session is emptied first. If the controller closes during this wait, the state
    // and the notice below are skipped.
    co_await cookieDiskeKaydet();
    durum.set(DurumType::girisYapilmadi);
    Bildirim::bilgi(QStringLiteral("Oturum kapatıldı"));
}

// The address is held by reference and used only after the wait in getDio, so the caller must keep
// it alive until the end. SahibiGitti is no std::exception and passes the catch below.
Gorev<std::optional<QByteArray>> EokulBaseController::imageIndir(const QUrl& adres)
{
    try {
        std::shared_ptr<EokulIstemci> dio = co_await getDio();
        const HttpCevap c = co_await _istek(dio->get(adres));
        if (c.durum == 200)
            co_return c.govde;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("EokulBaseController->imageIndir"));
    }
    co_return std::nullopt;
}

namespace {

// An empty id means the page kind has no such element and is not looked up. The second id is tried
// only when the first finds nothing.
HtmlEleman ilkVarOlan(const HtmlBelge& belge, const QString& a, const QString& b)
{
    HtmlEleman e = a.isEmpty() ? HtmlEleman() : belge.getElementById(a);
    if (e.isNull() && !b.isEmpty())
        e = belge.getElementById(b);
    return e;
}

} // namespace

std::optional<QString> EokulBaseController::getKurumAd(const HtmlBelge& belge, std::optional<OkulType> tur)
{
    const KurumSabitleri& s = KurumSabitleri::getSabit(tur);
    const HtmlEleman e = ilkVarOlan(belge, s.kurumIlIlceOkul, s.ogrenciIlIlceOkul);
    if (e.isNull())
        return std::nullopt;
    // "A/B/C (1)" splits into three parts; the third, "C (1)", is cut at "(" and gives "C " with
    // its trailing space. Fewer than three parts, or a third part without "(", answers nothing.
    const QStringList parcalar = e.text().split(QLatin1Char('/'));
    if (parcalar.size() <= 2)
        return std::nullopt;
    const QStringList ad = parcalar[2].split(QLatin1Char('('));
    if (ad.size() <= 1)
        return std::nullopt;
    return ad[0];
}

std::optional<QString> EokulBaseController::getKurumKodVeyaTc(const HtmlBelge& belge, std::optional<OkulType> tur)
{
    const KurumSabitleri& s = KurumSabitleri::getSabit(tur);
    // The caller is not told which of the two ids matched.
    const HtmlEleman e = ilkVarOlan(belge, s.kurumOkulKod, s.ogrenciOkulKod);
    if (e.isNull())
        return std::nullopt;
    return e.text();
}

std::optional<QString> EokulBaseController::getOgretimYili(const HtmlBelge& belge, std::optional<OkulType> tur)
{
    const KurumSabitleri& s = KurumSabitleri::getSabit(tur);
    // Unlike the two readers above, this has no second id to fall back on.
    const HtmlEleman e = s.kurumOgretimYili.isEmpty() ? HtmlEleman() : belge.getElementById(s.kurumOgretimYili);
    if (e.isNull()) {
        LogHelper::inst().ekle(QStringLiteral("The page has no school-year list"),
                               QStringLiteral("EokulBaseController->getOgretimYili"));
        return std::nullopt;
    }
    return WebParser::getSelectValue(e);
}

std::optional<SiraliHarita> EokulBaseController::getLiseTurleriListe(const HtmlBelge& belge, std::optional<OkulType> tur)
{
    const KurumSabitleri& s = KurumSabitleri::getSabit(tur);
    const HtmlEleman e = s.kurumOkulTur.isEmpty() ? HtmlEleman() : belge.getElementById(s.kurumOkulTur);
    if (e.isNull()) {
        LogHelper::inst().ekle(QStringLiteral("The page has no school sub-type list"),
                               QStringLiteral("EokulBaseController->getLiseTurleriListe"));
        return std::nullopt;
    }
    return WebParser::getSelectValueTextListe(e);
}

#include "moc_EokulBaseController.cpp"
