/*
 * Checks how the bytes of an e-Okul page become data: WebParser::getDocument builds an HtmlBelge,
 * and hidden inputs and select options are then gathered from it into SiraliHarita, a map that
 * keeps the order of insertion. The pages come from fixture files through oku, from a generator or
 * from literals. yaz flattens a map to one line, so order, keys and values are compared together.
 * The last two tests leave parsing and check the address tables and the JSON of the posted forms,
 * where the order is part of the expected text too.
 */
#include "CokAlanliSayfa.h"
#include "support/TestOrtam.h"

#include "eokul/web/PostJson.h"
#include "eokul/web/SayfaSabitleri.h"
#include "eokul/web/WebParser.h"
#include "eokul/web/WebSayfaHatasi.h"
#include "foundation/config/Yapilandirma.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A missing fixture is reported with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The caller then gets empty bytes, on which getDocument throws.
QByteArray oku(const QString& ad)
{
    QFile f(TestOrtam::fixture(QStringLiteral("eokul/web/sayfalar/") + ad));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad.toStdString();
    return f.readAll();
}

// Writes the pairs in map order, for example "a=1|b=2". Nothing is escaped, so the keys and values
// compared should not hold '=' or '|' in doubtful places.
QString yaz(const SiraliHarita& h)
{
    QStringList l;
    for (const auto& [a, d] : h.ciftler())
        l << a + QLatin1Char('=') + d;
    return l.join(QLatin1Char('|'));
}

} // namespace

TEST(WebParserTest, HiddenFieldsKeepOrderAndTheLaterValue)
{
    const HtmlBelge b = WebParser::getDocument(oku(QStringLiteral("gizli.html")));
    SiraliHarita h;
    // An entry is there beforehand because gizliVerileriEkle adds to the map it is given; what was
    // in it must stay, and stay first.
    h.set(QStringLiteral("onceki"), QStringLiteral("kalir"));
    WebParser::gizliVerileriEkle(h, b);
    // "degersiz" has no value and the nameless one no name: neither is copied;
    // an input is hidden when any attribute has the value "hidden".
    EXPECT_EQ(yaz(h), "onceki=kalir|__VIEWSTATE=son|__EVENTVALIDATION=dogrula|sinifGizli=y");
}

TEST(WebParserTest, SelectOptionsAndSelection)
{
    const HtmlBelge b = WebParser::getDocument(oku(QStringLiteral("gizli.html")));
    const HtmlEleman sinif = b.getElementById(QStringLiteral("ddlSinifiSubesi"));
    ASSERT_FALSE(sinif.isNull());
    // The placeholder and the option without value are skipped; a repeated
    // value keeps its first place and takes the later text; texts untrimmed.
    EXPECT_EQ(yaz(WebParser::getSelectValueTextListe(sinif)), "101=yinelenen|102= 9. Sınıf / B Şubesi ");
    EXPECT_EQ(WebParser::getSelectValue(sinif), std::optional<QString>(QStringLiteral("102")));
    EXPECT_EQ(WebParser::getSelectValue(b.getElementById(QStringLiteral("secimsiz"))), std::nullopt);
    EXPECT_EQ(WebParser::getSelectValue(b.getElementById(QStringLiteral("bosSecili"))), std::optional<QString>(QStringLiteral("7")));
    // Lookups on a missing element answer nothing rather than failing.
    const HtmlEleman yok = b.getElementById(QStringLiteral("yok"));
    EXPECT_TRUE(yok.isNull());
    EXPECT_TRUE(WebParser::getSelectValueTextListe(yok).isEmpty());
    EXPECT_EQ(WebParser::getSelectValue(yok), std::nullopt);
    // Nodes are compared rather than texts, which proves that both lookups reach the same element.
    // A tag before the '#' must match as well, so the div form finds nothing.
    EXPECT_TRUE(b.querySelector(QStringLiteral("#ddlSinifiSubesi")).dugum() == sinif.dugum());
    EXPECT_TRUE(b.querySelector(QStringLiteral("select#ddlSinifiSubesi")).dugum() == sinif.dugum());
    EXPECT_TRUE(b.querySelector(QStringLiteral("div#ddlSinifiSubesi")).isNull());
}

