// The backup and restore on the program's own exam data base: the open
// connection of Veritabani, its tables, and its close and reopen.
#include "foundation/db/Veritabani.h"
#include "foundation/util/UniqIdHelper.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"
#include "shell/root/KarsilamaEkrani.h"
#include "shell/root/UygulamaBaslat.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(ProgramYedekTest, AcikVeritabaniYedeklenirVeGeriYuklenir)
{
    UniqIdHelper::setCihazNo(7);
    UygulamaBaslat::servisleriBagla();
    Veritabani& vt = Veritabani::inst();
    vt.kapat();
    QFile::remove(Veritabani::getSqlliteVeritabaniYol());
    vt.init();
    SalonEntity a;
    a.konum = QStringLiteral("Salon A");
    ASSERT_TRUE(vt.salon().ekle(a));

    YedekVeritabani* program = VeriIslemleriOrtami::inst().veritabani;
    ASSERT_NE(program, nullptr);
    YedeklemeHelper helper(*program);
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    EXPECT_TRUE(vt.isAcik()) << "the backup leaves the connection open";

    SalonEntity b;
    b.konum = QStringLiteral("Salon B");
    ASSERT_TRUE(vt.salon().ekle(b));
    ASSERT_TRUE(vt.salon().silFromUid(a.uid));

    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);
    ASSERT_TRUE(sonuc.basarili()) << sonuc.aciklama.toStdString();
    ASSERT_TRUE(vt.isAcik());
    const QList<SalonEntity> salonlar = vt.salon().listele();
    ASSERT_EQ(salonlar.size(), 1);
    EXPECT_EQ(salonlar.first().konum, QStringLiteral("Salon A"));
    EXPECT_EQ(salonlar.first().uid, a.uid);

    // Deleting everything goes through the same binding.
    EXPECT_TRUE(program->tumVerileriSil());
    EXPECT_FALSE(vt.salon().isVeriMevcut());
    vt.kapat();
}

// The program binds every start-up step; a step left unbound is skipped
// silently, so the badge counts or the notifications would never start.
TEST(ProgramYedekTest, ProgramTumBaslangicAdimlariniBaglar)
{
    UygulamaBaslat::servisleriBagla();
    ASSERT_TRUE(bool(KarsilamaEkrani::servisYapici()));
    const BaslangicServisleri s = KarsilamaEkrani::servisYapici()();
    const struct { const char* ad; bool bagli; } adimlar[] = {
        {"cihazServisInit", bool(s.cihazServisInit)},         {"kaplamalariSifirla", bool(s.kaplamalariSifirla)},
        {"kullanimKontrol", bool(s.kullanimKontrol)},         {"dilCevirileriniYukle", bool(s.dilCevirileriniYukle)},
        {"yerelBildirimInit", bool(s.yerelBildirimInit)},     {"veritabaniInit", bool(s.veritabaniInit)},
        {"veritabaniSistemInit", bool(s.veritabaniSistemInit)}, {"esitlemeYap", bool(s.esitlemeYap)},
        {"ogreticiKontrol", bool(s.ogreticiKontrol)},         {"mesajlariEsitle", bool(s.mesajlariEsitle)},
        {"guncellemeKontrol", bool(s.guncellemeKontrol)},
    };
    for (const auto& a : adimlar)
        EXPECT_TRUE(a.bagli) << a.ad;
    KarsilamaEkrani::servisYapici() = {};
    KarsilamaEkrani::anaEkranYapici() = {};
    KarsilamaEkrani::veritabaniHatasiGosterici() = {};
}

} // namespace
