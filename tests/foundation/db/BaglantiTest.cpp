/*
 * Checks how saving a parent record (course, student, teacher, hall, plan) brings its linked rows
 * in line with the list held in memory. Most tests store a parent, change its list, save again,
 * then compare the rows read by SQL and the deletions noted by the listener. Stored uids are
 * copied before a list is replaced, and the listener is reset just before the step under test.
 * Other tests cover orphan removal by the fast lists, rollback after a failed save, a process that
 * dies during a save, and the error code of a refused write.
 */
#include "VeritabaniOrtam.h"

#include "support/DoluDiskVeritabani.h"

#include "foundation/db/SqlBaglanti.h"
#include "foundation/db/VeritabaniHatasi.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using BaglantiTest = VeritabaniOrtam;
using Girdiler = QList<std::pair<QString, qint64>>;

// Names the student alone; the course uid is filled in when the parent course is saved, as the
// first test shows by reading it back.
DersOgrenciEntity ogrenciBaglantisi(qint64 ogrenciUid)
{
    DersOgrenciEntity l;
    l.ogrenciUid = ogrenciUid;
    return l;
}

TEST_F(BaglantiTest, DersUcOgrenciyleEklenir)
{
    DersEntity d;
    d.ad = QStringLiteral("Tarih");
    d.sinif = 9;
    d.ogrenciler = {ogrenciBaglantisi(1), ogrenciBaglantisi(2), ogrenciBaglantisi(3)};
    ASSERT_TRUE(vt().ders().ekle(d));
    // A row comes back as its columns joined by "|": a course with uid 7 linked to student 2 would
    // read "7|2".
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c, d FROM b ORDER BY d")),
              (QStringList{QStringLiteral("%1|1").arg(d.uid), QStringLiteral("%1|2").arg(d.uid),
                           QStringLiteral("%1|3").arg(d.uid)}));
    const auto okunan = vt().ders().getirFromUid(d.uid);
    ASSERT_EQ(okunan->ogrenciler.size(), 3);
    EXPECT_EQ(okunan->ogrenciler[0].dersUid, d.uid);
}

// Stored links to students 1, 2, 3; the list in memory names 2 (as a new
// item), 3 (as stored) and 4 (new).
TEST_F(BaglantiTest, DersinOgrenciListesiGuncellenir)
{
    DersEntity d;
    d.ogrenciler = {ogrenciBaglantisi(1), ogrenciBaglantisi(2), ogrenciBaglantisi(3)};
    ASSERT_TRUE(vt().ders().ekle(d));
    // Saving wrote the new uids into the list in memory. They are copied here because the list is
    // replaced below.
    const qint64 uid1 = d.ogrenciler[0].uid;
    const qint64 uid2 = d.ogrenciler[1].uid;
    const qint64 uid3 = d.ogrenciler[2].uid;

    // Student 2 comes without its stored uid, so it can be matched by student alone. Student 1 is
    // left out, which makes its link the one to delete.
    d.ogrenciler = {ogrenciBaglantisi(2), d.ogrenciler[2], ogrenciBaglantisi(4)};
    // Reset right before the update, so that silinenler holds the deletions of this update and
    // nothing from the setup.
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ders().guncelle(d));

    struct Beklenen
    {
        qint64 ogrenci;
        qint64 uid; // 0: a new uid
    };
    const Beklenen tablo[] = {{2, uid2}, {3, uid3}, {4, 0}};
    auto kayitli = vt().dersOgrenci().listeleFromDersUid(d.uid);
    // The order of the listed links is not relied on; sorting by student lines them up with the
    // table of expected rows.
    std::sort(kayitli.begin(), kayitli.end(), [](const auto& a, const auto& b) { return a.ogrenciUid < b.ogrenciUid; });
    ASSERT_EQ(kayitli.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kayitli[i].ogrenciUid, tablo[i].ogrenci);
        if (tablo[i].uid != 0)
            EXPECT_EQ(kayitli[i].uid, tablo[i].uid) << "matched link keeps its uid";
        else
            EXPECT_FALSE(kayitli[i].uid == uid1 || kayitli[i].uid == uid2 || kayitli[i].uid == uid3);
    }
    // The list in memory now carries the stored uids.
    EXPECT_EQ(d.ogrenciler[0].uid, uid2);
    // One entry, made of the table name and the uid of the row. A kept link showing up here would
    // mean it was deleted and inserted again.
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", uid1}}));
}

