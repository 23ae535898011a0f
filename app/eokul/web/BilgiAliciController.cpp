/*
 * Walks the e-Okul web pages in a signed-in session and files schools, students and courses into
 * the caller's result object. yuklendi takes over the arguments; baslat checks the sign-in, asks
 * what to fetch and runs _baslatAdimlari, which takes each school type through the high-school
 * register or the primary grade-entry pages. The steps share durum, girisBilgileri and okulAdi, so
 * okulAdi has to be set before a walk files anything. Failures and cancels travel through durum,
 * which the walks test with _dur after awaiting, because the state can change while they are
 * suspended.
 */
#include "eokul/web/BilgiAliciController.h"

#include "eokul/web/EokulAdresleri.h"
#include "eokul/web/JsonOkuyucu.h"
#include "eokul/web/PostJson.h"
#include "eokul/web/SayfaSabitleri.h"
#include "eokul/web/WebParser.h"
#include "eokul/web/WebSayfaHatasi.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/ResimHelper.h"
#include "foundation/ui/Bildirim.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPromise>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString yerBaslat = QStringLiteral("BilgiAliciController:baslat");

QString yer(const char* rutin)
{
    return QStringLiteral("BilgiAliciController:") + QLatin1String(rutin);
}

void logla(const std::exception& e, const QString& konum)
{
    LogHelper::inst().ekle(QString::fromStdString(e.what()), konum);
}

// The gender request: e-Okul answers for the student the session selected.
QByteArray cinsiyetGovdesi()
{
    PostJson p;
    p.ekle(QStringLiteral("state"), QStringLiteral("-1"));
    return p.toJson().yaz();
}

} // namespace

// The three data objects exist from the start, so iptalEt and the walks can follow the pointers
// even before yuklendi puts the caller's objects in place.
BilgiAliciController::BilgiAliciController(QObject* parent)
    : EokulBaseController(parent),
      sonucData(std::make_shared<EokulSonucData>()),
      talepData(std::make_shared<EokulTalepData>()),
      alinacakData(std::make_shared<EokulAlinacakData>())
{
}

QUrl BilgiAliciController::_url(const QString& yol) const
{
    return EokulAdresleri::eokulUrl(yol);
}

bool BilgiAliciController::_dur() const
{
    const DurumType d = durum.sessizDeger();
    // These three states stop a walk. The test is repeated between requests, since a cancel or an
    // ended session can arrive during a co_await.
    return d == DurumType::iptalEdildi || d == DurumType::hata || d == DurumType::girisYapilmadi;
}

void BilgiAliciController::yuklendi()
{
    if (kancalar.ekranUyanik)
        kancalar.ekranUyanik(true);
    isIslemYapiliyor.set(true);
    const std::optional<BilgiAliciControllerArgument> a = kancalar.arguman ? kancalar.arguman() : std::nullopt;
    // A missing hook, an empty answer and an argument without its result or request object are
    // treated alike: the screen closes with false and nothing is fetched.
    if (!a || !a->sonucData || !a->talepData) {
        if (kancalar.ekraniKapat)
            kancalar.ekraniKapat(false);
        Bildirim::uyari(QStringLiteral("Parametre eksik"));
        return;
    }
    // The pointers are adopted, not the contents copied, so what the walks file appears directly
    // in the caller's object.
    sonucData = a->sonucData;
    talepData = a->talepData;
    girisKontrolBaslat();
}

void BilgiAliciController::kapatildi()
{
    if (kancalar.ekranUyanik)
        kancalar.ekranUyanik(false);
}

// Asks up to twice whether the session is signed in: once at the start and, if it is not, once
// more after the user had a chance to sign in. An exception while asking is logged and counts as
// not signed in.
Gorev<bool> BilgiAliciController::girisKontrol()
{
    isIslemYapiliyor.set(true);
    // The lambda is a coroutine that reads this through its closure, so it has to stay a named
    // local that outlives each co_await on it.
    auto sor = [this]() -> Gorev<bool> {
        try {
            co_return co_await isGirisYapilmis();
        } catch (const std::exception& e) {
            logla(e, yer("girisKontrol"));
        }
        co_return false;
    };
    if (co_await sor()) {
        durum.set(DurumType::baslamadi);
        isIslemYapiliyor.set(false);
        co_return true;
    }
    // This state stands while the user signs in. Success puts it back to baslamadi; after a second
    // refusal it stays, and baslat then replaces it with girisYapilmadi.
    durum.set(DurumType::iptalEdildi);
    const int yontem = kancalar.girisYontemiSor ? kancalar.girisYontemiSor() : 0;
    // Answers 2 and 4 open a sign-in screen. Another answer, or the 0 of a missing hook, goes
    // straight to the second check.
    if ((yontem == 2 || yontem == 4) && kancalar.girisEkraniAc)
        co_await _bekle(kancalar.girisEkraniAc(yontem));
    isIslemYapiliyor.set(true);
    if (!co_await sor()) {
        isIslemYapiliyor.set(false);
        co_return false;
    }
    isIslemYapiliyor.set(false);
    durum.set(DurumType::baslamadi);
    Bildirim::olumlu(QStringLiteral("E-okula giriş yapıldı"));
    co_return true;
}

// Returns true when the page is e-Okul's error page, and by then the whole shutdown is done:
// client closed, sign-in data cleared, cookies saved, state set and user told. A caller just
// returns. When it returns false nothing has been touched.
Gorev<bool> BilgiAliciController::isHataVarsaIslemiBitir(const QString& sayfa, EokulIstemci* dio)
{
    if (!isHataSayfasinda(sayfa))
        co_return false;
    if (dio)
        dio->kapat();
    // This replaces the lists inside girisBilgileri too, which is why loops that call this check
    // walk over copies of them.
    girisBilgileri = GirisBilgileri();
    co_await cookieDiskeKaydet();
    durum.set(DurumType::hata);
    // _yarimKaldiysaTeslimEt reads this false as the sign that the user has already been told, and
    // then leaves the screen open.
    isIslemYapiliyor.set(false);
    if (kancalar.ekranUyanik)
        kancalar.ekranUyanik(false);
    Bildirim::hata(QStringLiteral("Oturum sonlandı giriş yapıp tekrar deneyin"));
    co_return true;
}

void BilgiAliciController::iptalEt()
{
    // The walk is not interrupted here. It stops at its next _dur test, and until then isIptal
    // keeps _ekleOgrenci and _ekleDers from filing what still arrives. The flag in the result
    // tells the caller to save nothing.
    sonucData->isIptal = true;
    isIslemYapiliyor.set(false);
    isIptal.set(true);
    durum.set(DurumType::iptalEdildi);
    if (kancalar.ekraniKapat)
        kancalar.ekraniKapat(false);
    Bildirim::uyari(QStringLiteral("İşlem bitirildi"));
}

