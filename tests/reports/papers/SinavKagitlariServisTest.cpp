#include "KagitTestOrtam.h"
#include "../../support/DarDisk.h"
#include "../../support/DiskAdimKaydi.h"
#include "../../support/KlasorAgaci.h"

#include "foundation/files/DosyaHatasi.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers/DersOzelKagit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

void metinYaz(const QString& yol, const QByteArray& metin)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(metin);
}

QStringList surumAdlari(const DersKagitlariPtr& k)
{
    QStringList adlar;
    for (const KagitPdf& pdf : k->kagitlar)
        adlar << QFileInfo(pdf.yol).fileName();
    return adlar;
}

QString kayitAdi(const DersKagitlariPtr& k)
{
    return k->isGenel() ? QStringLiteral("general") : k->dersOzelKagit->ad;
}

class SinavKagitlariServisTest : public KagitTestOrtam
{
protected:
    void okul()
    {
        salon(1, 9, QStringLiteral("A"));
        ders(10, QStringLiteral("Math"), 9);
        ders(20, QStringLiteral("Art"), 9);
        ders(30, QStringLiteral("Biology"), 8);
        ogrenci(101, 5, 9, QStringLiteral("A"), QStringLiteral("Ada"));
        ogrenci(102, 3, 9, QStringLiteral("B"), QStringLiteral("Bora"));
        ogrenci(103, 4, 10, QStringLiteral("A"), QStringLiteral("Cem"));
        ogrenci(104, 9, 9, QStringLiteral("A"), QStringLiteral("Deniz"));
        koltuk(1, 0, 0, 101, 10);
        koltuk(1, 0, 1, 102, 10);
        koltuk(1, 1, 0, 103, 10);
        koltuk(1, 1, 1, 104, 20);
        koltuk(1, 2, 0, 0, 0);
        yaz();
    }
    QString ozelKlasor(qint64 dersId, const QString& ad, const QByteArray& dataDat)
    {
        const QString yol = dersKlasoru(dersId) + ad;
        metinYaz(yol + QStringLiteral("/data.dat"), dataDat);
        return yol;
    }
    // The names of a course's paper records in list order.
    static QStringList ozelKayitlar(const SinavKagitlariServis& s, qint64 dersId)
    {
        QStringList adlar;
        for (const DersKagitlariPtr& k : s.planKagitlari.getDersKagitlari(dersId))
            adlar << kayitAdi(k);
        return adlar;
    }
    DersKagitlariPtr kayit(SinavKagitlariServis& s, qint64 dersId, const QString& ad)
    {
        for (const DersKagitlariPtr& k : s.planKagitlari.kagitlar)
            if (k->ders.uid == dersId && kayitAdi(k) == ad)
                return k;
        return nullptr;
    }
};

// The user picks "a special paper" and fills its form with `cevap`.
void ozelKagidiYazar(const DersOzelKagit& cevap)
{
    SinavKagitlariServis::setArayuz(
        {.secimYap = [](const QString&, const auto&, const QString&) { return std::optional<int>(3); },
         .ozelKagitDuzenle = [cevap](const DersOzelKagit&, const DersEntity&, SinavKagitlariServis&) {
             return QtFuture::makeReadyFuture(std::optional<DersOzelKagit>(cevap));
         }});
}

} // namespace

TEST_F(SinavKagitlariServisTest, LoadsThePlanCoursesByGradeAndName)
{
    okul();
    SinavKagitlariServis s;
    s.init(plan);
    QStringList adlar;
    for (const DersEntity& d : s.dersler)
        adlar << d.ad;
    // Only seated courses, grade first, then name; the course id 0 of the empty seat finds no course.
    EXPECT_EQ(adlar, (QStringList{"Art", "Math"}));
    EXPECT_EQ(s.dagilimlar.size(), 5);
    // One general record per course, folders made.
    ASSERT_EQ(s.planKagitlari.kagitlar.size(), 2);
    EXPECT_TRUE(QFileInfo(dersKlasoru(10)).isDir());
    EXPECT_TRUE(s.planKagitlari.kagitlar[1]->kagitlar.isEmpty());
}

