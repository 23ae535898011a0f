// The backup and restore on the program's own exam data base: the open
// connection of Veritabani, its tables, and its close and reopen.
#include "foundation/db/Veritabani.h"
#include "foundation/util/UniqIdHelper.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"
#include "shell/root/KarsilamaEkrani.h"
#include "shell/root/UygulamaBaslat.h"
#include "support/Sqlite3Sorgu.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The program's services bound to a new, empty exam data base.
Veritabani& bosProgramVeritabani()
{
    UniqIdHelper::setCihazNo(7);
    UygulamaBaslat::servisleriBagla();
    Veritabani& vt = Veritabani::inst();
    vt.kapat();
    QFile::remove(Veritabani::getSqlliteVeritabaniYol());
    vt.init();
    return vt;
}

TEST(ProgramYedekTest, AcikVeritabaniYedeklenirVeGeriYuklenir)
{
    Veritabani& vt = bosProgramVeritabani();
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

// The program's binding as a restore cut right after the file was put in
// place sees it: the reopening never comes, as when the program is ended there.
class KesilenVeritabani : public YedekVeritabani
{
public:
    explicit KesilenVeritabani(YedekVeritabani& asil) : _asil(asil) {}
    QString yol() const override { return _asil.yol(); }
    void kapat() override { _asil.kapat(); }
    void ac() override { throw Kesinti{}; } // no std::exception: nothing in the restore goes on
    void yerineBaskasiKonacak() override { _asil.yerineBaskasiKonacak(); }
    bool tumVerileriSil() override { return _asil.tumVerileriSil(); }
    struct Kesinti {};

private:
    YedekVeritabani& _asil;
};

// A restore cut between putting the file in place and reopening it: the next
// start looks at every name of the restored file, also those below the mark
// the replaced file's students had reached.
TEST(ProgramYedekTest, KesilenGeriYuklemedenSonraAdlarinHepsineBakilir)
{
    Veritabani& vt = bosProgramVeritabani();
    const auto ogrenciYaz = [&vt](int uid, const QString& adIfadesi) {
        vt.ogrenci().veritabani().calistir(
            QStringLiteral("INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (%1, 5, %1, 9, 'A', %2, 1, 0, 0)").arg(uid).arg(adIfadesi));
    };
    // The backup: a student an older program stored with a direction mark,
    // and one added later.
    ogrenciYaz(41, QStringLiteral("'Ali' || char(8206)"));
    ogrenciYaz(60, QStringLiteral("'Can'"));
    YedekVeritabani* program = VeriIslemleriOrtami::inst().veritabani;
    ASSERT_NE(program, nullptr);
    const YedekSonuc yedek = YedeklemeHelper(*program).yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();

    // The file in use holds other students, all looked at: the mark stands at 50.
    vt.ogrenci().veritabani().calistir(QStringLiteral("DELETE FROM c"));
    ogrenciYaz(50, QStringLiteral("'Efe'"));
    vt.kapat();
    vt.init();
    vt.kapat();

    KesilenVeritabani kesilen(*program);
    YedeklemeHelper helper(kesilen);
    EXPECT_THROW(helper.yedekGeriYukle(yedek.dosya), KesilenVeritabani::Kesinti);
    vt.init(); // the next start
    EXPECT_EQ(sqlite3Sorgu(vt.acikYol(), QStringLiteral("SELECT a || ':' || f || ':' || length(f) FROM c ORDER BY a")),
              (QStringList{QStringLiteral("41:Ali:3"), QStringLiteral("60:Can:3")}));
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