void BilgiAliciController::_yuruyusHatasi(const std::exception& e, const QString& konum)
{
    logla(e, konum);
    // An exception that arrives after a cancel or an ended session is logged but does not replace
    // the state that stopped the walk.
    if (!_dur())
        setHata(QStringLiteral("1"));
}

// One page of a walk: nothing when it could not be read (the error is set)
// or when e-Okul answered with its error page or the walk must stop.
Gorev<std::optional<HttpCevap>> BilgiAliciController::_sayfa(EokulIstemci& dio, QUrl adres)
{
    HttpCevap c = co_await _istek(dio.get(adres));
    if (c.durum != 200) {
        setHata(QStringLiteral("1"));
        co_return std::nullopt;
    }
    // The error page is looked for before _dur is asked, so an ended session is handled even if
    // the walk had to stop anyway.
    if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(c.govde), &dio) || _dur())
        co_return std::nullopt;
    co_return c;
}

Gorev<> BilgiAliciController::baslat()
{
    isIslemYapiliyor.set(true);
    if (!co_await girisKontrol()) {
        durum.set(DurumType::girisYapilmadi);
        isIslemYapiliyor.set(false);
        co_return;
    }
    // Awaited before the walk because the walk reads alinacakData for the chosen students and for
    // whether photos, genders and courses are wanted.
    if (kancalar.ekBilgileriSor)
        co_await _bekle(kancalar.ekBilgileriSor(alinacakData, *talepData));
    // The list on the screen and both counters start again together, so a second run does not
    // count on from the first.
    emit listeTemizlendi();
    eklenenSayisi = 0;
    atlananSayisi = 0;
    durum.set(DurumType::baslatiliyor);
    Bildirim::bilgi(QStringLiteral("İşlem başlatılıyor"));
    isIslemYapiliyor.set(true);
    try {
        co_await _baslatAdimlari();
    } catch (const std::exception& e) {
        _yuruyusHatasi(e, yerBaslat);
    }
    // Reached after a normal end as well as after an exception; it returns at once unless durum is
    // hata.
    _yarimKaldiysaTeslimEt();
}

void BilgiAliciController::_yarimKaldiysaTeslimEt()
{
    // A cancel wins over an error: a cancelled import is not handed over as a partial one.
    if (durum.sessizDeger() != DurumType::hata || isIptal.sessizDeger())
        return;
    // What was filed stays, marked as only a part of the school: the save
    // neither asks about nor deletes what was not fetched.
    sonucData->isEksik = true;
    // An ended session has told the user and waits for a new sign-in.
    if (!isIslemYapiliyor.sessizDeger())
        return;
    const QString neden = hataMesaji.sessizDeger();
    _bitir();
    // After the screen closed, which clears the toasts.
    Bildirim::hata(QStringLiteral("İşlem yarıda kaldı, alınan bilgiler eksik olarak kaydedilecek.\n") + neden);
}

// Takes each school type in turn: session page, search page, then the walk that belongs to the
// type. Steps that fail set durum and return instead of throwing, so the end has to test _dur
// before it reports success.
Gorev<> BilgiAliciController::_baslatAdimlari()
{
    std::shared_ptr<EokulIstemci> dio = co_await getDio();
    HttpCevap ana = co_await _istek(dio->get(_url(QStringLiteral("/Main.aspx"))));
    if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(ana.govde), dio.get()) || _dur())
        co_return;
    emit listeTemizlendi();

    // A list of its own, without repeats and in the order found: a type listed twice is walked
    // once, and the loop is not disturbed when the error-page check replaces girisBilgileri.
    QList<OkulType> turler;
    for (OkulType t : girisBilgileri.okulTypeListe)
        if (!turler.contains(t))
            turler << t;
    const SiraliHarita bos;
    for (OkulType tur : turler) {
        const ListeSabitleri& sabit = ListeSabitleri::getSabit(tur);
        const std::optional<HttpCevap> oturum = co_await _sayfa(*dio, QUrl(sabit.urlOturum()));
        if (!oturum)
            co_return;
        const HttpCevap arama = co_await _istek(dio->get(QUrl(sabit.urlOgrenciArama())));
        if (arama.durum != 200) {
            setHata(QStringLiteral("5"));
            co_return;
        }
        if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(arama.govde), dio.get()) || _dur())
            co_return;
        const HtmlBelge aramaSayfasi = WebParser::getDocument(arama);
        // Set before the walks start, because they choose their addresses by
        // girisBilgileri.okulType and not by a parameter.
        girisBilgileri.okulType = tur;
        girisBilgileri.kurumAdi = getKurumAd(aramaSayfasi, tur);
        girisBilgileri.liseTurleri = getLiseTurleriListe(aramaSayfasi, tur).value_or(bos);
        Bildirim::bilgi(QStringLiteral("İşlem başlatıldı"));
        durum.set(DurumType::basladi);

        if (tur == OkulType::lise) {
            // A copy: the end-of-session check replaces what the sign-in found.
            const QList<SiraliHarita::Cift> turler = girisBilgileri.liseTurleri.ciftler();
            for (const auto& [anahtar, ad] : turler) {
                const std::optional<HttpCevap> s = co_await _sayfa(*dio, _url(QStringLiteral("/OrtaOgretim/OGR/OOG01001.aspx")));
                if (!s)
                    co_return;
                const QString yil = getOgretimYili(WebParser::getDocument(*s), tur).value_or(QLatin1String(varsayilanOgretimYili));
                if (durum.sessizDeger() == DurumType::iptalEdildi)
                    co_return;
                // Each kind of high school is filed as a school of its own: "Kurum" with the kind
                // "Anadolu" becomes "Kurum(Anadolu)". The course walk below builds the name in the
                // same way, so its courses land in the same school.
                okulAdi = (girisBilgileri.kurumAdi.value_or(QString()) + QLatin1Char('(') + ad + QLatin1Char(')')).trimmed();
                // A failure inside comes back through durum, not as a return value; the next
                // _sayfa call then yields nothing and ends the walk.
                co_await _okulSeviyesiOgrencileriniListele(anahtar, yil);
            }
        } else {
            const std::optional<HttpCevap> s = co_await _sayfa(*dio, _url(QStringLiteral("/ilkOgretim/OGR/IOG00001.aspx")));
            if (!s)
                co_return;
            const QString yil = getOgretimYili(WebParser::getDocument(*s), tur).value_or(QLatin1String(varsayilanOgretimYili));
            okulAdi = girisBilgileri.kurumAdi.value_or(QString()).trimmed();
            co_await _ilkogretimOgrencileriniAlHizliNot();
            // When photos and genders are both wanted, the walk above fetched just the photos, so
            // the genders take this second pass over the students already filed. When genders are
            // wanted without photos, that walk has done them.
            if (alinacakData->isFotograf && alinacakData->isCinsiyet && !_dur()) {
                Bildirim::bilgi(QStringLiteral("Öğrenci cinsiyeti alınıyor"));
                eklenenSayisi = 0;
                emit listeTemizlendi();
                co_await _istek(dio->get(_url(QStringLiteral("/ilkOgretim/OGR/IOG00001.aspx"))));
                // A copy, because _ekleOgrenci takes each student out of the school's list and
                // appends it again while this loop runs.
                const OgrenciDataListe kopya = sonucData->getOkulYoksaEkle(okulAdi)->ogrenciler;
                for (const OgrenciDataPtr& o : kopya) {
                    if (_dur())
                        co_return;
                    co_await _ilkOgretimCinsiyetAl(o, yil);
                    // Same object and same number, so the school gains no second entry; the call
                    // announces the student again, now with the gender.
                    co_await _ekleOgrenci(o);
                }
            }
        }

        // The primary walk collects courses along with the students; the high-school register
        // holds students alone, so its courses need this separate walk afterwards.
        if (alinacakData->isDers && tur == OkulType::lise) {
            islemMesaji.set(QString());
            const QList<SiraliHarita::Cift> turler = girisBilgileri.liseTurleri.ciftler();
            for (const auto& [anahtar, ad] : turler) {
                const std::optional<HttpCevap> s = co_await _sayfa(*dio, _url(QStringLiteral("/OrtaOgretim/OGR/OOG01001.aspx")));
                if (!s)
                    co_return;
                if (durum.sessizDeger() == DurumType::iptalEdildi)
                    co_return;
                okulAdi = (girisBilgileri.kurumAdi.value_or(QString()) + QLatin1Char('(') + ad + QLatin1Char(')')).trimmed();
                co_await _liseOkulSeviyesiDersleriListele(anahtar);
            }
        }
    }
    // A walk stopped by an error or a cancel is never handed back as done.
    if (_dur())
        co_return;
    dio->kapat();
    _bitir();
}

