/*
 * Checks the orders that KayitSiralama offers for students, courses, teachers and halls. Each test
 * builds a small unsorted list, asks for the comparison of a numbered sort type, sorts through
 * ListeExtension and compares the resulting names as one string. The numbers are separate per
 * record kind, so the same number can mean another order or none at all.
 */
#include "foundation/util/ListeExtension.h"
#include "records/liste/KayitSiralama.h"

#include <gtest/gtest.h>

namespace {

// Takes the list by value, so every case starts from the same unsorted order. A type without an
// order gives an empty comparison, and the list is then left as it is.
template <class T, class Ad>
QString sirala(QList<T> liste, const KayitSiralama::Karsilastirma<T>& k, bool artan, Ad ad)
{
    if (k)
        ListeExtension::sirala(liste, k, artan);
    QStringList adlar;
    for (const T& t : liste)
        adlar << ad(t);
    return adlar.join(QLatin1Char(' '));
}

OgrenciEntity ogrenci(const QString& ad, qint64 numara, qint64 sinif, const QString& sube)
{
    OgrenciEntity o;
    o.adSoyad = ad;
    o.numara = numara;
    o.sinif = sinif;
    o.sube = sube;
    return o;
}

// `tur` is the sort type handed to KayitSiralama, and `beklenen` holds the names in order, joined
// by single spaces.
struct Durum
{
    int tur;
    bool artan;
    const char* beklenen;
};

TEST(KayitSiralama, Ogrenciler)
{
    // name / number / class: Zeki 12 9B, ali 10 10A, Can 11 9A, Ayse 11 9A
    const QList<OgrenciEntity> liste{ogrenci("Zeki", 12, 9, "B"), ogrenci("ali", 10, 10, "A"),
                                     ogrenci("Can", 11, 9, "A"), ogrenci("Ayse", 11, 9, "A")};
    // Descending is not ascending read backwards: Can and Ayse share number 11 and class 9A, and
    // Can stays first both ways. A reversed list would give "Zeki Ayse Can ali" for type 1.
    const Durum durumlar[] = {
        {0, true, "Ayse Can Zeki ali"},  // character codes: upper case before lower case
        {0, false, "ali Zeki Can Ayse"},
        {1, true, "ali Can Ayse Zeki"},  // equal numbers keep their order
        {1, false, "Zeki Can Ayse ali"},
        {2, true, "Can Ayse Zeki ali"},  // natural order: 9A 9A 9B 10A
        {2, false, "ali Zeki Can Ayse"},
        {3, true, "Zeki ali Can Ayse"},  // unknown types leave the order
        {-1, false, "Zeki ali Can Ayse"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sirala(liste, KayitSiralama::ogrenci(d.tur), d.artan, [](const OgrenciEntity& o) { return o.adSoyad; }),
                  QString::fromLatin1(d.beklenen))
            << "type " << d.tur << (d.artan ? " ascending" : " descending");
}

TEST(KayitSiralama, Dersler)
{
    auto ders = [](const QString& ad, qint64 sinif, int ogrenciSayisi) {
        DersEntity d;
        d.ad = ad;
        d.sinif = sinif;
        // Only the number of enrolled students matters for the order, so empty entries are enough.
        for (int i = 0; i < ogrenciSayisi; ++i)
            d.ogrenciler.append(DersOgrenciEntity{});
        return d;
    };
    // Names, classes and student counts each give a different ascending order, so a mixed-up type
    // cannot pass. By class it is 9, 10, 11 and by count 1, 2, 3, which swaps Fizik and matematik.
    const QList<DersEntity> liste{ders("matematik", 10, 3), ders("Kimya", 9, 1), ders("Fizik", 11, 2)};
    const Durum durumlar[] = {
        {0, true, "Fizik Kimya matematik"}, {1, true, "Kimya matematik Fizik"}, {1, false, "Fizik matematik Kimya"},
        {2, true, "Kimya Fizik matematik"}, {2, false, "matematik Fizik Kimya"}, {3, true, "matematik Kimya Fizik"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sirala(liste, KayitSiralama::ders(d.tur), d.artan, [](const DersEntity& x) { return x.ad; }),
                  QString::fromLatin1(d.beklenen))
            << "type " << d.tur;
}

TEST(KayitSiralama, Ogretmenler)
{
    auto ogretmen = [](const QString& ad, QList<qint64> salonlar) {
        OgretmenEntity o;
        o.adSoyad = ad;
        for (qint64 s : salonlar) {
            OgretmenGorevEntity g;
            g.salonUid = s;
            o.gorevler.append(g);
        }
        return o;
    };
    // Reserve duties are those without a hall: Berk 2, Ada 0, Cem 1.
    const QList<OgretmenEntity> liste{ogretmen("Berk", {0, 0, 7}), ogretmen("Ada", {5}), ogretmen("Cem", {0})};
    // Type 1 descending tells reserve duties from all duties. Counting all would give Berk 3, Ada
    // 1, Cem 1 and so "Berk Ada Cem", while reserves alone put Cem before Ada.
    const Durum durumlar[] = {
        {0, true, "Ada Berk Cem"}, {0, false, "Cem Berk Ada"}, {1, true, "Ada Cem Berk"},
        {1, false, "Berk Cem Ada"}, {2, true, "Berk Ada Cem"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sirala(liste, KayitSiralama::ogretmen(d.tur), d.artan, [](const OgretmenEntity& x) { return x.adSoyad; }),
                  QString::fromLatin1(d.beklenen))
            << "type " << d.tur;
}

TEST(KayitSiralama, Salonlar)
{
    auto salon = [](qint64 sinif, const QString& sube, QList<qint64> bloklar) {
        SalonEntity s;
        s.sinif = sinif;
        s.sube = sube;
        for (qint64 b : bloklar) {
            SalonBlokEntity blok;
            blok.siraSayisi = b;
            s.bloklar.append(blok);
        }
        return s;
    };
    const QList<SalonEntity> liste{salon(10, "A", {6, 6}), salon(9, "A", {5}), salon(9, "B", {6, 6, 6})};
    // Type 0 compares the class as a number, so 10A follows 9B, where plain text would put it
    // first. Type 1 goes from 9A with 5 desks over 10A with 12 to 9B with 18.
    const Durum durumlar[] = {
        {0, true, "9A 9B 10A"}, {0, false, "10A 9B 9A"}, {1, true, "9A 10A 9B"}, {1, false, "9B 10A 9A"},
        {2, true, "10A 9A 9B"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sirala(liste, KayitSiralama::salon(d.tur), d.artan, [](const SalonEntity& x) { return x.ad(); }),
                  QString::fromLatin1(d.beklenen))
            << "type " << d.tur;
}

} // namespace
