#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "foundation/util/DilBicimi.h"
#include "support/AdOrnekleri.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>
#include <memory>

#include <algorithm>
#include <optional>
#include <random>
#include <string_view>

TEST(EntityTest, DersKopyasiBaglantilariKendiKopyasiniTutar)
{
    DersEntity ders;
    ders.uid = 5;
    ders.ad = QStringLiteral("  Matematik ");
    ders.sinif = 9;
    for (qint64 o : {11, 12}) {
        DersOgrenciEntity l;
        l.ogrenciUid = o;
        ders.ogrenciler.append(l);
    }
    DersEntity kopya = ders.getKopya();
    EXPECT_EQ(kopya.ad, QStringLiteral("Matematik"));
    ASSERT_EQ(kopya.ogrenciler.size(), 2);
    kopya.ogrenciler[0].ogrenciUid = 99;
    EXPECT_EQ(ders.ogrenciler[0].ogrenciUid, 11);
    EXPECT_TRUE(kopya.isEsit(ders));
    kopya.uid = 6;
    EXPECT_FALSE(kopya.isEsit(ders));
}

TEST(EntityTest, OgrenciJsonAnahtarlari)
{
    OgrenciEntity o;
    o.uid = 1;
    o.zaman = 2;
    o.numara = 1234;
    o.sinif = 10;
    o.sube = QStringLiteral("B");
    o.adSoyad = QStringLiteral("Ayşe Yılmaz");
    o.cinsiyet = 2;
    o.setIsUyariNotuEkle(true);
    o.setIsSinavlardaSabit(true);
    o.fotograf = QByteArray("jpeg");
    const QVariantMap j = o.toJson();
    EXPECT_EQ(j.keys(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "k"}));
    EXPECT_EQ(j.value("k").toLongLong(), 1);
    EXPECT_EQ(o.numaraAdSoyad(), QStringLiteral("1234 Ayşe Yılmaz"));
}

TEST(EntityTest, OgrenciAramasi)
{
    OgrenciEntity sinifOn;
    sinifOn.sinif = 10;
    sinifOn.numara = 5;
    sinifOn.adSoyad = QStringLiteral("Ali");
    OgrenciEntity numarada;
    numarada.sinif = 9;
    numarada.numara = 2105;
    numarada.adSoyad = QStringLiteral("Veli");
    OgrenciEntity hicbiri;
    hicbiri.sinif = 9;
    hicbiri.numara = 7;
    EXPECT_TRUE(sinifOn.isEslesiyor(QStringLiteral("10")));
    EXPECT_TRUE(numarada.isEslesiyor(QStringLiteral("10")));
    EXPECT_FALSE(hicbiri.isEslesiyor(QStringLiteral("10")));
    EXPECT_TRUE(numarada.isEslesiyor(QStringLiteral("vel")));
}

TEST(EntityTest, TuretilmisDegerler)
{
    SalonEntity s;
    s.sinif = 10;
    s.sube = QStringLiteral("B");
    for (qint64 n : {5, 6}) {
        SalonBlokEntity b;
        b.siraSayisi = n;
        s.bloklar.append(b);
    }
    EXPECT_EQ(s.ad(), QStringLiteral("10B"));
    EXPECT_EQ(s.getKapasite(), 11);

    OgretmenEntity t;
    OgretmenGorevEntity yedek, salonda;
    salonda.salonUid = 3;
    t.gorevler = {yedek, salonda, yedek};
    EXPECT_EQ(t.getYedekGorevSayisi(), 2);
    OgretmenProgramEntity p;
    p.gun = 2;
    p.saat = 3;
    p.sinifSube = QStringLiteral(" 9a");
    t.programlar = {p};
    ASSERT_TRUE(t.getOgretmenProgram(2, 3).has_value());
    EXPECT_FALSE(t.getOgretmenProgram(3, 2).has_value());
    EXPECT_EQ(p.getKopya().sinifSube, QStringLiteral("9A"));

    PlanEntity plan;
    PlanDagilimEntity d;
    d.ogrenciUid = 8;
    d.salonUid = 4;
    plan.dagilimlar = {d};
    EXPECT_TRUE(plan.getOgrenciDagilim(8).has_value());
    EXPECT_TRUE(plan.isSalonDagilimVar(4));
    EXPECT_FALSE(plan.isSalonDagilimVar(5));
    d.setIsOgretmenMasasi();
    EXPECT_EQ(d.sira, -1);
    EXPECT_EQ(d.blok, -1);
}

