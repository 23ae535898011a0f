/*
 * Turns the bytes of a page into a libxml2 tree and answers lookups on it. HtmlBelge::ayristir
 * settles the charset, parses, and puts the tree in a shared pointer that frees it with its last
 * holder. Lookups hand out HtmlEleman values, each a copy of that pointer plus a raw node pointer,
 * so a node stays valid while an element still refers to its tree. Ids are found through XPath,
 * tag names by a plain walk over the node links, and querySelector chooses between the two.
 */
#include "eokul/web/HtmlBelge.h"

#include "eokul/web/WebSayfaHatasi.h"

#include <QStringDecoder>

#include <limits>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace {

// libxml2 keeps its strings in UTF-8 whatever the charset of the page was. The text is copied and
// `x` is not freed, so a caller that owns `x` must still release it.
QString metin(const xmlChar* x)
{
    return x ? QString::fromUtf8(reinterpret_cast<const char*>(x)) : QString();
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// The local static runs the initialiser once, even when several threads parse their first page
// together.
void hazirla()
{
    static const bool hazir = [] {
        xmlInitParser();
        return true;
    }();
    (void)hazir;
}

// The elements an XPath expression finds from `baglam` with the text `deger`
// bound to $v.
QList<HtmlEleman> xpathBul(const std::shared_ptr<_xmlDoc>& belge, xmlNodePtr baglam, const char* ifade,
                           const QString& deger)
{
    QList<HtmlEleman> sonuc;
    if (!belge)
        return sonuc;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(belge.get()),
                                                                          xmlXPathFreeContext);
    if (!ctx)
        return sonuc;
    // The node a relative expression starts from; without a `baglam` that is the root element.
    ctx->node = baglam ? baglam : xmlDocGetRootElement(belge.get());
    if (!ctx->node)
        return sonuc;
    const QByteArray v = utf8(deger);
    // The context takes over the string object and frees it with itself, so it has no owner of its
    // own here.
    xmlXPathRegisterVariable(ctx.get(), BAD_CAST "v", xmlXPathNewString(BAD_CAST v.constData()));
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> obj(
        xmlXPathEvalExpression(BAD_CAST ifade, ctx.get()), xmlXPathFreeObject);
    if (!obj || !obj->nodesetval)
        return sonuc;
    const xmlNodeSetPtr set = obj->nodesetval;
    sonuc.reserve(set->nodeNr);
    // A node set may also hold attributes or text nodes. These are dropped, because HtmlEleman
    // reads fields that belong to element nodes.
    for (int i = 0; i < set->nodeNr; ++i)
        if (set->nodeTab[i] && set->nodeTab[i]->type == XML_ELEMENT_NODE)
            sonuc.append(HtmlEleman(belge, set->nodeTab[i]));
    return sonuc;
}

// The charset to hand the parser: the reply's own, else UTF-8 when the bytes
// are valid UTF-8 and the page names none (libxml2 would take Latin-1),
// else whatever the page's meta element says.
QByteArray kodlamaSec(const QByteArray& govde, const QByteArray& kodlama)
{
    if (!kodlama.isEmpty())
        return kodlama;
    // An empty answer leaves the choice to libxml2. The word is looked for anywhere in the first
    // 4096 bytes, in lower case, so `<META CHARSET=...>` counts too.
    const QByteArray bas = govde.left(4096).toLower();
    if (bas.contains("charset"))
        return {};
    // The decoded text is thrown away; the run just shows whether the bytes hold an invalid
    // sequence.
    QStringDecoder cozucu(QStringDecoder::Utf8);
    (void)cozucu.decode(govde);
    return cozucu.hasError() ? QByteArray() : QByteArrayLiteral("UTF-8");
}

} // namespace

QString HtmlEleman::ad() const
{
    return _dugum ? metin(_dugum->name).toLower() : QString();
}