// An empty list is an order to remove the links, not a sign that they were left unread. The links
// are saved from the student's side here.
TEST_F(BaglantiTest, BosDersListesiTumBaglantilariSiler)
{
    OgrenciEntity o;
    for (qint64 ders : {10, 11}) {
        DersOgrenciEntity l;
        l.dersUid = ders;
        o.dersler.append(l);
    }
    ASSERT_TRUE(vt().ogrenci().ekle(o));
    // Built before the list is cleared, since the uids are gone from memory afterwards. The
    // comparison also fixes the order of the entries.
    const Girdiler beklenen{{"b", o.dersler[0].uid}, {"b", o.dersler[1].uid}};
    o.dersler.clear();
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogrenci().guncelle(o));
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), 0);
    EXPECT_EQ(dinleyici.silinenler, beklenen);
}

// Cells match by day and hour. The new cell for day 1, hour 2 carries no stored uid, yet it takes
// over the existing row, whose class changes from 9A to 10B. The query has no condition, so a
// second row left in the table would fail the test.
TEST_F(BaglantiTest, AyniGunVeSaatteYeniHucreMevcuduDegistirir)
{
    OgretmenEntity t;
    OgretmenProgramEntity c;
    c.gun = 1;
    c.saat = 2;
    c.sinifSube = QStringLiteral("9A");
    t.programlar = {c};
    ASSERT_TRUE(vt().ogretmen().ekle(t));
    const qint64 hucreUid = t.programlar[0].uid;

    OgretmenProgramEntity yeni;
    yeni.gun = 1;
    yeni.saat = 2;
    yeni.sinifSube = QStringLiteral("10B");
    t.programlar = {yeni};
    ASSERT_TRUE(vt().ogretmen().guncelle(t));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, f FROM f")), QStringList{QStringLiteral("%1|10B").arg(hucreUid)});
}

TEST_F(BaglantiTest, SalonBloklariEklenirVeSilinir)
{
    SalonEntity s;
    s.sinif = 10;
    for (qint64 no : {0, 1}) {
        SalonBlokEntity b;
        b.blokNo = no;
        b.siraSayisi = 5;
        s.bloklar.append(b);
    }
    ASSERT_TRUE(vt().salon().ekle(s));
    const qint64 silinecek = s.bloklar[1].uid;
    SalonBlokEntity ucuncu;
    ucuncu.blokNo = 2;
    ucuncu.siraSayisi = 6;
    // Block 0 stays as stored, block 1 is dropped and block 2 is new, so one save has to keep,
    // delete and insert.
    s.bloklar = {s.bloklar[0], ucuncu};
    dinleyici.sifirla();
    ASSERT_TRUE(vt().salon().guncelle(s));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d, e FROM l ORDER BY d")), (QStringList{"0|5", "2|6"}));
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"l", silinecek}}));
    // 5 + 6 = 11: the 5 of the deleted block no longer counts, and the new block does.
    EXPECT_EQ(vt().salon().listeleHizli().first().getKapasite(), 11);
}

TEST_F(BaglantiTest, PlanGuncellemesiKoltuklariAyniUidlerleYeniden)
{
    PlanEntity p;
    for (int i = 0; i < 30; ++i) {
        PlanDagilimEntity d;
        d.ogrenciUid = 100 + i;
        d.salonUid = 1;
        // Gives the 30 seats distinct places, ten rows of three blocks: i = 7 becomes row 2, block
        // 1.
        d.sira = i / 3;
        d.blok = i % 3;
        p.dagilimlar.append(d);
    }
    OgretmenGorevEntity g;
    g.ogretmenUid = 5;
    g.salonUid = 1;
    p.gorevler = {g};
    ASSERT_TRUE(vt().plan().ekle(p));
    // Read as uid and one data column, so the comparison after the update catches a changed uid as
    // well as a changed seat.
    const QStringList once = sqlite3(QStringLiteral("SELECT a, e FROM h ORDER BY a"));
    ASSERT_EQ(once.size(), 30);

    dinleyici.sifirla();
    ASSERT_TRUE(vt().plan().guncelle(p));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, e FROM h ORDER BY a")), once);
    // The duty is saved again with the plan and must not be doubled.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM e WHERE d = %1").arg(p.uid)), QStringList{"1"});
    // Seats that keep their uid must not be noted as deleted, however the update rewrites them.
    EXPECT_TRUE(dinleyici.silinenler.isEmpty());

    const auto okunan = vt().plan().getirFromUid(p.uid);
    EXPECT_EQ(okunan->dagilimlar.size(), 30);
    EXPECT_EQ(okunan->gorevler.size(), 1);
}

