/*
 * Answers app-wide questions of language, text direction, numerals and theme from one shared
 * object, and has the string tables filled for the language in use. init opens the boxes and makes
 * the settings service; direction and theme read that service at each call, so they fail before
 * init. The language is the saved choice, else the system locale. dilAyarlariniUygula hands
 * numerals, direction and language to DilBicimi, then goes on to dilCevirileriniYukle only if the
 * language key kept in _yukluDil has changed.
 */
#include "foundation/settings/GenelAyar.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KayitOrtami.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/SayiSistemi.h"

#include <QLocale>
#include <QVariantList>

namespace {

const QStringList SAGDAN_SOLA = {"ar", "fa", "iw", "he", "ps", "ur"};

// What decides which table a string table reads for a choice (none: the
// language in use).
QString dilAnahtari(const std::optional<DilAyar>& dilAyar, const std::optional<QString>& kullanimdaki)
{
    if (!dilAyar)
        return kullanimdaki.value_or(QString());
    // The suffix keeps edited and delivered texts of one language apart: "tr" and "tr edited" are
    // different keys, so switching between them loads the tables again.
    return dilAyar->getLocale().toLanguageTag(QStringLiteral("-"))
        + (dilAyar->isDuzenlenmis.value_or(false) ? QStringLiteral(" edited") : QString());
}

// Gives the language whose digits a numerals setting of 2 to 4 asks for. 0 (follow the language),
// 1 (Latin) and unknown values give none, so callers handle 0 themselves.
std::optional<QString> sayiSistemiDili(int tur)
{
    switch (tur) {
    case 2:
        return QStringLiteral("ar");
    case 3:
        return QStringLiteral("fa");
    case 4:
        return QStringLiteral("ta");
    default:
        return std::nullopt;
    }
}

} // namespace

GenelAyar& GenelAyar::inst()
{
    static GenelAyar ayar;
    return ayar;
}

GenelAyar::GenelAyar()
{
    // The lambdas call inst() when they run, not here; calling it during construction would
    // re-enter the initialisation of the static object.
    KayitOrtami::setKullanimdakiLocale([] { return GenelAyar::inst().locale(); });
    KayitOrtami::setUygulamaId([] { return GenelAyar::inst().uygulamaId(); });
}

void GenelAyar::init(DilTablosu* dil, const TemaData& aciktema, const TemaData& koyutema,
                     std::function<void()> yenidenBaslat)
{
    // Comes first because it can throw: a failed first init then leaves no settings service, and
    // isInit stays false.
    GenelKutuServis::inst().init();

    const Yapilandirma& ayarlar = Yapilandirma::inst();
    // Kept as a plain pointer and not deleted here, so the table must live until sifirla or the
    // next init.
    _dil = dil;
    _aciktema = aciktema;
    _koyutema = koyutema;
    _uygulamaId = 6;
    _uygulamaAdi = QStringLiteral("Virelsa");
    _kullanimVideolariUrl = ayarlar.metin(QStringLiteral("uygulama.kullanimVideolariUrl"));
    _androidPaketId = ayarlar.metin(QStringLiteral("uygulama.androidPaketId"));
    _iosAppStoreId = ayarlar.metin(QStringLiteral("uygulama.iosAppStoreId"));
    _yenidenBaslat = std::move(yenidenBaslat);
    _ayarServis = std::make_unique<AyarServis>();
    // Forgets the last load, so the next dilAyarlariniUygula fills the newly given table even if
    // the language is the same.
    _yukluDil.reset();
}

// The subscription counter is not set back, so a number handed out earlier cannot remove a
// listener added after the reset.
void GenelAyar::sifirla()
{
    _ayarServis.reset();
    _dil = nullptr;
    // The shared string table registers itself once and lives as long as the
    // process, so it stays known.
    _sistemLocale.reset();
    _yukluDil.reset();
    _isLatinRakam = true;
    DilBicimi::ayarla(SayiSistemi::latin, false);
    DilBicimi::setDil(QLocale::AnyLanguage);
    _uygulamaId = 0;
    _uygulamaAdi.clear();
    _kullanimVideolariUrl.clear();
    _androidPaketId.clear();
    _iosAppStoreId.clear();
    _aciktema = {};
    _koyutema = {};
    _yenidenBaslat = {};
    _yenileyici = {};
    _sistemParlakligi = {};
    _mesajDinleyicileri.clear();
    kullanimListesi = {};
}

AyarServis& GenelAyar::ayarServis() const
{
    if (!_ayarServis)
        throw std::logic_error("GenelAyar::init has not run: the settings service is not made yet");
    return *_ayarServis;
}

std::shared_ptr<DilAyar> GenelAyar::getKayitliDilAyar() const
{
    const auto& kutu = GenelKutuServis::inst().dilAyar;
    // A closed box counts as no saved choice, so the language can be asked for before init and
    // falls back to the system locale.
    if (!kutu.isAcik())
        return nullptr;
    return kutu.ilk();
}

std::optional<Locale> GenelAyar::locale() const
{
    if (const auto kayitli = getKayitliDilAyar())
        return kayitli->getLocale();
    return _sistemLocale;
}