// Names are compared without regard to case, and the first match wins. A missing attribute gives
// nullopt, while one without a value, as in `<input disabled>`, gives an empty string, which is
// what lets hasAttr tell the two apart.
std::optional<QString> HtmlEleman::attr(const QString& ad) const
{
    if (!_dugum)
        return std::nullopt;
    const QByteArray a = utf8(ad);
    for (xmlAttrPtr p = _dugum->properties; p; p = p->next) {
        if (xmlStrcasecmp(p->name, BAD_CAST a.constData()) != 0)
            continue;
        xmlChar* d = xmlNodeListGetString(_dugum->doc, p->children, 1);
        const QString s = metin(d);
        // libxml2 allocated this string, so it goes back through xmlFree, after metin has copied
        // it.
        xmlFree(d);
        return s;
    }
    return std::nullopt;
}

int HtmlEleman::attrSayisi() const
{
    int n = 0;
    if (_dugum)
        for (xmlAttrPtr p = _dugum->properties; p; p = p->next)
            ++n;
    return n;
}

// Names come as the tree spells them, not lowered as in ad(), and in the order of the tag.
QList<QPair<QString, QString>> HtmlEleman::attrlar() const
{
    QList<QPair<QString, QString>> l;
    if (!_dugum)
        return l;
    for (xmlAttrPtr p = _dugum->properties; p; p = p->next) {
        xmlChar* d = xmlNodeListGetString(_dugum->doc, p->children, 1);
        l.append({metin(p->name), metin(d)});
        xmlFree(d);
    }
    return l;
}

QString HtmlEleman::text() const
{
    if (!_dugum)
        return {};
    xmlChar* d = xmlNodeGetContent(_dugum);
    const QString s = metin(d);
    xmlFree(d);
    return s;
}