// A plan update is all or nothing: when one seat cannot be stored, the old seats and the plan's
// own row must both be as before.
TEST_F(BaglantiTest, BasarisizPlanKaydiEskiKoltuklariKorur)
{
    PlanEntity p;
    p.dagilimlar = QList<PlanDagilimEntity>(4);
    ASSERT_TRUE(vt().plan().ekle(p));
    // Needs no condition yet, because this is the sole plan stored so far. The later query filters
    // by plan, since another one has been added by then.
    const QStringList once = sqlite3(QStringLiteral("SELECT a, c FROM h ORDER BY a"));

    // A new seat set whose last seat collides with a seat of another plan.
    PlanEntity baska;
    baska.dagilimlar = QList<PlanDagilimEntity>(1);
    ASSERT_TRUE(vt().plan().ekle(baska));
    QList<PlanDagilimEntity> yeni(6);
    // The colliding seat is the last of six, so the failure comes from the end of the new set and
    // not from its first seat.
    yeni.last().uid = baska.dagilimlar[0].uid;
    p.dagilimlar = yeni;
    p.ad = QStringLiteral("changed");
    EXPECT_THROW(vt().plan().guncelle(p), VeritabaniHatasi);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c FROM h WHERE c = %1 ORDER BY a").arg(p.uid)), once);
    // quote() shows an empty text as '' and a missing value as NULL, so this proves that the name
    // is still the empty text and that "changed" was undone.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT quote(c) FROM g WHERE a = %1").arg(p.uid)), QStringList{"''"});
}

TEST_F(BaglantiTest, EbeveynSilinceBaglantilariGider)
{
    OgretmenEntity t;
    // Default cells and duties are enough, as the test counts rows and does not look at their
    // content.
    t.programlar = QList<OgretmenProgramEntity>(2);
    t.gorevler = QList<OgretmenGorevEntity>(3);
    ASSERT_TRUE(vt().ogretmen().ekle(t));
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogretmen().sil(t));
    EXPECT_EQ(vt().ogretmenProgram().kayitSayisi(), 0);
    EXPECT_EQ(vt().ogretmenGorev().kayitSayisi(), 0);
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"d", t.uid}})) << "linked rows go by condition, without entries";

    SalonEntity s;
    s.sinif = 9;
    s.bloklar = QList<SalonBlokEntity>(2);
    ASSERT_TRUE(vt().salon().ekle(s));
    PlanEntity p;
    PlanDagilimEntity d;
    // The seat and the duty name the hall but belong to the plan. Deleting the hall takes its
    // blocks and must leave these two rows.
    d.salonUid = s.uid;
    p.dagilimlar = {d};
    OgretmenGorevEntity g;
    g.salonUid = s.uid;
    p.gorevler = {g};
    ASSERT_TRUE(vt().plan().ekle(p));
    ASSERT_TRUE(vt().salon().sil(s));
    EXPECT_EQ(vt().salonBlok().kayitSayisi(), 0);
    EXPECT_EQ(vt().planDagilim().kayitSayisi(), 1);
    EXPECT_EQ(vt().ogretmenGorev().kayitSayisi(), 1);

    // A parent deleted by its uid leaves its links.
    ASSERT_TRUE(vt().plan().silFromUid(p.uid));
    EXPECT_EQ(vt().planDagilim().kayitSayisi(), 1);
}

