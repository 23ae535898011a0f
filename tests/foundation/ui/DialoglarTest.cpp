#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/ui/SilmeSorusu.h"
#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "languages/DilGenel.h"

#include "SahteSunucu.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

::testing::Environment* const ingilizce = ::testing::AddGlobalTestEnvironment(new IngilizceOrtam);

QString notu(int k)
{
    // The notice of the k-th extra confirmation, as a user reads it.
    QString t = DilGenel::inst().adetKezDahaOnaylamalisiniz();
    t.replace(QStringLiteral("_adet"), QString::number(k));
    // Only the first character ends up upper case; capitals elsewhere in the table text, the
    // replaced number aside, are lowered. The expected notice is therefore in sentence case
    // whatever the table's own spelling.
    return t.left(1).toUpper() + t.mid(1).toLower();
}

TEST(DialoglarTest, WithoutContextFailsWithContextNotImplement)
{
    SahteSunucu s;
    // The presenter is installed but reports no context, which is a different case from having no
    // presenter, checked in the next test.
    s.baglam = false;
    // EXPECT_THROW would check the type alone; the exact message matters here, so the exception is
    // caught by hand.
    try {
        Dialoglar::goster({.mesaj = QStringLiteral("x"), .olumluYazi = QStringLiteral("ok")});
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Context not implement");
    }
    EXPECT_THROW(Dialoglar::adDialog(QStringLiteral("a"), QStringLiteral("b")), BaglamYokHatasi);
    EXPECT_THROW(Dialoglar::adedDialog(QStringLiteral("a"), QStringLiteral("b")), BaglamYokHatasi);
    EXPECT_THROW(Dialoglar::tarihSec(0), BaglamYokHatasi);
    // A toast without a screen goes nowhere, it never fails.
    EXPECT_NO_THROW(Bildirim::hata(QStringLiteral("x")));
}

TEST(DialoglarTest, NoPresenterInstalledMeansNoContext)
{
    // No SahteSunucu lives in this test, and the destructor of an earlier one has passed nullptr
    // to kur, so the result doesn't depend on the order of the tests.
    EXPECT_FALSE(DialogSunucu::inst().baglamVar());
    EXPECT_THROW(Dialoglar::goster({}), BaglamYokHatasi);
}

TEST(DialoglarTest, TenExtraConfirmationsCountDown)
{
    // Both sides of the comparisons below use table texts, so with no table loaded they could
    // agree on a meaningless text. The test stops here instead.
    ASSERT_NE(DilGenel::inst().iptal(), QStringLiteral("UNDEFINED")) << "English texts not loaded";
    SahteSunucu s;
    // Eleven yes answers: one for the question itself and one for each of the ten extra
    // confirmations.
    s.mesajCevaplari.assign(11, true);
    EXPECT_TRUE(Dialoglar::goster({.baslik = QStringLiteral("Sil"), .mesaj = QStringLiteral("Hepsi silinecek"),
                                   .olumluYazi = QStringLiteral("Evet"), .olumsuzYazi = QStringLiteral("Hayir"),
                                   .barrierDismissible = false, .ekOnaySayisi = 10}));
    ASSERT_EQ(s.mesajlar.size(), 11);
    EXPECT_EQ(s.mesajlar[0].mesaj, QStringLiteral("Hepsi silinecek"));
    EXPECT_EQ(s.mesajlar[0].olumsuzYazi, QStringLiteral("Hayir"));
    for (int i = 1; i <= 10; ++i) {
        const auto& m = s.mesajlar[i];
        // The countdown runs against the index: i = 1 is the first extra dialog and announces 10,
        // i = 10 is the last and announces 1.
        const int k = 11 - i;
        EXPECT_EQ(m.mesaj, QStringLiteral("Hepsi silinecek\n\n") + notu(k)) << i;
        EXPECT_EQ(m.baslik, QStringLiteral("Sil"));
        EXPECT_EQ(m.olumluYazi, QStringLiteral("Evet"));
        // The first dialog carries the caller's "Hayir", but the extra ones offer the table's
        // cancel text in its place, while title and yes button stay the caller's.
        EXPECT_EQ(m.olumsuzYazi, DilGenel::inst().iptal());
        EXPECT_FALSE(m.barrierDismissible);
        EXPECT_FALSE(m.olumluEylem);
    }
}