TEST(WebParserTest, BrokenMarkupIsReadAsBrowsersDo)
{
    const HtmlBelge b = WebParser::getDocument(oku(QStringLiteral("bozuk.html")));
    const HtmlEleman liste = b.getElementById(QStringLiteral("dgListem"));
    ASSERT_FALSE(liste.isNull());
    const QList<HtmlEleman> satirlar = liste.elemanlar(QStringLiteral("tr"));
    // ASSERT, because rows 1 and 3 are indexed below. The cells are taken with value(), which
    // gives an empty element instead of failing when a cell is missing.
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_EQ(satirlar[1].elemanlar(QStringLiteral("td")).value(0).text().trimmed(), "12");
    EXPECT_EQ(satirlar[1].ilk(QStringLiteral("a")).attr(QStringLiteral("href")),
              std::optional<QString>(QStringLiteral("../../ilkOgretim/OKL/Detay.aspx?no=12")));
    EXPECT_EQ(satirlar[3].attrSayisi(), 1);
    EXPECT_EQ(satirlar[3].elemanlar(QStringLiteral("td")).value(1).text(), "Çağrı Şeker Öz");
    EXPECT_FALSE(b.getElementById(QStringLiteral("ddlDersler")).isNull());
    SiraliHarita h;
    // The call also returns the map it filled, so it can stand directly in an expression.
    EXPECT_EQ(yaz(WebParser::gizliVerileriEkle(h, b)), "h1=v1");
}

// Pages with thousands of hidden fields and options are read whole; how the
// reading time grows with them is measured in bench/eokul.
TEST(WebParserTest, ManyFieldsAndOptionsAreAllRead)
{
    for (const int n : {15000, 60000}) {
        SCOPED_TRACE(n);
        const HtmlBelge b = WebParser::getDocument(cokAlanliSayfa(n));
        SiraliHarita gizli;
        WebParser::gizliVerileriEkle(gizli, b);
        const SiraliHarita secenekler = WebParser::getSelectValueTextListe(b.getElementById(QStringLiteral("s")));
        EXPECT_EQ(gizli.size(), n);
        EXPECT_EQ(secenekler.size(), n);
        // For 15000 fields the last key is g14999 and the option looked up is 7500 with the text
        // t7500, so the end and the middle are checked besides the count.
        EXPECT_EQ(gizli.ciftler().value(n - 1).first, QStringLiteral("g%1").arg(n - 1));
        EXPECT_EQ(secenekler.deger(QString::number(n / 2)), QStringLiteral("t%1").arg(n / 2));
    }
}

TEST(WebParserTest, OrderedMapReplacesAndRemovesInPlace)
{
    SiraliHarita h;
    for (const char* a : {"a", "b", "c", "d"})
        h.set(QString::fromLatin1(a), QString::fromLatin1(a).toUpper());
    // Setting a known key changes its value but not its place: b stays second here, and comes
    // first only once a is removed.
    h.set(QStringLiteral("b"), QStringLiteral("yeni"));
    EXPECT_TRUE(h.kaldir(QStringLiteral("a")));
    EXPECT_FALSE(h.kaldir(QStringLiteral("a")));
    // The keys behind a removed one are still found at their new places.
    h.set(QStringLiteral("c"), QStringLiteral("C2"));
    h.set(QStringLiteral("e"), QStringLiteral("E"));
    EXPECT_EQ(yaz(h), "b=yeni|c=C2|d=D|e=E");
    EXPECT_TRUE(h.icerir(QStringLiteral("d")));
    // The second argument is the answer for a key that is not in the map.
    EXPECT_EQ(h.deger(QStringLiteral("x"), QStringLiteral("-")), "-");
    // k gets the same pairs in the same order without any removal. Being equal to h shows that
    // what happened to a map before does not count in the comparison.
    SiraliHarita k;
    for (const char* a : {"b", "c", "d", "e"})
        k.set(QString::fromLatin1(a), h.deger(QString::fromLatin1(a)));
    EXPECT_EQ(h, k);
}

TEST(WebParserTest, CharsetFromThePageOrTheReply)
{
    const HtmlBelge b = WebParser::getDocument(oku(QStringLiteral("win1254.html")));
    EXPECT_EQ(b.getElementById(QStringLiteral("ad")).text(), "ŞşENĞğ");
    // UTF-8 without any charset named is not taken for Latin-1.
    const HtmlBelge u = WebParser::getDocument(QStringLiteral("<p id=x>Öğrenci</p>").toUtf8());
    EXPECT_EQ(u.getElementById(QStringLiteral("x")).text(), "Öğrenci");
    // Byte 0xD0 is Ğ in windows-1254 but Ð in Latin-1, so the letter shows that the charset named
    // by the reply was used.
    const HtmlBelge c = WebParser::getDocument(QByteArray("<p id=x>\xd0</p>"), "text/html; charset=windows-1254");
    EXPECT_EQ(c.getElementById(QStringLiteral("x")).text(), "Ğ");
    // Quotes around the charset are allowed in a Content-Type header and must not end up in the
    // name.
    EXPECT_EQ(WebParser::kodlama("text/html; charset=\"utf-8\""), "utf-8");
}