TEST_F(SinavKagitlariServisTest, ScansVersionsInNameOrderAndIgnoresOtherFiles)
{
    okul();
    const QString k = dersKlasoru(10);
    for (const char* ad : {"b.pdf", "a.pdf", "c.PDF", "notes.txt", "pdf", "d.pdf.bak"})
        metinYaz(k + QString::fromLatin1(ad), "x");
    ozelKlasor(10, QStringLiteral("900"), R"({"a":"B paper","b":true,"c":["9a"],"d":[]})");
    ozelKlasor(10, QStringLiteral("800"), R"({"a":"A paper","b":false,"c":[],"d":[104]})");
    metinYaz(k + QStringLiteral("900/v2.pdf"), "x");
    metinYaz(k + QStringLiteral("900/v1.pdf"), "x");
    metinYaz(k + QStringLiteral("900/deeper/v3.pdf"), "x");
    metinYaz(k + QStringLiteral("900/readme.md"), "x");

    SinavKagitlariServis s;
    s.init(plan);
    // Store order: the general record, then special folders in name order.
    QStringList sira;
    for (const DersKagitlariPtr& r : s.planKagitlari.kagitlar)
        if (r->ders.uid == 10)
            sira << kayitAdi(r);
    EXPECT_EQ(sira, (QStringList{"general", "A paper", "B paper"}));
    EXPECT_EQ(surumAdlari(kayit(s, 10, "general")), (QStringList{"a.pdf", "b.pdf"}));
    EXPECT_EQ(surumAdlari(kayit(s, 10, "B paper")), (QStringList{"v1.pdf", "v2.pdf"}));
    EXPECT_EQ(kayit(s, 10, "B paper")->dersOzelKagit->siniflar, QStringList{"9A"});

    // Special records by name, the general one last.
    QStringList ders;
    for (const DersKagitlariPtr& r : s.planKagitlari.getDersKagitlari(10))
        ders << kayitAdi(r);
    EXPECT_EQ(ders, (QStringList{"A paper", "B paper", "general"}));
    EXPECT_EQ(kayitAdi(s.planKagitlari.getGenelDersKagitlari(10)), QStringLiteral("general"));
    EXPECT_EQ(s.planKagitlari.getGenelDersKagitlari(999), nullptr);
}

TEST_F(SinavKagitlariServisTest, DealsVersionsInTurnAndHonoursSpecialPapers)
{
    okul();
    const QString k = dersKlasoru(10);
    metinYaz(k + "a.pdf", "x");
    metinYaz(k + "b.pdf", "x");
    // For classes, but naming a student too: the flag is not consulted.
    ozelKlasor(10, "500", R"({"a":"Class paper","b":true,"c":["10a"],"d":[102]})");
    metinYaz(k + "500/only.pdf", "x");
    // A special paper without versions gives its student no paper at all.
    ozelKlasor(20, "600", R"({"a":"Empty","b":false,"d":[104]})");
    metinYaz(dersKlasoru(20) + "art.pdf", "x");

    SinavKagitlariServis s;
    s.init(plan);
    const auto ogr = [&](qint64 uid) {
        for (const OgrenciEntity& o : s.ogrenciler)
            if (o.uid == uid)
                return o;
        return OgrenciEntity();
    };
    const auto verilen = [&](qint64 ders, qint64 uid) {
        const KagitPdf* pdf = s.planKagitlari.getOgrenciKagit(ders, ogr(uid));
        return pdf ? QFileInfo(pdf->yol).fileName() : QStringLiteral("-");
    };
    // Student 101 (9A) and 104 (9A) take the general paper in turn: a, b, a.
    EXPECT_EQ(verilen(10, 101), "a.pdf");
    EXPECT_EQ(verilen(10, 104), "b.pdf");
    EXPECT_EQ(verilen(10, 101), "a.pdf");
    // 102 is named in the class paper's student list; 103 is in class 10A.
    EXPECT_EQ(verilen(10, 102), "only.pdf");
    EXPECT_EQ(verilen(10, 103), "only.pdf");
    // One version never moves the counter.
    EXPECT_EQ(kayit(s, 10, "Class paper")->sayac, 0);
    EXPECT_EQ(verilen(20, 104), "-");
    EXPECT_EQ(verilen(20, 101), "art.pdf");
    // A rescan starts the rotation again.
    s.initKagitlar();
    EXPECT_EQ(verilen(10, 104), "a.pdf");
}

