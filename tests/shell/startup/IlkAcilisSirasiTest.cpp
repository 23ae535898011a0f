/*
 * Checks which screens, tours and prompts IlkAcilisSirasi opens at a start, and which settings it
 * writes. Ana stands in for the main screen: its callbacks read and change its own fields and
 * journal what was opened. Each calistir builds a new IlkAcilisSirasi, while ayar, anaTur and
 * solTur stay in the Ana, so calling it again on the same object plays the next start. The journal
 * is kept too, so a test clears it between starts.
 */
#include "shell/startup/IlkAcilisSirasi.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace {

// A main screen with fake screens and dialogs that answer at once.
struct Ana
{
    QMap<int, qint64> ayar;
    // Seconds, as the two-day limit of 172800 in the video test shows.
    qint64 an = 1'800'000'000;
    bool koltukVar = false;
    bool anaTur = false;
    bool solTur = false;
    QList<std::optional<bool>> kurulumCevaplari; // one per time the screen opens
    QStringList gunluk;

    void calistir()
    {
        IlkAcilisSirasi s;
        // A key that was never written reads as 0, so the sequence sees unset and 0 alike.
        s.ayarOku = [this](IlkAcilisSirasi::Anahtar k) { return ayar.value(int(k), 0); };
        s.ayarYaz = [this](IlkAcilisSirasi::Anahtar k, qint64 d) {
            ayar[int(k)] = d;
            gunluk << QStringLiteral("ayar%1").arg(int(k));
        };
        s.simdi = [this] { return an; };
        s.kullanimGoster = [this] { return !koltukVar; };
        s.kullanimBayragi = [this](bool b) { gunluk << (b ? QStringLiteral("afis") : QStringLiteral("afisYok")); };
        s.kurulumEkrani = [this](std::function<void(std::optional<bool>)> cevap) {
            gunluk << QStringLiteral("kurulum");
            // Uses up one answer per opening; with none left the screen answers true.
            cevap(kurulumCevaplari.isEmpty() ? std::optional<bool>(true) : kurulumCevaplari.takeFirst());
        };
        s.kullanimIstemi = [this](IlkAcilisSirasi::Bitti b) {
            gunluk << QStringLiteral("kullanim");
            b();
        };
        s.anaTurGosterildi = [this] { return anaTur; };
        s.solTurGosterildi = [this] { return solTur; };
        s.anaTurBaslat = [this] {
            anaTur = true; // a tour records its key as it starts
            gunluk << QStringLiteral("anaTur");
        };
        s.solTurBaslat = [this] {
            solTur = true;
            gunluk << QStringLiteral("solTur");
        };
        s.yardimVideoIstemi = [this](IlkAcilisSirasi::Bitti b) {
            gunluk << QStringLiteral("video");
            b();
        };
        s.eokulDogrulama = [this] { gunluk << QStringLiteral("eokul"); };
        bool bitti = false;
        // The fakes answer before they return, so bitti is already set when the check below reads
        // it. A fake that answered later would fail the check and outlive the local it refers to.
        s.calistir([&] { bitti = true; });
        EXPECT_TRUE(bitti);
    }
};

QStringList liste(const char* metin)
{
    return QString::fromUtf8(metin).split(u' ', Qt::SkipEmptyParts);
}

TEST(IlkAcilisSirasiTest, IlkBaslangic)
{
    Ana a;
    a.calistir();
    EXPECT_EQ(a.gunluk, liste("afis kurulum ayar4 ayar1 kullanim ayar3 anaTur eokul"));
    EXPECT_EQ(a.ayar[1], a.an);
}

// Settings 3 and 4 are stored by the first start, so kurulum and kullanim stay away. anaTur is
// already true, which makes the side-menu tour the next one due.
TEST(IlkAcilisSirasiTest, IkinciBaslangicSolTurVeVideoYok)
{
    Ana a;
    a.calistir();
    a.gunluk.clear();
    a.an += 3600;
    a.calistir();
    EXPECT_EQ(a.gunluk, liste("afis solTur eokul"));
    EXPECT_EQ(a.ayar[1], a.an - 3600) << "the install time is written once";
}

TEST(IlkAcilisSirasiTest, YardimVideosuIkiGunSonraVeTurlardanSonra)
{
    // A tour counts as shown from the moment it starts: with the main-screen
    // tour not yet shown this run starts it, and the side-menu tour is still due.
    const struct { qint64 gecen; bool anaTur; bool solTur; bool video; } durumlar[] = {
        {172799, true, true, false}, {172800, true, true, true}, {400000, false, false, false},
        {400000, true, false, true},
    };
    for (const auto& d : durumlar) {
        Ana a;
        a.ayar = {{1, 1000}, {3, 1}, {4, 1}};
        a.anaTur = d.anaTur;
        a.solTur = d.solTur;
        a.an = 1000 + d.gecen;
        a.calistir();
        EXPECT_EQ(a.gunluk.contains(QStringLiteral("video")), d.video) << d.gecen << " " << d.solTur;
        // Once shown it never comes again.
        if (d.video) {
            // Without this the entry from the first run would still be found.
            a.gunluk.clear();
            a.calistir();
            EXPECT_FALSE(a.gunluk.contains(QStringLiteral("video")));
        }
    }
}

TEST(IlkAcilisSirasiTest, CevapsizKurulumBirKezDahaSorulurSonraBirakilir)
{
    Ana a;
    a.kurulumCevaplari = {std::nullopt, std::nullopt};
    a.calistir();
    EXPECT_EQ(a.gunluk.count(QStringLiteral("kurulum")), 2);
    // contains() leaves the map as it is, where operator[] would insert the key. A third opening
    // would have been answered true and stored key 4, so its absence also shows that the asking
    // stopped.
    EXPECT_FALSE(a.ayar.contains(4));

    Ana b;
    b.kurulumCevaplari = {std::nullopt, false};
    b.calistir();
    EXPECT_EQ(b.gunluk.count(QStringLiteral("kurulum")), 2);
    // The answer was false, yet 1 is stored: key 4 records that an answer came, not which one.
    EXPECT_EQ(b.ayar.value(4), 1) << "any boolean answer counts";
}

TEST(IlkAcilisSirasiTest, KoltukVarsaAfisGizli)
{
    Ana a;
    a.koltukVar = true;
    a.calistir();
    EXPECT_EQ(a.gunluk.first(), QStringLiteral("afisYok"));
}

} // namespace
