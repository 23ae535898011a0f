#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/util/ListeKiyaslama.h"

// How stored students pair with the students an import or an e-Okul fetch
// read, so that each record keeps its own child wherever the data decides,
// the strongest evidence first.
//
// A stored student and a row may pair when they share a number other than 0
// and agree in the name or the gender; or neither has a number and they
// agree in the name; or their numbers differ (either may be 0) and they
// agree in the name and the gender, the row's grade the record's or one
// more (the branch may differ: a class split or moved up). Each pair has a
// pattern of agreement over the name, the gender, the number (equal and not
// 0), the branch and the grade, in that order of weight, and the pairing has
// the most pairs of the best pattern, then of the next, and so on (one pair
// that agrees more outweighs any number that agree less). Among pairings
// alike in that, the most pairs alike in every field as written; then the
// order of both lists. Names meet folded (StringExtension::adKatla); a
// branch as stored, so I and İ are two letters.
namespace OgrenciEslesme {

ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar);

// The rules of that pairing, for those that weigh it.
ListeKiyaslama<OgrenciEntity>::EnGuclu<QString> kurallar();

} // namespace OgrenciEslesme
