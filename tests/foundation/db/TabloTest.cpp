/*
 * Writes records through the table objects of one Veritabani and checks what comes back. Reads go
 * two ways: through the same tables, which shows the round trip, and through the sqlite3 tool,
 * which shows the stored row without the table layer's own conversions. The fixture gives a new
 * file, device number 77 and a listener that counts save stamps and collects deletion entries.
 * Since the fixture's own setup resets that listener, later counts belong to the test, and a test
 * calls sifirla() again before a step it wants to measure alone.
 */
#include "VeritabaniOrtam.h"

#include "foundation/util/ZamanHelper.h"

namespace {

using TabloTest = VeritabaniOrtam;

TEST_F(TabloTest, OgrenciTumKolonlariylaGidipGelir)
{
    OgrenciEntity o;
    o.numara = 1234;
    o.sinif = 10;
    o.sube = QStringLiteral("  b ");
    o.adSoyad = QStringLiteral("  Ayşe Yılmaz ");
    o.cinsiyet = 2;
    o.setIsUyariNotuEkle(true);
    o.setIsSinavlardaSabit(true);
    // The length is given because the bytes hold a NUL: built from the pointer alone, the array
    // would end after two bytes. Three bytes and "jpeg" make 7, seen below as FFD8006A706567.
    o.fotograf = QByteArray("\xff\xd8\x00jpeg", 7);
    // Taken before the insert, so that zaman >= once shows that ekle() stamped the record itself.
    const qint64 once = ZamanHelper::getTimeStamp();
    ASSERT_TRUE(vt().ogrenci().ekle(o));
    EXPECT_GT(o.uid, 0);
    EXPECT_GE(o.zaman, once);

    const auto okunan = vt().ogrenci().getirFromUid(o.uid);
    ASSERT_TRUE(okunan.has_value());
    EXPECT_EQ(okunan->uid, o.uid);
    EXPECT_EQ(okunan->zaman, o.zaman);
    EXPECT_EQ(okunan->numara, 1234);
    EXPECT_EQ(okunan->sinif, 10);
    EXPECT_EQ(okunan->sube, QStringLiteral("B"));
    EXPECT_EQ(okunan->adSoyad, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(okunan->cinsiyet, 2);
    EXPECT_TRUE(okunan->isUyariNotuEkle());
    EXPECT_TRUE(okunan->isSinavlardaSabit());
    EXPECT_EQ(okunan->fotograf, o.fotograf);
    // The stored row itself, read by another tool.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c,d,e,f,g,h,l,hex(k) FROM c")),
              QStringList{QStringLiteral("1234|10|B|Ayşe Yılmaz|2|1|1|FFD8006A706567")});
}

// Takes the record by value, so the uid and time that ekle() fills in stay in this copy and the
// caller's record is untouched. Names should be passed already tidy, because the JSON of the
// written record is compared with that of the read one. A failed ASSERT leaves only this helper;
// the calling test goes on with its next table.
template <class Tablo, class Kayit>
void gidipGelir(Tablo& tablo, Kayit kayit)
{
    ASSERT_TRUE(tablo.ekle(kayit));
    const auto okunan = tablo.getirFromUid(kayit.uid);
    ASSERT_TRUE(okunan.has_value());
    EXPECT_EQ(okunan->toJson(), kayit.toJson()) << tablo.tabloAdi().toStdString();
    // A second write of the read record changes nothing but the time.
    Kayit ikinci = *okunan;
    ASSERT_TRUE(tablo.guncelle(ikinci));
    QVariantMap once = kayit.toJson();
    QVariantMap sonra = tablo.getirFromUid(kayit.uid)->toJson();
    // Key b is the record's time, which the update may move forward, so it is taken out of both
    // sides before they are compared.
    once.remove(QStringLiteral("b"));
    sonra.remove(QStringLiteral("b"));
    EXPECT_EQ(sonra, once) << tablo.tabloAdi().toStdString();
}

TEST_F(TabloTest, OnKayitTuruTumAlanlariylaGidipGelir)
{
    DersEntity ders;
    ders.ad = QStringLiteral("Edebiyat");
    ders.sinif = 11;
    gidipGelir(vt().ders(), ders);

    // The uids 3 and 4 name no stored lesson or student; a link is accepted without its two ends
    // being present.
    DersOgrenciEntity dersOgrenci;
    dersOgrenci.dersUid = 3;
    dersOgrenci.ogrenciUid = 4;
    gidipGelir(vt().dersOgrenci(), dersOgrenci);

    OgrenciEntity ogrenci;
    ogrenci.numara = 501;
    ogrenci.sinif = 12;
    ogrenci.sube = QStringLiteral("F");
    ogrenci.adSoyad = QStringLiteral("Zeynep Kaya");
    ogrenci.cinsiyet = 2;
    ogrenci.isUyariNotuEkleInt = 1;
    ogrenci.isSinavlardaSabitInt = 1;
    gidipGelir(vt().ogrenci(), ogrenci);

    OgretmenEntity ogretmen;
    ogretmen.adSoyad = QStringLiteral("Ali Veli");
    gidipGelir(vt().ogretmen(), ogretmen);

    OgretmenGorevEntity gorev;
    gorev.ogretmenUid = 5;
    gorev.planUid = 6;
    gorev.salonUid = 7;
    gidipGelir(vt().ogretmenGorev(), gorev);

    OgretmenProgramEntity program;
    program.ogretmenUid = 5;
    program.gun = 4;
    program.saat = 8;
    program.sinifSube = QStringLiteral("11-C");
    gidipGelir(vt().ogretmenProgram(), program);

    PlanEntity plan;
    plan.ad = QStringLiteral("Ara sınav");
    plan.tarih = 1780000000;
    plan.saat = 2;
    plan.isKizErkekYanyanaGelmesinInt = 1;
    gidipGelir(vt().plan(), plan);

    PlanDagilimEntity dagilim;
    dagilim.planUid = 1;
    dagilim.dersUid = 2;
    dagilim.ogrenciUid = 3;
    dagilim.salonUid = 4;
    // Sets sira and blok to -1, so this round trip also covers negative seat values.
    dagilim.setIsOgretmenMasasi();
    gidipGelir(vt().planDagilim(), dagilim);

    SalonEntity salon;
    salon.sinif = 9;
    salon.sube = QStringLiteral("A");
    salon.konum = QStringLiteral("Zemin kat");
    gidipGelir(vt().salon(), salon);

    SalonBlokEntity blok;
    blok.salonUid = 9;
    blok.blokNo = 2;
    blok.siraSayisi = 7;
    gidipGelir(vt().salonBlok(), blok);
}

TEST_F(TabloTest, BosKolonlarSifirOkunur)
{
    // Inserted by the tool to get rows the table layer did not write: columns left out are NULL,
    // and the text of e keeps its blanks. A statement without output gives an empty list.
    ASSERT_TRUE(sqlite3(QStringLiteral("INSERT INTO c (a) VALUES (5); INSERT INTO k (a, e) VALUES (6, ' x ');")).isEmpty());
    const auto o = vt().ogrenci().getirFromUid(5);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->sinif, 0);
    EXPECT_EQ(o->cinsiyet, 0);
    EXPECT_EQ(o->isUyariNotuEkleInt, 0);
    EXPECT_EQ(o->isSinavlardaSabitInt, 0);
    EXPECT_EQ(o->adSoyad, QString());
    EXPECT_FALSE(o->fotograf.has_value());