void BilgiAliciController::_bitir()
{
    isIslemYapiliyor.set(false);
    emit bitti();
    // Closes with true for a full import and for a partial one alike; the difference stands in
    // isEksik of the result.
    if (kancalar.ekraniKapat)
        kancalar.ekraniKapat(!isIptal.sessizDeger());
}

// ---- High-school register ------------------------------------------------

Gorev<> BilgiAliciController::_okulSeviyesiOgrencileriniListele(QString anahtar, QString ogretimYili)
{
    if (durum.sessizDeger() == DurumType::iptalEdildi)
        co_return;
    try {
        // This step works with a client of its own, apart from the one _baslatAdimlari holds, and
        // closes it once the register has been read.
        std::shared_ptr<EokulIstemci> dio = co_await getDio();
        const ListeSabitleri& sabit = ListeSabitleri::getSabit(girisBilgileri.okulType);
        const HttpCevap oturum = co_await _istek(dio->get(QUrl(sabit.urlOturum())));
        if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(oturum.govde), dio.get()) || _dur())
            co_return;
        if (oturum.durum != 200) {
            setHata(QStringLiteral("1"));
            co_return;
        }
        const HttpCevap arama = co_await _istek(dio->get(QUrl(sabit.urlOgrenciArama())));
        // The search page's text is not used here; a status other than 200 ends the walk before
        // the register is asked for.
        if (arama.durum != 200) {
            setHata(QStringLiteral("1"));
            co_return;
        }
        co_await _sinifSeviyesiOgrencileriniListele(*dio, anahtar, ogretimYili);
        dio->kapat();
    } catch (const std::exception& e) {
        _yuruyusHatasi(e, yer("_okulSeviyesiOgrencileriniListele"));
    }
}

// The texts are taken by value so that the coroutine's frame owns them while it is suspended. The
// client is a reference, which holds because the caller keeps it alive until this call has been
// awaited.
Gorev<> BilgiAliciController::_sinifSeviyesiOgrencileriniListele(EokulIstemci& dio, QString anahtar, QString ogretimYili)
{
    if (durum.sessizDeger() == DurumType::iptalEdildi)
        co_return;
    try {
        GetListeJson form;
        form.OkulAltTur = anahtar;
        const QUrl adres(ListeSabitleri::getSabit(girisBilgileri.okulType).urlGetKayitlar());
        const HttpCevap c = co_await _istek(dio.postJson(adres, form.toJson().yaz()));
        if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(c.govde), &dio) || _dur())
            co_return;
        // Tested after the error page, so an ended session is not reported as a wrong format. The
        // exception is caught just below and becomes a log entry and an error state.
        if (c.basliklar.value("content-type").toLower().contains("json"))
            throw WebSayfaHatasi(QStringLiteral("The student register answered JSON, not XML"));
        co_await _tabloyuAyristir(c.govde, ogretimYili);
    } catch (const std::exception& e) {
        _yuruyusHatasi(e, yer("_sinifSeviyesiOgrencileriniListele"));
    }
}

namespace {

// A register nests a few levels; a reply nested deeper is refused rather
// than walked.
constexpr int EN_FAZLA_ICICE = 256;

void icIceDenetle(int derinlik)
{
    // Level 256 is still read, level 257 throws.
    if (derinlik > EN_FAZLA_ICICE)
        throw WebSayfaHatasi(QStringLiteral("The student register is nested more than %1 levels deep")
                                 .arg(EN_FAZLA_ICICE));
}

// The text of the current element with its children's, read in a loop:
// Qt's reading of child texts recurses once per level.
QString elemanMetni(QXmlStreamReader& r, int& belgeDerinligi)
{
    QString metin;
    // Expects the reader on the element's start tag, already counted in belgeDerinligi. With
    // <a>x<b>y</b>z</a> and a at level 3, b raises the level to 4 and lowers it back to 3, and the
    // end of a brings it to 2, which ends the loop with "xyz". The reader is left on the end tag
    // of a, already counted off.
    const int bas = belgeDerinligi;
    while (belgeDerinligi >= bas && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            icIceDenetle(++belgeDerinligi);
        else if (r.isEndElement())
            --belgeDerinligi;
        else if (r.isCharacters() || r.isEntityReference())
            metin += r.text();
    }
    return metin;
}

} // namespace

