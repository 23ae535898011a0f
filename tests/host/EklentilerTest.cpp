/*
 * Drives the host's desktop plug-ins through their channels and checks the answers that come back.
 * The fixture builds an engine and registers the plug-ins on it. The tests then call the
 * process-wide channel table by name, receive a result through a callback and compare its value or
 * error code. Opened libraries belong to the process and not to a fixture, so the test that
 * expects the printing library to be absent has to run before anything calls that channel.
 */
#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"
#include "engine/view/Motor.h"
#include "host/EklentiKayit.h"
#include "host/EklentiYukleyici.h"
#include "support/TestOrtam.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <dlfcn.h>

namespace {

// Turns the callback style of the channels into a return value. The callback writes into a local
// variable by reference, so this fits only methods that answer before the call returns. An empty
// optional means that no answer came, which is different from an answer carrying an error; callers
// check has_value() to tell the two apart.
std::optional<KanalSonuc> cagir(const char* kanal, const QString& metot, const QVariant& arg = {})
{
    std::optional<KanalSonuc> sonuc;
    Kanallar::inst().cagir(QString::fromLatin1(kanal), metot, arg, [&](const KanalSonuc& s) { sonuc = s; });
    return sonuc;
}

// gtest builds a new fixture for each test, so each starts with its own engine and a fresh
// registration. Libraries that an earlier test opened may still be in the process.
class EklentilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor = std::make_unique<Motor>(MotorProje());
        RegisterPlugins(motor.get());
    }
    void TearDown() override { motor.reset(); }
    std::unique_ptr<Motor> motor;
};

// Asks whether a library is already in the process without bringing it in: with RTLD_NOLOAD,
// dlopen returns a handle only for a resident library and null otherwise. A successful call also
// raises the library's reference count, so the handle is closed again to leave the count as it
// was.
bool yuklu(const char* kutuphane)
{
    void* tutamac = dlopen(kutuphane, RTLD_LAZY | RTLD_NOLOAD);
    if (tutamac)
        dlclose(tutamac);
    return tutamac != nullptr;
}

} // namespace