// One row of the confirmation table. cevaplar is the user's script, with nullopt for a dismissed
// dialog; gosterilen is the number of dialogs that must have appeared, the first question
// included.
struct OnayDurumu
{
    std::vector<std::optional<bool>> cevaplar;
    int ekOnay;
    bool beklenen;
    int gosterilen;
};

class OnayTest : public ::testing::TestWithParam<OnayDurumu> {};

TEST_P(OnayTest, FirstNonYesEndsEverything)
{
    SahteSunucu s;
    for (const auto& c : GetParam().cevaplar)
        s.mesajCevaplari.push_back(c);
    EXPECT_EQ(Dialoglar::goster({.mesaj = QStringLiteral("m"), .olumluYazi = QStringLiteral("e"),
                                 .ekOnaySayisi = GetParam().ekOnay}),
              GetParam().beklenen);
    // The count proves that asking stops at the first answer other than yes. With {yes, yes, yes,
    // yes, no} and ten extras, eleven dialogs were possible but the fifth answer ends it, so 5
    // were shown.
    EXPECT_EQ(s.mesajlar.size(), GetParam().gosterilen);
}

// A true result needs one yes more than the number of extras: with 3 extras, four yes answers give
// true after 4 dialogs. A dismissal counts as a no at whatever step it comes.
INSTANTIATE_TEST_SUITE_P(
    Tablo, OnayTest,
    ::testing::Values(OnayDurumu{{true}, 0, true, 1}, OnayDurumu{{false}, 0, false, 1},
                      OnayDurumu{{std::nullopt}, 0, false, 1},          // tapped outside
                      OnayDurumu{{false}, 10, false, 1},                // no extra dialog after a no
                      OnayDurumu{{true, true, true, true, false}, 10, false, 5}, // cancels the fourth extra
                      OnayDurumu{{true, true, std::nullopt}, 3, false, 3},
                      OnayDurumu{{true, true, true, true}, 3, true, 4}));

TEST(DialoglarTest, DetailStaysAndNoticeGoesUnderIt)
{
    SahteSunucu s;
    s.mesajCevaplari = {true, true};
    int yapilan = 0;
    Dialoglar::goster({.mesaj = QStringLiteral("m"), .mesajDetay = [&]() -> QObject* { ++yapilan; return nullptr; },
                       .olumluYazi = QStringLiteral("e"), .ekOnaySayisi = 1});
    ASSERT_EQ(s.mesajlar.size(), 2);
    // With a detail present the notice goes into detayNotu and the message stays "m". Without one,
    // as in the countdown test, the notice is appended to the message itself.
    EXPECT_EQ(s.mesajlar[1].mesaj, QStringLiteral("m"));
    EXPECT_EQ(s.mesajlar[1].detaylar.size(), 1);
    EXPECT_EQ(s.mesajlar[1].detayNotu, QStringLiteral("\n\n") + notu(1));
}

TEST(DialoglarTest, ButtonsExistOnlyWhenGiven)
{
    // The answer script is left empty, so the dialog is dismissed at once; only the request it was
    // opened with is looked at.
    SahteSunucu s;
    Dialoglar::goster({.olumluYazi = QStringLiteral("Tamam")});
    ASSERT_EQ(s.mesajlar.size(), 1);
    EXPECT_TRUE(s.mesajlar[0].olumluYazi.has_value());
    EXPECT_FALSE(s.mesajlar[0].olumsuzYazi.has_value());
    EXPECT_TRUE(s.mesajlar[0].barrierDismissible);
}

// One row of the name table. hataAnahtari picks the DilGenel text the check must give, and sonuc
// is the name returned, which is compared only when gecerli is true.
struct AdDurumu
{
    const char* girdi;
    bool gecerli;
    const char* hataAnahtari; // "bos", "ters", "duz" or ""
    const char* sonuc;
};

class AdTest : public ::testing::TestWithParam<AdDurumu> {};

