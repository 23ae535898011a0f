#include "languages/Dil.h"
#include "languages/DilData.h"
#include "languages/DilGenel.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/store/DilAyar.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

// Checks the delivered translations against the English tables: one case per
// row of the language list and table kind. Every language of the list must
// deliver both tables of its own; English is the reference and is not checked here.

namespace {

struct CeviriDurumu
{
    int satir;
    DilType tur;
};

// Words that stay as they are in every language: names of programs, formats
// and services, and the tokens' neighbours that are written in Latin letters.
const QStringList& latinKalanKelimeler()
{
    static const QStringList liste{"e-Okul", "Excel", "PDF", "QR", "USB", "Virelsa", "OK", "e-mail", "E-mail",
                                   "_item", "_adet"};
    return liste;
}

// Keys whose English text may be kept unchanged by any language.
const QSet<QString>& aynenKalabilenAnahtarlar()
{
    static const QSet<QString> liste{"excel", "tamam", "email", "font", "normal", "modern", "plan", "fotograf",
                                     "tamilce", "sistem", "ogretici", "ogreticiler", "no", "sira"};
    return liste;
}

// New keys whose tables other than English and Turkish still carry the
// English text until their translations are written.
const QSet<QString>& cevirisiBekleyenAnahtarlar()
{
    static const QSet<QString> liste{"itemSinavKagidiYuklenmemis", "dosyaExcelDegil", "calismaKitabiParcalariOrtusuyor",
                                     "itemTamSayiDegil", "itemCinsiyetHarfiDegil", "webSayfasiAcilamadi",
                                     "epostaProgramiAcilamadi", "itemSinavKagidiYuklenmemisTekDers",
                                     "sinavKagidiYuklenmemisPlanlar", "siralar", "itemSifirdanKucuk",
                                     "itemFormulHatasi", "itemDogruYanlisDegeri", "hataliHucreler", "veAdetDahaFazla",
                                     "hucreleriDuzeltipYenidenAktarin", "okTuslariVeyaSurukleyin",
                                     "calismaKitabiOkunamiyor", "calismaKitabiOkunamadi", "calismaKitabiHasarli",
                                     "itemSayfasiHasarli", "itemSayfasiBirlesimleriOrtusuyor", "itemSayfasiCokBuyuk",
                                     "kitabiExcelOlarakKaydedin", "birlesikHucreleriAyirin", "kullanilmayanHucreleriSilin",
                                     "itemBirlesikHucreGizliyor", "itemBirlesikHucreKendiDegeri",
                                     "itemBirlesikHucreSatirlaraYayiliyor", "itemBirlesikAdAyniSaatteIkiDers",
                                     "gunlukDersSayilariUyusmuyor", "adetItemBasliktakiGunlukDersSayisi",
                                     "gunlukDersSayisiniBasliklaraEsitleyin",
                                     "baskaGorevYeriYok", "sinifYokOgrenciEkleyin", "dersinTumOgrencileriPlanda",
                                     "salonYokSalonEkleyin", "dersYokDersEkleyin", "ogretmenYokOgretmenEkleyin",
                                     "sinifindaOgrenciYokOgrenciEkleyin",
                                     "planinTumOgrencileriYerlesti",
                                     "diskDoluVeriKaydedilemedi", "veriKaydedilemedi", "kayitliVeriOkunamadi",
                                     "islemBeklenmedikHatayaTakildi", "cikisYapilamadi", "itemBelgelerOlusturulamadi",
                                     "dosyaAcilamadi"};
    return liste;
}

// The scripts of the languages that are not written in Latin letters, keyed by
// the language code with its script where the list gives one.
const QHash<QString, QList<QChar::Script>>& yaziSistemleri()
{
    static const QHash<QString, QList<QChar::Script>> tablo{
        {"am", {QChar::Script_Ethiopic}},
        {"ar", {QChar::Script_Arabic}},
        {"fa", {QChar::Script_Arabic}},
        {"ps", {QChar::Script_Arabic}},
        {"ur", {QChar::Script_Arabic}},
        {"as", {QChar::Script_Bengali}},
        {"bn", {QChar::Script_Bengali}},
        {"bg", {QChar::Script_Cyrillic}},
        {"kk", {QChar::Script_Cyrillic}},
        {"ru", {QChar::Script_Cyrillic}},
        {"uk", {QChar::Script_Cyrillic}},
        {"sr-Cyrl", {QChar::Script_Cyrillic}},
        {"el", {QChar::Script_Greek}},
        {"gu", {QChar::Script_Gujarati}},
        {"he", {QChar::Script_Hebrew}},
        {"iw", {QChar::Script_Hebrew}},
        {"hi", {QChar::Script_Devanagari}},
        {"mr", {QChar::Script_Devanagari}},
        {"ne", {QChar::Script_Devanagari}},
        {"hy", {QChar::Script_Armenian}},
        {"ja", {QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Han}},
        {"km", {QChar::Script_Khmer}},
        {"kn", {QChar::Script_Kannada}},
        {"ko", {QChar::Script_Hangul}},
        {"lo", {QChar::Script_Lao}},
        {"ml", {QChar::Script_Malayalam}},
        {"my", {QChar::Script_Myanmar}},
        {"or", {QChar::Script_Oriya}},
        {"pa", {QChar::Script_Gurmukhi}},
        {"ta", {QChar::Script_Tamil}},
        {"te", {QChar::Script_Telugu}},
        {"th", {QChar::Script_Thai}},
        {"zh-Hans", {QChar::Script_Han}},
        {"zh-Hant", {QChar::Script_Han}},
    };
    return tablo;
}

QList<QChar::Script> yaziSistemi(const DilData& dil)
{
    const QString anahtar = dil.languageCode + (dil.scriptCode ? u'-' + *dil.scriptCode : QString());
    if (const auto bulunan = yaziSistemleri().find(anahtar); bulunan != yaziSistemleri().end())
        return *bulunan;
    return yaziSistemleri().value(dil.languageCode, {QChar::Script_Latin});
}

QList<DilAnahtarBilgi> anahtarBilgileri(DilType tur)
{
    if (tur == DilType::genel) {
        const auto& b = DilGenel::anahtarBilgileri();
        return QList<DilAnahtarBilgi>(b.begin(), b.end());
    }
    const auto& b = Dil::anahtarBilgileri();
    return QList<DilAnahtarBilgi>(b.begin(), b.end());
}

std::optional<DilHaritasi> dosyaOku(const QString& yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    DilHaritasi harita;
    if (!DilHaritasi::fromJson(dosya.readAll(), harita))
        return std::nullopt;
    return harita;
}

// The file the loader reads for a row of the list, without the English
// fallback; empty when the language has no file of its own.
QString dilDosyasi(const DilData& dil, DilType tur)
{
    const DilAyar ayar(dil.languageCode, dil.scriptCode, dil.countryCode, std::nullopt);
    const QString kod = DilBase::dilKoduSec(ayar);
    for (const QString& aday : DilBase::dosyaAdaylari(kod)) {
        const QString yol = Yapilandirma::varlik(DilBase::varlikKlasoru(tur) + aday + QStringLiteral(".json"));
        if (QFile::exists(yol))
            return yol;
    }
    return {};
}

// The text with the words that stay Latin taken out.
QString latinsizMetin(QString metin)
{
    for (const QString& kelime : latinKalanKelimeler())
        metin.remove(kelime);
    return metin;
}

std::string durumAdi(const ::testing::TestParamInfo<CeviriDurumu>& bilgi)
{
    const DilData& dil = dilDataListe().at(bilgi.param.satir);
    QString ad = QString::number(bilgi.param.satir + 1) + u'_' + dil.languageCode;
    if (dil.scriptCode)
        ad += u'_' + *dil.scriptCode;
    if (dil.countryCode)
        ad += u'_' + *dil.countryCode;
    ad += bilgi.param.tur == DilType::genel ? QStringLiteral("_genel") : QStringLiteral("_uygulama");
    return ad.toStdString();
}

std::vector<CeviriDurumu> tumDurumlar()
{
    std::vector<CeviriDurumu> durumlar;
    for (int i = 0; i < dilDataListe().size(); ++i) {
        durumlar.push_back({i, DilType::genel});
        durumlar.push_back({i, DilType::uygulama});
    }
    return durumlar;
}

} // namespace