// Reads the register in one forward pass. satir is the row being built, null between rows;
// belgeDerinligi counts levels in the whole document for the nesting limit, while derinlik counts
// levels inside the row. The class text is returned raw next to the student, since
// _tabloyuAyristir splits it.
QList<BilgiAliciController::KayitSatiri> BilgiAliciController::kayitlariOku(const QByteArray& xml, int* atlanan)
{
    QList<KayitSatiri> satirlar;
    QXmlStreamReader r(xml);
    int belgeDerinligi = 0;
    int derinlik = 0;
    OgrenciDataPtr satir;
    std::optional<QString> sinifMetni;
    bool numarasiBozuk = false;
    if (atlanan)
        *atlanan = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            icIceDenetle(++belgeDerinligi);
        else if (r.isEndElement())
            --belgeDerinligi;
        if (r.isStartElement()) {
            // A Table element inside an open row does not start a new one; it is read like a field
            // and matches none of the names below.
            if (!satir && r.name() == QLatin1String("Table")) {
                satir = std::make_shared<OgrenciData>();
                derinlik = 0;
                numarasiBozuk = false;
                continue;
            }
            if (!satir)
                continue;
            ++derinlik;
            if (derinlik != 1)
                continue;
            const QString ad = r.name().toString();
            const QString deger = elemanMetni(r, belgeDerinligi).trimmed();
            // elemanMetni has consumed the field's end tag, so the level is taken back by hand.
            // Without this the row's closing tag would not be met at level 0 and the row would
            // never be finished.
            --derinlik;
            // An element that is present but empty gives an empty text, while an absent element
            // leaves the field missing.
            if (ad == QLatin1String("TCKIMLIKNO"))
                satir->tcKimlikNo = deger;
            else if (ad == QLatin1String("OGR_ADI"))
                satir->ad = deger;
            else if (ad == QLatin1String("OGR_SOYADI"))
                satir->soyad = deger;
            else if (ad == QLatin1String("OGR_NO")) {
                bool tamam = false;
                // "125" is taken; "12a" or an empty text marks the row as unreadable. A row with
                // no OGR_NO element at all is not marked and keeps a missing number.
                const qint64 n = deger.toLongLong(&tamam);
                if (tamam)
                    satir->numara = n;
                else
                    numarasiBozuk = true;
            } else if (ad == QLatin1String("SINIFI"))
                sinifMetni = deger;
        } else if (r.isEndElement()) {
            if (satir && derinlik == 0 && r.name() == QLatin1String("Table")) {
                // A row whose school number is no number is left out alone.
                if (numarasiBozuk) {
                    if (atlanan)
                        ++*atlanan;
                } else {
                    satirlar << KayitSatiri{satir, sinifMetni};
                }
                // Both are cleared, so that the class text of one row cannot pass to a following
                // row that has none.
                satir.reset();
                sinifMetni.reset();
            } else if (satir && derinlik > 0) {
                --derinlik;
            }
        }
    }
    // atEnd is also true after a parse error, so the error has to be asked for here. Rows read
    // before it are given up with the exception.
    if (r.hasError())
        throw WebSayfaHatasi(QStringLiteral("The student register is not readable XML: ") + r.errorString());
    return satirlar;
}

Gorev<> BilgiAliciController::_tabloyuAyristir(QByteArray xml, QString ogretimYili)
{
    try {
        int atlanan = 0;
        // The whole register is parsed before the first student is filed, so an unreadable reply
        // adds nobody.
        const QList<KayitSatiri> satirlar = kayitlariOku(xml, &atlanan);
        if (atlanan > 0) {
            atlananSayisi += atlanan;
            LogHelper::inst().ekle(QStringLiteral("%1 register rows without a readable school number were skipped").arg(atlanan),
                                   yer("_tabloyuAyristir"));
        }
        for (const auto& [o, sinifMetniVarsa] : satirlar) {
            // Filtered before the photo and gender requests, so that no calls are spent on
            // students who were not chosen.
            if (o->numara && !_isOgrenciyiAl(o->numara))
                continue;
            if (sinifMetniVarsa) {
                const QString& sinifMetni = *sinifMetniVarsa;
                o->sinif = _getSinif(sinifMetni);
                o->sube = _getSube(sinifMetni);
                // "9. Sınıf / A Şubesi (SAYISAL)" gives grade 9 and branch "A" from the two
                // helpers, and the text in brackets makes the branch "A-SAYISAL". A bracket text
                // that contains "yok" in either case adds nothing and the branch stays "A".
                const qsizetype ac = sinifMetni.indexOf(QLatin1Char('('));
                const qsizetype kapa = sinifMetni.indexOf(QLatin1Char(')'));
                if (ac >= 0 && kapa > ac) {
                    const QString ek = sinifMetni.mid(ac + 1, kapa - ac - 1);
                    if (!ek.toLower().contains(QLatin1String("yok")))
                        o->sube = o->sube.value_or(QString()) + QLatin1Char('-') + ek;
                }
            }
            if (_dur())
                co_return;
            if (alinacakData->isFotograf)
                co_await _liseResimAl(o);
            if (alinacakData->isCinsiyet)
                co_await _liseCinsiyetAl(o, ogretimYili);
            // Filed after the photo and gender steps, so whoever listens to ogeEklendi receives
            // the student with both already in place.
            co_await _ekleOgrenci(o);
        }
    } catch (const std::exception& e) {
        _yuruyusHatasi(e, yer("_tabloyuAyristir"));
    }
}

// ---- Class texts, chosen students, adding ---------------------------------

qint64 BilgiAliciController::_getSinif(const QString& sinif)
{
    // Digits are gathered from the part before the first slash: "10. Sınıf / B" gives "010", which
    // reads as 10. The leading zero makes a text without digits, such as "Hazırlık / A", grade 0
    // instead of a failure, so the conversion fails on overflow alone.
    const QString on = sinif.section(QLatin1Char('/'), 0, 0);
    QString rakamlar = QStringLiteral("0");
    for (const QChar c : on)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar += c;
    bool tamam = false;
    const qint64 n = rakamlar.toLongLong(&tamam);
    if (!tamam) {
        LogHelper::inst().ekle(QStringLiteral("The grade is not a number"), yer("_getSinif"));
        return 0;
    }
    return n;
}

