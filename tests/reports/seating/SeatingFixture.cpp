/*
 * Builds the in-memory school the seating tests share and prints a seat grid as text. The
 * constructor fills halls, courses, students, a teacher and a plan that has a duty but no seats;
 * tests then add seats with koltuk and alter students through ogrenci before they build the halls.
 */
#include "SeatingFixture.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"

SeatingFixture::SeatingFixture()
{
    SalonEntity s9;
    s9.uid = salon9A;
    s9.sinif = 9;
    s9.sube = "A";
    s9.konum = "Floor 1";
    SalonEntity s10;
    s10.uid = salon10A;
    s10.sinif = 10;
    s10.sube = "A";
    // Stored in the opposite of natural order, so a result with 9A first has really been sorted.
    salonlar << s10 << s9;

    const QList<std::tuple<qint64, QString, qint64>> dersListesi = {
        {1, "Physics", 10}, {2, "Chemistry", 10}, {3, "Math", 9}};
    for (const auto& [uid, ad, sinif] : dersListesi) {
        DersEntity d;
        d.uid = uid;
        d.ad = ad;
        d.sinif = sinif;
        dersler << d;
    }
    for (qint64 i = 1; i <= 30; ++i) {
        OgrenciEntity o;
        o.uid = 1000 + i;
        o.numara = i;
        // Students 1 to 15 are in grade 10, the rest in grade 9; odd numbers are in A, even ones
        // in B. So 1008 is in 10B and 1017 in 9A.
        o.sinif = i <= 15 ? 10 : 9;
        o.sube = i % 2 ? "A" : "B";
        o.adSoyad = QStringLiteral("student  NUMBER%1").arg(i);
        ogrenciler << o;
    }
    OgretmenEntity t;
    t.uid = 500;
    t.adSoyad = "Ayse Kaya";
    ogretmenler << t;

    plan.uid = 77;
    plan.ad = "Midterm";
    plan.tarih = 1767254400; // 2026-01-01 08:00 UTC
    plan.saat = 3;
    OgretmenGorevEntity g;
    g.ogretmenUid = 500;
    g.salonUid = salon9A;
    plan.gorevler << g;
}

// Nothing is checked, which lets tests add an unknown hall, student 0 as an empty seat, or
// negative positions.
void SeatingFixture::koltuk(qint64 salon, qint64 sira, qint64 blok, qint64 ogrenci, qint64 ders)
{
    PlanDagilimEntity k;
    k.planUid = plan.uid;
    k.salonUid = salon;
    k.sira = sira;
    k.blok = blok;
    k.ogrenciUid = ogrenci;
    k.dersUid = ders;
    plan.dagilimlar << k;
}

// An unknown uid gives the first student, 1001. Writes through the reference change the fixture
// itself.
OgrenciEntity& SeatingFixture::ogrenci(qint64 uid)
{
    for (auto& o : ogrenciler)
        if (o.uid == uid)
            return o;
    return ogrenciler.first();
}

void SeatingFixture::dilYukle()
{
    // A static initializer runs once per process, so later calls do not load English again, even
    // after another language was loaded.
    static bool yuklendi = [] {
        DilGenel::inst().diliYukle(DilAyar("en"));
        Dil::inst().diliYukle(DilAyar("en"));
        return true;
    }();
    Q_UNUSED(yuklendi);
}

QString izgaraMetni(const QList<QList<OturmaPlaniItem>>& satirlar)
{
    QStringList cikti;
    for (const auto& satir : satirlar) {
        QStringList hucreler;
        for (const auto& item : satir)
            hucreler << (item.isDolgu ? "." : item.ogrenci ? QString::number(item.ogrenci->numara) : "-");
        cikti << hucreler.join(' ');
    }
    return cikti.join('\n');
}
