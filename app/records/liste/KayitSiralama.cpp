/*
 * Chooses the comparison by which a record list is sorted, from the stored sort type. Each
 * comparator answers negative, zero or positive, always in ascending sense; the sort direction is
 * not considered here. The same number means different things per record type: 2 is grade and
 * section for students but the number of students for courses.
 */
#include "records/liste/KayitSiralama.h"

#include "foundation/util/SiralamaHelper.h"

namespace {

int sayiKarsilastir(qint64 a, qint64 b)
{
    // Gives -1, 0 or 1: for 3 and 7 it is 0 - 1 = -1. A plain difference could overflow or be cut
    // when narrowed to int.
    return (a > b) - (a < b);
}

// Plain text order by UTF-16 code units: upper case before lower case.
int metinKarsilastir(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

namespace KayitSiralama {

QString sinifMetni(const OgrenciEntity& o)
{
    // Grade 9 with section "A" gives "9A".
    return QString::number(o.sinif) + o.sube;
}

Karsilastirma<OgrenciEntity> ogrenci(int siralamaType)
{
    switch (siralamaType) {
    case 0:
        return [](const OgrenciEntity& a, const OgrenciEntity& b) { return metinKarsilastir(a.adSoyad, b.adSoyad); };
    case 1:
        return [](const OgrenciEntity& a, const OgrenciEntity& b) { return sayiKarsilastir(a.numara, b.numara); };
    case 2:
        return [](const OgrenciEntity& a, const OgrenciEntity& b) {
            // metinKarsilastir() would put "10A" before "9A", as "1" sorts before "9"; the
            // helper's comparison is used instead.
            return SiralamaHelper::compareTo(sinifMetni(a), sinifMetni(b));
        };
    default:
        // An unlisted type yields an empty comparator, so callers have to test for it before
        // comparing.
        return {};
    }
}

Karsilastirma<DersEntity> ders(int siralamaType)
{
    switch (siralamaType) {
    case 0:
        return [](const DersEntity& a, const DersEntity& b) { return metinKarsilastir(a.ad, b.ad); };
    case 1:
        return [](const DersEntity& a, const DersEntity& b) { return sayiKarsilastir(a.sinif, b.sinif); };
    case 2:
        return [](const DersEntity& a, const DersEntity& b) {
            return sayiKarsilastir(a.ogrenciler.size(), b.ogrenciler.size());
        };
    default:
        return {};
    }
}

Karsilastirma<OgretmenEntity> ogretmen(int siralamaType)
{
    switch (siralamaType) {
    case 0:
        return [](const OgretmenEntity& a, const OgretmenEntity& b) { return metinKarsilastir(a.adSoyad, b.adSoyad); };
    case 1:
        return [](const OgretmenEntity& a, const OgretmenEntity& b) {
            return sayiKarsilastir(a.getYedekGorevSayisi(), b.getYedekGorevSayisi());
        };
    // Only 0 and 1 exist here, so type 2, valid for students and courses, ends up empty.
    default:
        return {};
    }
}

Karsilastirma<SalonEntity> salon(int siralamaType)
{
    switch (siralamaType) {
    case 0:
        // Hall names go through the helper, unlike the names of students, courses and teachers,
        // which use plain text order.
        return [](const SalonEntity& a, const SalonEntity& b) { return SiralamaHelper::compareTo(a.ad(), b.ad()); };
    case 1:
        return [](const SalonEntity& a, const SalonEntity& b) { return sayiKarsilastir(a.getKapasite(), b.getKapasite()); };
    default:
        return {};
    }
}

} // namespace KayitSiralama