    auto s = vt().salon().getirFromUid(6);
    ASSERT_TRUE(s.has_value());
    // Unlike a student's class, a hall's class is optional: NULL stays "no value" and does not
    // become 0.
    EXPECT_FALSE(s->sinif.has_value());
    // The row holds ' x ', so the blanks are removed on reading, not only on writing.
    EXPECT_EQ(s->konum, QStringLiteral("x"));
    ASSERT_TRUE(vt().salon().guncelle(*s));
    // The update must write the missing class back as NULL, not 0. quote() turns NULL into visible
    // text, which would otherwise print as an empty field.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT quote(c) FROM k")), QStringList{"NULL"});
}

TEST_F(TabloTest, DigerKayitlarGidipGelir)
{
    PlanEntity p;
    p.ad = QStringLiteral(" Dönem sonu ");
    p.tarih = 1772701620;
    p.saat = 3;
    p.setIsKizErkekYanyanaGelmesin(true);
    p.setIsOgretmenMasasinaOgrenciYerlestir(true);
    ASSERT_TRUE(vt().plan().ekle(p));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c,d,e,f,g FROM g")), QStringList{"Dönem sonu|1772701620|3|1|1"});
    const auto pk = vt().plan().getirFromUid(p.uid);
    ASSERT_TRUE(pk.has_value());
    // The expected record is p with its uid and time as ekle() set them, and only the name
    // replaced by its trimmed form.
    EXPECT_EQ(pk->toJson(), [&] {
        PlanEntity b = p;
        b.ad = QStringLiteral("Dönem sonu");
        return b.toJson();
    }());

    PlanDagilimEntity d;
    d.planUid = 1;
    d.dersUid = 2;
    d.ogrenciUid = 3;
    d.salonUid = 4;
    d.sira = -2;
    d.blok = -2;
    ASSERT_TRUE(vt().planDagilim().ekle(d));
    EXPECT_EQ(vt().planDagilim().getirFromUid(d.uid)->toJson(), d.toJson());

    OgretmenGorevEntity g;
    g.ogretmenUid = 8;
    g.planUid = 9;
    g.salonUid = 0;
    ASSERT_TRUE(vt().ogretmenGorev().ekle(g));
    EXPECT_EQ(vt().ogretmenGorev().getirFromUid(g.uid)->toJson(), g.toJson());

    // A timetable cell keeps its class text as typed; only copies tidy it.
    OgretmenProgramEntity c;
    c.ogretmenUid = 8;
    c.gun = 6;
    c.saat = 9;
    c.sinifSube = QStringLiteral(" 9a");
    ASSERT_TRUE(vt().ogretmenProgram().ekle(c));
    const auto ck = vt().ogretmenProgram().getirFromUid(c.uid);
    EXPECT_EQ(ck->sinifSube, QStringLiteral(" 9a"));
    EXPECT_EQ(ck->getKopya().sinifSube, QStringLiteral("9A"));
    EXPECT_EQ(ck->toJson(), c.toJson());

    DersEntity ders;
    ders.ad = QStringLiteral("Kimya ");
    ders.sinif = 12;
    ASSERT_TRUE(vt().ders().ekle(ders));
    // The name was given as "Kimya " and is found without the blank. Both parts must match: the
    // same name with class 11 finds nothing.
    EXPECT_EQ(vt().ders().getirFromAdSinif(QStringLiteral("Kimya"), 12)->uid, ders.uid);
    EXPECT_FALSE(vt().ders().getirFromAdSinif(QStringLiteral("Kimya"), 11).has_value());

    OgretmenEntity t;
    t.adSoyad = QStringLiteral(" Mehmet Öz ");
    ASSERT_TRUE(vt().ogretmen().ekle(t));
    EXPECT_EQ(vt().ogretmen().getirFromAd(QStringLiteral("Mehmet Öz"))->uid, t.uid);
    // Names are looked up in their stored form: composed, on one line.
    EXPECT_EQ(vt().ogretmen().getirFromAd(QStringLiteral("Mehmet\r\nO\u0308z"))->uid, t.uid);
    EXPECT_EQ(vt().ders().getirFromAdSinif(QStringLiteral("Kimya\t"), 12)->uid, ders.uid);

    SalonEntity s;
    s.sinif = 10;
    s.sube = QStringLiteral("b");
    s.konum = QStringLiteral(" 2. kat ");
    ASSERT_TRUE(vt().salon().ekle(s));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c,d,e FROM k")), QStringList{"10|B|2. kat"});
    EXPECT_TRUE(vt().salon().getirFromSinifSube(10, QStringLiteral("B")).has_value());
    // The branch is compared exactly as passed: "b" was stored as "B" and is found only as "B".
    // Callers must give the stored form here, while the name lookups above tidy their argument
    // first.
    EXPECT_FALSE(vt().salon().getirFromSinifSube(10, QStringLiteral("b")).has_value());
}