std::optional<QString> BilgiAliciController::_getSube(const QString& sinif)
{
    const QStringList parcalar = sinif.split(QLatin1Char('/'));
    // Without a slash there is no branch. "9. Sınıf / A Şubesi" has the second part "A Şubesi",
    // whose first word "A" is returned.
    if (parcalar.size() < 2)
        return std::nullopt;
    return parcalar[1].trimmed().split(QLatin1Char(' ')).first();
}

bool BilgiAliciController::_isOgrenciyiAl(std::optional<qint64> numara) const
{
    // An empty choice means everybody. Once students are chosen, a missing number matches none of
    // them.
    if (alinacakData->ogrenciler.isEmpty())
        return true;
    for (const OgrenciDataPtr& o : alinacakData->ogrenciler)
        if (o && o->numara && numara && *o->numara == *numara)
            return true;
    return false;
}

Gorev<> BilgiAliciController::_ekleOgrenci(OgrenciDataPtr ogrenci)
{
    // The cancel may have come while a photo or a gender was being awaited, after the caller's
    // last test.
    if (isIptal.sessizDeger())
        co_return;
    sonucData->getOkulYoksaEkle(okulAdi)->ekleOgrenci(ogrenci);
    co_await _ekle(ogrenci);
}

Gorev<> BilgiAliciController::_ekleDers(EokulDersDataPtr ders)
{
    if (isIptal.sessizDeger())
        co_return;
    // The walks pass a course that already stands in the school, so this moves the same object to
    // the end with its students; the call's main effect is the announcement that follows.
    sonucData->getOkulYoksaEkle(okulAdi)->ekleDers(ders);
    co_await _ekle(ders);
}

// The reference is bound to a temporary made when a student or course pointer is converted, so the
// call has to be awaited within the same expression.
Gorev<> BilgiAliciController::_ekle(const std::shared_ptr<Esitlenebilir>& oge)
{
    ++eklenenSayisi;
    emit ogeEklendi(oge);
    islemMesaji.set(QStringLiteral(" (%1)").arg(eklenenSayisi));
    // The short wait returns to the event loop after each item, so the screen can draw it and a
    // cancel can get through.
    co_await _bekleMs(1);
}

Gorev<> BilgiAliciController::_bekleMs(int ms)
{
    // A QPromise can be moved but not copied; the shared pointer lets this frame and the timer's
    // lambda hold the same one.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    // With this as the context object, the timer does not fire once the controller is destroyed.
    QTimer::singleShot(ms, this, [soz] { soz->finish(); });
    QFuture<void> f = soz->future();
    co_await _bekle(f);
}

// ---- Grade-entry pages ------------------------------------------------------

QString BilgiAliciController::_ogretimYili(const HtmlBelge& sayfa) const
{
    return WebParser::getSelectValue(sayfa.getElementById(QStringLiteral("OKLMenu1_ddlHizliOgretimYili"))).value_or(QString());
}

std::optional<std::pair<QString, SiraliHarita>> BilgiAliciController::_yilVeSiniflar(const HtmlBelge& sayfa,
                                                                                   const QString& sinifSecimiId) const
{
    // Both selects must be on the page, or the caller ends its walk without an error. The id of
    // the class select is a parameter because the primary and high-school pages name it
    // differently.
    const bool yilVar = !sayfa.getElementById(QStringLiteral("OKLMenu1_ddlHizliOgretimYili")).isNull();
    const HtmlEleman sinifSecimi = sayfa.getElementById(sinifSecimiId);
    if (!yilVar || sinifSecimi.isNull())
        return std::nullopt;
    return std::pair{_ogretimYili(sayfa), WebParser::getSelectValueTextListe(sinifSecimi)};
}

// Builds the post that asks for one course of one class. Its page argument should be the latest
// reply, since that page's hidden fields are sent back with the choice.
SiraliHarita BilgiAliciController::_dersFormu(const HtmlBelge& sayfa, const QString& ders, const QString& sinif,
                                              const QString& yil)
{
    SiraliHarita f;
    // The hidden fields go in first, so that the choices set below hold for a name that both
    // carry.
    WebParser::gizliVerileriEkle(f, sayfa);
    f.set(QStringLiteral("ddlDersler"), ders);
    f.set(QStringLiteral("ddlSinifiSubesi"), sinif);
    f.set(QStringLiteral("hdnDonem"), yil);
    f.set(QStringLiteral("OKLMenu1$ddlHizliOgretimYili"), yil);
    f.set(QStringLiteral("btnListele"), QStringLiteral("Listele"));
    f.set(QStringLiteral("hdnListe"), QStringLiteral("1"));
    f.set(QStringLiteral("hdnGizli"), QStringLiteral("0"));
    f.set(QStringLiteral("hdnCheck"), QStringLiteral("-1"));
    f.set(QStringLiteral("hdnDersKodu"), QStringLiteral("-1"));
    // Taken out last, in case the page's hidden fields brought it in.
    f.kaldir(QStringLiteral("RaporEkranKodu"));
    return f;
}