TEST_P(AdTest, ValidationAndAnswer)
{
    const auto& d = GetParam();
    const QString girdi = QString::fromUtf8(d.girdi);
    // The check is called directly first, to have its message at hand; the dialog below must then
    // show the same message.
    const auto hata = AdDialogModel::dogrula(girdi);
    EXPECT_EQ(!hata.has_value(), d.gecerli) << d.girdi;
    const QString anahtar = QString::fromLatin1(d.hataAnahtari);
    if (anahtar == u"bos") {
        EXPECT_EQ(hata, DilGenel::inst().bosBirakmayiniz());
    } else if (anahtar == u"ters") {
        EXPECT_EQ(hata, DilGenel::inst().itemKullanmayin(QStringLiteral("\\")));
    } else if (anahtar == u"duz") {
        EXPECT_EQ(hata, DilGenel::inst().itemKullanmayin(QStringLiteral("/")));
    }

    // Pressing "tamam" in the dialog: a refused text keeps the dialog open
    // and shows the check's message as a warning toast.
    SahteSunucu s;
    int basilan = 0;
    // Plays the user: types the row's text and presses the button. When that gives no answer the
    // dialog is still open, so "Yedek" is typed and the button pressed again on the same model.
    s.adKullanici = [&](AdDialogModel& m) -> std::optional<QString> {
        m.metin = girdi;
        ++basilan;
        const auto cevap = m.tamam();
        if (cevap)
            return cevap;
        m.metin = QStringLiteral("Yedek");
        return m.tamam();
    };
    const auto cevap = Dialoglar::adDialog(QStringLiteral("Ad"), QStringLiteral("Salon"));
    EXPECT_EQ(cevap, d.gecerli ? QString::fromUtf8(d.sonuc) : QStringLiteral("Yedek"));
    // A refused text costs exactly one toast, because the second press with "Yedek" passes the
    // check.
    EXPECT_EQ(s.toastlar.size(), d.gecerli ? 0 : 1);
    if (!d.gecerli) {
        EXPECT_EQ(s.toastlar[0].ikon, ToastTuru::uyari);
        EXPECT_EQ(s.toastlar[0].mesaj, *hata);
    }
    EXPECT_GE(s.toastKapatma, 1); // closing dismisses any toast
}

INSTANTIATE_TEST_SUITE_P(Tablo, AdTest,
                         ::testing::Values(AdDurumu{"", false, "bos", ""}, AdDurumu{"   ", false, "bos", ""},
                                           AdDurumu{"\t ", false, "bos", ""}, AdDurumu{"a\\b", false, "ters", ""},
                                           AdDurumu{"a/b", false, "duz", ""}, AdDurumu{" /\\ ", false, "ters", ""},
                                           AdDurumu{" Sınıf A ", true, "", "Sınıf A"},
                                           AdDurumu{"9-A", true, "", "9-A"},
                                           // A file name follows the one rule of names.
                                           AdDurumu{"\u200B\u00AD", false, "bos", ""}, AdDurumu{"\u200D", false, "bos", ""},
                                           AdDurumu{"\u3164 \u2800", false, "bos", ""},
                                           AdDurumu{"Liste\u200D\u00A0", true, "", "Liste"},
                                           AdDurumu{"\u0641\u0647\u200C\u0632", true, "", "\u0641\u0647\u200C\u0632"}));

TEST(DialoglarTest, AdDialogDefaultsAndCancel)
{
    SahteSunucu s;
    QString iptalYazisi, ilkMetin;
    // The model's values are copied out while the dialog is open, since the model is only reached
    // through this call. Returning nullopt plays the user leaving the dialog.
    s.adKullanici = [&](AdDialogModel& m) -> std::optional<QString> {
        iptalYazisi = m.iptalButonText;
        ilkMetin = m.metin;
        return std::nullopt;
    };
    EXPECT_FALSE(Dialoglar::adDialog(QStringLiteral("Ad"), QStringLiteral("T"), std::nullopt, QStringLiteral("eski")));
    // The call gives no text for the cancel button, and the label then is atla(), not the iptal()
    // used in the extra confirmations.
    EXPECT_EQ(iptalYazisi, DilGenel::inst().atla());
    EXPECT_EQ(ilkMetin, QStringLiteral("eski"));
}

struct AdetDurumu
{
    const char* yazilan;
    const char* alanda;      // after the digit filter
    std::optional<int> cevap;
};

class AdetTest : public ::testing::TestWithParam<AdetDurumu> {};