TEST_F(SinavKagitlariServisTest, ReadsDataFilesStrictlyAndLogsBadOnes)
{
    struct Durum
    {
        const char* metin;
        bool hata;
        QString ad;
        bool isSinif;
        QStringList siniflar;
        QList<qint64> ogrenciler;
    };
    const QString yok = DilGenel::inst().itemBulunmuyor(DilGenel::inst().ad());
    const QList<Durum> durumlar = {
        {R"({"a":"P","b":false,"c":["9a",10],"d":[1,2]})", false, "P", false, {"9A", "10"}, {1, 2}},
        {R"({"a":null,"b":null})", false, yok, true, {}, {}},
        {R"({"c":"9A","d":{"x":1}})", false, yok, true, {}, {}},
        {R"({"d":[175000000012345678]})", false, yok, true, {}, {175000000012345678}},
        {R"({"a":5})", true, "", true, {}, {}},
        {R"({"b":"yes"})", true, "", true, {}, {}},
        {R"({"d":[1.5]})", true, "", true, {}, {}},
        {R"([1,2])", true, "", true, {}, {}},
        {"not json", true, "", true, {}, {}},
        {nullptr, true, "", true, {}, {}},
    };
    int i = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin ? d.metin : "missing file");
        const QString klasor = this->klasor.filePath(QStringLiteral("ozel%1").arg(i++));
        QDir().mkpath(klasor);
        if (d.metin)
            metinYaz(klasor + "/data.dat", d.metin);
        const QByteArray onceki = LogHelper::inst().getLoglarMetni();
        DersOzelKagit k;
        k.klasorYol = klasor;
        k.oku();
        const QByteArray sonraki = LogHelper::inst().getLoglarMetni();
        EXPECT_EQ(sonraki.size() > onceki.size() && sonraki.contains("DersOzelKagit->getDersOzelKagit"), d.hata);
        EXPECT_EQ(k.ad, d.ad);
        EXPECT_EQ(k.isSinif, d.isSinif);
        EXPECT_EQ(k.siniflar, d.siniflar);
        EXPECT_EQ(k.ogrenciler, d.ogrenciler);
    }
}

TEST_F(SinavKagitlariServisTest, WritesDataFileThatReadsBackWithFullIds)
{
    DersOzelKagit k;
    k.klasorYol = klasor.filePath("yaz");
    QDir().mkpath(k.klasorYol);
    k.ad = QStringLiteral("Ünite 3 ğ");
    k.isSinif = false;
    k.ogrenciler = {UniqIdHelper::getUniqueInt(), 175000000012345679};
    k.kaydet();
    DersOzelKagit okunan;
    okunan.klasorYol = k.klasorYol;
    okunan.oku();
    EXPECT_EQ(okunan.ad, k.ad);
    EXPECT_FALSE(okunan.isSinif);
    EXPECT_EQ(okunan.ogrenciler, k.ogrenciler);
    // The copy takes everything but the folder.
    DersOzelKagit kopya;
    kopya.klasorYol = "elsewhere";
    kopya.setKopya(k);
    EXPECT_EQ(kopya.klasorYol, "elsewhere");
    EXPECT_EQ(kopya.ogrenciler, k.ogrenciler);
}

// A data file that cannot be written whole (a size limit, a sync the disk
// refuses) is no save: it throws with the system's error number as a failed
// write, and the file on disk keeps its old bytes.
TEST_F(SinavKagitlariServisTest, ADataFileNotWrittenWholeKeepsItsOldBytes)
{
    struct Durum
    {
        const char* ad;
        bool boyutSiniri;
        int beklenenKod;
    };
    for (const Durum& d : {Durum{"a size limit", true, EFBIG}, Durum{"a refused sync", false, EIO}}) {
        SCOPED_TRACE(d.ad);
        DersOzelKagit k;
        k.klasorYol = klasor.filePath(QString::fromLatin1(d.ad));
        const QByteArray eski = R"({"a":"Old","b":true,"c":["9A"],"d":[]})";
        metinYaz(k.dosyaYol(), eski);
        k.ad = QStringLiteral("A much longer name than the old one");
        k.siniflar = {QStringLiteral("9A"), QStringLiteral("9B"), QStringLiteral("10C")};
        DiskAdimKaydi kayit;
        if (!d.boyutSiniri)
            kayit.veriEsitlemeHatasi = EIO;
        int kod = 0;
        bool yazma = false;
        {
            std::optional<DosyaBoyuSiniri> sinir;
            if (d.boyutSiniri)
                sinir.emplace(rlim_t(eski.size()));
            try {
                k.kaydet();
            } catch (const DosyaHatasi& e) {
                kod = e.hataKodu();
                yazma = e.isYazma();
            }
        }
        EXPECT_EQ(kod, d.beklenenKod);
        EXPECT_TRUE(yazma);
        QFile f(k.dosyaYol());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), eski);
        EXPECT_EQ(QDir(k.klasorYol).entryList(QDir::Files | QDir::Hidden), QStringList{"data.dat"});
    }
}