// First in this program, while no channel was called yet: a start that never
// prints loads neither the printing plug-in nor poppler and Qt's printing.
TEST_F(EklentilerTest, APluginsLibraryIsOpenedOnItsChannelsFirstCall)
{
    // The channel has to be registered while its library is still absent. Without this check the
    // two expectations below would also pass if printing had never been registered at all.
    ASSERT_TRUE(Kanallar::inst().kayitliMi(QString::fromLatin1(KanalAdi::yazdirma)));
    EXPECT_FALSE(yuklu("libvirelsa_eklenti_yazdirma.so"));
    EXPECT_FALSE(yuklu("libpoppler-qt6.so.3"));
    // An unknown method is enough to trigger the load and prints nothing. The code "metot_yok"
    // shows that the plug-in answered, since a failed load gives "eklenti_yuklenemedi".
    const auto s = cagir(KanalAdi::yazdirma, QStringLiteral("olmayanMetot"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->hataKodu, QStringLiteral("metot_yok")) << "the call did not reach the plug-in";
    EXPECT_TRUE(yuklu("libvirelsa_eklenti_yazdirma.so"));
    // The plug-in's own handler serves the channel from now on, under its name.
    EXPECT_EQ(motor->kaydediciAl(QStringLiteral("YazdirmaEklenti"))->kanallar(),
              QStringList{QString::fromLatin1(KanalAdi::yazdirma)});
    // A second call has to reach the handler that replaced the loading one and get the same
    // answer.
    EXPECT_EQ(cagir(KanalAdi::yazdirma, QStringLiteral("olmayanMetot"))->hataKodu, QStringLiteral("metot_yok"));
}

TEST_F(EklentilerTest, APluginThatCannotBeOpenedOrDoesNotServeItsChannelAnswersAnError)
{
    // Two ways to fail with one expected answer: the first library cannot be opened, the second
    // opens but leaves the requested channel unserved. Both channel names are made up, so no real
    // plug-in's channel is disturbed.
    const struct {
        const char* kanal;
        const char* kutuphane;
    } tablo[] = {
        {"virelsa/deneme_yok", "libvirelsa_eklenti_olmayan.so"},
        // Opens, but registers another channel.
        {"virelsa/deneme_baska", "libvirelsa_eklenti_izinler.so"},
    };
    KanalKaydedici kaydedici(QStringLiteral("DenemeEklenti"));
    for (const auto& d : tablo) {
        SCOPED_TRACE(d.kutuphane);
        const QString kanal = QString::fromLatin1(d.kanal);
        EklentiyiIlkCagridaYukle(&kaydedici, kanal, QString::fromLatin1(d.kutuphane));
        // The second round shows that a failed load leaves the channel answering: the later call
        // gets the same error, not silence.
        for (int i = 0; i < 2; ++i) {
            const auto s = cagir(d.kanal, QStringLiteral("durum"));
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(s->hataKodu, QStringLiteral("eklenti_yuklenemedi"));
            EXPECT_TRUE(s->hataMesaji.contains(QString::fromLatin1(d.kutuphane))) << s->hataMesaji.toStdString();
        }
        // The channel table outlives this test's registrar, so the made-up name is taken out
        // before the next row.
        Kanallar::inst().kaldir(kanal);
    }
    // The permissions plug-in that did open serves its own channel.
    EXPECT_EQ(cagir(KanalAdi::izinler, QStringLiteral("durum"), QVariantMap{{QStringLiteral("izin"), QStringLiteral("depolama")}})
                  ->deger.toString(),
              QStringLiteral("verildi"));
}

TEST_F(EklentilerTest, RegistersTheElevenPluginsInTheirFixedOrder)
{
    const QStringList beklenen{
        QStringLiteral("SesCaliciEklenti"),   QStringLiteral("BaglantiEklenti"),   QStringLiteral("DiskListesiEklenti"),
        QStringLiteral("DosyaSeciciEklenti"), QStringLiteral("FirebaseCoreEklenti"), QStringLiteral("GuvenliDepoEklenti"),
        QStringLiteral("MetinOkumaEklenti"),  QStringLiteral("IzinlerEklenti"),    QStringLiteral("YazdirmaEklenti"),
        QStringLiteral("PaylasimEklenti"),    QStringLiteral("UrlEklenti"),
    };
    // The order is compared twice: as the engine recorded it during registration, and as the
    // host's own list states it. A plug-in added or moved has to change both, and the lists in
    // this test.
    EXPECT_EQ(motor->kaydediciSirasi(), beklenen);
    EXPECT_EQ(EklentiSirasi(), beklenen);

    // Each plug-in serves its own channel.
    const char* kanallar[] = {KanalAdi::ses,         KanalAdi::baglanti, KanalAdi::diskler,  KanalAdi::dosyaSecici,
                              KanalAdi::firebaseCore, KanalAdi::guvenliDepo, KanalAdi::metinOkuma, KanalAdi::izinler,
                              KanalAdi::yazdirma,     KanalAdi::paylasim, KanalAdi::url};
    // The two lists are paired by index, so they must keep the same order and length: index 8, for
    // example, joins "YazdirmaEklenti" with KanalAdi::yazdirma.
    for (int i = 0; i < beklenen.size(); ++i) {
        const KanalKaydedici* k = motor->kaydediciAl(beklenen[i]);
        // Comparing with a one-element list also fails if a plug-in serves a second channel
        // besides its own.
        EXPECT_EQ(k->kanallar(), QStringList{QString::fromLatin1(kanallar[i])}) << beklenen[i].toStdString();
        // And answers an unknown method with a clear error, not silence.
        const auto s = cagir(kanallar[i], QStringLiteral("olmayanMetot"));
        ASSERT_TRUE(s.has_value()) << kanallar[i];
        EXPECT_EQ(s->hataKodu, QStringLiteral("metot_yok")) << kanallar[i];
    }
}

TEST_F(EklentilerTest, ChannelsAnswerWithTheDesktopsFacts)
{
    // One row is one call and the check of its answer. The check is a function because some
    // answers are fixed, while others depend on the machine and can only be held to a set of
    // allowed results.
    struct Durum {
        const char* kanal;
        const char* metot;
        QVariant arguman;
        std::function<void(const KanalSonuc&)> kontrol;
    };
    // This test never creates the file, so playing it has to report "dosya_yok".
    const QString yok = QDir(TestOrtam::ev()).filePath(QStringLiteral("yok.mp3"));
    const Durum tablo[] = {
        {KanalAdi::izinler, "iste", QVariantMap{{QStringLiteral("izin"), QStringLiteral("depolama")}},
         [](const KanalSonuc& s) { EXPECT_EQ(s.deger.toString(), QStringLiteral("verildi")); }},
        {KanalAdi::firebaseCore, "baslat", {}, [](const KanalSonuc& s) { EXPECT_TRUE(s.basarili); }},
        {KanalAdi::url, "acilabilirMi", QVariantMap{{QStringLiteral("url"), QStringLiteral("https://example.org/a")}},
         [](const KanalSonuc& s) { EXPECT_TRUE(s.deger.toBool()); }},
        {KanalAdi::url, "acilabilirMi", QVariantMap{{QStringLiteral("url"), QStringLiteral("yalnizca metin")}},
         [](const KanalSonuc& s) { EXPECT_FALSE(s.deger.toBool()); }},
        {KanalAdi::url, "ac", QVariantMap{{QStringLiteral("url"), QString()}},
         [](const KanalSonuc& s) { EXPECT_EQ(s.hataKodu, QStringLiteral("gecersiz_adres")); }},
        {KanalAdi::diskler, "listele", {},
         [](const KanalSonuc& s) {
             // Other disks vary from machine to machine, so the loop only looks for an entry whose
             // path is "/" and accepts whatever else is listed.
             bool kok = false;
             for (const QVariant& d : s.deger.toList())
                 kok = kok || d.toMap().value(QStringLiteral("yol")).toString() == QStringLiteral("/");
             EXPECT_TRUE(kok) << "the root file system is not listed";
         }},
        {KanalAdi::baglanti, "durum", {},
         [](const KanalSonuc& s) {
             // The network state of the test machine is unknown; the check only refuses a word
             // outside this set.
             const QStringList gecerli{QStringLiteral("wifi"), QStringLiteral("ethernet"), QStringLiteral("mobil"),
                                       QStringLiteral("diger"), QStringLiteral("yok"), QStringLiteral("bilinmiyor")};
             EXPECT_TRUE(gecerli.contains(s.deger.toString())) << s.deger.toString().toStdString();
         }},
        {KanalAdi::ses, "cal", QVariantMap{{QStringLiteral("yol"), yok}},
         [](const KanalSonuc& s) { EXPECT_EQ(s.hataKodu, QStringLiteral("dosya_yok")); }},
        // A real sound plays, or a machine without audio output says so (and does not crash).
        {KanalAdi::ses, "cal", QVariantMap{{QStringLiteral("yol"), QDir(TestOrtam::veriKlasoru()).filePath(QStringLiteral("assets/_standart/ses/olumlu.mp3"))}},
         [](const KanalSonuc& s) {
             EXPECT_TRUE(s.basarili || s.hataKodu == QStringLiteral("ses_cihazi_yok")) << s.hataMesaji.toStdString();
         }},
        {KanalAdi::metinOkuma, "konus", QVariantMap{{QStringLiteral("metin"), QStringLiteral("-merhaba")}},
         [](const KanalSonuc& s) {
             // Either a voice speaks, or the caller learns there is none.
             EXPECT_TRUE(s.basarili || s.hataKodu == QStringLiteral("ses_yok")) << s.hataMesaji.toStdString();
         }},
        {KanalAdi::yazdirma, "yazicilar", {}, [](const KanalSonuc& s) { EXPECT_TRUE(s.basarili); }},
        {KanalAdi::yazdirma, "pdfYazdir", QVariantMap{{QStringLiteral("veri"), QByteArray("%PDF-bozuk")}},
         [](const KanalSonuc& s) { EXPECT_EQ(s.hataKodu, QStringLiteral("pdf_acilamadi")); }},
        {KanalAdi::guvenliDepo, "oku", QVariantMap{},
         [](const KanalSonuc& s) { EXPECT_EQ(s.hataKodu, QStringLiteral("anahtar_yok")); }},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(std::string(d.kanal) + " " + d.metot);
        const auto s = cagir(d.kanal, QString::fromLatin1(d.metot), d.arguman);
        // A row without an answer stops the test here, because the check below dereferences the
        // result.
        ASSERT_TRUE(s.has_value());
        d.kontrol(*s);
    }
}

TEST_F(EklentilerTest, SharingSavesFilesIntoAFolderAndTextOnTheClipboard)
{
    QTemporaryDir kaynak, hedef;
    const QString dosya = kaynak.filePath(QStringLiteral("Salon 1.pdf"));
    {
        // The inner block closes the file, which writes its buffered bytes to disk before the
        // share reads them.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 ornek");
    }
    // An older file of the same name is replaced.
    {
        QFile f(hedef.filePath(QStringLiteral("Salon 1.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    auto s = cagir(KanalAdi::paylasim, QStringLiteral("dosyalar"),
                   QVariantMap{{QStringLiteral("yollar"), QStringList{dosya}}, {QStringLiteral("klasor"), hedef.path()}});
    ASSERT_TRUE(s.has_value());
    ASSERT_TRUE(s->basarili) << s->hataMesaji.toStdString();
    // On success the answer carries the folder the files went to.
    EXPECT_EQ(s->deger.toString(), hedef.path());
    QFile kopya(hedef.filePath(QStringLiteral("Salon 1.pdf")));
    ASSERT_TRUE(kopya.open(QIODevice::ReadOnly));
    // Comparing the whole content shows that the old "eski" was replaced, not appended to or kept.
    EXPECT_EQ(kopya.readAll(), QByteArray("%PDF-1.4 ornek"));
    // No partly written file may remain beside the finished copy.
    EXPECT_FALSE(QFile::exists(hedef.filePath(QStringLiteral("Salon 1.pdf.part"))));

    // A missing file is an error, not a silent half copy.
    s = cagir(KanalAdi::paylasim, QStringLiteral("dosyalar"),
              QVariantMap{{QStringLiteral("yollar"), QStringList{kaynak.filePath(QStringLiteral("yok.pdf"))}},
                          {QStringLiteral("klasor"), hedef.path()}});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->hataKodu, QStringLiteral("kopyalanamadi"));

    // Nor when it comes after a good one: nothing is copied at all.
    QTemporaryDir bosHedef;
    // The good file comes first on purpose: with the missing one in front, a copy loop that stops
    // at its first error would also leave the folder empty. A new folder is needed because the
    // earlier one already holds a copy.
    s = cagir(KanalAdi::paylasim, QStringLiteral("dosyalar"),
              QVariantMap{{QStringLiteral("yollar"), QStringList{dosya, kaynak.filePath(QStringLiteral("yok.pdf"))}},
                          {QStringLiteral("klasor"), bosHedef.path()}});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->hataKodu, QStringLiteral("kopyalanamadi"));
    EXPECT_TRUE(QDir(bosHedef.path()).isEmpty()) << "a half share was left behind";

    // The text has letters outside ASCII, so a wrong conversion on the way to the clipboard would
    // show.
    s = cagir(KanalAdi::paylasim, QStringLiteral("metin"), QVariantMap{{QStringLiteral("metin"), QStringLiteral("Sınav planı")}});
    ASSERT_TRUE(s.has_value() && s->basarili);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Sınav planı"));
}