TEST_P(AdetTest, DigitsOnlyAndIntegerAnswer)
{
    const auto& d = GetParam();
    AdedDialogModel m(QStringLiteral("adet"), QStringLiteral("t"), true, std::nullopt);
    // The text has to go through setMetin, because that is where characters other than digits are
    // dropped; assigning metin directly would skip the filter.
    m.setMetin(QString::fromUtf8(d.yazilan));
    EXPECT_EQ(m.metin, QString::fromUtf8(d.alanda));
    EXPECT_EQ(m.tamam(), d.cevap);
    // hata() and tamam() must agree: there is an error exactly when there is no answer.
    EXPECT_EQ(m.hata().has_value(), !d.cevap.has_value());
}

// "-5" loses its sign and becomes 5, and "012" is read as decimal 12. The Arabic-Indic digit is
// filtered out, so only 0 to 9 pass. 99999999999 passes the filter but is above 2147483647, the
// largest 32-bit int, and so gives no answer.
INSTANTIATE_TEST_SUITE_P(Tablo, AdetTest,
                         ::testing::Values(AdetDurumu{"012", "012", 12}, AdetDurumu{"", "", std::nullopt},
                                           AdetDurumu{"abc", "", std::nullopt}, AdetDurumu{"4a2", "42", 42},
                                           AdetDurumu{"-5", "5", 5}, AdetDurumu{" 7 ", "7", 7},
                                           AdetDurumu{"٣", "", std::nullopt},
                                           AdetDurumu{"99999999999", "99999999999", std::nullopt}));

TEST(DialoglarTest, AdetMessagesOfTheCheck)
{
    // The check is called directly, since the digit filter of setMetin would remove the comma and
    // the letter first. A comma after a digit is named in the message; one in front gives the
    // general request for a number.
    EXPECT_EQ(AdedDialogModel::dogrula(QStringLiteral("1,5")), DilGenel::inst().itemKullanmayin(QStringLiteral(",")));
    EXPECT_EQ(AdedDialogModel::dogrula(QStringLiteral(",5")), DilGenel::inst().sayisalDegerGiriniz());
    EXPECT_EQ(AdedDialogModel::dogrula(QStringLiteral("x")), DilGenel::inst().sayisalDegerGiriniz());
}

TEST(DialoglarTest, AdedDialogPassesPreselectionAndBarrier)
{
    SahteSunucu s;
    s.adetKullanici = [&](AdedDialogModel& m) -> std::optional<int> {
        // The preselected 30 arrives as text in the field, just as if it had been typed.
        EXPECT_EQ(m.metin, QStringLiteral("30"));
        EXPECT_FALSE(m.barrierDismissible);
        m.setMetin(QString());
        EXPECT_FALSE(m.tamam().has_value()); // "tamam" on an empty field does nothing
        m.setMetin(QStringLiteral("012"));
        return m.tamam();
    };
    EXPECT_EQ(Dialoglar::adedDialog(QStringLiteral("adet"), QStringLiteral("Sira"), false, 30), 12);
}

TEST(BildirimTest, FourToastsWithTheirColoursTitlesAndSounds)
{
    SahteSunucu s;
    SahteSes ses;
    Bildirim::hata(QStringLiteral("h"));
    Bildirim::uyari(QStringLiteral("u"));
    Bildirim::olumlu(QStringLiteral("o"));
    Bildirim::bilgi(QStringLiteral("b"));
    ASSERT_EQ(s.toastlar.size(), 4);
    // Colours and titles stand in the order of the four calls above; reordering those calls means
    // reordering both arrays and the sound list.
    const quint32 renkler[] = {0x9CE53535, 0x9CF09919, 0x9C4CAF50, 0x9CB4DCEC};
    const QString basliklar[] = {DilGenel::inst().hata(), DilGenel::inst().uyari(), DilGenel::inst().basarili(),
                                 DilGenel::inst().bilgi()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.toastlar[i].renk, renkler[i]);
        EXPECT_EQ(s.toastlar[i].baslik, basliklar[i]);
        EXPECT_EQ(s.toastlar[i].sureMs, 3000);
    }
    // Two sounds serve four kinds: error and warning share one, success and information the other.
    EXPECT_EQ(ses.calinan, (QStringList{QStringLiteral("assets/_standart/ses/uyari.mp3"),
                                        QStringLiteral("assets/_standart/ses/uyari.mp3"),
                                        QStringLiteral("assets/_standart/ses/olumlu.mp3"),
                                        QStringLiteral("assets/_standart/ses/olumlu.mp3")}));
}

