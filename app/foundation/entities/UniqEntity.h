#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/entities/SabitAd.h"
#include "foundation/entities/TemelEntity.h"

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// A record with a unique id and the time of its last write in Unix seconds.
// A uid below 1 means "not written yet".
class UniqEntity : public TemelEntity, public Esitlenebilir
{
public:
    // The keys every record's JSON form starts with; a record's own keys
    // extend them.
    struct JsonAnahtar
    {
        static constexpr SabitAd uid{u"a"};
        static constexpr SabitAd zaman{u"b"};
    };

    qint64 uid = 0;
    qint64 zaman = 0;

    // Records are the same record when their uids are equal.
    bool isEsit(const Esitlenebilir& diger) const override;

    // The record under its JSON keys; linked lists are left out.
    virtual QVariantMap toJson() const = 0;

    // Text conventions of the stored records: trimmed, and for branch-like
    // texts upper-cased as subeBuyuk does.
    static QString kirp(const QString& metin) { return metin.trimmed(); }
    static QString kirpBuyuk(const QString& metin) { return subeBuyuk(metin.trimmed()); }
    // A class or branch in capitals, the same in every interface language:
    // a small i is İ and a small ı is I (I and İ are two branches, and a
    // small letter typed for either must give that one); capitals stay as
    // typed; other letters take their Unicode upper case. A combining dot
    // on an i is that i's own dot.
    static QString subeBuyuk(const QString& metin);
    // Names of students, teachers, courses and halls, however they came in
    // (typed, pasted, imported): Unicode NFC; every line break, tab or space
    // other than the plain one (no-break, narrow, ideographic) with the
    // blanks around it made one blank; control characters, every format
    // character (zero-width space, soft hyphen, byte-order mark, word joiner,
    // direction marks and isolates, tag characters), non-characters and halves
    // of surrogate pairs dropped (the zero-width joiner and non-joiner stay,
    // but not at an end or beside a blank, where they join nothing, unless
    // a zero-width joiner right after a virama, where it makes another
    // letter); trimmed. The joiners are judged on the composed text, so that
    // the form of a name in this form is the name itself, byte for byte.
    // Another system's decomposed letters, a pasted line ending or a name
    // copied from a web page then neither split a name over two lines nor
    // keep it from matching the same name typed here. What holds nothing but
    // blanks, default-ignorable characters (Unicode's
    // Default_Ignorable_Code_Point: the joiners, the Hangul fillers, the
    // variation selectors) and the Braille blank U+2800 is no name: empty.
    static QString adKirp(const QString& metin);
    // Unicode NFC as the standard gives it.
    static QString birlesikBicim(const QString& metin);
    // No name at all: blanks or invisible characters alone. Every text a
    // person names a thing with is judged by this, never by trimming alone.
    static bool adBos(const QString& metin) { return adKirp(metin).isEmpty(); }
    // Raised whenever adKirp would change a name stored in the previous form:
    // stored names are looked at again, all of them, on the next opening of
    // a data base. A rule that only keeps more (the joiner after a virama)
    // changes no stored name, and what it dropped cannot be brought back.
    // 4: a non-joiner after a virama goes at an end or before a blank, and
    // the joiners are judged on the composed text. 5: the text is composed
    // until it no longer changes. 6: the standard's NFC (ICU), which composes
    // what Qt's composition, however often applied, leaves apart.
    static constexpr int adBicimiSurumu = 6;
    static QString adKirpBuyuk(const QString& metin) { return subeBuyuk(adKirp(metin)); }

protected:
    UniqEntity() = default;
    UniqEntity(const UniqEntity&) = default;
    UniqEntity& operator=(const UniqEntity&) = default;
    UniqEntity(UniqEntity&&) noexcept = default;
    UniqEntity& operator=(UniqEntity&&) noexcept = default;
    void _uniqKopyala(const UniqEntity& diger)
    {
        uid = diger.uid;
        zaman = diger.zaman;
    }
};