class DilCevirisi : public ::testing::TestWithParam<CeviriDurumu>
{
protected:
    void SetUp() override
    {
        const CeviriDurumu d = GetParam();
        dil = dilDataListe().at(d.satir);
        if (DilBase::kanonikDilKodu(dil.languageCode) == u"en")
            GTEST_SKIP() << "English is the reference";
        yol = dilDosyasi(dil, d.tur);
        ASSERT_FALSE(yol.isEmpty()) << "no table delivered for " << dil.languageCode.toStdString();
        const std::optional<DilHaritasi> okunan = dosyaOku(yol);
        ASSERT_TRUE(okunan.has_value()) << "not a JSON object: " << yol.toStdString();
        ceviri = *okunan;
        const std::optional<DilHaritasi> en = DilBase::getDosyaIcerik(QStringLiteral("en"), d.tur);
        ASSERT_TRUE(en.has_value());
        ingilizce = *en;
    }

    DilData dil;
    QString yol;
    DilHaritasi ceviri;
    DilHaritasi ingilizce;
};

// Same keys as the English table, in the same order, each a non-empty text.
TEST_P(DilCevirisi, HoldsTheKeysOfTheEnglishTableInItsOrder)
{
    EXPECT_EQ(ceviri.anahtarlar().join(u' ').toStdString(), ingilizce.anahtarlar().join(u' ').toStdString())
        << yol.toStdString();
    for (const QString& anahtar : ingilizce.anahtarlar()) {
        SCOPED_TRACE(anahtar.toStdString());
        const QJsonValue deger = ceviri.value(anahtar);
        ASSERT_TRUE(deger.isString());
        EXPECT_FALSE(deger.toString().trimmed().isEmpty());
        EXPECT_NE(deger.toString(), DilBase::tanimsiz());
    }
}