// A toast whose text would only repeat its title shows the title alone.
TEST(BildirimTest, BodyNeverRepeatsTheTitle)
{
    SahteSunucu s;
    SahteSes ses;
    Bildirim::olumlu(DilGenel::inst().basarili());
    // The added space shows that blanks around the text don't hide that it repeats the title.
    Bildirim::hata(DilGenel::inst().hata() + QLatin1Char(' '));
    // This text differs from olumlu's title, basarili(), so it stays as the body.
    Bildirim::olumlu(DilGenel::inst().islemTamamlandi());
    ASSERT_EQ(s.toastlar.size(), 3);
    EXPECT_TRUE(s.toastlar[0].mesaj.isEmpty());
    EXPECT_TRUE(s.toastlar[1].mesaj.isEmpty());
    EXPECT_EQ(s.toastlar[2].mesaj, DilGenel::inst().islemTamamlandi());
}

TEST(BildirimTest, SoundOffNeverPlays)
{
    SahteSunucu s;
    SahteSes ses;
    Bildirim::olumlu(QStringLiteral("o"), false);
    EXPECT_TRUE(ses.calinan.isEmpty());
    SesHelper::cal(QStringLiteral("assets/_standart/ses/silindi.mp3"), false);
    EXPECT_TRUE(ses.calinan.isEmpty());
    SesHelper::cal(QStringLiteral("assets/_standart/ses/silindi.mp3"), true);
    SesHelper::ekranAlintisi();
    // One sound comes from the call with true and one from ekranAlintisi; the two calls with false
    // added none.
    EXPECT_EQ(ses.calinan.size(), 2);
    // Without a player a sound is silence, not a failure.
    SesHelper::kur(nullptr);
    // ses is still alive here but no longer installed; its destructor merely passes nullptr once
    // more.
    EXPECT_NO_THROW(SesHelper::uyari());
}

TEST(DialoglarTest, DatePickerOpensOnTodayForOldTimesAndKeepsTheHour)
{
    SahteSunucu s;
    s.tarihCevabi = QDate(2026, 3, 5);
    // This day lies before 2021-01-01, the first one the picker offers, so it can't be the opening
    // day and today takes its place.
    const qint64 eski = QDateTime(QDate(2019, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    // Taken before the call, so that the time of day in the result can be compared with it below.
    const auto once = QDateTime::currentDateTime();
    const auto sonuc = Dialoglar::tarihSec(eski);
    ASSERT_TRUE(sonuc.has_value());
    ASSERT_EQ(s.tarihIstekleri.size(), 1);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(s.tarihIstekleri[0].baslangicUtc, Qt::UTC).date(),
              QDateTime::currentDateTimeUtc().date());
    // The limits are read back in local time while the opening day is read in UTC; mixing the two
    // up can shift a day.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(s.tarihIstekleri[0].ilkUtc).date(), QDate(2021, 1, 1));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(s.tarihIstekleri[0].sonUtc).date(), QDate(2030, 1, 1));
    const QDateTime yerel = QDateTime::fromSecsSinceEpoch(*sonuc);
    EXPECT_EQ(yerel.date(), QDate(2026, 3, 5));
    EXPECT_EQ(yerel.time().second(), 0);
    // The picker gives only a day; hour and minute come from the clock at the time of the call.
    // The minute may turn between the two readings, say from 14:07 (847) to 14:08 (848), so a
    // difference of 1 is allowed.
    EXPECT_LE(std::abs(yerel.time().hour() * 60 + yerel.time().minute() - (once.time().hour() * 60 + once.time().minute())), 1);

    // 22:00 UTC is chosen because zones two or more hours ahead are already on 1 October: at UTC+3
    // it is 01:00. The opening day must still be 30 September.
    const qint64 gecerli = QDateTime(QDate(2024, 9, 30), QTime(22, 0), Qt::UTC).toSecsSinceEpoch();
    Dialoglar::tarihSec(gecerli);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(s.tarihIstekleri[1].baslangicUtc, Qt::UTC).date(), QDate(2024, 9, 30));
    // With no day scripted the picker counts as cancelled, and tarihSec gives no time rather than
    // the old one.
    s.tarihCevabi.reset();
    EXPECT_FALSE(Dialoglar::tarihSec(gecerli).has_value());
}

