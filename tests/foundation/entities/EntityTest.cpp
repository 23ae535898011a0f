#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <gtest/gtest.h>

TEST(EntityTest, DersKopyasiBaglantilariKendiKopyasiniTutar)
{
    DersEntity ders;
    ders.uid = 5;
    ders.ad = QStringLiteral("  Matematik ");
    ders.sinif = 9;
    for (qint64 o : {11, 12}) {
        DersOgrenciEntity l;
        l.ogrenciUid = o;
        ders.ogrenciler.append(l);
    }
    DersEntity kopya = ders.getKopya();
    EXPECT_EQ(kopya.ad, QStringLiteral("Matematik"));
    ASSERT_EQ(kopya.ogrenciler.size(), 2);
    kopya.ogrenciler[0].ogrenciUid = 99;
    EXPECT_EQ(ders.ogrenciler[0].ogrenciUid, 11);
    EXPECT_TRUE(kopya.isEsit(ders));
    kopya.uid = 6;
    EXPECT_FALSE(kopya.isEsit(ders));
}

TEST(EntityTest, OgrenciJsonAnahtarlari)
{
    OgrenciEntity o;
    o.uid = 1;
    o.zaman = 2;
    o.numara = 1234;
    o.sinif = 10;
    o.sube = QStringLiteral("B");
    o.adSoyad = QStringLiteral("Ayşe Yılmaz");
    o.cinsiyet = 2;
    o.setIsUyariNotuEkle(true);
    o.setIsSinavlardaSabit(true);
    o.fotograf = QByteArray("jpeg");
    const QVariantMap j = o.toJson();
    EXPECT_EQ(j.keys(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "k"}));
    EXPECT_EQ(j.value("k").toLongLong(), 1);
    EXPECT_EQ(o.numaraAdSoyad(), QStringLiteral("1234 Ayşe Yılmaz"));
}

TEST(EntityTest, OgrenciAramasi)
{
    OgrenciEntity sinifOn;
    sinifOn.sinif = 10;
    sinifOn.numara = 5;
    sinifOn.adSoyad = QStringLiteral("Ali");
    OgrenciEntity numarada;
    numarada.sinif = 9;
    numarada.numara = 2105;
    numarada.adSoyad = QStringLiteral("Veli");
    OgrenciEntity hicbiri;
    hicbiri.sinif = 9;
    hicbiri.numara = 7;
    EXPECT_TRUE(sinifOn.isEslesiyor(QStringLiteral("10")));
    EXPECT_TRUE(numarada.isEslesiyor(QStringLiteral("10")));
    EXPECT_FALSE(hicbiri.isEslesiyor(QStringLiteral("10")));
    EXPECT_TRUE(numarada.isEslesiyor(QStringLiteral("vel")));
}

TEST(EntityTest, TuretilmisDegerler)
{
    SalonEntity s;
    s.sinif = 10;
    s.sube = QStringLiteral("B");
    for (qint64 n : {5, 6}) {
        SalonBlokEntity b;
        b.siraSayisi = n;
        s.bloklar.append(b);
    }
    EXPECT_EQ(s.ad(), QStringLiteral("10B"));
    EXPECT_EQ(s.getKapasite(), 11);

    OgretmenEntity t;
    OgretmenGorevEntity yedek, salonda;
    salonda.salonUid = 3;
    t.gorevler = {yedek, salonda, yedek};
    EXPECT_EQ(t.getYedekGorevSayisi(), 2);
    OgretmenProgramEntity p;
    p.gun = 2;
    p.saat = 3;
    p.sinifSube = QStringLiteral(" 9a");
    t.programlar = {p};
    ASSERT_TRUE(t.getOgretmenProgram(2, 3).has_value());
    EXPECT_FALSE(t.getOgretmenProgram(3, 2).has_value());
    EXPECT_EQ(p.getKopya().sinifSube, QStringLiteral("9A"));

    PlanEntity plan;
    PlanDagilimEntity d;
    d.ogrenciUid = 8;
    d.salonUid = 4;
    plan.dagilimlar = {d};
    EXPECT_TRUE(plan.getOgrenciDagilim(8).has_value());
    EXPECT_TRUE(plan.isSalonDagilimVar(4));
    EXPECT_FALSE(plan.isSalonDagilimVar(5));
    d.setIsOgretmenMasasi();
    EXPECT_EQ(d.sira, -1);
    EXPECT_EQ(d.blok, -1);
}

