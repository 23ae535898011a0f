/*
 * Builds the id lookups over the record lists and words a plan's date and hour for headings.
 */
#include "reports/lists/RaporKayitlari.h"

#include "foundation/util/SayiExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"

namespace {

template <class T>
void doldur(QHash<qint64, const T*>& harita, const QList<T>& liste)
{
    // Starting empty lets `indeksle` run again after the lists were refilled, without old
    // addresses staying behind.
    harita.clear();
    harita.reserve(liste.size());
    // `insert` would replace an earlier entry, hence the test: with ids 5, 7, 5 the third record
    // is passed over.
    for (const T& kayit : liste)
        if (!harita.contains(kayit.uid))
            harita.insert(kayit.uid, &kayit);
}

} // namespace

void RaporKayitlari::indeksle()
{
    doldur(_dersler, dersler);
    doldur(_salonlar, salonlar);
    doldur(_ogrenciler, ogrenciler);
    doldur(_ogretmenler, ogretmenler);
}

QString RaporKayitlari::tarihSaat(const PlanEntity& plan)
{
    return ZamanHelper::getTarihKisaFromTimeSpan(plan.tarih) + QLatin1Char(' ')
        + SayiExtension::toInciDil(plan.saat, DilGenel::inst().adetinciSaat());
}
