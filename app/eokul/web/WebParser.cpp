/*
 * Turns reply bytes into an HtmlBelge and picks form data out of it. The first getDocument()
 * narrows a reply to its body and Content-Type, and the second parses the body with the charset
 * that kodlama() finds there; the remaining methods work on the parsed elements.
 */
#include "eokul/web/WebParser.h"

#include "foundation/net/HttpIstemci.h"

HtmlBelge WebParser::getDocument(const HttpCevap& cevap)
{
    return getDocument(cevap.govde, cevap.basliklar.value("content-type"));
}

HtmlBelge WebParser::getDocument(const QByteArray& govde, const QByteArray& icerikTuru)
{
    return HtmlBelge::ayristir(govde, kodlama(icerikTuru));
}

QByteArray WebParser::kodlama(const QByteArray& icerikTuru)
{
    for (const QByteArray& parca : icerikTuru.split(';')) {
        const QByteArray p = parca.trimmed();
        // Lower case serves the comparison alone, and the charset keeps its own spelling.
        // "charset=" is 8 characters long, so charset="UTF-8" gives UTF-8 once the quotes are
        // dropped.
        if (p.toLower().startsWith("charset="))
            return p.mid(8).trimmed().replace('"', QByteArray());
    }
    return {};
}

SiraliHarita& WebParser::gizliVerileriEkle(SiraliHarita& harita, const HtmlBelge& belge)
{
    for (const HtmlEleman& girdi : belge.getElementsByTagName(QStringLiteral("input"))) {
        bool gizli = false;
        for (const auto& [ad, deger] : girdi.attrlar()) {
            // The comparison is case-sensitive, so a value of "HIDDEN" does not count.
            if (deger == QLatin1String("hidden")) {
                gizli = true;
                break;
            }
        }
        if (!gizli)
            continue;
        const std::optional<QString> ad = girdi.attr(QStringLiteral("name"));
        const std::optional<QString> deger = girdi.attr(QStringLiteral("value"));
        if (ad && deger)
            harita.set(*ad, *deger);
    }
    return harita;
}

SiraliHarita WebParser::getSelectValueTextListe(const HtmlEleman& eleman)
{
    SiraliHarita harita;
    for (const HtmlEleman& secenek : eleman.cocuklar()) {
        const std::optional<QString> deger = secenek.attr(QStringLiteral("value"));
        if (!deger || *deger == QLatin1String("-1"))
            continue;
        // If two options share a value, the entry keeps the first one's place but takes the last
        // one's text.
        harita.set(*deger, secenek.text());
    }
    return harita;
}

// The search ends at the first selected child, so one without a value gives nothing, just as when
// no child is selected.
std::optional<QString> WebParser::getSelectValue(const HtmlEleman& eleman)
{
    for (const HtmlEleman& secenek : eleman.cocuklar())
        if (secenek.hasAttr(QStringLiteral("selected")))
            return secenek.attr(QStringLiteral("value"));
    return std::nullopt;
}
