/*
 * Checks the order in which BaslangicSirasi runs the start-up services, and what happens when one
 * throws or is missing. Sahne supplies fake services and hooks that append to gunluk; a test sets
 * atan or ekranda, or edits the services, then calls calistir and compares the journal with
 * tamSira. The returned list names the failed steps, while loglar and gosterilenHatalar hold what
 * went to the log and to the user. The fakes capture the Sahne by pointer, so it must outlive the
 * run.
 */
#include "shell/startup/BaslangicSirasi.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

// Fakes that write what ran into one journal, so the order shows at a glance.
struct Sahne
{
    QStringList gunluk;
    QStringList loglar;
    QStringList gosterilenHatalar;
    QString atan; // the step that throws
    bool ekranda = true;

    // Journals the name before it may throw, so a failing step still leaves its entry in gunluk
    // and the expected order is the same as for a clean run.
    std::function<void()> adim(const QString& ad)
    {
        return [this, ad] {
            gunluk << ad;
            if (ad == atan)
                throw std::runtime_error("boom in " + ad.toStdString());
        };
    }

    BaslangicServisleri servisler()
    {
        BaslangicServisleri s;
        s.cihazServisInit = adim(QStringLiteral("cihazServis"));
        s.kaplamalariSifirla = adim(QStringLiteral("kaplamalar"));
        s.kullanimKontrol = adim(QStringLiteral("kullanimKontrol"));
        s.dilCevirileriniYukle = adim(QStringLiteral("dilCevirileri"));
        s.yerelBildirimInit = adim(QStringLiteral("yerelBildirim"));
        s.veritabaniInit = adim(QStringLiteral("veritabani"));
        s.veritabaniSistemInit = adim(QStringLiteral("veritabaniSistem"));
        s.esitlemeYap = adim(QStringLiteral("esitleme"));
        s.ogreticiKontrol = adim(QStringLiteral("ogreticiKontrol"));
        s.mesajlariEsitle = adim(QStringLiteral("mesajlar"));
        s.guncellemeKontrol = adim(QStringLiteral("guncellemeKontrol"));
        return s;
    }

    // Takes the services by value, so a test can pass an edited set. The hooks are set before
    // sira.calistir(), because the run reports through them as it goes.
    QStringList calistir(BaslangicServisleri s)
    {
        BaslangicSirasi sira(std::move(s));
        sira.logla = [this](const QString& mesaj, const QString& yer) { loglar << yer + QStringLiteral(" | ") + mesaj; };
        sira.veritabaniHatasi = [this](const QString& hata) {
            gunluk << QStringLiteral("HATA GOSTERILDI");
            gosterilenHatalar << hata;
        };
        sira.anaEkranaGec = [this] { gunluk << QStringLiteral("AnaEkran"); };
        sira.halaEkranda = [this] { return ekranda; };
        return sira.calistir();
    }
};

// AnaEkran is not a service: the anaEkranaGec hook writes it, at index 10, between mesajlar and
// guncellemeKontrol.
const QStringList tamSira = {
    QStringLiteral("cihazServis"), QStringLiteral("kaplamalar"), QStringLiteral("kullanimKontrol"),
    QStringLiteral("dilCevirileri"), QStringLiteral("yerelBildirim"), QStringLiteral("veritabani"),
    QStringLiteral("veritabaniSistem"), QStringLiteral("esitleme"), QStringLiteral("ogreticiKontrol"),
    QStringLiteral("mesajlar"), QStringLiteral("AnaEkran"), QStringLiteral("guncellemeKontrol"),
};

TEST(BaslangicSirasiTest, AdimlarSiraylaSonraAnaEkranSonraGuncelleme)
{
    Sahne sahne;
    EXPECT_TRUE(sahne.calistir(sahne.servisler()).isEmpty());
    EXPECT_EQ(sahne.gunluk, tamSira);
    EXPECT_TRUE(sahne.loglar.isEmpty());
    EXPECT_TRUE(sahne.gosterilenHatalar.isEmpty());
}