Gorev<> BilgiAliciController::_ilkogretimOgrencileriniAlHizliNot()
{
    // Declared outside the try block so that the handler can close the client after an exception.
    std::shared_ptr<EokulIstemci> dio;
    try {
        dio = co_await getDio();
        const QUrl sayfaAdresi = _url(QStringLiteral("/ilkOgretim/OKL/IOK10007.aspx"));
        co_await _istek(dio->get(_url(QStringLiteral("/ilkOgretim/OKL/IOK00001.aspx"))));
        const HtmlBelge ilk = WebParser::getDocument(co_await _istek(dio->get(sayfaAdresi)));
        const auto yilVeSiniflar = _yilVeSiniflar(ilk, QStringLiteral("ddlSinifiSubesi"));
        if (!yilVeSiniflar)
            co_return;
        // These names refer into yilVeSiniflar, which therefore has to live as long as the loops
        // below.
        const auto& [yil, siniflar] = *yilVeSiniflar;
        OkulDataPtr okul = sonucData->getOkulYoksaEkle(okulAdi);
        for (const auto& [sinifDegeri, sinifMetni] : siniflar.ciftler()) {
            const qint64 sinif = _getSinif(sinifMetni);
            const QString sube = _getSube(sinifMetni).value_or(QString());
            // The page is opened again for each class and its reply tested for an ended session;
            // the form below takes its hidden fields from ilk, read once before the loop.
            const HttpCevap tekrar = co_await _istek(dio->get(sayfaAdresi));
            if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(tekrar.govde), dio.get()) || _dur())
                co_return;
            SiraliHarita form;
            WebParser::gizliVerileriEkle(form, ilk);
            form.set(QStringLiteral("ddlSinifiSubesi"), sinifDegeri);
            form.set(QStringLiteral("hdnDonem"), yil);
            form.set(QStringLiteral("OKLMenu1$ddlHizliOgretimYili"), yil);
            form.set(QStringLiteral("ddlDersler"), QStringLiteral("-1"));
            // This post selects the class, and its reply is read for the class's course list. From
            // here on son holds the latest reply.
            HtmlBelge son = WebParser::getDocument(co_await _istek(dio->postForm(sayfaAdresi, form)));
            // A class page without the course list: on to the next class.
            const HtmlEleman dersSecimi = son.querySelector(QStringLiteral("#ddlDersler"));
            if (dersSecimi.isNull()) {
                LogHelper::inst().ekle(QStringLiteral("A class page has no course list"), yer("_ilkogretimOgrencileriniAlHizliNot"));
                continue;
            }
            // True for the class's first course alone: its table supplies the school's students,
            // photos and genders, while later tables just fill their courses.
            bool isIlk = true;
            const SiraliHarita dersler = WebParser::getSelectValueTextListe(dersSecimi);
            for (const auto& [dersDegeri, dersAdi] : dersler.ciftler()) {
                // Null when courses are not wanted; the table reader then files students without a
                // course.
                EokulDersDataPtr ders = alinacakData->isDers ? okul->getDersDataYoksaEkle(dersAdi, sinif, sube) : nullptr;
                // Each request is built from the reply before it, so the courses of a class have
                // to be asked for one after another.
                son = WebParser::getDocument(
                    co_await _istek(dio->postForm(sayfaAdresi, _dersFormu(son, dersDegeri, sinifDegeri, yil))));
                co_await _getIlkOgretimTabloOgrencileri(son, ders, yil, isIlk, sinif, sube);
                if (_dur())
                    co_return;
                isIlk = false;
                // The table of one course is enough to list the students of the class when no
                // courses are collected.
                if (!alinacakData->isDers)
                    break;
            }
        }
        dio->kapat();
    } catch (const std::exception& e) {
        if (dio)
            dio->kapat();
        _yuruyusHatasi(e, yer("_ilkogretimOgrencileriniAlHizliNot"));
    }
}

QList<QList<HtmlEleman>> BilgiAliciController::_tabloSatirlari(const HtmlBelge& sayfa, const HtmlEleman& liste)
{
    QList<QList<HtmlEleman>> satirlar;
    const bool uyari = !sayfa.getElementById(QStringLiteral("divDetayUyari")).isNull();
    const QList<HtmlEleman> trler = liste.elemanlar(QStringLiteral("tr"));
    for (qsizetype i = 0; i < trler.size(); ++i) {
        // With the detail warning shown, the table's plain rows are not
        // students; the table's first row is its header either way.
        if ((uyari && trler[i].attrSayisi() < 2) || i == 0)
            continue;
        QList<HtmlEleman> hucreler = trler[i].elemanlar(QStringLiteral("td"));
        // _satirOgrencisi reads the first two cells without testing the size, so shorter rows are
        // dropped here.
        if (hucreler.size() >= 2)
            satirlar << std::move(hucreler);
    }
    return satirlar;
}

OgrenciDataPtr BilgiAliciController::_satirOgrencisi(const QList<HtmlEleman>& hucreler, qint64 sinif, const QString& sube)
{
    bool tamam = false;
    const qint64 numara = hucreler[0].text().trimmed().toLongLong(&tamam);
    // Null tells the caller that the row is no student. The two callers differ: the primary table
    // ends there, the high-school table goes on with the next row.
    if (!tamam)
        return nullptr;
    const QStringList parcalar = hucreler[1].text().trimmed().split(QLatin1Char(' '));
    auto o = std::make_shared<OgrenciData>();
    o->sinif = sinif;
    o->sube = sube;
    o->numara = numara;
    // The last word is the surname: "Ali Can Yılmaz" becomes "Ali Can" and "Yılmaz". A single word
    // is taken as the first name and the surname stays missing; an empty cell gives an empty first
    // name.
    if (parcalar.size() > 1) {
        o->soyad = parcalar.last();
        o->ad = parcalar.mid(0, parcalar.size() - 1).join(QLatin1Char(' '));
    } else {
        o->ad = parcalar.value(0);
    }
    return o;
}

Gorev<bool> BilgiAliciController::_getIlkOgretimTabloOgrencileri(HtmlBelge sayfa, EokulDersDataPtr ders, QString ogretimYili,
                                                                bool isIlkDers, qint64 sinif, QString sube)
{
    try {
        const HtmlEleman liste = sayfa.getElementById(QStringLiteral("dgListem"));
        // A page without the student table is no error; the walk goes on with the next course.
        if (liste.isNull())
            co_return true;
        const QList<QList<HtmlEleman>> satirlar = _tabloSatirlari(sayfa, liste);
        for (const QList<HtmlEleman>& hucreler : satirlar) {
            const OgrenciDataPtr o = _satirOgrencisi(hucreler, sinif, sube);
            if (!o)
                throw WebSayfaHatasi(QStringLiteral("A row of the student table has no school number"));
            const qint64 numara = *o->numara;
            if (!_isOgrenciyiAl(numara))
                continue;
            const HtmlEleman link = hucreler.last().ilk(QStringLiteral("a"));
            // A relative link such as "../../ilkOgretim/x" becomes the base address followed by
            // "/ilkOgretim/x". The copy is needed because replace changes the text in place.
            if (const std::optional<QString> href = link.attr(QStringLiteral("href")))
                o->detayLink = QString(*href).replace(QStringLiteral("../../"), EokulAdresleri::eokul() + QLatin1Char('/'));
            if (_dur())
                co_return false;
            if (isIlkDers) {
                // Photo or gender, not both: when both are wanted, _baslatAdimlari fetches the
                // genders in a second pass.
                if (alinacakData->isFotograf)
                    co_await _ilkOgretimResimAl(o);
                else if (alinacakData->isCinsiyet)
                    co_await _ilkOgretimCinsiyetAl(o, ogretimYili);
            }
            // The course already stands in the school's list, so the students added here are kept
            // even if a later row ends the table.
            if (ders)
                ders->ekle(o);
            // Each table yields new student objects. Filing those of a later course would replace
            // the student that carries the photo with one that has none.
            if (isIlkDers)
                co_await _ekleOgrenci(o);
        }
        if (ders)
            co_await _ekleDers(ders);
    } catch (const std::exception& e) {
        // A footer row or a broken row ends this table; what came before stays.
        logla(e, yer("_getIlkOgretimTabloOgrencileri"));
    }
    co_return true;
}

