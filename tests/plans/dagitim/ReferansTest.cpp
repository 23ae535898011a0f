#include "DagitimKurulum.h"
#include "NaifDagitici.h"
#include "OturmaDenetleyici.h"
#include "plans/dagitim/DagiticiServis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// A random school: a few halls (some with an odd number of blocks, some with
// blocks of different lengths, now and then one without seats), courses with
// repeated names and grades and equal sizes, some students kept in their
// class's room, the two options at random. Seats always suffice.
void rasgeleOkul(DagitimKurulum& k, std::mt19937& r)
{
    auto sayi = [&r](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
    k.plan.setIsOgretmenMasasinaOgrenciYerlestir(sayi(0, 1) == 1);
    k.plan.setIsKizErkekYanyanaGelmesin(sayi(0, 1) == 1);
    const int salonSayisi = sayi(1, 4);
    int yer = 0;
    for (int s = 0; s < salonSayisi; ++s) {
        QList<qint64> bloklar;
        const int blok = sayi(0, 5) == 0 ? 0 : sayi(1, 5);
        for (int b = 0; b < blok; ++b)
            bloklar << sayi(1, 6);
        auto& salon = k.salonEkle(s + 1, 9, QString(QChar('A' + s)), bloklar);
        yer += int(salon.getKapasite()) + (k.plan.isOgretmenMasasinaOgrenciYerlestir() ? 1 : 0);
    }
    const int dersSayisi = sayi(1, 6);
    const int ogrenci = yer == 0 ? 0 : sayi(std::max(1, yer / 3), yer);
    static const QStringList adlar{"Mat", "Fiz", "Kim"};
    for (int d = 0; d < dersSayisi; ++d)
        k.dersEkle(10 + d, adlar[sayi(0, 2)], sayi(9, 10), 0);
    for (int i = 0; i < ogrenci; ++i) {
        const int d = sayi(0, 2) == 0 ? 0 : sayi(0, dersSayisi - 1); // one course is often larger
        const bool sabit = sayi(0, 9) == 0;
        k.ogrenciEkle(d, sayi(0, 2), sabit, 9, QString(QChar('A' + sayi(0, salonSayisi - 1))));
    }
}

TEST(DagiticiServis, naifModelleAyniOturma)
{
    int karsilastirilan = 0;
    for (unsigned tohum = 1; tohum <= 3000; ++tohum) {
        std::mt19937 r(tohum);
        DagitimKurulum k;
        rasgeleOkul(k, r);
        const NaifSonuc beklenen = naifDagit(k);

        SahteDialoglar dialoglar;
        DagiticiServis servis(k.dersDatalari(tohum), k.plan, k.salonlar, dialoglar);
        const bool cevap = servis.dagit();
        SCOPED_TRACE(tohum);

        if (beklenen.sabitBasarisiz) {
            EXPECT_FALSE(cevap);
            EXPECT_EQ(int(servis.sonuc()), int(DagiticiServis::Sonuc::sabitOgrenciYerYok));
            continue;
        }
        ASSERT_FALSE(beklenen.ogrenciKaldi);
        QList<NaifSonuc::Kayit> kayitlar;
        for (const auto& d : k.plan.dagilimlar)
            kayitlar.append({d.salonUid, d.blok, d.sira, d.dersUid});
        ASSERT_EQ(kayitlar, beklenen.kayitlar);
        EXPECT_EQ(servis.yanyanaSayisi(), beklenen.yanyana);
        EXPECT_EQ(servis.caprazSayisi(), beklenen.capraz);
        EXPECT_EQ(servis.arkaArkayaSayisi(), beklenen.arkaArkaya);
        EXPECT_TRUE(cevap);

        const auto denetim = oturmayiDenetle(k, k.plan.dagilimlar, !dialoglar.onaySorulari.isEmpty());
        EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join('\n').toStdString();
        ++karsilastirilan;
    }
    EXPECT_GT(karsilastirilan, 2000);
}

// The same schools with the halls' blocks listed out of column order and
// their column numbers shuffled, with gaps: groups then come in the order
// first needed, and a column's partner may be missing or listed later.
TEST(DagiticiServis, naifModelleAyniOturmaKarisikBloklar)
{
    int karsilastirilan = 0;
    for (unsigned tohum = 1; tohum <= 1500; ++tohum) {
        std::mt19937 r(tohum + 50000);
        DagitimKurulum k;
        rasgeleOkul(k, r);
        for (auto& salon : k.salonlar) {
            QList<qint64> kolonlar;
            qint64 kolon = 0;
            for (int i = 0; i < salon.bloklar.size(); ++i) {
                kolon += std::uniform_int_distribution<int>(0, 3)(r) == 0 ? 2 : 0; // now and then a gap
                kolonlar << kolon++;
            }
            std::shuffle(kolonlar.begin(), kolonlar.end(), r);
            for (int i = 0; i < salon.bloklar.size(); ++i)
                salon.bloklar[i].blokNo = kolonlar[i];
        }
        const NaifSonuc beklenen = naifDagit(k);

        SahteDialoglar dialoglar;
        DagiticiServis servis(k.dersDatalari(tohum), k.plan, k.salonlar, dialoglar);
        const bool cevap = servis.dagit();
        SCOPED_TRACE(tohum);
        if (beklenen.sabitBasarisiz) {
            EXPECT_FALSE(cevap);
            continue;
        }
        QList<NaifSonuc::Kayit> kayitlar;
        for (const auto& d : k.plan.dagilimlar)
            kayitlar.append({d.salonUid, d.blok, d.sira, d.dersUid});
        ASSERT_EQ(kayitlar, beklenen.kayitlar);
        EXPECT_EQ(servis.yanyanaSayisi(), beklenen.yanyana);
        EXPECT_EQ(servis.caprazSayisi(), beklenen.capraz);
        EXPECT_EQ(servis.arkaArkayaSayisi(), beklenen.arkaArkaya);
        EXPECT_EQ(cevap, !beklenen.ogrenciKaldi);
        if (cevap) {
            const auto denetim = oturmayiDenetle(k, k.plan.dagilimlar, !dialoglar.onaySorulari.isEmpty());
            EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join('\n').toStdString();
        }
        ++karsilastirilan;
    }
    EXPECT_GT(karsilastirilan, 1000);
}

} // namespace
