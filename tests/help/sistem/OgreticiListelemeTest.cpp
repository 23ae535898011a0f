/*
 * Checks how OgreticiListeleme filters, sorts and groups tutorials and topics held in memory, with
 * no database involved. Each test builds a small list, calls one of the listing functions and
 * joins the resulting titles into one string, so that a single comparison covers both content and
 * order. The topic test also switches the global language, since a search must give the same
 * result in each.
 */
#include "help/sistem/OgreticiListeleme.h"

#include "foundation/util/DilBicimi.h"

#include <gtest/gtest.h>

namespace {

// The defaults leave version, kind, description and search words empty or zero, so a row names
// only what it tests.
OgreticiEntity ogretici(qint64 uid, const QString& baslik, const QString& surum = {}, qint64 tur = 0,
                        const QString& aciklama = {}, const QString& kelimeler = {})
{
    OgreticiEntity o;
    o.uid = uid;
    o.baslik = baslik;
    o.surum = surum;
    o.tur = tur;
    o.aciklama = aciklama;
    o.aramaKelimeleri = kelimeler;
    return o;
}

QString basliklar(const QList<OgreticiEntity>& liste)
{
    QStringList b;
    for (const OgreticiEntity& o : liste)
        b << o.baslik;
    return b.join(u',');
}

// The rules as a table: app version, search, and the titles of all and of
// the popular tutorials that come out.
TEST(OgreticiListelemeTest, SurumAramaVePopulerSirasi)
{
    // The kinds and versions are mixed on purpose. A kind of 0 keeps a tutorial out of the popular
    // list, and the version "yeni", which holds no number, does not keep Gama out of any row by
    // version.
    const QList<OgreticiEntity> hepsi = {
        ogretici(1, QStringLiteral("Zeta"), QStringLiteral("2.0"), 4),
        ogretici(2, QStringLiteral("Alfa"), QStringLiteral("2.3.1"), 1),
        ogretici(3, QStringLiteral("Beta"), QStringLiteral("2.4.0"), 3),          // needs a newer app than 2.3.1
        ogretici(4, QStringLiteral("Gama"), QStringLiteral("yeni"), 0, QStringLiteral("plan yazdir")),
        ogretici(5, QStringLiteral("Delta"), QStringLiteral("2.4.10"), 1, {}, QStringLiteral("SALON blok")),
        ogretici(6, QStringLiteral("alfa kucuk"), {}, 0),
    };
    // The full list is sorted by title with capitals before small letters, hence "alfa kucuk" at
    // the end. The popular list goes by kind first, 3 then 4 then 1, and by title within a kind,
    // so Alfa comes before Delta. Version parts compare as numbers: 2.4.9 is older than 2.4.10, so
    // Delta is missing there.
    const struct { const char* surum; const char* arama; const char* tumu; const char* populer; } durumlar[] = {
        {"2.3.1", "", "Alfa,Gama,Zeta,alfa kucuk", "Zeta,Alfa"},                   // kind 4 before kind 1
        {"2.5.0", "", "Alfa,Beta,Delta,Gama,Zeta,alfa kucuk", "Beta,Zeta,Alfa,Delta"}, // 2.5.0 is newer than 2.4.10
        {"2.4.9", "", "Alfa,Beta,Gama,Zeta,alfa kucuk", "Beta,Zeta,Alfa"},
        {"", "", "Alfa,Beta,Delta,Gama,Zeta,alfa kucuk", "Beta,Zeta,Alfa,Delta"},
        {"9.0", "ALFA", "Alfa,alfa kucuk", "Alfa"},                               // capitals find small letters
        {"9.0", "YAZDIR", "Gama", ""},                                            // description
        {"9.0", "salon", "Delta", "Delta"},                                       // search words
        {"9.0", " ", "Delta,Gama,alfa kucuk", "Delta"},                            // spaces still filter
    };
    for (const auto& d : durumlar) {
        const OgreticiListesi l = OgreticiListeleme::ogreticiler(hepsi, QString::fromUtf8(d.arama), QString::fromUtf8(d.surum));
        EXPECT_EQ(basliklar(l.tumu), QString::fromUtf8(d.tumu)) << d.surum << " '" << d.arama << "'";
        EXPECT_EQ(basliklar(l.populer), QString::fromUtf8(d.populer)) << d.surum << " '" << d.arama << "'";
    }
}

TEST(OgreticiListelemeTest, KonularAramayaGoreVeSirasinaGore)
{
    auto grup = [](qint64 uid, const QString& ad, qint64 sira) {
        OgreticiGrupEntity g;
        g.uid = uid;
        g.ad = ad;
        g.sira = sira;
        return g;
    };
    const QList<OgreticiGrupEntity> hepsi = {grup(1, QStringLiteral("Planlar"), 3), grup(2, QStringLiteral("Salonlar"), 1),
                                             grup(3, QStringLiteral("Öğrenciler"), 2)};
    auto adlar = [](const QList<OgreticiGrupEntity>& l) {
        QStringList a;
        for (const auto& g : l)
            a << g.ad;
        return a.join(u',');
    };
    using S = OgreticiListeleme::GrupSirasi;
    // The order follows the sira values 1, 2, 3 and not the order of the input.
    EXPECT_EQ(adlar(OgreticiListeleme::gruplar(hepsi, {}, S::sira)), QStringLiteral("Salonlar,Öğrenciler,Planlar"));
    // By name, Öğrenciler comes last because Ö sorts after the plain Latin letters here.
    EXPECT_EQ(adlar(OgreticiListeleme::gruplar(hepsi, {}, S::ad)), QStringLiteral("Planlar,Salonlar,Öğrenciler"));
    // The text may stand anywhere in the name. Öğrenciler contains "ler" and not "lar", so it
    // drops out.
    EXPECT_EQ(adlar(OgreticiListeleme::gruplar(hepsi, QStringLiteral("lar"), S::sira)), QStringLiteral("Salonlar,Planlar"));
    EXPECT_EQ(adlar(OgreticiListeleme::gruplar(hepsi, QStringLiteral("ÖĞR"), S::sira)), QStringLiteral("Öğrenciler"));

    // A search finds a topic however its i's are written, in every language.
    const QList<OgreticiGrupEntity> konular = {grup(4, QStringLiteral("İngilizce sınavları"), 1),
                                               grup(5, QStringLiteral("Stra\u00DFen"), 2), grup(6, QStringLiteral("Planlar"), 3)};
    // Dotted and dotless i count as the same letter, and ß matches "ss". The last row shares only
    // its beginning with İngilizce and finds nothing, so the whole search text has to match.
    const struct
    {
        const char16_t* arama;
        const char16_t* bulunan;
    } durumlar[] = {
        {u"ingilizce", u"İngilizce sınavları"}, {u"INGILIZCE", u"İngilizce sınavları"},
        {u"İNGİLİZCE SINAV", u"İngilizce sınavları"}, {u"sinavlari", u"İngilizce sınavları"},
        {u"STRASSE", u"Stra\u00DFen"}, {u"ingiltere", u""},
    };
    // Upper and lower case of i differ between Turkish and the other languages, so the same table
    // must hold under each of them.
    for (const char* dil : {"en", "tr", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const auto& d : durumlar)
            EXPECT_EQ(adlar(OgreticiListeleme::gruplar(konular, QString::fromUtf16(d.arama), S::sira)).toStdString(),
                      QString::fromUtf16(d.bulunan).toStdString())
                << dil << " " << QString::fromUtf16(d.arama).toStdString();
    }
    // The language is global, so the last one of the loop must not carry over to later tests.
    DilBicimi::setDil(QString());
}

TEST(OgreticiListelemeTest, YeniliklerSurumeGoreGruplanir)
{
    const QList<OgreticiEntity> hepsi = {
        ogretici(1, QStringLiteral("A"), QStringLiteral("2.4.10")), ogretici(2, QStringLiteral("B"), QStringLiteral("2.5.0")),
        ogretici(3, QStringLiteral("C"), QStringLiteral("2.4.10")), ogretici(4, QStringLiteral("D"), QStringLiteral("yok")),
        ogretici(5, QStringLiteral("E"), QStringLiteral("3.0")),    // newer than the app
        ogretici(6, QStringLiteral("F"), QStringLiteral("2.4")),
    };
    QStringList cizim;
    // Each group is written as version, colon and titles, which shows the order of the groups and
    // the order inside them at once.
    for (const SurumOgreticiData& s : OgreticiListeleme::surumGruplari(hepsi, QStringLiteral("2.5.0")))
        cizim << s.surum + QLatin1Char(':') + basliklar(s.ogreticiler);
    // Groups run from the newest version down, 2.4.10 before 2.4, and the version without a number
    // comes last. E needs 3.0, which is above 2.5.0, and is left out. Within 2.4.10 the later
    // entry C stands before A.
    EXPECT_EQ(cizim.join(u' '), QStringLiteral("2.5.0:B 2.4.10:C,A 2.4:F yok:D"));
}

} // namespace