std::optional<QString> GenelAyar::kullanimdakiDilKodu() const
{
    const auto l = locale();
    if (!l)
        return std::nullopt;
    return l->languageCode();
}

// With no language known the comparison is false.
bool GenelAyar::isTurkce() const { return kullanimdakiDilKodu() == QStringLiteral("tr"); }

// The first call only stores its locale and needs no init. Later calls ignore their argument and
// need the settings service.
void GenelAyar::setSistemLocale(const Locale& locale)
{
    // The first locale is remembered for good; later ones only re-apply.
    if (!_sistemLocale) {
        _sistemLocale = locale;
        return;
    }
    dilAyarlariniUygula();
}

void GenelAyar::dilAyarlariniUygula()
{
    const int sistem = int(ayarServis().sayiSistemi());
    // The flag must be settled before kullanimdakiSayiSistemi is asked below, which answers Latin
    // as long as the flag is true. Setting 1 gives true and 2 gives false; with 0, "tr" gives true
    // and "ar" false.
    if (sistem != 0) {
        _isLatinRakam = sistem == 1;
    } else {
        const QString dil = kullanimdakiDilKodu().value_or(QString());
        _isLatinRakam = dil != QLatin1String("ar") && dil != QLatin1String("fa") && dil != QLatin1String("ta");
    }
    // The text and number helpers (item counts of the string tables among
    // them) write digits and order texts by these.
    DilBicimi::ayarla(kullanimdakiSayiSistemi(), textDirection() == Qt::RightToLeft);
    DilBicimi::setDil(kullanimdakiDilKodu().value_or(QString()));
    const auto kayitli = getKayitliDilAyar();
    const std::optional<DilAyar> secim = kayitli ? std::optional<DilAyar>(*kayitli) : std::nullopt;
    // The tables already hold this language, so only Qt's default locale is set again, a step the
    // full load would otherwise take.
    if (_yukluDil && *_yukluDil == dilAnahtari(secim, kullanimdakiDilKodu())) {
        _varsayilanLocaleUygula();
        return;
    }
    dilCevirileriniYukle(secim, false);
}

void GenelAyar::_varsayilanLocaleUygula()
{
    // Date and number formats follow the language; a few have no data of
    // their own and use English.
    const auto dil = kullanimdakiDilKodu();
    const auto l = locale();
    if (!l) {
        QLocale::setDefault(QLocale::system());
    } else if (dil == QStringLiteral("kmr") || dil == QStringLiteral("hy")) {
        QLocale::setDefault(QLocale(QStringLiteral("en")));
    } else {
        const QLocale bicim(l->toLanguageTag());
        // QLocale turns a tag it does not know into the C locale, which is replaced by English
        // here.
        QLocale::setDefault(bicim.language() == QLocale::C ? QLocale(QStringLiteral("en")) : bicim);
    }
}

// Leaves _yukluDil alone, because reading ahead fills no table and the real load must still run.
void GenelAyar::dilCevirileriniOnceOku()
{
    std::optional<DilAyar> secim;
    if (const auto kayitli = getKayitliDilAyar())
        secim = *kayitli;
    for (DilTablosu* tablo : {_genelDil, _dil}) {
        if (tablo)
            tablo->diliOnceOku(secim);
    }
}

void GenelAyar::dilCevirileriniYukle(std::optional<DilAyar> dilAyar, bool isArayuzuYenidenCiz)
{
    // Follows the saved or system language, not dilAyar, so a new choice has to be stored before
    // this call for dates and numbers to change with it.
    _varsayilanLocaleUygula();
    if (!dilAyar) {
        if (const auto kayitli = getKayitliDilAyar())
            dilAyar = *kayitli;
    }
    _yukluDil = dilAnahtari(dilAyar, kullanimdakiDilKodu());
    DilBicimi::setDil(dilAyar ? dilAyar->getLocale().languageCode() : kullanimdakiDilKodu().value_or(QString()));
    // The shared table loads before the app's. Each has its own try, so a std::exception from one
    // is logged and stops neither the other table nor the redraw.
    for (DilTablosu* tablo : {_genelDil, _dil}) {
        if (!tablo)
            continue;
        try {
            tablo->diliYukle(dilAyar);
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("GenelAyar->dilCevirileriniYukle"));
        }
    }
    if (isArayuzuYenidenCiz)
        arayuzuYenidenCiz();
}

