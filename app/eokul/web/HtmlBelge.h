#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

// One element of a parsed page. It keeps its document alive, so an element
// may outlive the HtmlBelge it came from. A null element stands for "not
// found": every lookup on it answers nothing.
class HtmlEleman
{
public:
    HtmlEleman() = default;
    HtmlEleman(std::shared_ptr<_xmlDoc> belge, _xmlNode* dugum) : _belge(std::move(belge)), _dugum(dugum) {}

    bool isNull() const { return _dugum == nullptr; }
    explicit operator bool() const { return !isNull(); }

    // The tag name in lower case.
    QString ad() const;
    std::optional<QString> attr(const QString& ad) const;
    bool hasAttr(const QString& ad) const { return attr(ad).has_value(); }
    int attrSayisi() const;
    QList<QPair<QString, QString>> attrlar() const;
    // The text of the element and everything below it, untrimmed.
    QString text() const;

    // The child elements, in order (text and comments left out).
    QList<HtmlEleman> cocuklar() const;
    // Every element below this one with the tag name, in document order.
    QList<HtmlEleman> elemanlar(const QString& etiket) const;
    // The first of them, or a null element.
    HtmlEleman ilk(const QString& etiket) const;
    HtmlEleman sonrakiKardes() const;

    _xmlNode* dugum() const { return _dugum; }

private:
    std::shared_ptr<_xmlDoc> _belge;
    _xmlNode* _dugum = nullptr;
};

// A page parsed by libxml2's lenient HTML parser, which reads broken markup
// the way browsers do. Lookups by id and tag name go through XPath with the
// looked-for text bound as a variable, never pasted into the expression.
class HtmlBelge
{
public:
    HtmlBelge() = default;

    // Parses the bytes of a page; `kodlama` is the charset of the reply's
    // Content-Type when it named one. Throws WebSayfaHatasi when nothing can
    // be read (no body, not markup at all).
    static HtmlBelge ayristir(const QByteArray& govde, const QByteArray& kodlama = {});

    bool isNull() const { return !_belge; }
    HtmlEleman kok() const;
    // The first element whose id is `id`, or a null element.
    HtmlEleman getElementById(const QString& id) const;
    QList<HtmlEleman> getElementsByTagName(const QString& etiket) const;
    // The small selector set the pages need: "#id", "tag" and "tag#id".
    HtmlEleman querySelector(const QString& secici) const;
    QString text() const;

private:
    std::shared_ptr<_xmlDoc> _belge;
};
