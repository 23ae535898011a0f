#pragma once

#include <QString>

#include <string_view>
#include <vector>

// The names every place a person names a thing is tried with: texts that
// show nothing, refused as empty, and texts whose joiners carry something
// or nothing, stored as given or without the joiner that joins nothing.
namespace AdOrnekleri {

struct Ornek
{
    const char* ne;
    std::u16string_view girdi;
    std::u16string_view saklanan; // empty: no name
};

inline QString metin(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// The text as a Python string literal of escapes, for scripts that write
// workbooks: no shell or locale comes between.
inline QString pythonMetni(const QString& s)
{
    QString l = QStringLiteral("'");
    for (const char32_t c : s.toUcs4())
        l += QStringLiteral("\\U%1").arg(quint32(c), 8, 16, QLatin1Char('0'));
    return l + QLatin1Char('\'');
}

inline const std::vector<Ornek>& bosAdlar()
{
    static const std::vector<Ornek> adlar{
        {"a zero-width space and a soft hyphen", u"\u200B\u00AD", u""},
        {"a zero-width non-joiner alone", u"\u200C", u""},
        {"a zero-width joiner alone", u"\u200D", u""},
        {"the Hangul filler", u"\u3164", u""},
        {"the Hangul choseong filler", u"\u115F", u""},
        {"the halfwidth Hangul filler", u"\uFFA0", u""},
        {"the Braille blank", u"\u2800", u""},
        {"fillers and blanks among spaces", u" \u3164 \u2800\u00A0\u200D ", u""},
    };
    return adlar;
}

inline const std::vector<Ornek>& kalanAdlar()
{
    static const std::vector<Ornek> adlar{
        {"a joiner at the end", u"Ali\u200D", u"Ali"},
        {"a non-joiner at the start", u"\u200CAyla", u"Ayla"},
        {"joiners beside a blank", u"Ali\u200D Veli \u200CCan", u"Ali Veli Can"},
        {"a Persian non-joiner inside a word",
         u"\u0641\u0627\u0637\u0645\u0647\u200C\u0632\u0647\u0631\u0627",
         u"\u0641\u0627\u0637\u0645\u0647\u200C\u0632\u0647\u0631\u0627"},
        {"a Devanagari joiner", u"\u0915\u094D\u200D\u0937\u093F\u0924\u093F\u091C",
         u"\u0915\u094D\u200D\u0937\u093F\u0924\u093F\u091C"},
        // A zero-width joiner right after a virama draws another letter: it
        // stays at an end and before a blank; one after the first, or after a
        // blank, joins nothing.
        {"Malayalam chillus before a blank and at the end",
         u"\u0D39\u0D30\u0D3F\u0D15\u0D43\u0D37\u0D4D\u0D23\u0D28\u0D4D\u200D \u0D28\u0D3E\u0D2F\u0D30\u0D4D\u200D",
         u"\u0D39\u0D30\u0D3F\u0D15\u0D43\u0D37\u0D4D\u0D23\u0D28\u0D4D\u200D \u0D28\u0D3E\u0D2F\u0D30\u0D4D\u200D"},
        {"a Devanagari half form before a blank", u"\u0930\u093E\u091C\u094D\u200D \u0915\u0941\u092E\u093E\u0930",
         u"\u0930\u093E\u091C\u094D\u200D \u0915\u0941\u092E\u093E\u0930"},
        // A non-joiner after a virama stops a conjunct with the letter after
        // it; at an end or before a blank it changes nothing a reader sees.
        {"a non-joiner after a virama at the end", u"\u0930\u093E\u091C\u094D\u200C", u"\u0930\u093E\u091C\u094D"},
        {"a non-joiner after a virama before a blank", u"\u0930\u093E\u092E\u094D\u200C \u0915\u0941\u092E\u093E\u0930",
         u"\u0930\u093E\u092E\u094D \u0915\u0941\u092E\u093E\u0930"},
        {"a non-joiner after a virama before a letter", u"\u0915\u094D\u200C\u0937\u093F",
         u"\u0915\u094D\u200C\u0937\u093F"},
        // Joiners are judged on the composed text: a Sinhala vowel sign typed
        // in two parts composes with the virama it ends with, and a
        // Devanagari accent typed before the virama moves after it, so the
        // joiner at the end follows no virama.
        {"a Sinhala vowel sign typed in two parts before a joiner at the end", u"\u0D9A\u0DD9\u0DCA\u200D",
         u"\u0D9A\u0DDA"},
        {"a Sinhala vowel sign typed in two parts before a joiner and a letter", u"\u0D9A\u0DD9\u0DCA\u200D\u0DBA",
         u"\u0D9A\u0DDA\u200D\u0DBA"},
        {"a Devanagari accent typed before the virama and a joiner", u"\u0915\u0951\u094D\u200D",
         u"\u0915\u094D\u0951"},
        {"a joiner after a virama beyond the first plane", u"\U00011013\U00011046\u200D",
         u"\U00011013\U00011046\u200D"},
        {"a second joiner after a virama and one after a blank", u"\u0D28\u0D4D\u200D\u200C \u200D\u0D28\u0D4D",
         u"\u0D28\u0D4D\u200D \u0D28\u0D4D"},
        {"an emoji sequence", u"Deniz \U0001F469\u200D\U0001F3EB", u"Deniz \U0001F469\u200D\U0001F3EB"},
        {"a heart with its variation selector", u"\u2764\uFE0F", u"\u2764\uFE0F"},
    };
    return adlar;
}

} // namespace AdOrnekleri