QList<HtmlEleman> HtmlEleman::cocuklar() const
{
    QList<HtmlEleman> l;
    if (!_dugum)
        return l;
    for (xmlNodePtr c = _dugum->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            l.append(HtmlEleman(_belge, c));
    return l;
}

namespace {

// Elements below `kok` named `ad`, in document order; stops after `enFazla`.
// A plain walk: per-row lookups of a 1,000-row table stay cheap.
void altlariTopla(const std::shared_ptr<_xmlDoc>& belge, xmlNodePtr kok, const QByteArray& ad, QList<HtmlEleman>& sonuc,
                  qsizetype enFazla)
{
    // Depth first, without recursion, so deep nesting costs no stack. For
    // `<table><tr><td>x</td></tr><tr></tr></table>` from the table, the walk visits the first tr,
    // its td, the text, climbs back to that tr and steps to the second one.
    xmlNodePtr n = kok->children;
    while (n && sonuc.size() < enFazla) {
        if (n->type == XML_ELEMENT_NODE) {
            if (xmlStrcasecmp(n->name, BAD_CAST ad.constData()) == 0)
                sonuc.append(HtmlEleman(belge, n));
            // A match is entered as well, so a table nested in a found table is found too.
            if (n->children) {
                n = n->children;
                continue;
            }
        }
        // Climb until an ancestor has a next sibling. Stopping at `kok` keeps the walk from
        // running on into the siblings of the start element.
        while (n && !n->next && n != kok)
            n = n->parent;
        if (!n || n == kok)
            break;
        n = n->next;
    }
}

} // namespace

QList<HtmlEleman> HtmlEleman::elemanlar(const QString& etiket) const
{
    QList<HtmlEleman> l;
    if (_dugum)
        altlariTopla(_belge, _dugum, etiket.toUtf8(), l, std::numeric_limits<qsizetype>::max());
    return l;
}

// With a limit of 1 the walk ends at the first match instead of gathering the whole subtree.
HtmlEleman HtmlEleman::ilk(const QString& etiket) const
{
    QList<HtmlEleman> l;
    if (_dugum)
        altlariTopla(_belge, _dugum, etiket.toUtf8(), l, 1);
    return l.isEmpty() ? HtmlEleman() : l.first();
}

// Text and comments between two tags are siblings as well, so they are stepped over.
HtmlEleman HtmlEleman::sonrakiKardes() const
{
    if (!_dugum)
        return {};
    for (xmlNodePtr c = _dugum->next; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return HtmlEleman(_belge, c);
    return {};
}

HtmlBelge HtmlBelge::ayristir(const QByteArray& govde, const QByteArray& kodlama)
{
    hazirla();
    if (govde.trimmed().isEmpty())
        throw WebSayfaHatasi(QStringLiteral("The page is empty"));
    // htmlReadMemory takes the length as an int; a larger size would be cut by the cast below.
    if (govde.size() > std::numeric_limits<int>::max())
        throw WebSayfaHatasi(QStringLiteral("The page is too large"));
    const QByteArray kod = kodlamaSec(govde, kodlama);
    // RECOVER keeps the tree built from broken markup, and NONET forbids fetching anything over
    // the network while parsing.
    const int secenek = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_COMPACT;
    htmlDocPtr d = htmlReadMemory(govde.constData(), int(govde.size()), nullptr,
                                  kod.isEmpty() ? nullptr : kod.constData(), secenek);
    if (!d && !kod.isEmpty())   // an unknown charset name: let the page decide
        d = htmlReadMemory(govde.constData(), int(govde.size()), nullptr, nullptr, secenek);
    // A document without a root element counts as unreadable. It has no shared owner yet, so it is
    // freed by hand before the throw.
    if (!d || !xmlDocGetRootElement(d)) {
        if (d)
            xmlFreeDoc(d);
        throw WebSayfaHatasi(QStringLiteral("The page could not be read as HTML"));
    }
    HtmlBelge b;
    // The deleter is bound here, where libxml2 is included; the header gets by with a forward
    // declaration.
    b._belge = std::shared_ptr<_xmlDoc>(d, [](_xmlDoc* x) { xmlFreeDoc(x); });
    return b;
}

HtmlEleman HtmlBelge::kok() const
{
    return _belge ? HtmlEleman(_belge, xmlDocGetRootElement(_belge.get())) : HtmlEleman();
}

HtmlEleman HtmlBelge::getElementById(const QString& id) const
{
    // The brackets make [1] pick the first of the whole result. Without them it would apply per
    // parent and could give several elements.
    const QList<HtmlEleman> l = xpathBul(_belge, nullptr, "(//*[@id=$v])[1]", id);
    return l.isEmpty() ? HtmlEleman() : l.first();
}

QList<HtmlEleman> HtmlBelge::getElementsByTagName(const QString& etiket) const
{
    const HtmlEleman k = kok();
    QList<HtmlEleman> l;
    if (k.isNull())
        return l;
    // elemanlar looks below its element, so the root is tested apart; otherwise a search for
    // "html" would miss it. Being first in the document, it also goes first in the list.
    if (k.ad() == etiket.toLower())
        l << k;
    l << k.elemanlar(etiket);
    return l;
}

HtmlEleman HtmlBelge::querySelector(const QString& secici) const
{
    const QString s = secici.trimmed();
    const qsizetype diyez = s.indexOf(QLatin1Char('#'));
    if (diyez < 0) {
        const QList<HtmlEleman> l = getElementsByTagName(s);
        return l.isEmpty() ? HtmlEleman() : l.first();
    }
    // The rest after the first '#' is taken as the id. "input#ad" looks up "ad" and then checks
    // the tag: if the element with that id is a div, the answer is a null element, and later
    // elements with the same id are not tried.
    const HtmlEleman e = getElementById(s.mid(diyez + 1));
    if (diyez == 0 || e.ad() == s.left(diyez).toLower())
        return e;
    return {};
}

QString HtmlBelge::text() const
{
    return kok().text();
}
