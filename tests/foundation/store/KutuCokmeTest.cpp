// Crash tests of the box format: a scripted series of writes is cut at every
// byte, garbled byte by byte, cut at thousands of random points, and a
// compaction is stopped at each of its steps. Every reopening must give
// exactly the records of some completed write and lose none before the cut.
#include "KutuTestYardim.h"

#include "foundation/store/KutuHatasi.h"
#include "foundation/store/MesajDosya.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KutuTestYardim;

namespace {

// The file after each write and what the box held then.
struct Senaryo {
    QByteArray dosya;
    QList<qint64> boylar;    // boylar[i]: file size after i writes (boylar[0] = 0)
    QStringList durumlar;    // durumlar[i]: content after i writes
};

// Many small files are opened here; memory-backed storage keeps it fast.
QString hizliKlasor()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/virelsa-kutu-XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/virelsa-kutu-XXXXXX");
}

KutuDeger rastgeleDeger(QRandomGenerator& r, int i)
{
    switch (r.bounded(5)) {
    case 0:
        return KutuDeger(qint64(r.generate64()));
    case 1:
        return KutuDeger(QStringLiteral("değer %1 ğüşiöç").arg(i));
    case 2:
        return KutuDeger(QByteArray(int(r.bounded(40)), char('a' + i % 26)));
    case 3:
        return KutuDeger(bool(i % 2));
    default:
        return KutuDeger(qint64(i));
    }
}

// Every write makes exactly one frame, and no compaction happens, so the
// file after write i is a prefix of the final file.
Senaryo senaryoYaz(const QString& klasor, quint32 tohum, int adet)
{
    QRandomGenerator r(tohum);
    Senaryo s;
    auto kutu = Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Bellekte, adapterler());
    s.boylar.append(0);
    s.durumlar.append(QString());
    QList<quint32> canli;
    int eski = 0;
    for (int i = 0; i < adet; ++i) {
        const int secim = r.bounded(100);
        if (canli.isEmpty() || secim < 60 || eski >= 55) {
            canli.append(kutu->ekle(KutuDeger(ayar(r.bounded(8) - 1, i, rastgeleDeger(r, i)))));
        } else if (secim < 85) {
            const quint32 k = canli[r.bounded(int(canli.size()))];
            kutu->koy(k, KutuDeger(ayar(2, i, rastgeleDeger(r, i))));
            ++eski;
        } else {
            const quint32 k = canli.takeAt(r.bounded(int(canli.size())));
            kutu->sil(k);
            ++eski;
        }
        s.boylar.append(kutu->dosyaBoyu());
        s.durumlar.append(durum(*kutu));
    }
    EXPECT_EQ(kutu->eskiCerceveSayisi(), eski);
    s.dosya = oku(kutu->dosyaYolu());
    return s;
}

// The content of the box after writes that fit completely below `kesim`.
int tamamlananYazma(const Senaryo& s, qint64 kesim)
{
    int i = 0;
    while (i + 1 < s.boylar.size() && s.boylar[i + 1] <= kesim)
        ++i;
    return i;
}

class KutuCokmeTest : public ::testing::Test
{
protected:
    // Thousands of repairs are expected here; their warnings are not news.
    KutuCokmeTest() : kok(hizliKlasor()), _onceki(qInstallMessageHandler(sessiz)) {}
    ~KutuCokmeTest() override { qInstallMessageHandler(_onceki); }
    static void sessiz(QtMsgType, const QMessageLogContext&, const QString&) {}

    // Opens the given bytes as box "ay" in a clean folder.
    QString acVeOku(const QByteArray& dosya, qint64* kalanBoy = nullptr)
    {
        QDir(deneme()).removeRecursively();
        QDir().mkpath(deneme());
        yaz(QDir(deneme()).filePath(QStringLiteral("ay.kutu")), dosya);
        auto kutu = Kutu::ac(deneme(), QStringLiteral("ay"), KutuTuru::Bellekte, adapterler());
        if (kalanBoy)
            *kalanBoy = oku(kutu->dosyaYolu()).size();
        return durum(*kutu);
    }
    QString deneme() const { return kok.path() + QStringLiteral("/d"); }
    QString senaryoKlasoru() const { return kok.path() + QStringLiteral("/s"); }

    QTemporaryDir kok;
    QtMessageHandler _onceki;
};

} // namespace

TEST_F(KutuCokmeTest, CutAfterEveryByte)
{
    const Senaryo s = senaryoYaz(senaryoKlasoru(), 11, 40);
    const qint64 sonCerceve = s.boylar[s.boylar.size() - 2];
    for (qint64 kesim = 0; kesim <= s.dosya.size(); ++kesim) {
        const int i = tamamlananYazma(s, kesim);
        qint64 kalan = 0;
        ASSERT_EQ(acVeOku(s.dosya.left(kesim), &kalan), s.durumlar[i]) << "cut at " << kesim;
        // The file is shortened to the end of the last good frame.
        ASSERT_EQ(kalan, s.boylar[i]) << "cut at " << kesim;
        if (kesim >= sonCerceve && kesim < s.dosya.size()) {
            ASSERT_EQ(i, s.boylar.size() - 2);
        }
    }
}

