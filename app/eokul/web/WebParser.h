#pragma once

#include "eokul/web/HtmlBelge.h"
#include "eokul/web/SiraliHarita.h"

#include <optional>

struct HttpCevap;

// Reads e-Okul's ASP.NET pages the way a browser does: the page itself, the
// hidden inputs that the next form post must carry back, and the options of
// select elements.
class WebParser
{
public:
    // The reply's body parsed as HTML, in the charset the reply names.
    // Throws WebSayfaHatasi when the body cannot be read at all.
    static HtmlBelge getDocument(const HttpCevap& cevap);
    static HtmlBelge getDocument(const QByteArray& govde, const QByteArray& icerikTuru = {});

    // Adds every hidden input of the page (an attribute with the value
    // "hidden", a name and a value) to `harita`; a later input of the same
    // name wins. Answers the map.
    static SiraliHarita& gizliVerileriEkle(SiraliHarita& harita, const HtmlBelge& belge);
    // The child options of a select, value to text in page order; options
    // without value and the "-1" placeholder are left out.
    static SiraliHarita getSelectValueTextListe(const HtmlEleman& eleman);
    // The value of the first child carrying a "selected" attribute.
    static std::optional<QString> getSelectValue(const HtmlEleman& eleman);

    // The charset named in a Content-Type value, or nothing.
    static QByteArray kodlama(const QByteArray& icerikTuru);
};