TEST_F(TabloTest, KullaniciMetniSqlDegistirmez)
{
    OgrenciEntity o;
    // The quote and the statement after it must stay plain text: the name reads back unchanged,
    // and the count at the end still finds table c with its one row.
    o.adSoyad = QStringLiteral("x'); DROP TABLE c; --");
    o.sube = QStringLiteral("\"a\"");
    ASSERT_TRUE(vt().ogrenci().ekle(o));
    EXPECT_EQ(vt().ogrenci().getirFromUid(o.uid)->adSoyad, o.adSoyad);
    EXPECT_EQ(vt().ogretmen().getirFromAd(QStringLiteral("' OR '1'='1")), std::nullopt);
    EXPECT_EQ(vt().ogrenci().kayitSayisi(), 1);
}

TEST_F(TabloTest, TemelIslemlerinKenarDurumlari)
{
    auto& tablo = vt().ders();
    EXPECT_FALSE(tablo.getSonEklenen().has_value());
    EXPECT_EQ(tablo.kayitSayisi(), 0);
    EXPECT_FALSE(tablo.isVeriMevcut());
    EXPECT_FALSE(tablo.getirFromUid(42).has_value());
    QList<DersEntity> bos;
    // An empty batch counts as success, while clearing an empty table answers false because no row
    // went. Neither stamps a save.
    EXPECT_TRUE(tablo.ekleToplu(bos));
    EXPECT_FALSE(tablo.hepsiniSil());
    EXPECT_EQ(dinleyici.sonKayitSayisi, 0);

    // An update of a record that was never written finds no row but gets a uid.
    DersEntity yeni;
    EXPECT_FALSE(tablo.guncelle(yeni));
    EXPECT_GT(yeni.uid, 0);
    EXPECT_EQ(tablo.kayitSayisi(), 0);

    // A second insert with the same uid fails with the engine's error and writes no link.
    DersEntity d;
    ASSERT_TRUE(tablo.ekle(d));
    DersEntity ikiz;
    // A uid that is already set is kept by ekle(), not replaced, which is what makes the collision
    // possible.
    ikiz.uid = d.uid;
    ikiz.ogrenciler = {DersOgrenciEntity()};
    EXPECT_THROW(tablo.ekle(ikiz), VeritabaniHatasi);
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), 0);
    EXPECT_EQ(tablo.getSonEklenen()->uid, d.uid);

    // Deleting what is not stored answers false and leaves no entry.
    dinleyici.sifirla();
    DersEntity yok;
    yok.uid = 12345;
    EXPECT_FALSE(tablo.sil(yok));
    EXPECT_TRUE(dinleyici.silinenler.isEmpty());
}