// I and İ are two branches: a small letter typed for either becomes that
// one by the Turkish letters, whatever the interface language (set as the
// language settings set it: the helpers' language and the default locale),
// and capitals stay.
TEST(EntityTest, SubeTurkceHarflerleBuyur)
{
    const struct
    {
        const char16_t* girdi;
        const char16_t* beklenen;
    } durumlar[] = {
        {u"i", u"\u0130"},       {u"\u0131", u"I"},          {u"I", u"I"},
        {u"\u0130", u"\u0130"},  {u"a", u"A"},               {u"\u00E7", u"\u00C7"},
        {u" i ", u"\u0130"},     {u"i\u0307", u"\u0130"},    {u"I\u0307", u"\u0130"},
        {u"\u0130\u0307", u"\u0130"}, {u"bi\u0131", u"B\u0130I"}, {u"\u00DF", u"SS"},
    };
    const QLocale oncekiBicim;
    const QLocale::Language oncekiDil = DilBicimi::dil();
    const std::shared_ptr<void> geriAl(nullptr, [&](void*) {
        DilBicimi::setDil(oncekiDil);
        QLocale::setDefault(oncekiBicim);
    });
    for (const char* dil : {"en", "tr", "az", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        QLocale::setDefault(QLocale(QString::fromLatin1(dil)));
        ASSERT_EQ(DilBicimi::dil(), QLocale(QString::fromLatin1(dil)).language());
        for (const auto& d : durumlar) {
            const QString girdi = QString::fromUtf16(d.girdi);
            const QString beklenen = QString::fromUtf16(d.beklenen);
            SCOPED_TRACE(std::string(dil) + " " + girdi.toStdString());
            EXPECT_EQ(UniqEntity::adKirpBuyuk(girdi).toStdString(), beklenen.toStdString());
            OgrenciEntity o;
            o.sube = girdi;
            EXPECT_EQ(o.getKopya().sube.toStdString(), beklenen.toStdString());
            SalonEntity s;
            s.sube = girdi;
            EXPECT_EQ(s.getKopya().sube.toStdString(), beklenen.toStdString());
            OgretmenProgramEntity p;
            p.sinifSube = QStringLiteral("10") + girdi.trimmed();
            EXPECT_EQ(p.getKopya().sinifSube.toStdString(), (QStringLiteral("10") + beklenen).toStdString());
        }
    }
}

TEST(EntityTest, OgretmenKopyasiHucreleriTemizlerAlmaAynenAlir)
{
    OgretmenEntity t;
    t.adSoyad = QStringLiteral(" Ali Veli ");
    OgretmenProgramEntity p;
    p.gun = 1;
    p.saat = 2;
    p.sinifSube = QStringLiteral(" 9a");
    t.programlar = {p};

    // A copy copies each cell, and a copied cell holds its class tidied.
    const OgretmenEntity kopya = t.getKopya();
    ASSERT_EQ(kopya.programlar.size(), 1);
    EXPECT_EQ(kopya.programlar[0].sinifSube, QStringLiteral("9A"));
    EXPECT_EQ(kopya.adSoyad, QStringLiteral("Ali Veli"));

    // Taking over another teacher takes its cells themselves, as they are.
    OgretmenEntity alan;
    alan.setKopya(t);
    ASSERT_EQ(alan.programlar.size(), 1);
    EXPECT_EQ(alan.programlar[0].sinifSube, QStringLiteral(" 9a"));
    EXPECT_EQ(t.programlar[0].sinifSube, QStringLiteral(" 9a"));
}

TEST(EntityTest, BayrakYalnizBirIkenAcik)
{
    struct Durum
    {
        qint64 deger;
        bool acik;
    };
    for (const Durum d : {Durum{0, false}, Durum{1, true}, Durum{2, false}, Durum{-1, false}}) {
        OgrenciEntity o;
        o.isUyariNotuEkleInt = d.deger;
        o.isSinavlardaSabitInt = d.deger;
        EXPECT_EQ(o.isUyariNotuEkle(), d.acik) << d.deger;
        EXPECT_EQ(o.isSinavlardaSabit(), d.acik) << d.deger;
        PlanEntity p;
        p.isKizErkekYanyanaGelmesinInt = d.deger;
        p.isOgretmenMasasinaOgrenciYerlestirInt = d.deger;
        EXPECT_EQ(p.isKizErkekYanyanaGelmesin(), d.acik) << d.deger;
        EXPECT_EQ(p.isOgretmenMasasinaOgrenciYerlestir(), d.acik) << d.deger;
    }
    OgrenciEntity o;
    o.setIsUyariNotuEkle(true);
    o.setIsSinavlardaSabit(false);
    EXPECT_EQ(o.isUyariNotuEkleInt, 1);
    EXPECT_EQ(o.isSinavlardaSabitInt, 0);
}

// Names are kept composed (NFC), with every line break or tab and the blanks
// around it made one blank, so that the same name typed, pasted or imported
// from another system is stored and matched as one.
TEST(EntityTest, AdlarBirlesikVeTekSatirSaklanir)
{
    const struct
    {
        const char* ad;
        const char* girdi;
        const char* beklenen;
    } durumlar[] = {
        {"decomposed letters", "S\u0327u\u0308kran C\u0327elik", "\u015E\u00FCkran \u00C7elik"},
        {"dotted capital I", "DI\u0307N", "D\u0130N"},
        {"a line break", "Ay\u015Fe\nKaya", "Ay\u015Fe Kaya"},
        {"a Windows line ending", "Ay\u015Fe\r\nKaya", "Ay\u015Fe Kaya"},
        {"a break with blanks and an empty line", "Ay\u015Fe \r\n\r\n Kaya", "Ay\u015Fe Kaya"},
        {"a tab", "Cem\tI\u015F\u0131k", "Cem I\u015F\u0131k"},
        {"a line or paragraph separator", "Ali\u2028Veli\u2029Can", "Ali Veli Can"},
        {"breaks at the ends", "\r\n  Ada \t", "Ada"},
        {"two blanks stay as typed", "Ali  Veli", "Ali  Veli"},
        {"only a break", "\n", ""},
    };
    for (const auto& d : durumlar) {
        const QString beklenen = QString::fromUtf8(d.beklenen);
        EXPECT_EQ(UniqEntity::adKirp(QString::fromUtf8(d.girdi)), beklenen) << d.ad;
        EXPECT_EQ(UniqEntity::adKirp(beklenen), beklenen) << d.ad << ": a stored name stays as it is";
    }
    EXPECT_EQ(UniqEntity::adKirpBuyuk(QStringLiteral("c\u0327 ")), QStringLiteral("\u00C7"));

    // The records' names, as their screens and tables use them.
    OgrenciEntity o;
    o.adSoyad = QStringLiteral("Ay\u015Fe\r\nKaya");
    o.sube = QStringLiteral(" c\u0327");
    o.adlariDuzelt();
    EXPECT_EQ(o.adSoyad, QStringLiteral("Ay\u015Fe Kaya"));
    EXPECT_EQ(o.sube, QStringLiteral("\u00C7"));
    OgretmenEntity t;
    t.adSoyad = QStringLiteral("S\u0327u\u0308kran\tC\u0327elik");
    t.adlariDuzelt();
    EXPECT_EQ(t.adSoyad, QStringLiteral("\u015E\u00FCkran \u00C7elik"));
    DersEntity d;
    d.ad = QStringLiteral("Matematik\n");
    d.adlariDuzelt();
    EXPECT_EQ(d.ad, QStringLiteral("Matematik"));
    SalonEntity s;
    s.sube = QStringLiteral("c\u0327");
    s.adlariDuzelt();
    EXPECT_EQ(s.sube, QStringLiteral("\u00C7"));
}

// A name copied from a web page or a word processor carries spaces of other
// widths and invisible characters; stored with them it looks like the same
// name and matches none. What has no place in a name goes, the joiners that
// some scripts need stay.
TEST(EntityTest, AdlardaGorunmeyenKarakterlerKalmaz)
{
    using namespace std::string_view_literals;
    const struct
    {
        const char* ad;
        std::u16string_view girdi;
        std::u16string_view beklenen;
    } durumlar[] = {
        {"a no-break space", u"\u015E\u00FCkran\u00A0\u00C7elik"sv, u"\u015E\u00FCkran \u00C7elik"sv},
        {"a figure space", u"Ali\u2007Veli"sv, u"Ali Veli"sv},
        {"a narrow no-break space", u"Ali\u202FVeli"sv, u"Ali Veli"sv},
        {"an ideographic space", u"\u5C71\u7530\u3000\u592A\u90CE"sv, u"\u5C71\u7530 \u592A\u90CE"sv},
        {"an em space and an ogham space mark", u"Ali\u2003Veli\u1680Can"sv, u"Ali Veli Can"sv},
        {"a run of spaces of several kinds", u"Ali \u00A0 \u2007\u205FVeli"sv, u"Ali Veli"sv},
        {"spaces of other kinds at the ends", u"\u00A0\u2009Ada\u3000\u202F"sv, u"Ada"sv},
        {"a zero-width space", u"\u015E\u00FCk\u200Bran\u200B \u00C7elik"sv, u"\u015E\u00FCkran \u00C7elik"sv},
        {"a soft hyphen", u"\u00C7e\u00ADlik"sv, u"\u00C7elik"sv},
        {"a byte-order mark", u"\uFEFFAda Kaya\uFEFF"sv, u"Ada Kaya"sv},
        {"a word joiner", u"Ay\u2060\u015Fe"sv, u"Ay\u015Fe"sv},
        {"a NUL", u"Ada\x0000" u" Kaya\x0000"sv, u"Ada Kaya"sv},
        {"C0 and C1 control characters", u"A\x0001" u"da\x001B Ka\x007Fya\x0085\x009B"sv, u"Ada Kaya"sv},
        {"non-characters", u"\uFFFFAda\uFFFE \uFDD0Ka\uFDEFya\U0001FFFE\U0010FFFF"sv, u"Ada Kaya"sv},
        {"a lone high surrogate", u"Ada\xD83D Kaya"sv, u"Ada Kaya"sv},
        {"a lone low surrogate", u"\xDE00" u"Ada Kaya"sv, u"Ada Kaya"sv},
        {"an invisible character between a letter and its mark", u"C\u200B\u0327elik"sv, u"\u00C7elik"sv},
        {"a letter beyond the first plane stays", u"\U00020BB7\u91CE"sv, u"\U00020BB7\u91CE"sv},
        {"a Persian zero-width non-joiner stays",
         u"\u0641\u0627\u0637\u0645\u0647\u200C\u0632\u0647\u0631\u0627"sv,
         u"\u0641\u0627\u0637\u0645\u0647\u200C\u0632\u0647\u0631\u0627"sv},
        {"a Devanagari zero-width joiner stays", u"\u0915\u094D\u200D\u0937\u093F\u0924\u093F\u091C"sv,
         u"\u0915\u094D\u200D\u0937\u093F\u0924\u093F\u091C"sv},
        {"a Malayalam name with both joiners stays", u"\u0D38\u0D4D\u200D\u0D30\u200C\u0D28"sv,
         u"\u0D38\u0D4D\u200D\u0D30\u200C\u0D28"sv},
        {"two plain blanks stay as typed", u"\u00C7a\u011Flar  \u00D6z"sv, u"\u00C7a\u011Flar  \u00D6z"sv},
        {"nothing but invisible characters", u"\u00A0\u200B\u00AD\uFEFF"sv, u""sv},
        {"a left-to-right mark", u"\u015E\u00FCkran \u00C7elik\u200E"sv, u"\u015E\u00FCkran \u00C7elik"sv},
        {"a right-to-left mark", u"\u200FAli Veli"sv, u"Ali Veli"sv},
        {"an isolate pair", u"\u2068Ayla Demir\u2069"sv, u"Ayla Demir"sv},
        {"embeddings, overrides and their pop", u"\u202AAli\u202B \u202DVeli\u202E\u202C"sv, u"Ali Veli"sv},
        {"the other isolates and the Arabic letter mark", u"\u2066\u0639\u0644\u064A\u061C\u2067 \u2069Can"sv,
         u"\u0639\u0644\u064A Can"sv},
        {"invisible operators", u"Ada\u2061\u2062\u2063\u2064 Kaya"sv, u"Ada Kaya"sv},
        {"interlinear annotation characters", u"\uFFF9Ada\uFFFA Kaya\uFFFB"sv, u"Ada Kaya"sv},
        {"tag characters", u"\U000E0001\U000E0074\U000E0072Ada\U000E007F"sv, u"Ada"sv},
        {"an England flag's tags, its black flag stays", u"Ada \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"sv,
         u"Ada \U0001F3F4"sv},
        {"a direction mark alone", u"\u200E"sv, u""sv},
        {"an emoji sequence joined by the zero-width joiner stays", u"Deniz \U0001F469\u200D\U0001F3EB"sv,
         u"Deniz \U0001F469\u200D\U0001F3EB"sv},
        {"a variation selector and a keycap stay", u"Ada \u2764\uFE0F 1\uFE0F\u20E3"sv, u"Ada \u2764\uFE0F 1\uFE0F\u20E3"sv},
        {"a skin tone modifier stays", u"Ada \U0001F44B\U0001F3FD"sv, u"Ada \U0001F44B\U0001F3FD"sv},
        {"combining marks that do not compose stay", u"A\u0331da q\u0307"sv, u"A\u0331da q\u0307"sv},
        {"a letter beyond the first plane with a direction mark", u"\U00020BB7\u200E\u91CE"sv, u"\U00020BB7\u91CE"sv},
        // Default-ignorable characters and the Braille blank make no name,
        // the first and last of each range of the property among them.
        {"a combining grapheme joiner and Arabic letter mark alone", u"\u034F\u061C"sv, u""sv},
        {"Hangul fillers", u"\u115F\u1160\u3164\uFFA0"sv, u""sv},
        {"Khmer inherent vowels", u"\u17B4\u17B5"sv, u""sv},
        {"Mongolian variation selectors", u"\u180B\u180F"sv, u""sv},
        {"variation selectors alone", u"\uFE00\uFE0F \U000E0100\U000E01EF"sv, u""sv},
        {"unassigned default-ignorables", u"\u2065\uFFF0\uFFF8\U000E0FFF"sv, u""sv},
        {"shorthand format controls", u"\U0001BCA0\U0001BCA3"sv, u""sv},
        {"musical format controls", u"\U0001D173\U0001D17A"sv, u""sv},
        {"Braille blanks between fillers", u"\u2800 \u3164\u2800"sv, u""sv},
        {"a Hangul filler beside a letter stays", u"\u3164A"sv, u"\u3164A"sv},
        {"a Braille letter is a letter", u"\u2801"sv, u"\u2801"sv},
        {"the characters beside the ranges show", u"\u00AC\u034E\u115E\u17B6\u180A\u3165\uFFA1"sv,
         u"\u00AC\u034E\u115E\u17B6\u180A\u3165\uFFA1"sv},
        // A joiner at an end or beside a blank joins nothing.
        {"joiners at both ends", u"\u200D\u200CAli\u200C\u200D"sv, u"Ali"sv},
        {"a joiner before a dropped space and a blank", u"Ali\u200D\u200B Veli"sv, u"Ali Veli"sv},
        {"a joiner after a no-break space", u"Ali\u00A0\u200DVeli"sv, u"Ali Veli"sv},
        {"a joiner between fillers stays in no name", u"\u3164\u200D\u3164"sv, u""sv},
    };
    for (const auto& d : durumlar) {
        const QString girdi = QString::fromUtf16(d.girdi.data(), d.girdi.size());
        const QString beklenen = QString::fromUtf16(d.beklenen.data(), d.beklenen.size());
        EXPECT_EQ(UniqEntity::adKirp(girdi), beklenen) << d.ad;
        EXPECT_EQ(UniqEntity::adKirp(beklenen), beklenen) << d.ad << ": a stored name stays as it is";
        EXPECT_EQ(UniqEntity::adBos(girdi), beklenen.isEmpty()) << d.ad;
    }
    for (const auto& tablo : {AdOrnekleri::bosAdlar(), AdOrnekleri::kalanAdlar()})
        for (const AdOrnekleri::Ornek& o : tablo)
            EXPECT_EQ(UniqEntity::adKirp(AdOrnekleri::metin(o.girdi)), AdOrnekleri::metin(o.saklanan)) << o.ne;
    OgretmenEntity t;
    t.adSoyad = QStringLiteral("\u015E\u00FCkran\u00A0\u00C7elik\u200B");
    t.adlariDuzelt();
    EXPECT_EQ(t.adSoyad, QStringLiteral("\u015E\u00FCkran \u00C7elik"));
    SalonEntity s;
    s.sube = QStringLiteral("\u00ADb\u00A0");
    s.adlariDuzelt();
    EXPECT_EQ(s.sube, QStringLiteral("B"));
}

namespace {

// Why a name in the stored form breaks the rule of joiners, or nothing: a
// joiner at an end or beside a blank, unless a zero-width joiner right after
// a virama.
std::optional<QString> birlestiriciHatasi(const QString& ad)
{
    const QList<uint> k = ad.toUcs4();
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k.at(i) != 0x200C && k.at(i) != 0x200D)
            continue;
        const bool viramadanSonra = i > 0 && QChar::combiningClass(k.at(i - 1)) == 9 && k.at(i) == 0x200D;
        if (i == 0 || k.at(i - 1) == u' ')
            return QStringLiteral("a joiner at the start or after a blank at %1").arg(i);
        if ((i + 1 == k.size() || k.at(i + 1) == u' ') && !viramadanSonra)
            return QStringLiteral("a joiner at the end or before a blank at %1").arg(i);
    }
    return std::nullopt;
}