// An edit whose data file cannot be saved is told in table words, and the
// list shows what the file still holds.
TEST_F(SinavKagitlariServisTest, AnEditThatCannotBeSavedIsToldAndChangesNothing)
{
    okul();
    const QByteArray eski = R"({"a":"Only Bora","b":false,"d":[102]})";
    ozelKlasor(10, "ozel", eski);
    SinavKagitlariServis s;
    s.init(plan);
    const DersKagitlariPtr ozel = kayit(s, 10, "Only Bora");
    ASSERT_NE(ozel, nullptr);
    DersOzelKagit cevap = *ozel->dersOzelKagit;
    cevap.ad = "Bora again";
    SinavKagitlariServis::Arayuz arayuz;
    arayuz.ozelKagitDuzenle = [&](const DersOzelKagit&, const DersEntity&, SinavKagitlariServis&) {
        return QtFuture::makeReadyFuture(std::optional<DersOzelKagit>(cevap));
    };
    SinavKagitlariServis::setArayuz(arayuz);
    DiskAdimKaydi kayitlar;
    kayitlar.veriEsitlemeHatasi = EIO;
    sunucu.toastlar.clear();
    bekle(s.onOzelDersGuncelle(ozel));
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_TRUE(sunucu.toastlar[0].endsWith(DilGenel::inst().veriKaydedilemedi())) << sunucu.toastlar[0].toStdString();
    EXPECT_NE(kayit(s, 10, "Only Bora"), nullptr);
    EXPECT_EQ(kayit(s, 10, "Bora again"), nullptr);
    QFile f(dersKlasoru(10) + "ozel/data.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), eski);
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("SinavKagitlariServis->onOzelDersGuncelle"));
}