TEST(EntityTest, OgretmenKopyasiHucreleriTemizlerAlmaAynenAlir)
{
    OgretmenEntity t;
    t.adSoyad = QStringLiteral(" Ali Veli ");
    OgretmenProgramEntity p;
    p.gun = 1;
    p.saat = 2;
    p.sinifSube = QStringLiteral(" 9a");
    t.programlar = {p};

    // A copy copies each cell, and a copied cell holds its class tidied.
    const OgretmenEntity kopya = t.getKopya();
    ASSERT_EQ(kopya.programlar.size(), 1);
    EXPECT_EQ(kopya.programlar[0].sinifSube, QStringLiteral("9A"));
    EXPECT_EQ(kopya.adSoyad, QStringLiteral("Ali Veli"));

    // Taking over another teacher takes its cells themselves, as they are.
    OgretmenEntity alan;
    alan.setKopya(t);
    ASSERT_EQ(alan.programlar.size(), 1);
    EXPECT_EQ(alan.programlar[0].sinifSube, QStringLiteral(" 9a"));
    EXPECT_EQ(t.programlar[0].sinifSube, QStringLiteral(" 9a"));
}

TEST(EntityTest, BayrakYalnizBirIkenAcik)
{
    struct Durum
    {
        qint64 deger;
        bool acik;
    };
    for (const Durum d : {Durum{0, false}, Durum{1, true}, Durum{2, false}, Durum{-1, false}}) {
        OgrenciEntity o;
        o.isUyariNotuEkleInt = d.deger;
        o.isSinavlardaSabitInt = d.deger;
        EXPECT_EQ(o.isUyariNotuEkle(), d.acik) << d.deger;
        EXPECT_EQ(o.isSinavlardaSabit(), d.acik) << d.deger;
        PlanEntity p;
        p.isKizErkekYanyanaGelmesinInt = d.deger;
        p.isOgretmenMasasinaOgrenciYerlestirInt = d.deger;
        EXPECT_EQ(p.isKizErkekYanyanaGelmesin(), d.acik) << d.deger;
        EXPECT_EQ(p.isOgretmenMasasinaOgrenciYerlestir(), d.acik) << d.deger;
    }
    OgrenciEntity o;
    o.setIsUyariNotuEkle(true);
    o.setIsSinavlardaSabit(false);
    EXPECT_EQ(o.isUyariNotuEkleInt, 1);
    EXPECT_EQ(o.isSinavlardaSabitInt, 0);
}

// Names are kept composed (NFC), with every line break or tab and the blanks
// around it made one blank, so that the same name typed, pasted or imported
// from another system is stored and matched as one.
TEST(EntityTest, AdlarBirlesikVeTekSatirSaklanir)
{
    const struct
    {
        const char* ad;
        const char* girdi;
        const char* beklenen;
    } durumlar[] = {
        {"decomposed letters", "S\u0327u\u0308kran C\u0327elik", "\u015E\u00FCkran \u00C7elik"},
        {"dotted capital I", "DI\u0307N", "D\u0130N"},
        {"a line break", "Ay\u015Fe\nKaya", "Ay\u015Fe Kaya"},
        {"a Windows line ending", "Ay\u015Fe\r\nKaya", "Ay\u015Fe Kaya"},
        {"a break with blanks and an empty line", "Ay\u015Fe \r\n\r\n Kaya", "Ay\u015Fe Kaya"},
        {"a tab", "Cem\tI\u015F\u0131k", "Cem I\u015F\u0131k"},
        {"a line or paragraph separator", "Ali\u2028Veli\u2029Can", "Ali Veli Can"},
        {"breaks at the ends", "\r\n  Ada \t", "Ada"},
        {"two blanks stay as typed", "Ali  Veli", "Ali  Veli"},
        {"only a break", "\n", ""},
    };
    for (const auto& d : durumlar) {
        const QString beklenen = QString::fromUtf8(d.beklenen);
        EXPECT_EQ(UniqEntity::adKirp(QString::fromUtf8(d.girdi)), beklenen) << d.ad;
        EXPECT_EQ(UniqEntity::adKirp(beklenen), beklenen) << d.ad << ": a stored name stays as it is";
    }
    EXPECT_EQ(UniqEntity::adKirpBuyuk(QStringLiteral("c\u0327 ")), QStringLiteral("\u00C7"));

    // The records' names, as their screens and tables use them.
    OgrenciEntity o;
    o.adSoyad = QStringLiteral("Ay\u015Fe\r\nKaya");
    o.sube = QStringLiteral(" c\u0327");
    o.adlariDuzelt();
    EXPECT_EQ(o.adSoyad, QStringLiteral("Ay\u015Fe Kaya"));
    EXPECT_EQ(o.sube, QStringLiteral("\u00C7"));
    OgretmenEntity t;
    t.adSoyad = QStringLiteral("S\u0327u\u0308kran\tC\u0327elik");
    t.adlariDuzelt();
    EXPECT_EQ(t.adSoyad, QStringLiteral("\u015E\u00FCkran \u00C7elik"));
    DersEntity d;
    d.ad = QStringLiteral("Matematik\n");
    d.adlariDuzelt();
    EXPECT_EQ(d.ad, QStringLiteral("Matematik"));
    SalonEntity s;
    s.sube = QStringLiteral("c\u0327");
    s.adlariDuzelt();
    EXPECT_EQ(s.sube, QStringLiteral("\u00C7"));
}