QString kodlar(const QString& s)
{
    QStringList l;
    for (const uint c : s.toUcs4())
        l << QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
    return l.join(u' ');
}

// Where a text of the scripts below is not in Unicode's NFC: two marks out
// of canonical order, or a pair that composes left apart (not blocked by a
// starter or a mark of the same or a higher class between). The pairs and
// the combining classes are Unicode's (UnicodeData.txt), not taken from the
// code under test.
std::optional<QString> birlesikOlmayanYer(const QString& s)
{
    static const QHash<uint, int> siniflar = {
        {0x030A, 230}, {0x0327, 202}, {0x110B9, 9}, {0x110BA, 7}, {0x11100, 230}, {0x11133, 9}, {0x11134, 9},
        {0x1133C, 7},  {0x1134D, 9},  {0x11366, 230}, {0x114C2, 9}, {0x114C3, 7}, {0x115BF, 9}, {0x115C0, 7},
    };
    static const QSet<quint64> ciftler = [] {
        const std::pair<uint, uint> l[] = {
            {0x41, 0x030A},      {0x11099, 0x110BA}, {0x1109B, 0x110BA}, {0x110A5, 0x110BA}, {0x11131, 0x11127},
            {0x11132, 0x11127}, {0x11347, 0x1133E}, {0x11347, 0x11357}, {0x114B9, 0x114B0}, {0x114B9, 0x114BA},
            {0x114B9, 0x114BD}, {0x115B8, 0x115AF}, {0x115B9, 0x115AF},
        };
        QSet<quint64> k;
        for (const auto& [a, b] : l)
            k.insert(quint64(a) << 32 | b);
        return k;
    }();
    const auto sinif = [](uint c) { return siniflar.value(c, 0); };
    const QList<uint> k = s.toUcs4();
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (i > 0 && sinif(k[i]) != 0 && sinif(k[i - 1]) > sinif(k[i]))
            return QStringLiteral("marks out of order at %1").arg(i);
        if (sinif(k[i]) != 0)
            continue;
        int arada = 0; // the highest class between the starter and k[j]
        for (qsizetype j = i + 1; j < k.size(); ++j) {
            const int c = sinif(k[j]);
            if (ciftler.contains(quint64(k[i]) << 32 | k[j]) && (j == i + 1 || c > arada))
                return QStringLiteral("a pair left apart at %1").arg(i);
            if (c == 0)
                break;
            arada = std::max(arada, c);
        }
    }
    return std::nullopt;
}

} // namespace