TEST_F(TabloTest, SilinenKayitGirdileri)
{
    QList<OgrenciEntity> ogrenciler(3);
    ASSERT_TRUE(vt().ogrenci().ekleToplu(ogrenciler));
    EXPECT_EQ(vt().ogrenci().kayitSayisi(), 3);
    EXPECT_GE(dinleyici.sonKayitSayisi, 1);

    dinleyici.sifirla();
    ASSERT_TRUE(vt().ogrenci().sil(ogrenciler[0]));
    EXPECT_EQ(dinleyici.silinenler, (QList<std::pair<QString, qint64>>{{"c", ogrenciler[0].uid}}));
    EXPECT_GE(dinleyici.sonKayitSayisi, 1);

    // Bulk delete: one entry per record, even for one that is not stored.
    dinleyici.sifirla();
    OgrenciEntity hayalet;
    hayalet.uid = 999;
    // Answers true although 999 is not stored, and the entries follow the order of the list. This
    // differs from sil(), which leaves no entry for a missing record.
    ASSERT_TRUE(vt().ogrenci().silToplu({ogrenciler[1], hayalet}));
    EXPECT_EQ(dinleyici.silinenler, (QList<std::pair<QString, qint64>>{{"c", ogrenciler[1].uid}, {"c", 999}}));

    // Deletes by a condition leave none.
    dinleyici.sifirla();
    EXPECT_TRUE(vt().ogrenci().silFromUid(ogrenciler[2].uid));
    EXPECT_TRUE(dinleyici.silinenler.isEmpty());
    EXPECT_EQ(dinleyici.sonKayitSayisi, 1);
    EXPECT_EQ(vt().ogrenci().kayitSayisi(), 0);
}