TEST_F(BaglantiTest, HizliListeYetimBaglantilariSiler)
{
    DersEntity d;
    d.ogrenciler = {ogrenciBaglantisi(1)};
    ASSERT_TRUE(vt().ders().ekle(d));
    OgrenciEntity o;
    DersOgrenciEntity l;
    l.dersUid = d.uid;
    o.dersler = {l};
    ASSERT_TRUE(vt().ogrenci().ekle(o));
    // Link to student 1 (never stored) and the student's link to d.
    ASSERT_EQ(vt().dersOgrenci().kayitSayisi(), 2);

    dinleyici.sifirla();
    // The fast student list removes the link whose student is not stored and notes it. The link of
    // the stored student stays, although it sits in the same table.
    const auto ogrenciler = vt().ogrenci().listeleHizli();
    ASSERT_EQ(ogrenciler.size(), 1);
    ASSERT_EQ(ogrenciler[0].dersler.size(), 1);
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", d.ogrenciler[0].uid}}));

    // Deleting by uid leaves the student's link behind, which turns it into an orphan for the
    // course list to find.
    ASSERT_TRUE(vt().ders().silFromUid(d.uid));
    dinleyici.sifirla();
    // The clean-up has to run even when no course is left to list; here the result is empty and
    // the orphan is still removed.
    const auto dersler = vt().ders().listeleHizli();
    EXPECT_TRUE(dersler.isEmpty());
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", o.dersler[0].uid}}));
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), 0);
}

TEST_F(BaglantiTest, HizliListeIleNormalListeAyni)
{
    QList<OgretmenEntity> ogretmenler(3);
    for (int i = 0; i < 3; ++i) {
        ogretmenler[i].adSoyad = QStringLiteral("T%1").arg(i);
        // Teacher i gets i cells and i duties, so the first one has none. A listing that joined
        // parents to links and lost parents without any would return two teachers, not three.
        for (int k = 0; k < i; ++k) {
            OgretmenProgramEntity c;
            c.gun = k;
            c.saat = 1;
            ogretmenler[i].programlar.append(c);
            ogretmenler[i].gorevler.append(OgretmenGorevEntity());
        }
    }
    ASSERT_TRUE(vt().ogretmen().ekleToplu(ogretmenler));
    const auto normal = vt().ogretmen().listele();
    const auto hizli = vt().ogretmen().listeleHizli();
    ASSERT_EQ(normal.size(), hizli.size());
    for (int i = 0; i < normal.size(); ++i) {
        EXPECT_EQ(normal[i].uid, hizli[i].uid);
        EXPECT_EQ(normal[i].programlar.size(), hizli[i].programlar.size());
        EXPECT_EQ(normal[i].gorevler.size(), hizli[i].gorevler.size());
        // Equal sizes alone could hide two lists that are wrong in the same way; the count i ties
        // each teacher to what was stored.
        EXPECT_EQ(normal[i].programlar.size(), i);
    }
    EXPECT_EQ(vt().ogretmenGorev().listeleFromOgretmenUid(ogretmenler[2].uid).size(), 2);
}

TEST_F(BaglantiTest, IlkOgrencilerTumListeninSirasiylaVeKendiBaglantilariyla)
{
    // Numbers with ties, stored out of order; each student takes as many
    // courses as its place in the table, and one link has no student.
    const qint64 numaralar[] = {5, 3, 5, 1, 3, 9, 5, 2};
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < 8; ++i) {
        OgrenciEntity o;
        o.numara = numaralar[i];
        // The place in the table is kept in the name, so the expected number of links can be read
        // back after sorting: "O5" must have 5.
        o.adSoyad = QStringLiteral("O%1").arg(i);
        for (int k = 0; k < i; ++k) {
            DersOgrenciEntity l;
            l.dersUid = 100 + k;
            o.dersler.append(l);
        }
        ogrenciler.append(o);
    }
    ASSERT_TRUE(vt().ogrenci().ekleToplu(ogrenciler));
    DersEntity yetimli;
    yetimli.ogrenciler = {ogrenciBaglantisi(1)};
    ASSERT_TRUE(vt().ders().ekle(yetimli));
    // 0 + 1 + ... + 7 = 28 links of the students, plus the one without a stored student, makes 29.
    const qint64 baglantilar = vt().dersOgrenci().kayitSayisi();

    // The whole list sorted as the student list sorts it (stable, by number).
    QList<OgrenciEntity> hepsi = vt().ogrenci().listele(false);
    for (const bool artan : {true, false}) {
        QList<OgrenciEntity> sirali = hepsi;
        // Swapping the operands for the descending order keeps ties in listing order. Reversing
        // the ascending result would turn them around and give a different expected list.
        std::stable_sort(sirali.begin(), sirali.end(), [artan](const OgrenciEntity& a, const OgrenciEntity& b) {
            return artan ? a.numara < b.numara : b.numara < a.numara;
        });
        // 5 cuts through a tie: ascending, the numbers begin 1, 2, 3, 3, 5, and two more fives are
        // left out. 20 asks for more than is stored and must give the 8 that exist.
        for (const int adet : {1, 5, 8, 20}) {
            const auto ilk = vt().ogrenci().listeleIlkNumaraSirali(adet, artan);
            ASSERT_EQ(ilk.size(), std::min<qsizetype>(adet, 8)) << adet;
            for (qsizetype i = 0; i < ilk.size(); ++i) {
                EXPECT_EQ(ilk[i]->uid, sirali[i].uid) << "artan " << artan << ", " << adet << ". " << i;
                const int sira = ilk[i]->adSoyad.mid(1).toInt();
                EXPECT_EQ(ilk[i]->dersler.size(), sira);
                for (const DersOgrenciEntity& l : ilk[i]->dersler)
                    EXPECT_EQ(l.ogrenciUid, ilk[i]->uid);
            }
        }
    }
    // Reading a part of the students never takes the other links for orphans.
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), baglantilar);
}

