#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/util/ListeKiyaslama.h"

#include <QHashFunctions>

// How stored students pair with the students an import or an e-Okul fetch
// read, so that each record keeps its own child wherever the data decides,
// the strongest evidence first.
//
// A value the data does not give (a gender or a grade of 0) neither agrees
// nor conflicts. The book's move (one grade up, none or one down) is what
// most of the pairs the data names unmistakably show: a shared number other
// than 0 and the folded name; else the names found once on each side.
//
// A stored student and a row may pair when they share a number other than 0
// and agree in the name, or in the gender (both given) within the record's
// class: the branch as written, the grade the same, one more or the book's
// move; or neither has a number and they agree in the name; or their numbers
// differ (either may be 0), they agree in the name, their genders do not
// conflict and the grade is the same, one more or the book's move (the
// branch may differ: a class split or moved up). In an e-Okul save a shared
// number other than 0 pairs by itself: e-Okul's numbers are the school's.
//
// Each pair has a pattern of agreement over the name, the gender (both
// given), the number (equal and not 0), the branch and the grade (moved as
// the book moved), in that order of weight, and the pairing has the most
// pairs of the best pattern, then of the next, and so on (one pair that
// agrees more outweighs any number that agree less). Among pairings alike in
// that, the most pairs alike in every field as written; then the order of
// both lists. Names meet folded (StringExtension::adKatla); a branch as
// stored, so I and İ are two letters.
namespace OgrenciEslesme {

enum class Kaynak
{
    excel,
    eokul
};

struct Secenekler
{
    Kaynak kaynak = Kaynak::excel;
    // The most items a side of a group weighed item by item; larger groups
    // meet through hubs, with the same result.
    qsizetype tekTekSiniri = ListeKiyaslama<OgrenciEntity>::tamCozumSiniri;
};

ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar,
                                       const Secenekler& secenekler = {});

// The book's move: +1, 0 or -1 grades from the stored records to the rows.
int kitabinKaymasi(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar);

// A key of the pairing's hubs, links and kinds: small numbers, never shown.
struct EslesmeAnahtari
{
    qint64 a = 0;
    qint64 b = 0;
    qint64 c = 0;
    friend bool operator==(const EslesmeAnahtari&, const EslesmeAnahtari&) = default;
    friend size_t qHash(const EslesmeAnahtari& k, size_t tohum = 0) noexcept { return qHashMulti(tohum, k.a, k.b, k.c); }
};

// The rules of that pairing for a book that moved `kayma` grades, for those
// that weigh it.
ListeKiyaslama<OgrenciEntity>::EnGuclu<EslesmeAnahtari> kurallar(int kayma, Kaynak kaynak = Kaynak::excel);

} // namespace OgrenciEslesme