// The form applied to a name in the form gives the same bytes: a stored name
// looked up by itself finds itself, and saved unchanged stays as it is. Over
// the shared table of names and over texts made of letters, viramas, vowel
// signs that compose, accents that move past a virama, joiners, blanks and
// invisible characters of several scripts.
TEST(EntityTest, AdBicimiKendiSonucunuDegistirmez)
{
    std::vector<QString> metinler;
    for (const auto& tablo : {AdOrnekleri::bosAdlar(), AdOrnekleri::kalanAdlar()})
        for (const AdOrnekleri::Ornek& o : tablo)
            metinler.push_back(AdOrnekleri::metin(o.girdi));
    const char32_t harfler[] = {
        u'a', u'C', 0x0301, 0x0327, 0x0331,                         // Latin, marks that compose or do not
        0x0915, 0x0937, 0x094D, 0x093F, 0x093C, 0x0951, 0x0952,     // Devanagari: nukta, accents
        0x0995, 0x09C7, 0x09BE, 0x09CD,                             // Bengali: a vowel sign in two parts
        0x0D28, 0x0D30, 0x0D4D, 0x0D46, 0x0D3E, 0x0D57,             // Malayalam
        0x0D9A, 0x0DBA, 0x0DD9, 0x0DCA, 0x0DCF, 0x0DDF,             // Sinhala: signs that compose with the virama
        0x0641, 0x0647,                                             // Arabic
        0x1100, 0x1161, 0x11A8,                                     // Hangul jamo that compose
        0x11013, 0x11046,                                           // Brahmi, beyond the first plane
        0x1F469, 0xFE0F,                                            // an emoji and a variation selector
        0x200C, 0x200D, 0x200C, 0x200D,                             // joiners, more often
        u' ', u' ', 0x00A0, u'\t', u'\n',                           // blanks
        0x200B, 0x00AD, 0x200E, 0x3164, 0x2800,                     // invisible characters
    };
    // A fixed seed and the engine's own numbers: the same texts everywhere.
    std::mt19937 uretec(20260317);
    for (int i = 0; i < 5000; ++i) {
        const std::size_t uzunluk = uretec() % 13;
        std::u32string kod;
        for (std::size_t j = 0; j < uzunluk; ++j)
            kod.push_back(harfler[uretec() % std::size(harfler)]);
        metinler.push_back(QString::fromUcs4(kod.data(), qsizetype(kod.size())));
    }
    int birlesikOlmayan = 0;
    for (const QString& girdi : metinler) {
        const QString bir = UniqEntity::adKirp(girdi);
        if (girdi.normalized(QString::NormalizationForm_C) != girdi)
            ++birlesikOlmayan;
        ASSERT_EQ(kodlar(UniqEntity::adKirp(bir)), kodlar(bir)) << "from " << kodlar(girdi).toStdString();
        ASSERT_EQ(kodlar(bir.normalized(QString::NormalizationForm_C)), kodlar(bir)) << "from " << kodlar(girdi).toStdString();
        const std::optional<QString> hata = birlestiriciHatasi(bir);
        ASSERT_FALSE(hata.has_value()) << hata.value_or(QString()).toStdString() << " in " << kodlar(bir).toStdString()
                                      << " from " << kodlar(girdi).toStdString();
        ASSERT_EQ(UniqEntity::adBos(bir), bir.isEmpty()) << kodlar(girdi).toStdString();
    }
    // The texts put the composing to the test.
    EXPECT_GT(birlesikOlmayan, 500);
}