TEST_F(BaglantiTest, TopluGuncellemeBaglantilariTekIslemdeEsitler)
{
    QList<OgrenciEntity> ogrenciler(2);
    ogrenciler[0].numara = 11;
    ogrenciler[1].numara = 12;
    for (auto& o : ogrenciler)
        for (qint64 ders : {1, 2}) {
            DersOgrenciEntity l;
            l.dersUid = ders;
            o.dersler.append(l);
        }
    ASSERT_TRUE(vt().ogrenci().ekleToplu(ogrenciler));
    ASSERT_EQ(vt().dersOgrenci().kayitSayisi(), 4);

    // First student drops course 1 and takes 3; second keeps its courses.
    DersOgrenciEntity ucuncu;
    ucuncu.dersUid = 3;
    const qint64 birakilan = ogrenciler[0].dersler[0].uid;
    // Course 2 keeps its stored link, course 3 is new, and course 1 is missing, so its link is the
    // single deletion expected from the bulk update.
    ogrenciler[0].dersler = {ogrenciler[0].dersler[1], ucuncu};
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogrenci().guncelleToplu(ogrenciler));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM b WHERE d = %1 ORDER BY c").arg(ogrenciler[0].uid)),
              (QStringList{"2", "3"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM b WHERE d = %1").arg(ogrenciler[1].uid)), QStringList{"2"});
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", birakilan}}));
    EXPECT_EQ(vt().ogrenci().getirFromNumara(12)->uid, ogrenciler[1].uid);
    // An unknown number gives an empty result, not an exception.
    EXPECT_FALSE(vt().ogrenci().getirFromNumara(13).has_value());
}

// The same link seen from the student's side: the course is named here and the student uid is
// filled in when the student is saved.
DersOgrenciEntity dersBaglantisi(qint64 dersUid)
{
    DersOgrenciEntity l;
    l.dersUid = dersUid;
    return l;
}

// A bulk update that holds a student twice: the second update of it starts
// from the links the first one wrote, as two updates one after the other do.
TEST_F(BaglantiTest, TopluGuncellemedeAyniOgrenciIlkGuncellemeninYazdigindanBaslar)
{
    QList<OgrenciEntity> ogrenciler(2);
    ogrenciler[0].dersler = {dersBaglantisi(1), dersBaglantisi(2)};
    ogrenciler[1].dersler = {dersBaglantisi(2)};
    ASSERT_TRUE(vt().ogrenci().ekleToplu(ogrenciler));
    const qint64 a1 = ogrenciler[0].dersler[0].uid;
    const qint64 a2 = ogrenciler[0].dersler[1].uid;
    const qint64 b2 = ogrenciler[1].dersler[0].uid;

    OgrenciEntity ilk = ogrenciler[0];
    // Traced through the bulk update: the first entry turns courses {1, 2} into {2, 3}, so a1
    // goes, a2 stays and a3 is added. The later entry turns {2, 3} into {3}, so a2 goes and a3
    // stays. Comparing the later entry with the links from before the bulk update would miss a3
    // and add course 3 twice.
    ilk.dersler = {dersBaglantisi(2), dersBaglantisi(3)};
    OgrenciEntity ikinci = ogrenciler[0];
    ikinci.dersler = {dersBaglantisi(3)};
    // Another student stands between the two entries, so the repeat has to be recognised even when
    // the entries are not neighbours.
    QList<OgrenciEntity> toplu = {ilk, ogrenciler[1], ikinci};
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogrenci().guncelleToplu(toplu));
    // The uid of the added link is known only after the update has written it into the list that
    // was passed in.
    const qint64 a3 = toplu[0].dersler[1].uid;
    EXPECT_EQ(toplu[2].dersler[0].uid, a3) << "the second update finds the link the first one added";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a||' '||c FROM b WHERE d = %1").arg(ogrenciler[0].uid)),
              QStringList{QStringLiteral("%1 3").arg(a3)});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a||' '||c FROM b WHERE d = %1").arg(ogrenciler[1].uid)),
              QStringList{QStringLiteral("%1 2").arg(b2)});
    // The order follows the entries of the bulk update: a1 is dropped by the first one, a2 by the
    // repeat.
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", a1}, {"b", a2}}));
}

