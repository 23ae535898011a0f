#pragma once

#include "help/sistem/OgreticiEntity.h"
#include "help/sistem/OgreticiGrupEntity.h"
#include "help/sistem/SurumOgreticiData.h"

#include <QList>
#include <QString>

// One listing of the tutorial screens and the assistant panel.
struct OgreticiListesi
{
    QList<OgreticiEntity> tumu;    // every tutorial shown, by title
    QList<OgreticiEntity> populer; // kinds 3 and 4, then kind 1, each by title
};

// The listing rules shared by the tutorial list, group and what's-new screens
// and the assistant panel, apart from the data base so they run headless.
namespace OgreticiListeleme {

// A tutorial is shown unless it needs a newer app than `uygulamaSurumu`.
bool isGorunur(const OgreticiEntity& ogretici, const QString& uygulamaSurumu);

// The tutorials by title (plain code-unit order), without those that need a
// newer app and, for a non-empty search, those that do not match it.
OgreticiListesi ogreticiler(QList<OgreticiEntity> hepsi, const QString& arama, const QString& uygulamaSurumu);

enum class GrupSirasi { sira, ad };
// The topics in the given order, those whose name holds the search (both in
// capitals) when it is not empty. Topics are not filtered by version.
QList<OgreticiGrupEntity> gruplar(QList<OgreticiGrupEntity> hepsi, const QString& arama, GrupSirasi sira);

// The what's-new groups: one per version text, newest version first, each
// with its tutorials by title in descending order; newer-app tutorials left out.
QList<SurumOgreticiData> surumGruplari(const QList<OgreticiEntity>& hepsi, const QString& uygulamaSurumu);

} // namespace OgreticiListeleme