// A vowel sign or a nukta beyond the first plane composes with the letter
// before it; what follows it in the name is composed too, so that the form
// of a stored name is the name itself. The composed letters are Unicode's
// own (UnicodeData.txt).
TEST(EntityTest, IlkDuzlemDisindaBilesenHarftenSonrakiAdDaBirlesir)
{
    using namespace std::string_view_literals;
    const struct
    {
        const char* ad;
        std::u32string_view girdi;
        std::u32string_view beklenen;
    } durumlar[] = {
        {"Kaithi, then a decomposed Latin letter", U"\U00011099\U000110BA A\u030A"sv, U"\U0001109A \u00C5"sv},
        {"Kaithi twice", U"\U00011099\U000110BA\U00011099\U000110BA"sv, U"\U0001109A\U0001109A"sv},
        {"Kaithi, then a nukta typed after the virama", U"\U00011099\U000110BA\U00011099\U000110B9\U000110BA"sv,
         U"\U0001109A\U0001109A\U000110B9"sv},
        {"Kaithi, then a decomposed Turkish name", U"\U00011099\U000110BA S\u0327u\u0308kran"sv,
         U"\U0001109A \u015E\u00FCkran"sv},
        {"Kaithi joined to Kaithi", U"\U00011099\U000110BA\u200D\U00011099\U000110BA"sv,
         U"\U0001109A\u200D\U0001109A"sv},
        {"Chakma", U"\U00011107\U00011131\U00011127\U00011107\U00011132\U00011127"sv,
         U"\U00011107\U0001112E\U00011107\U0001112F"sv},
        {"Grantha", U"\U00011315\U00011347\U0001133E\U00011315\U00011347\U00011357"sv,
         U"\U00011315\U0001134B\U00011315\U0001134C"sv},
        {"Tirhuta", U"\U0001148F\U000114B9\U000114BA\U0001148F\U000114B9\U000114B0\U0001148F\U000114B9\U000114BD"sv,
         U"\U0001148F\U000114BB\U0001148F\U000114BC\U0001148F\U000114BE"sv},
        {"Siddham", U"\U0001158E\U000115B8\U000115AF\U0001158E\U000115B9\U000115AF"sv,
         U"\U0001158E\U000115BA\U0001158E\U000115BB"sv},
        {"one script after another", U"\U00011107\U00011131\U00011127 \U00011315\U00011347\U00011357\U0001158E\U000115B8\U000115AF"sv,
         U"\U00011107\U0001112E \U00011315\U0001134C\U0001158E\U000115BA"sv},
    };
    for (const auto& d : durumlar) {
        const QString girdi = QString::fromUcs4(d.girdi.data(), qsizetype(d.girdi.size()));
        const QString beklenen = QString::fromUcs4(d.beklenen.data(), qsizetype(d.beklenen.size()));
        EXPECT_EQ(kodlar(UniqEntity::adKirp(girdi)).toStdString(), kodlar(beklenen).toStdString()) << d.ad;
        EXPECT_EQ(kodlar(UniqEntity::adKirp(beklenen)).toStdString(), kodlar(beklenen).toStdString()) << d.ad << ": a stored name stays as it is";
    }
}