Gorev<> BilgiAliciController::_liseOkulSeviyesiDersleriListele(QString anahtar)
{
    std::shared_ptr<EokulIstemci> dio;
    try {
        dio = co_await getDio();
        const QUrl sayfaAdresi = _url(QStringLiteral("/OrtaOgretim/OKL/OOK07003.aspx"));
        const QUrl girisAdresi = _url(QStringLiteral("/OrtaOgretim/OKL/OOK00001.aspx"));
        co_await _istek(dio->get(girisAdresi));
        const HtmlBelge ilk = WebParser::getDocument(co_await _istek(dio->get(sayfaAdresi)));
        const auto yilVeSiniflar = _yilVeSiniflar(ilk, QStringLiteral("Us_SinifSube1_ddlSinifSube"));
        if (!yilVeSiniflar)
            co_return;
        const auto& [yil, siniflar] = *yilVeSiniflar;
        OkulDataPtr okul = sonucData->getOkulYoksaEkle(okulAdi);
        for (const auto& [sinifDegeri, sinifMetni] : siniflar.ciftler()) {
            const qint64 sinif = _getSinif(sinifMetni);
            const QString sube = _getSube(sinifMetni).value_or(QString());
            // The entry page is opened again before the grade page for each class, in the same
            // order as at the start of the walk.
            co_await _istek(dio->get(girisAdresi));
            const HttpCevap tekrar = co_await _istek(dio->get(sayfaAdresi));
            if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(tekrar.govde), dio.get()) || _dur())
                co_return;
            SiraliHarita form;
            WebParser::gizliVerileriEkle(form, ilk);
            form.set(QStringLiteral("Us_SinifSube1$ddlSinifSube"), sinifDegeri);
            form.set(QStringLiteral("OKLMenu1$ddlHizliOgretimYili"), yil);
            form.set(QStringLiteral("hdnDonem"), yil);
            form.set(QStringLiteral("OKLMenu1$ddlOkulAltTur"), anahtar);
            form.set(QStringLiteral("hdnOkulAltTur"), anahtar);
            HtmlBelge son = WebParser::getDocument(co_await _istek(dio->postForm(sayfaAdresi, form)));
            const HtmlEleman dersSecimi = son.getElementById(QStringLiteral("ddlDersler"));
            // A class without a course list is passed over and the next class is tried.
            if (dersSecimi.isNull())
                continue;
            const SiraliHarita dersler = WebParser::getSelectValueTextListe(dersSecimi);
            for (const auto& [dersDegeri, dersAdi] : dersler.ciftler()) {
                // Created before its table is read, so a course whose page shows no student table
                // stays in the school with the students it had, or none.
                EokulDersDataPtr ders = okul->getDersDataYoksaEkle(dersAdi, sinif, sube);
                son = WebParser::getDocument(
                    co_await _istek(dio->postForm(sayfaAdresi, _dersFormu(son, dersDegeri, sinifDegeri, yil))));
                const HtmlEleman liste = son.querySelector(QStringLiteral("#dgListem"));
                if (liste.isNull())
                    continue;
                // A row whose first cell is no number is skipped here.
                const QList<QList<HtmlEleman>> satirlar = _tabloSatirlari(son, liste);
                // These objects go into the course alone. The school's own list was filled by the
                // register walk, with photos and genders if wanted, and is not changed here.
                for (const QList<HtmlEleman>& hucreler : satirlar)
                    if (const OgrenciDataPtr o = _satirOgrencisi(hucreler, sinif, sube))
                        ders->ekle(o);
                co_await _ekleDers(ders);
            }
        }
        dio->kapat();
    } catch (const std::exception& e) {
        if (dio)
            dio->kapat();
        _yuruyusHatasi(e, yer("_liseOkulSeviyesiDersleriListele"));
    }
}

// ---- Photos and genders -------------------------------------------------------

std::optional<QByteArray> BilgiAliciController::_kucult(const std::optional<QByteArray>& resim)
{
    // An empty download counts as no photo, so fotograf stays missing instead of holding zero
    // bytes.
    if (!resim || resim->isEmpty())
        return std::nullopt;
    return ResimHelper::boyutlandir(resim, 120, ResimType::jpeg);
}

QString BilgiAliciController::linkKodla(const QString& link)
{
    static const QString harfler = QStringLiteral("ÇçĞğİıÖöŞşÜü");
    QString sonuc;
    for (const QChar c : link) {
        // Just blanks and the listed Turkish letters are encoded: "ş" becomes "%C5%9F" by its
        // UTF-8 bytes. A percent sign passes unchanged, so in "a b%20c" the second part is not
        // encoded twice and the result is "a%20b%20c".
        if (c == QLatin1Char(' '))
            sonuc += QStringLiteral("%20");
        else if (harfler.contains(c))
            sonuc += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
        else
            sonuc += c;
    }
    return sonuc;
}

Gorev<> BilgiAliciController::_liseResimAl(OgrenciDataPtr ogrenci)
{
    // The identity number is part of the photo's address, so without it there is nothing to ask
    // for.
    if (!ogrenci->tcKimlikNo || ogrenci->tcKimlikNo->isEmpty() || _dur())
        co_return;
    try {
        const QUrl adres(ResimSabitleri::getSabit(girisBilgileri.okulType).urlResim()
                         + QString::fromLatin1(QUrl::toPercentEncoding(*ogrenci->tcKimlikNo)));
        // A failed download is logged below and leaves the student without a new photo; the walk
        // goes on.
        ogrenci->fotograf = _kucult(co_await imageIndir(adres));
    } catch (const std::exception& e) {
        logla(e, yer("_liseResimAl"));
    }
}

Gorev<> BilgiAliciController::_ilkOgretimResimAl(OgrenciDataPtr ogrenci)
{
    if (!ogrenci->detayLink || ogrenci->detayLink->isEmpty() || _dur())
        co_return;
    std::shared_ptr<EokulIstemci> dio;
    try {
        // The link is resolved against the grade page, so a relative one gets its host and path
        // from there and an absolute one keeps its own. The host test that follows has to see this
        // final address.
        const QUrl adres = _url(QStringLiteral("/ilkOgretim/OKL/IOK10007.aspx"))
                               .resolved(QUrl(linkKodla(*ogrenci->detayLink), QUrl::TolerantMode));
        // A link taken from a page is followed only on e-Okul's own hosts.
        if (!EokulAdresleri::isEokulAdresi(adres))
            throw WebSayfaHatasi(QStringLiteral("A detail link leads off e-Okul; it is not followed"));
        dio = co_await getDio();
        const HttpCevap c = co_await _istek(dio->get(adres));
        // A bad status sets the error state and so stops the whole walk, while an exception in
        // this method is just logged and costs one photo.
        if (c.durum != 200) {
            setHata(QStringLiteral("1"));
            dio->kapat();
            co_return;
        }
        if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(c.govde), dio.get()) || _dur())
            co_return;
        dio->kapat();
        // The image address names no student: the answer depends on the detail page opened just
        // before in the same session, so no other student's page may be requested in between.
        ogrenci->fotograf = _kucult(co_await imageIndir(_url(QStringLiteral("/ilkOgretim/OKL/OKLResimGoster.aspx"))));
    } catch (const std::exception& e) {
        if (dio)
            dio->kapat();
        logla(e, yer("_ilkOgretimResimAl"));
    }
}