// A bulk update that fails leaves nothing behind that a later update of a
// student would take for its stored links.
TEST_F(BaglantiTest, BasarisizTopluGuncellemedenSonraBaglantilarYenidenOkunur)
{
    QList<OgrenciEntity> ogrenciler(2);
    ogrenciler[0].dersler = {dersBaglantisi(1)};
    ogrenciler[1].dersler = {dersBaglantisi(1)};
    ASSERT_TRUE(vt().ogrenci().ekleToplu(ogrenciler));

    // The first student's new link carries the uid of the second's: its insert fails.
    QList<OgrenciEntity> toplu = ogrenciler;
    DersOgrenciEntity carpisan = dersBaglantisi(4);
    carpisan.uid = ogrenciler[1].dersler[0].uid;
    toplu[0].dersler = {carpisan};
    EXPECT_THROW(vt().ogrenci().guncelleToplu(toplu), VeritabaniHatasi);
    ASSERT_EQ(vt().dersOgrenci().kayitSayisi(), 2) << "rolled back";

    // The second student gets another link, then loses all of them by an update of its own.
    DersOgrenciEntity yeni = dersBaglantisi(5);
    yeni.ogrenciUid = ogrenciler[1].uid;
    // Stored directly in the link table, not through the student. An update that went by links
    // remembered from the failed bulk call would not know this row and would leave it behind.
    ASSERT_TRUE(vt().dersOgrenci().ekle(yeni));
    OgrenciEntity bos = ogrenciler[1];
    bos.dersler.clear();
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogrenci().guncelle(bos));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM b WHERE d = %1").arg(ogrenciler[1].uid)), QStringList{"0"});
    // Both links are noted, the one from the setup and the one added after the failure.
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"b", ogrenciler[1].dersler[0].uid}, {"b", yeni.uid}}));
}

// The process dies in the middle of re-saving a plan (after half of the new
// seats got their ids): the next start finds the old seats, never a mix.
TEST_F(BaglantiTest, CokmeSonrasiEskiKoltuklarKalir)
{
    PlanEntity p;
    p.dagilimlar = QList<PlanDagilimEntity>(100);
    ASSERT_TRUE(vt().plan().ekle(p));
    const QStringList once = sqlite3(QStringLiteral("SELECT a FROM h ORDER BY a"));
    // An SQLite connection must not be carried across fork(), so it is closed first; child and
    // parent then open their own.
    vt().kapat();

    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        int sayac = 0;
        // The time source serves as the place to cut the save: its 150th call ends the child.
        // _exit runs no destructors or exit handlers, so nothing gets the chance to close the
        // database or roll back in an orderly way.
        UniqIdHelper::setSaatKaynagi([&sayac] {
            if (++sayac == 150)
                _exit(3);
            return QDateTime::currentMSecsSinceEpoch() * 1000;
        });
        Veritabani::inst().init(yol());
        p.dagilimlar = QList<PlanDagilimEntity>(300);
        Veritabani::inst().plan().guncelle(p);
        // Reached only if the update was not cut. Status 0 then fails the check in the parent, and
        // leaving here keeps the child from running the remaining tests a second time.
        _exit(0);
    }
    int durum = 0;
    ASSERT_EQ(waitpid(cocuk, &durum, 0), cocuk);
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal has to be
    // ruled out first.
    ASSERT_TRUE(WIFEXITED(durum));
    ASSERT_EQ(WEXITSTATUS(durum), 3) << "the save was cut before it ended";

    // Opening the file again is the restart: SQLite drops the unfinished transaction, and the 100
    // old seats must be what remains.
    vt().init(yol());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM h ORDER BY a")), once);
    EXPECT_EQ(vt().plan().getirFromUid(p.uid)->dagilimlar.size(), 100);
}