TEST_F(KutuCokmeTest, GarbleEveryByte)
{
    const Senaryo s = senaryoYaz(senaryoKlasoru(), 23, 25);
    for (qint64 konum = 0; konum < s.dosya.size(); ++konum) {
        QByteArray bozuk = s.dosya;
        bozuk[konum] = char(bozuk[konum] ^ (1 << (konum % 8)));
        // The frame holding the byte and all after it are gone; none before.
        const int i = tamamlananYazma(s, konum);
        ASSERT_EQ(acVeOku(bozuk), s.durumlar[i]) << "byte " << konum;
    }
    // The damaged file is kept beside the repaired one.
    EXPECT_EQ(dosyalar(deneme(), QStringLiteral(".hasarli")).size(), 1);
}

TEST_F(KutuCokmeTest, ThousandsOfRandomCuts)
{
    QRandomGenerator r(77);
    int kesimler = 0;
    for (quint32 tohum = 1; tohum <= 6; ++tohum) {
        QDir(senaryoKlasoru()).removeRecursively();
        const Senaryo s = senaryoYaz(senaryoKlasoru(), tohum, 150);
        for (int n = 0; n < 500; ++n, ++kesimler) {
            const qint64 kesim = r.bounded(qint64(s.dosya.size() + 1));
            QByteArray dosya = s.dosya.left(kesim);
            // Half of the cuts also leave junk where the torn write stopped
            // (never the byte that was there, which would complete the frame).
            if (n % 2) {
                char cop = char(r.bounded(256));
                if (kesim < s.dosya.size() && cop == s.dosya[kesim])
                    cop = char(~cop);
                dosya += QByteArray(int(r.bounded(30)), cop);
            }
            const int i = tamamlananYazma(s, kesim);
            const QString okunan = acVeOku(dosya);
            ASSERT_EQ(okunan, s.durumlar[i]) << "seed " << tohum << " cut " << kesim;
        }
    }
    EXPECT_GE(kesimler, 3000);
}

TEST_F(KutuCokmeTest, CompactionInterruptedAtEachStep)
{
    // Big enough for several copy chunks, with obsolete frames below the
    // automatic threshold.
    QString beklenen;
    {
        auto kutu = Kutu::ac(senaryoKlasoru(), QStringLiteral("ay"), KutuTuru::Bellekte, adapterler());
        for (int i = 0; i < 3000; ++i)
            kutu->ekle(KutuDeger(ayar(1, i, KutuDeger(QStringLiteral("kayıt %1").arg(i)))));
        for (int i = 0; i < 400; ++i)
            kutu->koy(quint32(i * 7), KutuDeger(ayar(2, i, qint64(i))));
        ASSERT_EQ(kutu->eskiCerceveSayisi(), 400);
        ASSERT_GT(kutu->dosyaBoyu(), 3 * Kutu::OKUMA_TAMPONU);
        beklenen = durum(*kutu);
    }
    const QByteArray asil = oku(QDir(senaryoKlasoru()).filePath(QStringLiteral("ay.kutu")));

    struct Durak {
        SikistirmaAdimi adim;
        int kacinci;
        bool veriyiSil; // the platform removed the old file before the rename
    };
    const QList<Durak> duraklar = {
        {SikistirmaAdimi::KopyaAcildi, 1, false},   {SikistirmaAdimi::ParcaYazildi, 1, false},
        {SikistirmaAdimi::ParcaYazildi, 2, false},  {SikistirmaAdimi::KopyaTamam, 1, false},
        {SikistirmaAdimi::DosyaKapandi, 1, false},  {SikistirmaAdimi::DosyaKapandi, 1, true},
        {SikistirmaAdimi::YenidenAdlandirildi, 1, false},
    };
    for (const Durak& durak : duraklar) {
        QDir(deneme()).removeRecursively();
        QDir().mkpath(deneme());
        yaz(QDir(deneme()).filePath(QStringLiteral("ay.kutu")), asil);
        int gorulen = 0;
        KutuSecenekleri secenekler;
        secenekler.sikistirmaKesintisi = [&](SikistirmaAdimi adim) {
            return !(adim == durak.adim && ++gorulen == durak.kacinci);
        };
        auto kutu = Kutu::ac(deneme(), QStringLiteral("ay"), KutuTuru::Bellekte, adapterler(), secenekler);
        EXPECT_THROW(kutu->sikistir(), KutuHatasi);
        EXPECT_FALSE(kutu->isAcik());
        kutu.reset();
        if (durak.veriyiSil)
            QFile::remove(QDir(deneme()).filePath(QStringLiteral("ay.kutu")));

        auto yeniden = Kutu::ac(deneme(), QStringLiteral("ay"), KutuTuru::Bellekte, adapterler());
        EXPECT_EQ(durum(*yeniden), beklenen) << int(durak.adim) << "/" << durak.kacinci;
        EXPECT_FALSE(QFile::exists(yeniden->kopyaYolu()));
        // The box goes on working: a full compaction now and a reopen.
        yeniden->sikistir();
        yeniden.reset();
        EXPECT_EQ(durum(*Kutu::ac(deneme(), QStringLiteral("ay"), KutuTuru::Bellekte, adapterler())), beklenen);
    }
}