std::optional<QJsonObject> BilgiAliciController::_getMapFromJson(const QByteArray& govde)
{
    const std::optional<QJsonValue> ilk = JsonOkuyucu::ilkUyeDegeri(govde);
    // Accepts a reply like {"x":[{"cinsiyet":"KIZ"}]} and returns the inner object, whatever the
    // first member is called. An empty array or another shape is logged and gives nothing.
    if (ilk && ilk->isArray() && !ilk->toArray().isEmpty() && ilk->toArray().at(0).isObject())
        return ilk->toArray().at(0).toObject();
    LogHelper::inst().ekle(QStringLiteral("The reply has another shape"), yer("_getMapFromJson"));
    return std::nullopt;
}

Gorev<> BilgiAliciController::_cinsiyetIste(EokulIstemci& dio, OgrenciDataPtr ogrenci, QString sayfa)
{
    try {
        // The page itself is opened before its getVeri address is posted to; the post carries no
        // student, since the search has already selected one.
        co_await _istek(dio.get(_url(sayfa)));
        const HttpCevap c = co_await _istek(dio.postJson(_url(sayfa + QStringLiteral("/getVeri")), cinsiyetGovdesi()));
        const std::optional<QJsonObject> m = _getMapFromJson(c.govde);
        // A missing reply or member becomes a null value, whose text is empty. It matches neither
        // word below, so the gender stays as it was.
        const QJsonValue cinsiyet = m ? m->value(QLatin1String("cinsiyet")) : QJsonValue();
        if (cinsiyet.toString() == QLatin1String("ERKEK"))
            ogrenci->cinsiyet = 1;
        else if (cinsiyet.toString() == QLatin1String("KIZ"))
            ogrenci->cinsiyet = 2;
    } catch (const std::exception& e) {
        logla(e, QString());
    }
}

Gorev<> BilgiAliciController::_liseCinsiyetAl(OgrenciDataPtr ogrenci, QString ogretimYili)
{
    if (!ogrenci->tcKimlikNo || ogrenci->tcKimlikNo->isEmpty() || _dur())
        co_return;
    SiraliHarita alanlar;
    // The student is named as identity number, "@" and school number, so number 125 ends the text
    // with "@125"; a missing number leaves it ending in "@".
    alanlar.set(QStringLiteral("hdnSecimKnt"), *ogrenci->tcKimlikNo + QLatin1Char('@')
                                                   + (ogrenci->numara ? QString::number(*ogrenci->numara) : QString()));
    alanlar.set(QStringLiteral("hdnDonem"), ogretimYili);
    co_await _cinsiyetAdimlari(ogrenci, QStringLiteral("/OrtaOgretim/OGR/OOG01001.aspx"), alanlar,
                               QStringLiteral("/OrtaOgretim/OGR/OOG02003.aspx"), yer("_liseCinsiyetAl"));
}

Gorev<> BilgiAliciController::_ilkOgretimCinsiyetAl(OgrenciDataPtr ogrenci, QString ogretimYili)
{
    if (_dur())
        co_return;
    // Primary students are searched by school number, which goes into both search fields; a
    // missing number is sent as an empty text.
    const QString numara = ogrenci->numara ? QString::number(*ogrenci->numara) : QString();
    SiraliHarita alanlar;
    alanlar.set(QStringLiteral("hdnDonem"), ogretimYili);
    alanlar.set(QStringLiteral("OGRMenu1$ddlHizliOgretimYili"), ogretimYili);
    alanlar.set(QStringLiteral("OGRMenu1$Ara"), QStringLiteral("rdOkulNo"));
    alanlar.set(QStringLiteral("OGRMenu1$txtTC"), numara);
    alanlar.set(QStringLiteral("txtOkulNo"), numara);
    alanlar.set(QStringLiteral("OGRMenu1$btnAra"), QStringLiteral("Ara"));
    co_await _cinsiyetAdimlari(ogrenci, QStringLiteral("/ilkOgretim/OGR/IOG01001.aspx"), alanlar,
                               QStringLiteral("/IlkOgretim/OGR/IOG02003.aspx"), yer("_ilkOgretimCinsiyetAl"));
}

// The search page selects the student in the session; the gender page then
// answers for that student. Nothing else of the session may come between.
Gorev<> BilgiAliciController::_cinsiyetAdimlari(OgrenciDataPtr ogrenci, QString aramaYolu, SiraliHarita alanlar,
                                                QString cinsiyetSayfasi, QString konum)
{
    std::shared_ptr<EokulIstemci> dio;
    try {
        dio = co_await getDio();
        const QUrl arama = _url(aramaYolu);
        const HttpCevap c = co_await _istek(dio->get(arama));
        // As with the photo page, a bad status here stops the walk, while exceptions in this
        // method are logged and the walk goes on with the next student.
        if (c.durum != 200) {
            setHata(QStringLiteral("1"));
            dio->kapat();
            co_return;
        }
        if (co_await isHataVarsaIslemiBitir(QString::fromUtf8(c.govde), dio.get()) || _dur())
            co_return;
        SiraliHarita form;
        // The hidden fields of the search page come first and the caller's search fields are laid
        // over them.
        WebParser::gizliVerileriEkle(form, WebParser::getDocument(c));
        for (const auto& [ad, deger] : alanlar.ciftler())
            form.set(ad, deger);
        try {
            co_await _istek(dio->postForm(arama, form));
        } catch (const std::exception& e) {
            logla(e, konum);
        }
        co_await _cinsiyetIste(*dio, ogrenci, cinsiyetSayfasi);
    } catch (const std::exception& e) {
        logla(e, konum);
    }
    // Placed after the handler, so the client is closed both when the steps succeed and when one
    // of them throws.
    if (dio)
        dio->kapat();
}

#include "moc_BilgiAliciController.cpp"