// Every token and every number of the English text is kept, and no token is
// added where the English has none.
TEST_P(DilCevirisi, KeepsTheTokensAndNumbersOfTheEnglishText)
{
    static const QRegularExpression sayilar(QStringLiteral("\\d+"));
    for (const QString& anahtar : ingilizce.anahtarlar()) {
        const QString en = ingilizce.value(anahtar).toString();
        const QString metin = ceviri.value(anahtar).toString();
        for (const QString& token : {QStringLiteral("_item"), QStringLiteral("_adet")}) {
            EXPECT_EQ(metin.contains(token), en.contains(token)) << anahtar.toStdString() << ": " << metin.toStdString();
        }
        for (auto it = sayilar.globalMatch(en); it.hasNext();) {
            const QString sayi = it.next().captured();
            EXPECT_TRUE(metin.contains(sayi)) << anahtar.toStdString() << " lacks " << sayi.toStdString() << ": "
                                              << metin.toStdString();
        }
    }
}

// Filling a template re-capitalises it; the delivered text already has that
// form, so only the inserted words change.
TEST_P(DilCevirisi, TemplatesKeepTheirCapitalisationWhenFilled)
{
    for (const DilAnahtarBilgi& b : anahtarBilgileri(GetParam().tur)) {
        const QString metin = ceviri.value(QString::fromLatin1(b.ad)).toString();
        if (b.stil == HarfStili::cumle) {
            EXPECT_EQ(StringExtension::cumleninIlkHarfiniBuyut(metin).toStdString(), metin.toStdString()) << b.ad;
        }
        if (b.stil == HarfStili::kelime) {
            EXPECT_EQ(StringExtension::kelimelerinIlkHarfiniBuyut(metin).toStdString(), metin.toStdString()) << b.ad;
        }
    }
}

// A translation is not the English table: only a few short words a language
// borrows may stay as they are.
TEST_P(DilCevirisi, IsNotTheEnglishText)
{
    int ayni = 0;
    for (const QString& anahtar : ingilizce.anahtarlar()) {
        const QString en = ingilizce.value(anahtar).toString();
        if (ceviri.value(anahtar).toString() != en || aynenKalabilenAnahtarlar().contains(anahtar)
            || cevirisiBekleyenAnahtarlar().contains(anahtar))
            continue;
        ++ayni;
        EXPECT_LE(en.split(u' ', Qt::SkipEmptyParts).size(), 3) << "left in English: " << anahtar.toStdString();
    }
    EXPECT_LE(ayni, ingilizce.size() / 10) << "too many texts left in English";
}

// Each text is written in the letters of the language's own script; only the
// names that stay Latin and a small share of texts may have none of them.
TEST_P(DilCevirisi, IsWrittenInTheLanguagesScript)
{
    const QList<QChar::Script> yazi = yaziSistemi(dil);
    const bool latinAlfabeli = yazi == QList<QChar::Script>{QChar::Script_Latin};
    int harf = 0, yazidaki = 0, yazisizMetin = 0;
    for (const QString& anahtar : ingilizce.anahtarlar()) {
        if (cevirisiBekleyenAnahtarlar().contains(anahtar))
            continue;
        const QString metin = latinsizMetin(ceviri.value(anahtar).toString());
        int metindeki = 0, metinHarf = 0;
        for (const char32_t c : metin.toUcs4()) {
            if (!QChar::isLetter(c) && !QChar::isMark(c))
                continue;
            const QChar::Script s = QChar::script(c);
            if (s == QChar::Script_Common || s == QChar::Script_Inherited)
                continue;
            ++metinHarf;
            if (yazi.contains(s))
                ++metindeki;
            else if (latinAlfabeli)
                ADD_FAILURE() << anahtar.toStdString() << ": letter U+" << std::hex << uint(c) << " is not Latin";
        }
        harf += metinHarf;
        yazidaki += metindeki;
        if (metinHarf > 0 && metindeki == 0 && !aynenKalabilenAnahtarlar().contains(anahtar))
            ++yazisizMetin;
    }
    ASSERT_GT(harf, 0);
    EXPECT_GE(yazidaki * 10, harf * 8) << "letters of the script: " << yazidaki << " of " << harf;
    EXPECT_LE(yazisizMetin * 20, ingilizce.size()) << "texts without a letter of the script: " << yazisizMetin;
}

