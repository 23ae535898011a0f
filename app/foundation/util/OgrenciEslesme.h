#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/util/ListeKiyaslama.h"

// How stored students pair with the students an import or an e-Okul fetch
// read, so that each record keeps its own child wherever the data decides.
namespace OgrenciEslesme {

// Every field the same comes first: the program's own book read back
// changes nothing. Then a stored student and a row may pair when they share
// the number (not 0), or both have none and share the name, or only their
// numbers differ; of all such pairings the one whose pairs agree most in the
// name, then the number, the gender, the branch and the grade. Names meet
// with letter case folded and the four i's as one letter
// (StringExtension::adKatla), whatever the interface language.
ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar);

// The rules of that pairing, for those that weigh it.
ListeKiyaslama<OgrenciEntity>::EnCokUyum<QString> kurallar();

} // namespace OgrenciEslesme