TEST_F(TabloTest, TopluEklemeYaHepYaHic)
{
    DersEntity mevcut;
    ASSERT_TRUE(vt().ders().ekle(mevcut));
    dinleyici.sifirla();
    QList<DersEntity> liste(3);
    // The first two inserts succeed before this one fails, so a count of 1 afterwards means they
    // were rolled back. The stamp has to wait for the whole batch.
    liste[2].uid = mevcut.uid; // the third one collides
    EXPECT_THROW(vt().ders().ekleToplu(liste), VeritabaniHatasi);
    EXPECT_EQ(vt().ders().kayitSayisi(), 1);
    EXPECT_EQ(dinleyici.sonKayitSayisi, 0) << "nothing was written, nothing is stamped";

    // A batch made by a caller is one transaction too.
    {
        // The inner scope matters: the batch ends without commit() when it is destroyed, which
        // undoes the insert before the count is read.
        SqlBatch batch(vt().ders().veritabani());
        DersEntity a;
        vt().ders().ekleBase(a, &batch);
        // dropped without a commit
    }
    EXPECT_EQ(vt().ders().kayitSayisi(), 1);
    {
        SqlBatch batch(vt().ders().veritabani());
        DersEntity a;
        DersEntity b;
        vt().ders().ekleBase(a, &batch);
        vt().ders().ekleBase(b, &batch);
        batch.commit();
    }
    // One record from before plus the two committed together; the dropped one is not among them.
    EXPECT_EQ(vt().ders().kayitSayisi(), 3);
}

TEST_F(TabloTest, CihazNumarasizEklemeHicbirSeyYazmaz)
{
    // With device number 0 no uid can be made, so ekle() throws before the student or its link is
    // stored. The fixture sets 77 again for the next test.
    UniqIdHelper::setCihazNo(0);
    OgrenciEntity o;
    o.dersler = {DersOgrenciEntity()};
    EXPECT_THROW(vt().ogrenci().ekle(o), UniqIdHatasi);
    EXPECT_EQ(vt().ogrenci().kayitSayisi(), 0);
    EXPECT_EQ(vt().dersOgrenci().kayitSayisi(), 0);
}

TEST_F(TabloTest, IdlerArtarakVerilir)
{
    QList<PlanDagilimEntity> koltuklar(50);
    ASSERT_TRUE(vt().planDagilim().ekleToplu(koltuklar));
    for (int i = 1; i < koltuklar.size(); ++i)
        EXPECT_GT(koltuklar[i].uid, koltuklar[i - 1].uid);
    // The device number is the remainder of a uid divided by cihazCarpani, so uids made under
    // different device numbers cannot be equal.
    EXPECT_EQ(koltuklar.last().uid % UniqIdHelper::cihazCarpani, 77);
}

// A receiver of rows that runs the same query again gets its full answer and
// leaves the outer read where it was.
TEST_F(TabloTest, IcIceAyniSorgu)
{
    QList<DersEntity> dersler(3);
    ASSERT_TRUE(vt().ders().ekleToplu(dersler));
    auto& db = vt().ders().veritabani();
    const QString sql = QStringLiteral("SELECT a FROM a ORDER BY a");
    int dis = 0;
    int ic = 0;
    db.hamSorguHer(sql, {}, [&](const SqlSatir&) {
        ++dis;
        // Runs while the outer read is still open on the same SQL text. If both shared one running
        // statement, the inner read would move or end the outer one. Three outer rows, each
        // reading three rows, give 9.
        ic += int(db.hamSorgu(sql).size());
    });
    EXPECT_EQ(dis, 3);
    EXPECT_EQ(ic, 9);
    EXPECT_EQ(db.hamSorgu(sql).size(), 3);
}

} // namespace