// A new special paper the disk refuses is told as a full disk and leaves no
// folder, now or when the plan is opened again.
TEST_F(SinavKagitlariServisTest, ASpecialPaperThatCannotBeSavedIsNotListed)
{
    okul();
    SinavKagitlariServis s;
    s.init(plan);
    DersOzelKagit cevap;
    cevap.ad = "Only Bora";
    cevap.isSinif = false;
    cevap.ogrenciler = {102};
    ozelKagidiYazar(cevap);
    sunucu.toastlar.clear();
    {
        DiskAdimKaydi kayitlar;
        kayitlar.veriEsitlemeHatasi = ENOSPC;
        bekle(s.kagitEkle(kayit(s, 10, "general")));
    }
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_TRUE(sunucu.toastlar[0].endsWith(DilGenel::inst().diskDoluVeriKaydedilemedi())) << sunucu.toastlar[0].toStdString();
    EXPECT_EQ(ozelKayitlar(s, 10), QStringList{"general"});
    EXPECT_EQ(QDir(dersKlasoru(10)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    SinavKagitlariServis yeniden;
    yeniden.init(plan);
    EXPECT_EQ(ozelKayitlar(yeniden, 10), QStringList{"general"});
}

// Folders left without their data file by an older version: one that holds
// files is listed under its folder name with its versions, and can be
// edited and deleted; an empty one is no paper.
TEST_F(SinavKagitlariServisTest, OldFoldersWithFilesAreListedUnderTheirName)
{
    okul();
    kagitYap(dersKlasoru(10) + "1234/eski.pdf", {"OLD"});
    metinYaz(dersKlasoru(10) + "5678/notlar.txt", "x");
    ASSERT_TRUE(QDir().mkpath(dersKlasoru(10) + "9999"));
    SinavKagitlariServis s;
    s.init(plan);
    EXPECT_EQ(ozelKayitlar(s, 10), (QStringList{"1234", "5678", "general"}));
    const DersKagitlariPtr eski = kayit(s, 10, "1234");
    ASSERT_NE(eski, nullptr);
    EXPECT_EQ(surumAdlari(eski), QStringList{"eski.pdf"});

    DersOzelKagit cevap;
    cevap.ad = "Old paper";
    cevap.siniflar = {"9A"};
    SinavKagitlariServis::setArayuz({.secimYap = {}, .ozelKagitDuzenle = [&](const DersOzelKagit& k, const DersEntity&,
                                                             SinavKagitlariServis&) {
        EXPECT_EQ(k.ad, "1234");
        return QtFuture::makeReadyFuture(std::optional<DersOzelKagit>(cevap));
    }});
    bekle(s.onOzelDersGuncelle(eski));
    const DersKagitlariPtr kaydedilen = kayit(s, 10, "Old paper");
    ASSERT_NE(kaydedilen, nullptr);
    EXPECT_EQ(surumAdlari(kaydedilen), QStringList{"eski.pdf"});
    EXPECT_EQ(kaydedilen->dersOzelKagit->siniflar, QStringList{"9A"});

    s.onOzelDersSil(kayit(s, 10, "5678"));
    EXPECT_FALSE(QFileInfo::exists(dersKlasoru(10) + "5678"));
    EXPECT_EQ(ozelKayitlar(s, 10), (QStringList{"Old paper", "general"}));
}

// Paper folders are not in the data base, so after a restart with the clock
// set back a new paper's number may name another paper's folder: it takes
// another name, a refused save removes only the folder it made, and a saved
// one lists with none of the other paper's files.
TEST_F(SinavKagitlariServisTest, ANewPaperNeverTakesAnotherPapersFolder)
{
    okul();
    const qint64 cihazNo = UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani;
    UniqIdHelper::setSaatKaynagi([] { return qint64(1704067200) * 1000000; }); // the clock set back
    const qint64 son = UniqIdHelper::sonDeger();
    const auto sonraki = [&](qint64 kac) { return QString::number((son + kac) * UniqIdHelper::cihazCarpani + cihazNo); };
    // The papers made before the restart, under the next two numbers.
    const QByteArray eski = R"({"a":"Only Bora","b":false,"d":[102]})";
    for (qint64 kac : {1, 2}) {
        ozelKlasor(10, sonraki(kac), eski);
        metinYaz(dersKlasoru(10) + sonraki(kac) + "/v1.pdf", "%PDF old");
    }
    const auto klasorler = [&] {
        QStringList l = QDir(dersKlasoru(10)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        l.sort();
        return l;
    };
    const auto eskilerYerinde = [&] {
        for (qint64 kac : {1, 2}) {
            const QString k = dersKlasoru(10) + sonraki(kac);
            EXPECT_EQ(QDir(k).entryList(QDir::Files, QDir::Name), (QStringList{"data.dat", "v1.pdf"})) << k.toStdString();
            QFile f(k + "/data.dat");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), eski);
        }
    };
    DersOzelKagit cevap;
    cevap.ad = "New paper";
    cevap.isSinif = false;
    cevap.ogrenciler = {101};
    ozelKagidiYazar(cevap);
    SinavKagitlariServis s;
    s.init(plan);
    const QStringList once = klasorler();
    {
        DiskAdimKaydi kayitlar;
        kayitlar.veriEsitlemeHatasi = ENOSPC;
        bekle(s.kagitEkle(kayit(s, 10, "general")));
    }
    eskilerYerinde();
    EXPECT_EQ(klasorler(), once) << "the refused save removed only its own folder";

    UniqIdHelper::setSonDeger(son); // started again
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    eskilerYerinde();
    const DersKagitlariPtr yeni = kayit(s, 10, "New paper");
    ASSERT_NE(yeni, nullptr);
    EXPECT_TRUE(yeni->kagitlar.isEmpty());
    const QString yeniAd = QDir(yeni->dersOzelKagit->klasorYol).dirName();
    EXPECT_FALSE(once.contains(yeniAd)) << yeniAd.toStdString();
    EXPECT_EQ(klasorler().size(), once.size() + 1);
    int eskiKayit = 0;
    for (const DersKagitlariPtr& k : s.planKagitlari.getDersKagitlari(10))
        eskiKayit += kayitAdi(k) == "Only Bora" && surumAdlari(k) == QStringList{"v1.pdf"};
    EXPECT_EQ(eskiKayit, 2);
    UniqIdHelper::setSaatKaynagi({});
}

// A link in a course's paper folder may point at the user's own files: it is
// no paper and no version, whatever it points at.
TEST_F(SinavKagitlariServisTest, ALinkInThePaperFolderIsNoPaper)
{
    okul();
    QTemporaryDir kullanici;
    kullaniciKlasoruYap(kullanici.path());
    const auto once = klasorAgaci(kullanici.path());
    kagitYap(dersKlasoru(10) + "a.pdf", {"A"});
    ozelKlasor(10, "800", R"({"a":"A paper","b":false,"c":[],"d":[104]})");
    kagitYap(dersKlasoru(10) + "800/v1.pdf", {"V1"});
    ASSERT_TRUE(QFile::link(kullanici.path(), dersKlasoru(10) + "4321"));
    ASSERT_TRUE(QFile::link(kullanici.filePath("odev.pdf"), dersKlasoru(10) + "link.pdf"));
    ASSERT_TRUE(QFile::link(kullanici.filePath("odev.pdf"), dersKlasoru(10) + "800/link.pdf"));

    SinavKagitlariServis s;
    s.init(plan);
    EXPECT_EQ(ozelKayitlar(s, 10), (QStringList{"A paper", "general"}));
    EXPECT_EQ(surumAdlari(kayit(s, 10, "general")), QStringList{"a.pdf"});
    EXPECT_EQ(surumAdlari(kayit(s, 10, "A paper")), QStringList{"v1.pdf"});
    EXPECT_EQ(klasorAgaci(kullanici.path()), once);
}

// A paper folder listed on screen and then replaced by a link to the user's
// folder (or a version by a link to a user's file): deleting it as the user
// would removes at most the link, never what is behind it.
TEST_F(SinavKagitlariServisTest, DeletingAPaperNeverReachesThroughALink)
{
    okul();
    QTemporaryDir kullanici;
    kullaniciKlasoruYap(kullanici.path());
    const auto once = klasorAgaci(kullanici.path());
    const QString ozel = ozelKlasor(10, "4321", R"({"a":"Only Bora","b":false,"c":[],"d":[102]})");
    kagitYap(ozel + "/v1.pdf", {"V1"});
    kagitYap(dersKlasoru(10) + "a.pdf", {"A"});
    SinavKagitlariServis s;
    s.init(plan);
    const DersKagitlariPtr kagit = kayit(s, 10, "Only Bora");
    ASSERT_NE(kagit, nullptr);
    const KagitPdf surum = kayit(s, 10, "general")->kagitlar.value(0);
    ASSERT_EQ(QFileInfo(surum.yol).fileName(), "a.pdf");

    ASSERT_TRUE(QDir(ozel).removeRecursively());
    ASSERT_TRUE(QFile::link(kullanici.path(), ozel));
    ASSERT_TRUE(QFile::remove(surum.yol));
    ASSERT_TRUE(QFile::link(kullanici.filePath("notlar.txt"), surum.yol));
    s.onOzelDersSil(kagit);
    s.kagitSil(surum);

    EXPECT_EQ(klasorAgaci(kullanici.path()), once) << "every file of the user's folder stays";
    EXPECT_FALSE(QFileInfo(ozel).exists() && !QFileInfo(ozel).isSymLink());
    EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(" | ").toStdString();
    EXPECT_EQ(ozelKayitlar(s, 10), QStringList{"general"});
}

// A link to nowhere under the next number is a name taken like any other:
// the new paper takes the number after it and the link is left as it was.
TEST_F(SinavKagitlariServisTest, ADanglingLinkUnderTheNextNumberIsSkipped)
{
    okul();
    const qint64 cihazNo = UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani;
    UniqIdHelper::setSaatKaynagi([] { return qint64(1704067200) * 1000000; }); // the clock set back
    const qint64 son = UniqIdHelper::sonDeger();
    const QString sonraki = QString::number((son + 1) * UniqIdHelper::cihazCarpani + cihazNo);
    const QString hedef = klasor.filePath("gone");
    const QString linkYolu = dersKlasoru(10) + sonraki;
    ASSERT_TRUE(QFile::link(hedef, linkYolu));

    DersOzelKagit cevap;
    cevap.ad = "New paper";
    cevap.ogrenciler = {101};
    ozelKagidiYazar(cevap);
    SinavKagitlariServis s;
    s.init(plan);
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    UniqIdHelper::setSaatKaynagi({});

    EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(" | ").toStdString();
    const DersKagitlariPtr yeni = kayit(s, 10, "New paper");
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(QDir(yeni->dersOzelKagit->klasorYol).dirName(),
              QString::number((son + 2) * UniqIdHelper::cihazCarpani + cihazNo));
    EXPECT_TRUE(QFileInfo(linkYolu).isSymLink());
    EXPECT_EQ(QFileInfo(linkYolu).symLinkTarget(), hedef);
    EXPECT_FALSE(QFileInfo::exists(hedef));
    EXPECT_EQ(ozelKayitlar(s, 10), (QStringList{"New paper", "general"}));
}

TEST_F(SinavKagitlariServisTest, ListsTheCourseStudentsAndClasses)
{
    okul();
    SinavKagitlariServis s;
    s.init(plan);
    QStringList numaralar;
    for (const OgrenciEntity& o : s.getDersOgrencileri(s.dersler[1]))
        numaralar << QString::number(o.numara);
    EXPECT_EQ(numaralar, (QStringList{"3", "4", "5"}));
    EXPECT_EQ(s.getDersSiniflari(s.dersler[1]), (QStringList{"9A", "9B", "10A"}));
    DersEntity yok;
    yok.uid = 12345;
    EXPECT_TRUE(s.getDersSiniflari(yok).isEmpty());
}

TEST_F(SinavKagitlariServisTest, UploadsGeneralVersionsAndRefusesWhatCannotBePrinted)
{
    okul();
    SinavKagitlariServis s;
    s.init(plan);
    QList<QString> basliklar;
    SinavKagitlariServis::setArayuz({.secimYap = [&](const QString& baslik, const auto&, const QString&) {
        basliklar << baslik;
        return std::optional<int>(1);
    }, .ozelKagitDuzenle = {}});
    platform.dosyalar = {kagitYap(kaynak + "/first.pdf", {"F"}), bozukKagitYap(kaynak + "/broken.pdf"),
                         kagitYap(kaynak + "/after.pdf", {"A"})};
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    // The once-per-visit warning, then the refusal that names the file.
    ASSERT_EQ(sunucu.mesajlar.size(), 2);
    EXPECT_EQ(sunucu.mesajlar[0], Dil::inst().sinavKagidiNasilOlmaliUyari());
    EXPECT_EQ(sunucu.mesajlar[1], Dil::inst().itemPdfAcilamadi("broken.pdf"));
    EXPECT_TRUE(QFile::exists(dersKlasoru(10) + "first.pdf"));
    EXPECT_FALSE(QFile::exists(dersKlasoru(10) + "broken.pdf"));
    EXPECT_FALSE(QFile::exists(dersKlasoru(10) + "after.pdf"));

    // A capital extension stops with the warning again; nothing else is copied.
    platform.dosyalar = {kagitYap(kaynak + "/Upper.PDF", {"U"})};
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    EXPECT_EQ(sunucu.mesajlar.size(), 3);
    EXPECT_EQ(sunucu.mesajlar[2], Dil::inst().sinavKagidiNasilOlmaliUyari());
    EXPECT_FALSE(QFile::exists(dersKlasoru(10) + "Upper.PDF"));

    platform.dosyalar = {kagitYap(kaynak + "/second.pdf", {"S"})};
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    EXPECT_EQ(sunucu.mesajlar.size(), 3); // no second warning in one visit
    EXPECT_EQ(surumAdlari(kayit(s, 10, "general")), (QStringList{"first.pdf", "second.pdf"}));

    // Cancelling the choice leaves the tree as it was.
    SinavKagitlariServis::setArayuz({.secimYap = [](const QString&, const auto&, const QString&) {
        return std::optional<int>();
    }, .ozelKagitDuzenle = {}});
    platform.dosyalar = {kagitYap(kaynak + "/third.pdf", {"T"})};
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    EXPECT_FALSE(QFile::exists(dersKlasoru(10) + "third.pdf"));
}

TEST_F(SinavKagitlariServisTest, AddsEditsAndDeletesSpecialPapersThroughTheEditor)
{
    okul();
    SinavKagitlariServis s;
    s.init(plan);
    std::optional<DersOzelKagit> editorCevabi;
    QList<bool> acilanlar;
    SinavKagitlariServis::setArayuz(
        {.secimYap = [](const QString&, const auto&, const QString&) { return std::optional<int>(3); },
         .ozelKagitDuzenle = [&](const DersOzelKagit& k, const DersEntity& d, SinavKagitlariServis&) {
             acilanlar << k.isSinif;
             EXPECT_EQ(d.uid, 10);
             return QtFuture::makeReadyFuture(editorCevabi);
         }});
    // Closed without saving: nothing is written.
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    EXPECT_EQ(acilanlar, QList<bool>{false});
    EXPECT_EQ(QDir(dersKlasoru(10)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);

    DersOzelKagit cevap;
    cevap.ad = "Only Bora";
    cevap.isSinif = false;
    cevap.ogrenciler = {102};
    editorCevabi = cevap;
    platform.dosyalar = {kagitYap(kaynak + "/bora.pdf", {"B"})};
    bekle(s.kagitEkle(kayit(s, 10, "general")));
    const DersKagitlariPtr ozel = kayit(s, 10, "Only Bora");
    ASSERT_NE(ozel, nullptr);
    EXPECT_EQ(ozel->dersOzelKagit->ogrenciler, QList<qint64>{102});
    EXPECT_EQ(surumAdlari(ozel), QStringList{"bora.pdf"});
    EXPECT_TRUE(QFile::exists(ozel->dersOzelKagit->dosyaYol()));

    // Editing writes the new name; the folder stays.
    cevap.ad = "Bora again";
    editorCevabi = cevap;
    const QString klasor = ozel->dersOzelKagit->klasorYol;
    bekle(s.onOzelDersGuncelle(ozel));
    ASSERT_NE(kayit(s, 10, "Bora again"), nullptr);
    EXPECT_EQ(kayit(s, 10, "Bora again")->dersOzelKagit->klasorYol, klasor);

    // A general record has no special paper to edit or delete.
    sunucu.toastlar.clear();
    bekle(s.onOzelDersGuncelle(kayit(s, 10, "general")));
    s.onOzelDersSil(kayit(s, 10, "general"));
    ASSERT_EQ(sunucu.toastlar.size(), 2);
    EXPECT_TRUE(sunucu.toastlar[0].endsWith(Dil::inst().dersOzelKagitTanimliDegil()));

    // Deleting asks first; "no" keeps the folder, "yes" removes it.
    sunucu.cevaplar.enqueue(false);
    s.onOzelDersSil(kayit(s, 10, "Bora again"));
    EXPECT_TRUE(QFileInfo(klasor).isDir());
    EXPECT_TRUE(sunucu.mesajlar.last().contains("\"Bora again\"", Qt::CaseInsensitive)) << sunucu.mesajlar.last().toStdString();
    s.onOzelDersSil(kayit(s, 10, "Bora again"));
    EXPECT_FALSE(QFileInfo(klasor).exists());
    EXPECT_EQ(s.planKagitlari.getDersKagitlari(10).size(), 1);
}

TEST_F(SinavKagitlariServisTest, DeletesAVersionOnlyWhenConfirmed)
{
    okul();
    kagitYap(dersKlasoru(10) + "v1.pdf", {"1"});
    SinavKagitlariServis s;
    s.init(plan);
    const KagitPdf surum = kayit(s, 10, "general")->kagitlar.first();
    sunucu.cevaplar.enqueue(false);
    s.kagitSil(surum);
    EXPECT_TRUE(QFile::exists(surum.yol));
    EXPECT_EQ(sunucu.mesajlar.last(), DilGenel::inst().itemSilinecek("\"v1\"") + ". "
                                          + DilGenel::inst().devamEtmekIstediginizdenEminMisiniz());
    s.kagitSil(surum);
    EXPECT_FALSE(QFile::exists(surum.yol));
    EXPECT_TRUE(kayit(s, 10, "general")->kagitlar.isEmpty());
}