// The teacher is left out, since saving the teacher fills it in. Tests that store a duty on its
// own set ogretmenUid themselves.
OgretmenGorevEntity gorev(qint64 planUid, qint64 salonUid)
{
    OgretmenGorevEntity g;
    g.planUid = planUid;
    g.salonUid = salonUid;
    return g;
}

// Stored duties in plans 1 and 2; the list in memory holds a new duty for
// plan 2 in another hall, and one for plan 3. Duties match by their plan.
TEST_F(BaglantiTest, OgretmenGorevleriPlanaGoreEsitlenir)
{
    OgretmenEntity t;
    t.gorevler = {gorev(1, 10), gorev(2, 20)};
    ASSERT_TRUE(vt().ogretmen().ekle(t));
    const qint64 plan1 = t.gorevler[0].uid;
    const qint64 plan2 = t.gorevler[1].uid;

    // Plan 2 moves from hall 20 to hall 25 within its stored row, plan 3 gets a row of its own,
    // and the duty of plan 1 has no match and is deleted.
    t.gorevler = {gorev(2, 25), gorev(3, 0)};
    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogretmen().guncelle(t));
    const QStringList satirlar = sqlite3(QStringLiteral("SELECT a, c, d, e FROM e ORDER BY d"));
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], QStringLiteral("%1|%2|2|25").arg(plan2).arg(t.uid)) << "the plan-2 duty keeps its uid";
    EXPECT_EQ(satirlar[1], QStringLiteral("%1|%2|3|0").arg(t.gorevler[1].uid).arg(t.uid));
    // The new duty must not take over the uid of the deleted one.
    EXPECT_NE(t.gorevler[1].uid, plan1);
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"e", plan1}}));
    EXPECT_EQ(vt().ogretmen().getirFromUid(t.uid)->getYedekGorevSayisi(), 1);
}

// Linked rows whose parent is gone are removed by the fast lists of the
// teacher and hall tables too, each with its own entry; a hall duty without a
// proctor (teacher 0) is no orphan and stays.
TEST_F(BaglantiTest, OgretmenVeSalonHizliListesiYetimleriSiler)
{
    OgretmenEntity t;
    t.gorevler = {gorev(1, 0)};
    t.programlar = QList<OgretmenProgramEntity>(1);
    ASSERT_TRUE(vt().ogretmen().ekle(t));
    OgretmenGorevEntity yetimGorev = gorev(1, 0);
    // No teacher with this uid is stored, which makes the duty an orphan. The teacher's own duty
    // and cell, stored above, show that valid rows survive the same clean-up.
    yetimGorev.ogretmenUid = 424242;
    ASSERT_TRUE(vt().ogretmenGorev().ekle(yetimGorev));
    OgretmenProgramEntity yetimHucre;
    yetimHucre.ogretmenUid = 424242;
    ASSERT_TRUE(vt().ogretmenProgram().ekle(yetimHucre));
    SalonBlokEntity yetimBlok;
    yetimBlok.salonUid = 434343;
    ASSERT_TRUE(vt().salonBlok().ekle(yetimBlok));
    OgretmenGorevEntity gozetmensiz = gorev(1, 0);
    gozetmensiz.ogretmenUid = 0;
    ASSERT_TRUE(vt().ogretmenGorev().ekle(gozetmensiz));

    dinleyici.sifirla();
    const auto ogretmenler = vt().ogretmen().listeleHizli();
    ASSERT_EQ(ogretmenler.size(), 1);
    EXPECT_EQ(ogretmenler[0].gorevler.size(), 1);
    EXPECT_EQ(ogretmenler[0].programlar.size(), 1);
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"e", yetimGorev.uid}, {"f", yetimHucre.uid}}));

    dinleyici.sifirla();
    // No hall was ever stored, so the stray block has to be found without any parent to start
    // from.
    EXPECT_TRUE(vt().salon().listeleHizli().isEmpty());
    EXPECT_EQ(dinleyici.silinenler, (Girdiler{{"l", yetimBlok.uid}}));
    // What is left: two duties (the teacher's own and the one without a proctor), one cell and no
    // block.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT (SELECT count(*) FROM e) || ',' || (SELECT count(*) FROM f) || ',' || (SELECT count(*) FROM l)")),
              QStringList{"2,1,0"});
}