// A setting of 1 or 2 forces the direction; any other value lets the language decide, with left to
// right when none is known.
Qt::LayoutDirection GenelAyar::textDirection() const
{
    const int yon = int(ayarServis().metinYonu());
    if (yon == 1)
        return Qt::LeftToRight;
    if (yon == 2)
        return Qt::RightToLeft;
    const auto dil = kullanimdakiDilKodu();
    return dil && SAGDAN_SOLA.contains(*dil) ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment GenelAyar::alignmentLeft() const
{
    return Qt::AlignVCenter | (textDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

SayiSistemi GenelAyar::kullanimdakiSayiSistemi() const
{
    if (_isLatinRakam)
        return SayiSistemi::latin;
    const int sistem = int(ayarServis().sayiSistemi());
    // Setting 3 gives "fa" and so Persian digits whatever the language is; setting 0 takes the
    // language in use. A language without a case below ends in Latin.
    const std::optional<QString> dil = sistem == 0 ? kullanimdakiDilKodu() : sayiSistemiDili(sistem);
    if (dil == QLatin1String("ar"))
        return SayiSistemi::doguArap;
    if (dil == QLatin1String("fa"))
        return SayiSistemi::farsca;
    if (dil == QLatin1String("ta"))
        return SayiSistemi::tamilce;
    return SayiSistemi::latin;
}

QString GenelAyar::toStringDil(const QString& metin) const
{
    if (metin.isEmpty() || _isLatinRakam)
        return metin;
    const int sistem = int(ayarServis().sayiSistemi());
    std::optional<QString> dil = sistem == 0 ? kullanimdakiDilKodu() : sayiSistemiDili(sistem);
    if (!dil)
        return metin;
    // Type 0 makes the passed language pick the digits; the numerals setting has already been
    // turned into that language above.
    return rakamlariDileGoreCevir(dil, metin, 0);
}

QString GenelAyar::rakamlariDileGoreCevir(const std::optional<QString>& dil, const QString& metin, int sayisSistemiType) const
{
    if (metin.isEmpty())
        return metin;
    const std::optional<QString> l = dil ? dil : kullanimdakiDilKodu();
    if (!l || l->isEmpty())
        return metin;
    std::optional<QString> haritaDili;
    // Types 0 and 1 follow the given language, 2 to 4 stand for a fixed one (4 gives "ta" whatever
    // dil is), and other values take the given language or else the one in use.
    if (sayisSistemiType == 0 || sayisSistemiType == 1)
        haritaDili = dil;
    else if (sayisSistemiType >= 2 && sayisSistemiType <= 4)
        haritaDili = sayiSistemiDili(sayisSistemiType);
    else
        haritaDili = l;
    if (!haritaDili)
        return metin;
    return SayiSistemiHelper::rakamlariCevir(metin, SayiSistemiHelper::dilinSayiSistemi(*haritaDili));
}

TemaModu GenelAyar::themeMode() const
{
    switch (ayarServis().tema()) {
    case 2:
        return TemaModu::koyu;
    case 1:
        return TemaModu::acik;
    default:
        return TemaModu::sistem;
    }
}

Parlaklik GenelAyar::brightness() const
{
    const int tema = ayarServis().tema();
    // The platform is asked at each call, so a system switch shows at the next one. Until a source
    // is installed the answer is light.
    if (tema == 0)
        return _sistemParlakligi ? _sistemParlakligi() : Parlaklik::acik;
    return tema == 2 ? Parlaklik::koyu : Parlaklik::acik;
}

const TemaData& GenelAyar::tema() const { return brightness() == Parlaklik::koyu ? _koyutema : _aciktema; }

// A stored 0 means on and any other value off.
bool GenelAyar::isSesAcik() const { return ayarServis().sesliBildirim() == 0; }

bool GenelAyar::isEkranAlintisi() const { return ayarServis().ekranAlintisi() == 0; }

void GenelAyar::arayuzuYenidenCiz()
{
    // Without an installed callback this does nothing, so tables can be loaded before there are
    // screens to redraw.
    if (_yenileyici)
        _yenileyici();
}

void GenelAyar::karsilamaEkraninaGit()
{
    if (_yenidenBaslat)
        _yenidenBaslat();
}

QString GenelAyar::googlePlayUrl() const
{
    return Yapilandirma::inst().metin(QStringLiteral("magaza.googlePlayAdresi")) + _androidPaketId;
}

QString GenelAyar::iosAppStoreUrl() const
{
    return Yapilandirma::inst().metin(QStringLiteral("magaza.appStoreAdresi")) + _iosAppStoreId;
}

std::optional<QString> GenelAyar::getMagazaUrl() const
{
#if defined(Q_OS_ANDROID)
    return googlePlayUrl();
#elif defined(Q_OS_IOS) || defined(Q_OS_MACOS)
    return iosAppStoreUrl();
#else
    return std::nullopt;
#endif
}

int GenelAyar::mesajOlayinaAboneOl(std::function<void(bool)> dinleyici)
{
    // Numbers start at 1 and are not reused. As the map is ordered by them, listeners are called
    // in the order they subscribed.
    _mesajDinleyicileri.insert(++_sonAbonelik, std::move(dinleyici));
    return _sonAbonelik;
}

void GenelAyar::mesajOlayiAboneligiBitir(int abonelik) { _mesajDinleyicileri.remove(abonelik); }

void GenelAyar::mesajOlayiYayinla(bool deger)
{
    // Runs over a copy, so a listener may subscribe or unsubscribe while being called. Such a
    // change takes effect from the next event.
    const auto dinleyiciler = _mesajDinleyicileri;
    for (const auto& dinleyici : dinleyiciler)
        dinleyici(deger);
}