TEST(WebParserTest, StrangeBodiesFailClearlyOrYieldNothing)
{
    // An empty body and one of nothing but white space are both treated as no page and thrown,
    // unlike the unreadable bytes below.
    for (const QByteArray& govde : {QByteArray(), QByteArray("   \n")})
        EXPECT_THROW(WebParser::getDocument(govde), WebSayfaHatasi);
    // Bytes that are no page at all parse to a page without the elements the
    // walks look for; nothing crashes.
    const HtmlBelge b = WebParser::getDocument(oku(QStringLiteral("ikili.bin")));
    EXPECT_TRUE(b.getElementById(QStringLiteral("dgListem")).isNull());
    EXPECT_TRUE(b.getElementsByTagName(QStringLiteral("tr")).isEmpty());
    // An id holding quotes is looked up literally, not as part of the query.
    const HtmlBelge q = WebParser::getDocument(QByteArray("<p id=\"a'b]\">x</p><p id=b>y</p>"));
    EXPECT_EQ(q.getElementById(QStringLiteral("a'b]")).text(), "x");
    // The page does have an element with the id b, so a lookup that pasted this text into its
    // query would return it instead of nothing.
    EXPECT_TRUE(q.getElementById(QStringLiteral("b' or '1'='1")).isNull());
    // Deep nesting does not overflow the stack.
    const QByteArray derin = QByteArray("<div>").repeated(20000) + "<p id=d>z</p>";
    EXPECT_NO_THROW(WebParser::getDocument(derin));
}

TEST(WebParserTest, PageTablesFollowTheConfiguredAddresses)
{
    // One address ends in a slash and the other does not; the results below have exactly one slash
    // after the host either way.
    Yapilandirma::inst().ayarla(QStringLiteral("eokul.adres"), QStringLiteral("https://e.example/"));
    Yapilandirma::inst().ayarla(QStringLiteral("eokul.ikinciAdres"), QStringLiteral("https://ikinci.example"));
    // Without a school kind the list table answers with the OrtaOgretim page, the same branch that
    // lise uses.
    EXPECT_EQ(ListeSabitleri::getSabit(std::nullopt).urlOturum(), "https://e.example/OrtaOgretim/OGR/OOG00001.aspx");
    // The record list is asked from the second address, while the session page and the search stay
    // on the first.
    EXPECT_EQ(ListeSabitleri::getSabit(OkulType::lise).urlGetKayitlar(),
              "https://ikinci.example/OrtaOgretim/OGR/OOG01001.aspx/GetKayitlar");
    EXPECT_EQ(ListeSabitleri::getSabit(OkulType::ilkOgretim).urlOgrenciArama(), "https://e.example/ilkOgretim/OGR/IOG01001.aspx");
    // The address ends right after "dataTC=", so the value has to be appended by the caller.
    EXPECT_EQ(ResimSabitleri::getSabit(OkulType::ilkOgretim).urlResim(),
              "https://e.example/ilkOgretim/OKL/OKLResimGosterListe.aspx?dataTC=");
    EXPECT_EQ(KurumSabitleri::getSabit(std::nullopt).kurumOgretimYili, "OGRMenu1_ddlHizliOgretimYili");
    EXPECT_EQ(KurumSabitleri::getSabit(OkulType::lise).kurumOkulTur, "OGRMenu1_ddlOkulAltTurYeni");
    // Only lise has a select for the school type; for ilkOgretim its id is empty.
    EXPECT_TRUE(KurumSabitleri::ilkOgretim().kurumOkulTur.isEmpty());
}

TEST(WebParserTest, RegisterSearchFormInItsOrder)
{
    GetListeJson j;
    // Only this field is set, so the other values in the expected text are the form's defaults.
    j.OkulAltTur = QStringLiteral("3");
    // Keys and Degerler belong together by position: the tenth key, OkulAltTur, takes the tenth
    // value, "3". Moving a key without its value would shift the meaning of the form.
    EXPECT_EQ(j.toJson().yaz(),
              R"({"Keys":["txtTCKimlikNo","txtOkulNo","txtAdi","txtSoyadi","cmbAlani","cmbSinifi","cmbYabanciDil","cmbDurumu","cmbSubeler","OkulAltTur","lblMYDurum"],)"
              R"("Degerler":["","","","","-1","-1","-1","0","-1","3","0"]})");
    PostJson p;
    // Numbers and booleans are written bare, unlike the texts of the form above. The cast picks
    // the 64-bit number type.
    p.ekle(QStringLiteral("MebAnahtar"), qint64(1234));
    p.ekle(QStringLiteral("benihatirla"), true);
    EXPECT_EQ(p.toJson().yaz(), R"({"Keys":["MebAnahtar","benihatirla"],"Degerler":[1234,true]})");
}