INSTANTIATE_TEST_SUITE_P(Languages, DilCevirisi, ::testing::ValuesIn(tumDurumlar()), durumAdi);

// The templates the code fills with a number: ordinals ("Grade _adet") and
// counts, whose singular and plural keys ("adetOgrenci", "adetOgrenciCogul")
// the code picks between by the count. Checked in every language, English too.
namespace {

// Languages that write an ordinal as the number and a full stop ("9. Klasse").
const QSet<QString>& noktaliSiraDilleri()
{
    static const QSet<QString> liste{"tr", "de", "da", "nb", "fi", "et", "cs", "sk", "sl", "hr",
                                     "bs", "sr", "hu", "is", "lv"};
    return liste;
}

// Languages whose tables name a period and a grade with the word first ("Period 2").
const QSet<QString>& kelimesiOndeDiller()
{
    static const QSet<QString> liste{"en", "af", "am", "ar", "as", "az", "bn", "ca", "fa", "fil", "fr",
                                     "gu", "he", "iw", "hi", "hy", "id", "km", "kmr", "kn", "lo", "ml",
                                     "mr", "ms", "my", "ne", "nl", "or", "pa", "pl", "ps", "ro", "sq",
                                     "sv", "sw", "th", "to", "ur", "vi"};
    return liste;
}

// Languages that join the number to a counter word with nothing between ("2時限").
const QSet<QString>& sayacliDiller()
{
    static const QSet<QString> liste{"ja", "zh", "ko"};
    return liste;
}

// Languages with more than two forms of a noun after numbers: two templates
// cannot be right for every count, so both read as one label ("Учеников: 15").
const QSet<QString>& cokBicimliDiller()
{
    static const QSet<QString> liste{"ru", "uk", "pl", "cs", "sk", "sl", "hr", "bs", "sr", "lt", "lv", "ar", "ro"};
    return liste;
}

// Languages whose nouns take a plural form after every number but one.
const QSet<QString>& ikiBicimliDiller()
{
    static const QSet<QString> liste{"en", "es", "it", "pt", "fr", "ca", "nl", "da", "nb", "sv", "el", "fi", "et"};
    return liste;
}

// Why an ordinal template is in the wrong order for its language; empty when
// it is not.
QString siraHatasi(const QString& dilKodu, const QString& sablon)
{
    static const QRegularExpression noktali(QStringLiteral("_adet\\.(\\s|$)"));
    static const QRegularExpression ayrik(QStringLiteral("_adet[.\\s]"));
    if (sablon.count(QStringLiteral("_adet")) != 1)
        return QStringLiteral("needs one _adet");
    if (sablon.contains(noktali) && !noktaliSiraDilleri().contains(dilKodu))
        return QStringLiteral("\"N.\" is not an ordinal of this language");
    if (kelimesiOndeDiller().contains(dilKodu) && sablon.startsWith(QStringLiteral("_adet")))
        return QStringLiteral("the number comes after the word");
    if (sayacliDiller().contains(dilKodu) && sablon.contains(ayrik))
        return QStringLiteral("the number is joined to its counter");
    if (sablon.contains(QStringLiteral(" .")))
        return QStringLiteral("a full stop before a blank");
    return {};
}

} // namespace

// The check refuses the orders the old word-by-word texts had.
TEST(DilSablonSirasi, RefusesTemplatesInTheWrongOrder)
{
    struct Durum
    {
        const char* dil;
        const char* sablon;
        bool dogru;
    };
    const Durum durumlar[] = {
        {"en", "_adet. Period", false}, {"en", "_adet. Class", false}, {"en", "_adet Period", false},
        {"en", "Period _adet", true},   {"en", "Grade _adet", true},   {"ja", "_adet. 時限", false},
        {"ja", "_adet 時限", false},     {"ja", "_adet時限", true},      {"zh", "第_adet节", true},
        {"ko", "_adet. 교시", false},     {"tr", "_adet. Saat", true},   {"de", "_adet. Stunde", true},
        {"fr", "_adet. Heure", false},  {"ar", "الحصة ._adet", false}, {"ar", "الحصة _adet", true},
        {"es", "_adet.ª hora", true},  {"en", "Period", false},
        {"ar", "_adet. الحصة", false},   {"ru", "_adet-й урок", true},
    };
    for (const Durum& d : durumlar) {
        const QString hata = siraHatasi(QString::fromLatin1(d.dil), QString::fromUtf8(d.sablon));
        EXPECT_EQ(hata.isEmpty(), d.dogru) << d.dil << ": " << d.sablon << " " << hata.toStdString();
    }
}