// The question after an import gives the count and the first names as typed:
// five at most, "…" when more follow, blank names left out.
TEST(DialoglarTest, DeleteQuestionCountsAndNamesTheRecords)
{
    const QString soru = DilGenel::inst().adetItemYeniListedeBulunmuyorSilmekIstermisinizCogul(7, QStringLiteral("Student"));
    struct Durum { qsizetype adet; QStringList adlar; QString beklenen; };
    // No names means no blank line after the question. In the third row the blank entry drops out
    // and leaves six names, so five are shown and F turns into "…"; the fourth has exactly five,
    // so nothing follows.
    const QList<Durum> durumlar{
        {7, {}, soru},
        {2, {QStringLiteral("Ayşe Yılmaz"), QStringLiteral("  9a Math ")}, soru + QStringLiteral("\n\nAyşe Yılmaz, 9a Math")},
        {7, {"A", "B", " ", "C", "D", "E", "F"}, soru + QStringLiteral("\n\nA, B, C, D, E, …")},
        {5, {"A", "B", "C", "D", "E"}, soru + QStringLiteral("\n\nA, B, C, D, E")},
    };
    for (const Durum& d : durumlar) {
        QString beklenen = d.beklenen;
        // soru holds the text for 7, so a row with another count exchanges that part for its own
        // count's text and keeps the names.
        if (d.adet != 7)
            beklenen.replace(soru, DilGenel::inst().adetItemYeniListedeBulunmuyorSilmekIstermisinizCogul(d.adet, QStringLiteral("Student")));
        EXPECT_EQ(SilmeSorusu::metin(d.adet, QStringLiteral("Student"), d.adlar), beklenen);
    }
    // One record is asked about in the singular, several in the plural.
    EXPECT_EQ(SilmeSorusu::metin(1, QStringLiteral("Student"), {}), QStringLiteral("Delete 1 student record that is not in the new list?"));
    EXPECT_EQ(SilmeSorusu::metin(3, QStringLiteral("Student"), {}), QStringLiteral("Delete the 3 student records that are not in the new list?"));
    SahteSunucu s;
    s.mesajCevaplari = {true};
    EXPECT_TRUE(SilmeSorusu::sor(1, QStringLiteral("Student"), {QStringLiteral("Ali")}));
    ASSERT_EQ(s.mesajlar.size(), 1);
    EXPECT_EQ(s.mesajlar[0].mesaj, SilmeSorusu::metin(1, QStringLiteral("Student"), {QStringLiteral("Ali")}));
    // The script's single yes was used up by the first call, so this dialog is dismissed, and that
    // must not count as consent to delete.
    EXPECT_FALSE(SilmeSorusu::sor(1, QStringLiteral("Student"), {QStringLiteral("Ali")})) << "dismissed";
}