// Names take Unicode's NFC, letter for letter: a composed sign that follows
// another stays whole, and signs typed in parts compose however many follow
// one another. The expected code points are Python's unicodedata.normalize
// ("NFC"), Unicode 14, whose compositions these cases share with later
// versions.
TEST(EntityTest, AdlarUnicodeStandardininBirlesikBicimindedir)
{
    using namespace std::string_view_literals;
    const struct
    {
        const char* ad;
        std::u32string_view girdi;
        std::u32string_view beklenen;
    } durumlar[] = {
        {"Grantha, composed already", U"\U0001133E\U0001134B\U0001134C"sv, U"\U0001133E\U0001134B\U0001134C"sv},
        {"Grantha, its signs in parts", U"\U00011315\U00011347\U0001133E\U00011347\U00011357"sv,
         U"\U00011315\U0001134B\U0001134C"sv},
        {"Grantha, composed then in parts",
         U"\U00011315\U0001134B\U00011347\U00011357\U00011315\U00011347\U0001133E"sv,
         U"\U00011315\U0001134B\U0001134C\U00011315\U0001134B"sv},
        {"Kaithi, two letters with nukta", U"\U00011099\U000110BA\U0001109B\U000110BA"sv, U"\U0001109A\U0001109C"sv},
        {"Kaithi, a nukta typed after the virama", U"\U00011099\U000110B9\U000110BA\U000110A5\U000110BA"sv,
         U"\U0001109A\U000110B9\U000110AB"sv},
        {"Chakma, composed then in parts", U"\U0001112E\U00011131\U00011127\U0001112F\U00011132\U00011127"sv,
         U"\U0001112E\U0001112E\U0001112F\U0001112F"sv},
        {"Tirhuta, composed then in parts",
         U"\U0001148F\U000114BB\U000114B9\U000114B0\U000114BC\U000114B9\U000114BD"sv,
         U"\U0001148F\U000114BB\U000114BC\U000114BC\U000114BE"sv},
        {"Siddham, composed then in parts",
         U"\U0001158E\U000115BA\U000115B8\U000115AF\U000115BB\U000115B9\U000115AF"sv,
         U"\U0001158E\U000115BA\U000115BA\U000115BB\U000115BB"sv},
        {"one script after another",
         U"\U00011107\U00011131\U00011127 \U00011315\U00011347\U00011357\U0001158E\U000115B8\U000115AF\U0001148F\U000114B9\U000114BA"sv,
         U"\U00011107\U0001112E \U00011315\U0001134C\U0001158E\U000115BA\U0001148F\U000114BB"sv},
        {"after Siddham, Turkish and Hangul", U"\U000115B8\U000115AF S\u0327u\u0308 \u1100\u1161\u11A8"sv,
         U"\U000115BA \u015E\u00FC \uAC01"sv},
        {"a letter Unicode keeps decomposed", U"\u0958 \u0915\u093C"sv, U"\u0915\u093C \u0915\u093C"sv},
        {"signs that are other letters", U"\u212B \u2126"sv, U"\u00C5 \u03A9"sv},
    };
    for (const auto& d : durumlar) {
        const QString girdi = QString::fromUcs4(d.girdi.data(), qsizetype(d.girdi.size()));
        const std::string beklenen = kodlar(QString::fromUcs4(d.beklenen.data(), qsizetype(d.beklenen.size()))).toStdString();
        EXPECT_EQ(kodlar(UniqEntity::birlesikBicim(girdi)).toStdString(), beklenen) << d.ad;
        EXPECT_EQ(kodlar(UniqEntity::adKirp(girdi)).toStdString(), beklenen) << d.ad;
    }
    // Nothing, whether null or empty, stays nothing.
    for (const QString& bos : {QString(), QStringLiteral(""), QString(0, Qt::Uninitialized)})
        EXPECT_TRUE(UniqEntity::birlesikBicim(bos).isEmpty());
}