// Whichever step throws: it is logged once with its place, every other step
// still runs in order, and the main screen follows.
class AtanAdimTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AtanAdimTest, LoglanirVeDigerleriCalisir)
{
    Sahne sahne;
    sahne.atan = QString::fromUtf8(GetParam());
    const QStringList hatalar = sahne.calistir(sahne.servisler());

    EXPECT_EQ(hatalar, QStringList{sahne.atan});
    // Ends the test on an empty log, since first() below needs an entry.
    ASSERT_EQ(sahne.loglar.size(), 1);
    // arg() fills both %1 marks, so a throwing mesajlar must give "KarsilamaEkrani->widgetYuklendi
    // | mesajlar: boom in mesajlar".
    EXPECT_EQ(sahne.loglar.first(),
              QStringLiteral("KarsilamaEkrani->widgetYuklendi | %1: boom in %1").arg(sahne.atan));
    QStringList beklenen = tamSira;
    // A veritabani failure is shown to the user after the switch to the main screen: AnaEkran is
    // at 10, so the extra entry goes in at 11 and pushes guncellemeKontrol to 12.
    if (sahne.atan == QLatin1String("veritabani"))
        beklenen.insert(beklenen.indexOf(QStringLiteral("AnaEkran")) + 1, QStringLiteral("HATA GOSTERILDI"));
    EXPECT_EQ(sahne.gunluk, beklenen);
}

INSTANTIATE_TEST_SUITE_P(Adimlar, AtanAdimTest,
                         ::testing::Values("cihazServis", "kaplamalar", "kullanimKontrol", "dilCevirileri",
                                           "yerelBildirim", "veritabani", "veritabaniSistem", "esitleme",
                                           "ogreticiKontrol", "mesajlar"));

// The user gets the exception's bare text, without the place and step name that the log entry
// carries in front.
TEST(BaslangicSirasiTest, VeritabaniHatasiKullaniciyaBirKezGosterilir)
{
    Sahne sahne;
    sahne.atan = QStringLiteral("veritabani");
    sahne.calistir(sahne.servisler());
    EXPECT_EQ(sahne.gosterilenHatalar, QStringList{QStringLiteral("boom in veritabani")});
}

TEST(BaslangicSirasiTest, EksikServisAtlanir)
{
    Sahne sahne;
    BaslangicServisleri s = sahne.servisler();
    s.kaplamalariSifirla = nullptr;
    s.mesajlariEsitle = nullptr;
    sahne.calistir(s);
    QStringList beklenen = tamSira;
    beklenen.removeAll(QStringLiteral("kaplamalar"));
    beklenen.removeAll(QStringLiteral("mesajlar"));
    EXPECT_EQ(sahne.gunluk, beklenen);
}

// The switch to the main screen is still made; a false halaEkranda holds back just the check that
// follows it.
TEST(BaslangicSirasiTest, EkrandanKalkmissaGuncellemeKontroluYapilmaz)
{
    Sahne sahne;
    sahne.ekranda = false;
    sahne.calistir(sahne.servisler());
    EXPECT_FALSE(sahne.gunluk.contains(QStringLiteral("guncellemeKontrol")));
    EXPECT_EQ(sahne.gunluk.last(), QStringLiteral("AnaEkran"));
}

TEST(BaslangicSirasiTest, AtmayanHataBileKaydedilir)
{
    Sahne sahne;
    BaslangicServisleri s = sahne.servisler();
    // An int is not a std::exception and has no what(), so a handler for std::exception alone
    // would let it end the run. This replacement writes no journal entry; the later veritabani
    // entry proves that the run went on.
    s.yerelBildirimInit = [] { throw 42; };
    EXPECT_EQ(sahne.calistir(s), QStringList{QStringLiteral("yerelBildirim")});
    EXPECT_EQ(sahne.loglar.size(), 1);
    EXPECT_TRUE(sahne.gunluk.contains(QStringLiteral("veritabani")));
}

} // namespace