// A record offered whose name another stored record shares, letter case
// aside, is told apart: a teacher by his classes in their natural order, a
// student by number and class, a course by its grade; a unique name, a
// record with nothing to tell and a blank name stay as they are.
TEST(DialoglarTest, DeleteQuestionTellsNamesakesApart)
{
    const auto ders = [](int gun, int saat, const char* sinif) {
        OgretmenProgramEntity p;
        p.gun = gun;
        p.saat = saat;
        p.sinifSube = QString::fromUtf8(sinif);
        return p;
    };
    OgretmenEntity birinci, ikinci, yalniz, derssiz;
    birinci.adSoyad = ikinci.adSoyad = derssiz.adSoyad = QStringLiteral("Mehmet Yılmaz");
    // The lessons are out of order on purpose and 10B comes twice. The expected text names each
    // class once, puts 9 before 10 by number, not by character, and sorts 9Ç right after 9C.
    birinci.programlar = {ders(1, 3, "10B"), ders(0, 1, "9A"), ders(2, 2, "10B"), ders(3, 1, "9Ç"), ders(4, 4, "9C")};
    ikinci.programlar = {ders(0, 2, "11C")};
    yalniz.adSoyad = QStringLiteral("Ali Kurt");
    yalniz.programlar = {ders(0, 1, "9A")};
    const QList<OgretmenEntity> ogretmenler{birinci, ikinci, yalniz, derssiz};
    // The first list is what is offered, the second what is stored. derssiz shares its name but
    // has no lessons, so no empty brackets may appear; ikinci isn't offered yet still makes
    // birinci ambiguous.
    EXPECT_EQ(SilmeSorusu::adlar<OgretmenEntity>({birinci, yalniz, derssiz}, ogretmenler),
              (QStringList{QStringLiteral("Mehmet Yılmaz (9A, 9C, 9Ç, 10B)"), QStringLiteral("Ali Kurt"),
                           QStringLiteral("Mehmet Yılmaz")}));

    const auto ogrenci = [](qint64 numara, qint64 sinif, const char* sube, const char* ad) {
        OgrenciEntity o;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = QString::fromUtf8(sube);
        o.adSoyad = QString::fromUtf8(ad);
        return o;
    };
    // The first two differ in letter case alone and count as namesakes. The second has number 0,
    // which is left out, so it reads (10B), not (0, 10B).
    const QList<OgrenciEntity> ogrenciler{ogrenci(101, 9, "A", "Ali Veli"), ogrenci(0, 10, "B", "ali veli"),
                                          ogrenci(102, 9, "A", "Ece Tan"), ogrenci(0, 0, "", " ")};
    // The same list is offered and stored, so every record meets itself among the stored ones.
    // That must not count as a namesake: "Ece Tan" stays plain.
    EXPECT_EQ(SilmeSorusu::adlar<OgrenciEntity>(ogrenciler, ogrenciler),
              (QStringList{QStringLiteral("Ali Veli (101, 9A)"), QStringLiteral("ali veli (10B)"),
                           QStringLiteral("Ece Tan"), QStringLiteral(" ")}));

    DersEntity buyuk, kucuk, resim;
    buyuk.ad = QStringLiteral("MATEMATİK");
    kucuk.ad = QStringLiteral("Matematik");
    resim.ad = QStringLiteral("Resim");
    // Resim has a grade as well, so its missing bracket below comes from its unique name and not
    // from missing data.
    buyuk.sinif = kucuk.sinif = resim.sinif = 9;
    const QStringList dersAdlari =
        SilmeSorusu::adlar<DersEntity>({kucuk, resim}, {buyuk, kucuk, resim});
    EXPECT_EQ(SilmeSorusu::metin(2, QStringLiteral("Course"), dersAdlari),
              QStringLiteral("Delete the 2 course records that are not in the new list?\n\nMatematik (9), Resim"));
    // Only one Mehmet Yılmaz is offered here. He still gets his class, because namesakes are
    // looked for among all stored teachers.
    EXPECT_EQ(SilmeSorusu::metin(1, QStringLiteral("Teacher"),
                                 SilmeSorusu::adlar<OgretmenEntity>({ikinci}, ogretmenler)),
              QStringLiteral("Delete 1 teacher record that is not in the new list?\n\nMehmet Yılmaz (11C)"));
}

// Namesakes are found with the four Turkish i's as one letter whatever the
// interface language (here English): "Halil Kılıç" typed in Turkish and its
// capitals from either language are one name; a name that differs in
// another letter is another.
TEST(DialoglarTest, DeleteQuestionFindsNamesakesWithTheFourIsAsOne)
{
    const auto ogretmen = [](const char* ad, const char* sinif) {
        OgretmenEntity o;
        o.adSoyad = QString::fromUtf8(ad);
        OgretmenProgramEntity p;
        p.sinifSube = QString::fromUtf8(sinif);
        o.programlar = {p};
        return o;
    };
    // Each teacher has a class of his own, so the expected list shows which record a bracket came
    // from.
    const QList<OgretmenEntity> ogretmenler{ogretmen("Halil Kılıç", "9A"), ogretmen("HALİL KILIÇ", "9B"),
                                            ogretmen("HALIL KILIÇ", "9C"), ogretmen("Halil Kılınç", "9D")};
    // The first three fall together and get their classes. The fourth has an extra n in the
    // surname, is therefore unique and gets none.
    EXPECT_EQ(SilmeSorusu::adlar<OgretmenEntity>(ogretmenler, ogretmenler),
              (QStringList{QStringLiteral("Halil Kılıç (9A)"), QStringLiteral("HALİL KILIÇ (9B)"),
                           QStringLiteral("HALIL KILIÇ (9C)"), QStringLiteral("Halil Kılınç")}));
}

} // namespace