// Random names of the scripts whose letters compose beyond the first plane,
// with their vowel signs in parts and whole, nuktas, viramas, accents,
// joiners and blanks: the form applied to a name in the form gives the same
// bytes, and that name is composed by Unicode's pairs of these scripts.
TEST(EntityTest, IlkDuzlemDisindakiYazilardaAdBicimiKendiSonucunuDegistirmez)
{
    // Each script's pieces: letters, the parts of its signs that compose
    // (typed one after the other, as a keyboard gives them), the whole
    // signs, nuktas, viramas, accents.
    const std::vector<std::vector<std::u32string>> yazilar = {
        // Kaithi: the nukta makes DDDHA, RHA and VA
        {U"\U00011099", U"\U0001109B", U"\U000110A5", U"\U0001108D", U"\U0001109A", U"\U000110BA",
         U"\U000110B9", U"\U000110B0", U"\U000110B2", U"\U00011099\U000110BA", U"\U0001109B\U000110BA"},
        // Chakma: E and AA make O and AU
        {U"\U00011107", U"\U00011108", U"\U00011131", U"\U00011132", U"\U00011127", U"\U0001112E",
         U"\U0001112F", U"\U00011133", U"\U00011134", U"\U00011100", U"\U00011131\U00011127", U"\U00011132\U00011127"},
        // Grantha: EE with AA or AU length mark makes OO and AU
        {U"\U00011315", U"\U00011316", U"\U00011347", U"\U0001133E", U"\U00011357", U"\U0001134B",
         U"\U0001133C", U"\U0001134D", U"\U00011366", U"\U00011347\U0001133E", U"\U00011347\U00011357"},
        // Tirhuta: E with AI, AA or AU length mark makes AI, O and AU
        {U"\U0001148F", U"\U00011490", U"\U000114B9", U"\U000114BA", U"\U000114B0", U"\U000114BD",
         U"\U000114BC", U"\U000114C3", U"\U000114C2", U"\U000114B9\U000114BA", U"\U000114B9\U000114B0",
         U"\U000114B9\U000114BD"},
        // Siddham: E and AI with AA make O and AU
        {U"\U0001158E", U"\U0001158F", U"\U000115B8", U"\U000115B9", U"\U000115AF", U"\U000115BA",
         U"\U000115C0", U"\U000115BF", U"\U000115B8\U000115AF", U"\U000115B9\U000115AF"},
    };
    // The letters that Unicode composes in these scripts.
    const auto bilesikSayisi = [](const QString& s) {
        static const QList<uint> bilesikler = {0x1109A, 0x1109C, 0x110AB, 0x1112E, 0x1112F, 0x1134B, 0x1134C,
                                               0x114BB, 0x114BC, 0x114BE, 0x115BA, 0x115BB};
        const QList<uint> k = s.toUcs4();
        return std::count_if(k.begin(), k.end(), [](uint c) { return bilesikler.contains(c); });
    };
    const char32_t ortak[] = {0x200C, 0x200D, 0x200C, 0x200D, u' ', 0x00A0, 0x200B, u'A', 0x030A, 0x0327};
    // A fixed seed and the engine's own numbers: the same texts everywhere.
    std::mt19937 uretec(20261218);
    int birdenCokBilesen = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::vector<std::u32string>& parcalar = yazilar[uretec() % yazilar.size()];
        const std::size_t uzunluk = 1 + uretec() % 12;
        std::u32string kod;
        for (std::size_t j = 0; j < uzunluk; ++j) {
            if (uretec() % 5 == 0)
                kod.push_back(ortak[uretec() % std::size(ortak)]);
            else
                kod += parcalar[uretec() % parcalar.size()];
        }
        const QString girdi = QString::fromUcs4(kod.data(), qsizetype(kod.size()));
        const QString bir = UniqEntity::adKirp(girdi);
        if (bilesikSayisi(bir) - bilesikSayisi(girdi) >= 2)
            ++birdenCokBilesen;
        ASSERT_EQ(kodlar(UniqEntity::adKirp(bir)).toStdString(), kodlar(bir).toStdString()) << "from " << kodlar(girdi).toStdString();
        const std::optional<QString> ayrik = birlesikOlmayanYer(bir);
        ASSERT_FALSE(ayrik.has_value()) << ayrik.value_or(QString()).toStdString() << " in " << kodlar(bir).toStdString()
                                       << " from " << kodlar(girdi).toStdString();
        const std::optional<QString> hata = birlestiriciHatasi(bir);
        ASSERT_FALSE(hata.has_value()) << hata.value_or(QString()).toStdString() << " in " << kodlar(bir).toStdString()
                                      << " from " << kodlar(girdi).toStdString();
    }
    // The texts put the composing to the test: many lose two pairs or more.
    EXPECT_GT(birdenCokBilesen, 5000);
}