TEST_F(BaglantiTest, KayitliOlmayanEbeveynSilinmezseBaglantilarKalir)
{
    // Links that name course 555, which is not stored.
    DersOgrenciEntity l = ogrenciBaglantisi(1);
    l.dersUid = 555;
    ASSERT_TRUE(vt().dersOgrenci().ekle(l));
    DersEntity yok;
    yok.uid = 555;
    dinleyici.sifirla();
    // The links go only when the parent row was really deleted. Here sil finds no course 555 and
    // returns false, so the link stays and the listener hears of neither a deletion nor a save.
    EXPECT_FALSE(vt().ders().sil(yok));
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), 1);
    EXPECT_TRUE(dinleyici.silinenler.isEmpty());
    EXPECT_EQ(dinleyici.sonKayitSayisi, 0);
}

// A bookkeeping that fails does not turn a written row into a failure.
class BozukDinleyici : public DegisiklikDinleyici
{
public:
    // Throws something other than VeritabaniHatasi, so the save has to cope with a failure that
    // does not come from the database.
    void setSonKayitUtc() override { throw std::runtime_error("settings store is full"); }
    void silinenEkle(const QString&, qint64) override {}
};

TEST_F(BaglantiTest, DefterHatasiYazilaniBozmaz)
{
    BozukDinleyici bozuk;
    DegisiklikKaydi::kur(&bozuk);
    DersEntity d;
    EXPECT_TRUE(vt().ders().ekle(d));
    // Puts the fixture's listener back before bozuk goes out of scope. The check above is an
    // EXPECT, so this line is reached even when that check fails.
    DegisiklikKaydi::kur(&dinleyici);
    EXPECT_EQ(vt().ders().kayitSayisi(), 1);
}

// A write the disk refuses carries the system's reason where it is a full
// disk, a user's quota as much as no space (SQLite tells the two apart), by
// whichever way the statement ran; any other refusal is no full disk.
TEST(SqlBaglantiDiskTest, KotaDaDoluDisktir)
{
    DoluDiskVeritabani::kur(); // under every connection opened next
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kota.db"));
    SqlBaglanti::ac(yol, 1, [](SqlBaglanti& b) { b.calistir(QStringLiteral("CREATE TABLE t (a INTEGER)")); });
    // Code of the refused write, then the code the exception must carry. EIO maps to 0: the write
    // fails too, but must not be reported as a full disk.
    const struct { int kod; int beklenen; } durumlar[] = {{ENOSPC, ENOSPC}, {EDQUOT, EDQUOT}, {EIO, 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::strerror(d.kod));
        // Opened before the refusal is set up, so that it hits the insert and not the opening of
        // the database.
        const auto baglanti = SqlBaglanti::ac(yol, 1, [](SqlBaglanti&) {});
        // Kept in a variable of its own, because constData() points into it and a temporary would
        // be gone after the statement.
        const QByteArray parca = QFile::encodeName(klasor.path());
        const DoluDiskVeritabani::Red red(parca.constData(), d.kod);
        // The same insert as plain SQL text and as a statement with a bound value, because both
        // ways have to pass on the system's code.
        const std::function<void()> yollar[] = {
            [&] { baglanti->calistir(QStringLiteral("INSERT INTO t VALUES (1)")); },
            [&] { baglanti->hamSorgu(QStringLiteral("INSERT INTO t VALUES (?)"), {2}); },
        };
        for (const auto& yaz : yollar) {
            try {
                yaz();
                // Records the failure without leaving the loop, so the other way and the remaining
                // codes are still tried.
                ADD_FAILURE() << "the write went through";
            } catch (const VeritabaniHatasi& e) {
                EXPECT_EQ(e.hataKodu(), d.beklenen) << e.what();
                EXPECT_EQ(e.isDiskDolu(), d.beklenen != 0) << e.what();
            }
        }
    }
    // Six refused inserts, three codes by two ways, must have left no row behind.
    EXPECT_EQ(sqlite3Sorgu(yol, QStringLiteral("SELECT count(*) FROM t")), QStringList{QStringLiteral("0")});
}

} // namespace