class DilSablonu : public ::testing::TestWithParam<CeviriDurumu>
{
protected:
    void SetUp() override
    {
        dil = dilDataListe().at(GetParam().satir);
        kod = DilBase::kanonikDilKodu(dil.languageCode) == u"he" ? QStringLiteral("he") : dil.languageCode;
        const QString yol = dilDosyasi(dil, GetParam().tur);
        ASSERT_FALSE(yol.isEmpty()) << "no table delivered for " << dil.languageCode.toStdString();
        const std::optional<DilHaritasi> okunan = dosyaOku(yol);
        ASSERT_TRUE(okunan.has_value()) << yol.toStdString();
        tablo = *okunan;
    }

    QString metin(const char* anahtar) const { return tablo.value(QString::fromLatin1(anahtar)).toString(); }

    DilData dil;
    QString kod;
    DilHaritasi tablo;
};

// Every count template holds "_adet" once, and every singular the code picks
// by count has its plural key with the same kind.
TEST_P(DilSablonu, CountTemplatesHoldTheirNumberAndBothForms)
{
    const QList<DilAnahtarBilgi> bilgiler = anahtarBilgileri(GetParam().tur);
    QHash<QString, DilAnahtarBilgi> adla;
    for (const DilAnahtarBilgi& b : bilgiler)
        adla.insert(QString::fromLatin1(b.ad), b);
    for (const DilAnahtarBilgi& b : bilgiler) {
        const QString ad = QString::fromLatin1(b.ad);
        if (b.isAdet) {
            EXPECT_EQ(metin(b.ad).count(QStringLiteral("_adet")), 1) << b.ad << ": " << metin(b.ad).toStdString();
        }
        if (!ad.endsWith(QStringLiteral("Cogul")))
            continue;
        const QString tekilAd = ad.chopped(5);
        ASSERT_TRUE(adla.contains(tekilAd)) << "no singular for " << b.ad;
        EXPECT_TRUE(b.isAdet && adla.value(tekilAd).isAdet) << b.ad;
        const std::string tekil = tablo.value(tekilAd).toString().toStdString();
        const std::string cogul = metin(b.ad).toStdString();
        if (cokBicimliDiller().contains(kod)) {
            EXPECT_EQ(tekil, cogul) << b.ad << ": one label form for every count";
        }
        // Danish and Norwegian "fag" is the same word after every number.
        static const QSet<QString> ayniKalanlar{"da:adetDersCogul", "nb:adetDersCogul"};
        if (ikiBicimliDiller().contains(kod) && !ayniKalanlar.contains(kod + u':' + ad)) {
            EXPECT_NE(tekil, cogul) << b.ad << ": the plural is the singular";
        }
    }
}

// Ordinal templates are ordered as the language writes them.
TEST_P(DilSablonu, OrdinalsFollowTheLanguagesOrder)
{
    for (const DilAnahtarBilgi& b : anahtarBilgileri(GetParam().tur)) {
        if (!QByteArray(b.ad).startsWith("adetinci"))
            continue;
        EXPECT_TRUE(b.isAdet) << b.ad;
        const QString hata = siraHatasi(kod, metin(b.ad));
        EXPECT_TRUE(hata.isEmpty()) << b.ad << ": " << metin(b.ad).toStdString() << ": " << hata.toStdString();
    }
}

// The students' workbook heading names the letters the import reads.
TEST_P(DilSablonu, GenderHeadingNamesTheLettersOfTheWorkbook)
{
    if (GetParam().tur != DilType::uygulama)
        GTEST_SKIP();
    const bool turkce = kod == u"tr";
    const QString baslik = metin("cinsiyetBasligi");
    EXPECT_TRUE(baslik.contains(turkce ? QStringLiteral("K =") : QStringLiteral("F =")))
        << baslik.toStdString();
    EXPECT_TRUE(baslik.contains(turkce ? QStringLiteral("E =") : QStringLiteral("M =")))
        << baslik.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DilSablonu, ::testing::ValuesIn(tumDurumlar()), durumAdi);
