/*
 * Drives the platform helpers and the last error catch against fakes, with no real browser, mail
 * program or notification permission involved. A test creates the fakes it needs as locals, sets
 * the state they should report, calls a static helper, and then reads what the fakes recorded:
 * opened addresses, dialogs, toasts, sounds, bar requests. Configuration, preferences and the
 * error reporter live outside those fakes, so tests that depend on them set them first. Picture
 * tests need no fake, since they compare bytes and sizes only.
 */
#include "engine/core/HataSiniri.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/platform/Applikasyon.h"
#include "foundation/platform/FirebaseHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/platform/ResimHelper.h"
#include "foundation/platform/SistemHelper.h"
#include "foundation/platform/Tercihler.h"
#include "foundation/platform/YerelBildirimHelper.h"
#include "foundation/util/KullaniciHatasi.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "../ui/SahteSunucu.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

namespace {

::testing::Environment* const ingilizce = ::testing::AddGlobalTestEnvironment(new IngilizceOrtam);

TEST(ApplikasyonTest, DesktopFlags)
{
    // Checked while compiling: a wrong flag stops the build, so the body has nothing left to
    // verify at run time.
    static_assert(Applikasyon::isWindows && Applikasyon::isMasaustu);
    static_assert(!Applikasyon::isMobil && !Applikasyon::isAndroid && !Applikasyon::isIos && !Applikasyon::isWeb &&
                  !Applikasyon::isMacos);
    SUCCEED();
}

TEST(InternetHelperTest, EmailPattern)
{
    const std::pair<const char*, bool> tablo[] = {
        {"ali@okul.com", true},          {"ali.veli+x@okul.k12", true}, {"ali@okul", false},
        {"ali@okul.com ve daha", true},  {"@okul.com", false},           {"", false},
        {"a_b-c@x1.tr", true},           {"ali@ok-ul.com", false},
    };
    for (const auto& [metin, gecerli] : tablo)
        EXPECT_EQ(InternetHelper::isEmailGecerli(QString::fromUtf8(metin)), gecerli) << metin;
}

TEST(InternetHelperTest, NoConnectionWarnsWithSoundAndOneToast)
{
    SahtePlatform p;
    SahteSunucu s;
    SahteSes ses;
    // The argument asks for a warning, but with a connection present it only returns true. The
    // counts below depend on this call leaving no toast or sound.
    EXPECT_TRUE(InternetHelper::internetVar(true));
    p.baglanti = false;
    // With false the result is still reported, but silently: the caller only wants to know.
    EXPECT_FALSE(InternetHelper::internetVar(false));
    EXPECT_TRUE(s.toastlar.isEmpty());
    EXPECT_FALSE(InternetHelper::internetVar(true));
    ASSERT_EQ(s.toastlar.size(), 1);
    EXPECT_EQ(s.toastlar[0].mesaj, DilGenel::inst().internetBaglantisiYok());
    EXPECT_EQ(ses.calinan.size(), 2); // the warning sound and the toast's own
}

// A page or a mail that nothing on the computer opens: one dialog says what
// failed and gives the address to copy, so the user can open it elsewhere.
TEST(InternetHelperTest, WhatNothingOpensIsNamedWithItsAddressToCopy)
{
    SahtePlatform p;
    SahteSunucu s;
    const DilGenel& g = DilGenel::inst();
    EXPECT_TRUE(InternetHelper::webSayfasiniAc(QStringLiteral("https://okul.example/a")));
    EXPECT_EQ(p.urller.size(), 1);
    p.urlAcilir = false;
    Yapilandirma::inst().ayarla(QStringLiteral("destek.eposta"), QStringLiteral("destek@okul.example"));
    // Each row holds the call that must fail, the explanation expected in the dialog and the
    // address expected in its detail note. The web row and the mail row go through the same
    // checks, so both must offer the same way out.
    const struct { std::function<bool()> ac; QString aciklama; QString adres; } durumlar[] = {
        {[] { return InternetHelper::webSayfasiniAc(QStringLiteral("https://okul.example/a")); }, g.webSayfasiAcilamadi(),
         QStringLiteral("https://okul.example/a")},
        {[] { return InternetHelper::yardimEmailGonder(); }, g.epostaProgramiAcilamadi(), QStringLiteral("destek@okul.example")},
    };
    for (const auto& d : durumlar) {
        // The counts below are per row, so what the previous row left has to go, including its
        // copy confirmation.
        s.mesajlar.clear();
        s.toastlar.clear();
        EXPECT_FALSE(d.ac());
        // The dialog replaces the toast here; a toast may only come after the copy button is used.
        EXPECT_TRUE(s.toastlar.isEmpty());
        ASSERT_EQ(s.mesajlar.size(), 1);
        const MesajDialogIstegi& istek = s.mesajlar[0];
        EXPECT_EQ(istek.mesaj, d.aciklama);
        EXPECT_EQ(istek.detayNotu, d.adres);
        EXPECT_EQ(istek.olumluYazi, std::optional<QString>(g.kopyala()));
        EXPECT_EQ(istek.olumsuzYazi, std::optional<QString>(g.kapat()));
        // Stops the test before the call below if the button carries no action.
        ASSERT_TRUE(istek.olumluEylem);
        istek.olumluEylem();
        ASSERT_EQ(s.toastlar.size(), 1) << "copying is confirmed";
        EXPECT_EQ(s.toastlar[0].mesaj, Dil::inst().paylasimMetniKopyalandi());
    }
    // Guards the comparison in the loop: if both texts were equal, a general failure message would
    // pass for the specific one.
    EXPECT_NE(g.webSayfasiAcilamadi(), g.islemGerceklestirilemedi());

    // Without a screen to open a dialog on, a toast still names the address.
    s.baglam = false;
    // Removes the copy confirmation of the last row, which would otherwise be counted as the
    // fallback toast.
    s.toastlar.clear();
    EXPECT_FALSE(InternetHelper::webSayfasiniAc(QStringLiteral("https://okul.example/b")));
    ASSERT_EQ(s.toastlar.size(), 1);
    EXPECT_TRUE(s.toastlar[0].mesaj.endsWith(QStringLiteral("https://okul.example/b")));
    Yapilandirma::inst().ayarla(QStringLiteral("destek.eposta"), QString());
}

TEST(InternetHelperTest, SupportMailGoesToTheConfiguredAddress)
{
    SahtePlatform p;
    SahteSunucu s;
    // The address is shared configuration that another test may have set, so the case without an
    // address has to create its own starting point.
    Yapilandirma::inst().ayarla(QStringLiteral("destek.eposta"), QString());
    EXPECT_FALSE(InternetHelper::yardimEmailGonder()); // no address: cannot
    ASSERT_EQ(s.toastlar.size(), 1);
    EXPECT_EQ(s.toastlar[0].mesaj, DilGenel::inst().islemGerceklestirilemedi());

    Yapilandirma::inst().ayarla(QStringLiteral("destek.eposta"), QStringLiteral("destek@okul.example"));
    EXPECT_TRUE(InternetHelper::yardimEmailGonder());
    // One address after two calls: the first call gave up before asking the platform to open
    // anything.
    ASSERT_EQ(p.urller.size(), 1);
    const QUrl url = p.urller[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("destek@okul.example"));
    // The encoded form is needed here, because a decoded query would hide how spaces and line
    // breaks were written.
    const QString sorgu = url.query(QUrl::FullyEncoded);
    EXPECT_TRUE(sorgu.startsWith(QStringLiteral("body=")));
    // In a mailto address a plus sign is a literal plus, not a space. Spaces must therefore be
    // written as %20, or the mail would show plus signs between the words.
    EXPECT_FALSE(sorgu.contains(u'+'));
    EXPECT_TRUE(sorgu.contains(QStringLiteral("%0AApp%20%3A%20")));
    // Skips the five characters of "body=" and decodes the rest, which must give back the helper's
    // own text unchanged.
    const QString govde = QUrl::fromPercentEncoding(sorgu.mid(5).toLatin1());
    EXPECT_EQ(govde, InternetHelper::yardimEmailGovdesi());
    EXPECT_TRUE(govde.startsWith(QStringLiteral("--------------------\nApp : ")));
    EXPECT_TRUE(govde.endsWith(DilGenel::inst().mesajYazin() + QStringLiteral(" : \n")));
}

TEST(YerelBildirimHelperTest, NeverAskAgainIsRemembered)
{
    SahtePlatform p;
    SahteSunucu s;
    YerelBildirimHelper::sifirla();
    // The flag lives in the preferences file: start from a user who never chose.
    Tercihler::setFlag(YerelBildirimHelper::izinSormaTercihi, false);
    // The permission is reported as permanently refused, and asking again is answered with a
    // refusal, so the helper cannot get past the dialog by asking.
    p.izin = PlatformServis::IzinDurumu::kaliciReddedildi;
    p.izinIstenince = PlatformServis::IzinDurumu::reddedildi;
    // Answers are supplied before the call that opens the dialog. False stands for the negative
    // button, true for the positive one, which here is "do not show again".
    s.mesajCevaplari = {false};
    YerelBildirimHelper::izinKontrol();
    ASSERT_EQ(s.mesajlar.size(), 1);
    EXPECT_EQ(s.mesajlar[0].olumluYazi, DilGenel::inst().birdahaGosterme());
    // Cancel: asked twice with the notification in between.
    EXPECT_EQ(p.izinIstekSayisi, 2);
    EXPECT_EQ(YerelBildirimHelper::sonBildirimNo(), 3);
    EXPECT_EQ(YerelBildirimHelper::kanallar(), QStringList{QStringLiteral("izin")});

    // This time the positive button is chosen, and that choice must end up in the preferences.
    s.mesajCevaplari = {true};
    YerelBildirimHelper::izinKontrol();
    EXPECT_TRUE(Tercihler::flag(YerelBildirimHelper::izinSormaTercihi));
    // The previous call may have asked for the permission itself, so the count is taken now; the
    // next call must leave it unchanged.
    const int istek = p.izinIstekSayisi;
    YerelBildirimHelper::izinKontrol(true);
    // The two dialogs belong to the two earlier calls, one each.
    EXPECT_EQ(s.mesajlar.size(), 2); // no further dialog
    EXPECT_EQ(p.izinIstekSayisi, istek);

    // Granted: nothing at all.
    p.izin = PlatformServis::IzinDurumu::verildi;
    YerelBildirimHelper::init();
    EXPECT_EQ(s.mesajlar.size(), 2);
}

TEST(SistemHelperTest, BarsFollowTheFullScreenSetting)
{
    SahtePlatform p;
    SistemHelper::kaplamalariSifirla(); // default 1: shown
    SistemHelper::kaplamalariGizle();
    // The order matters: first the request to show, then the one to hide. The extra parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(p.cubukIstekleri, (QList<bool>{true, false}));
}

// Encodes a single-colour picture of the given size as PNG in memory. The buffer writes straight
// into the returned array, so no file is needed.
QByteArray resim(int en, int boy)
{
    QImage r(en, boy, QImage::Format_RGB32);
    r.fill(Qt::darkCyan);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    r.save(&tampon, "PNG");
    return b;
}

TEST(ResimHelperTest, ResizeKeepsNarrowPicturesAndScalesWideOnes)
{
    const QByteArray dar = resim(100, 50);
    // 100 is already below the limit of 300, so the input comes back without being decoded and
    // encoded again.
    EXPECT_EQ(ResimHelper::boyutlandir(dar, 300), dar); // the very same bytes
    // Twice as wide as allowed: 600 becomes 300, and the height follows the same ratio, 300 * 300
    // / 600 = 150.
    const auto genis = ResimHelper::boyutlandir(resim(600, 300), 300);
    ASSERT_TRUE(genis.has_value());
    QImage r;
    ASSERT_TRUE(r.loadFromData(*genis, "PNG"));
    EXPECT_EQ(r.size(), QSize(300, 150));
    // No width is passed, so the helper's own one applies: 480 shrinks to 120, and the result is
    // read as JPEG rather than PNG.
    const auto kucuk = ResimHelper::boyutlandirSync(resim(480, 640));
    ASSERT_TRUE(kucuk.has_value());
    ASSERT_TRUE(r.loadFromData(*kucuk, "JPEG"));
    EXPECT_EQ(r.width(), 120);
    // Bytes that cannot be decoded and a missing picture both give an empty result instead of an
    // exception.
    EXPECT_FALSE(ResimHelper::boyutlandir(QByteArray("not a picture"), 10).has_value());
    EXPECT_FALSE(ResimHelper::boyutlandir(std::nullopt, 10).has_value());
}

TEST(ResimHelperTest, Base64)
{
    EXPECT_EQ(ResimHelper::getUint8ListFromBase64(QStringLiteral("YWJj")), QByteArray("abc"));
    // Qt's plain decoding skips characters outside the alphabet, which would turn this into an
    // empty array; the helper has to report it instead.
    EXPECT_THROW(ResimHelper::getUint8ListFromBase64(QStringLiteral("**")), std::invalid_argument);
}

} // namespace

