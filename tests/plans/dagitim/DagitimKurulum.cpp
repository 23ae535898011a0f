/*
 * Builds the halls, courses and students of a test run and turns them into the engine's course
 * data. Courses and their student lists are parallel: the index returned when a course is added is
 * the one used to add students to it. Students live in one store and the lists hold pointers into
 * it, so the setup must outlive the run and a copy of it would still point at the original's
 * students.
 */
#include "DagitimKurulum.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"

// The returned reference is good only until the next hall is added, as the list may then move.
// `blokNolar`, if given, needs an entry for each block.
SalonEntity& DagitimKurulum::salonEkle(qint64 uid, qint64 sinif, const QString& sube,
                                       const QList<qint64>& siraSayilari, const QList<qint64>& blokNolar)
{
    SalonEntity salon;
    salon.uid = uid;
    salon.sinif = sinif;
    salon.sube = sube;
    for (int i = 0; i < siraSayilari.size(); ++i) {
        SalonBlokEntity blok;
        blok.uid = uid * 100 + i;
        blok.salonUid = uid;
        blok.blokNo = blokNolar.isEmpty() ? i : blokNolar[i];
        blok.siraSayisi = siraSayilari[i];
        salon.bloklar.append(blok);
    }
    salonlar.append(salon);
    return salonlar.last();
}

int DagitimKurulum::dersEkle(qint64 uid, const QString& ad, qint64 sinif, int adet)
{
    DersEntity ders;
    ders.uid = uid;
    ders.ad = ad;
    ders.sinif = sinif;
    dersler.append(ders);
    dersOgrencileri.append(QList<OgrenciEntity*>());
    const int indeks = int(dersler.size()) - 1;
    for (int i = 0; i < adet; ++i)
        ogrenciEkle(indeks);
    return indeks;
}

OgrenciEntity* DagitimKurulum::ogrenciEkle(int ders, qint64 cinsiyet, bool sabit, qint64 sinif, const QString& sube)
{
    OgrenciEntity o;
    o.uid = sonrakiUid++;
    o.numara = o.uid;
    o.sinif = sinif;
    o.sube = sube;
    o.cinsiyet = cinsiyet;
    o.setIsSinavlardaSabit(sabit);
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid.
    ogrenciDeposu.push_back(o);
    dersOgrencileri[ders].append(&ogrenciDeposu.back());
    return &ogrenciDeposu.back();
}

QList<DersData> DagitimKurulum::dersDatalari(quint64 tohum) const
{
    QList<DersData> liste;
    // Gives each course its own seed: for tohum 1 the courses get 7919, 7920, 7921 and so on.
    for (int i = 0; i < dersler.size(); ++i)
        liste.append(DersData(dersler[i], dersOgrencileri[i], tohum * 7919 + quint64(i)));
    return liste;
}

int DagitimKurulum::ogrenciSayisi() const
{
    int n = 0;
    for (const auto& l : dersOgrencileri)
        n += int(l.size());
    return n;
}

void dagitimMetinleriniYukle()
{
    DilHaritasi dil;
    dil.ekle("ayniDersten", "Same course");
    dil.ekle("farkliCinsiyetten", "Girls and boys");
    dil.ekle("adetOgrenciYanyanaGeldi", "_adet side by side");
    dil.ekle("adetOgrenciCaprazGeldi", "_adet diagonal");
    dil.ekle("adetOgrenciArkaArkayaGeldi", "_adet behind");
    dil.ekle("sabitOgrenciSinifYokUyari", "No hall");
    dil.ekle("ogrencilerIcinYeterliYerYok", "Not enough seats");
    dil.ekle("sabitYapma", "Unfix");
    Dil::inst().setDilFromJson(dil);
    DilHaritasi genel;
    genel.ekle("uyari", "Warning");
    genel.ekle("iptal", "Cancel");
    genel.ekle("devamEt", "Continue");
    DilGenel::inst().setDilFromJson(genel);
}