namespace {

// The last catch tells whatever reaches it in table words, a full disk as a
// full disk, never the failure's own text (an errno text, a path).
TEST(HataSiniriTest, EscapedFailureIsShownInTableWords)
{
    const DilGenel& g = DilGenel::inst();
    const QString yol = QStringLiteral("/belgeler/Plan 1.pdf");
    // One failure and the text the user must see for it; the name appears in the trace of a
    // failing check.
    struct Durum
    {
        const char* ad;
        std::function<void()> at;
        QString beklenen;
    };
    // The rows throw different types on purpose. A full disk must be recognised both from the
    // errno of the file error and from the standard library's error code, a thrown int must be
    // caught although it has no message, and only the error written for the user keeps its own
    // text. The lambdas refer to locals of this test, so the list must not outlive it.
    const QList<Durum> durumlar = {
        {"a file the full disk refused", [&] {
             throw DosyaHatasi(QStringLiteral("cannot write %1: No space left on device").arg(yol), ENOSPC, true);
         }, g.diskDoluVeriKaydedilemedi()},
        {"the standard library's full disk", [&] {
             throw std::filesystem::filesystem_error("cannot copy", yol.toStdString(),
                                                     std::make_error_code(std::errc::no_space_on_device));
         }, g.diskDoluVeriKaydedilemedi()},
        {"a write that failed otherwise", [&] {
             throw DosyaHatasi(QStringLiteral("cannot write %1: Input/output error").arg(yol), EIO, true);
         }, g.veriKaydedilemedi()},
        {"any other failure", [&] { throw std::runtime_error(("File name too long: " + yol).toStdString()); },
         g.islemBeklenmedikHatayaTakildi()},
        {"no std::exception", [] { throw 7; }, g.islemBeklenmedikHatayaTakildi()},
        {"a failure written for the user", [&] { throw KullaniciHatasi(g.islemGerceklestirilemedi()); },
         g.islemGerceklestirilemedi()},
    };
    SahteSunucu s;
    FirebaseHelper::hatalariDinlemeyeBasla();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        s.toastlar.clear();
        // Nothing may escape from this call, otherwise the loop would end at the first row.
        HataSiniri::koru(QStringLiteral("Test->koru"), d.at);
        ASSERT_EQ(s.toastlar.size(), 1);
        EXPECT_EQ(s.toastlar[0].mesaj, d.beklenen);
        EXPECT_EQ(s.toastlar[0].ikon, ToastTuru::hata);
        // Several rows carry the path in their message, so this catches any raw text that leaks
        // into the toast.
        EXPECT_FALSE(s.toastlar[0].mesaj.contains(yol));
    }
    // The reporter is kept outside the test, so it is emptied here rather than left for whichever
    // test runs next.
    HataSiniri::setBildirici({});
}

} // namespace
