#include "support/DarDisk.h"
#include "support/DiskAdimKaydi.h"
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "shell/files/DosyaEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/MasaustuPlatform.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "support/TestGezgin.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

DosyaData dosya(const char* ad, const char* uzanti, const QByteArray& icerik = "x")
{
    return DosyaData::fromByteArray(QString::fromUtf8(ad), icerik, QString::fromLatin1(uzanti));
}

// The shown rows as "name,name,...".
QString gosterilen(DosyaController* c)
{
    // The cast has no runtime check, so the list may hold only DosyaData. state() must exist
    // already, which ac() has waited for.
    QStringList adlar;
    for (const KayitPtr& k : c->listeKey.state()->liste())
        adlar << std::static_pointer_cast<DosyaData>(k)->ad;
    return adlar.join(u',');
}

// Each test gets its own server, platform and navigator. DialogSunucu and PlatformServis are
// handed the addresses of the members, so both must be installed before a screen can ask for a
// dialog or open a file.
class DosyaEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        // A fatal failure inside a helper only leaves that helper. This wrapper also ends SetUp,
        // so nothing goes on with a navigator that is not ready.
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 700)));
        // Takes the place of the real bottom sheet. Titles pile up, so their count tells how many
        // sheets were opened, while the rows are those of the latest sheet only. A sheet without a
        // title is recorded as an empty string.
        BottomDialog::setGosterici([this](const std::optional<QString>& baslik, const QList<BottomDialog::Satir>& satirlar, int) {
            sayfaBasliklari << baslik.value_or(QString());
            sayfaSatirlari = satirlar.size();
            sonSatirlar = satirlar;
        });
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
    }

    // Pushes the screen with its arguments and returns once the list shows three rows, so callers
    // can use listeKey.state() and first() at once. The failed wait is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    DosyaEkran* ac(std::optional<QString> baslik)
    {
        DosyaControllerArguments a;
        // Two files share an extension, and one name starts in lower case. The expected orders
        // below differ from this one: the screen lists "Yoklama" before "oturma planı".
        a.dosyalar = {dosya("Salon Listesi", "pdf"), dosya("oturma planı", "pdf"), dosya("Yoklama", "xlsx")};
        a.baslik = baslik;
        auto* ekran = new DosyaEkran;
        gezgin->push(ekran, QVariant::fromValue(a));
        EXPECT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->listeKey.state()
                                                     && ekran->controller()->listeKey.state()->liste().size() == 3; }, 5000));
        return ekran;
    }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    QStringList sayfaBasliklari;
    int sayfaSatirlari = 0;
    // Kept whole so that a test can run a row's dokun() as if the user had tapped it.
    QList<BottomDialog::Satir> sonSatirlar;

    // Taps "Open file" on the first file's sheet in English and in Turkish;
    // the file cannot be written whole into the temporary folder, so it is
    // never opened and the user reads `beklenen` in the interface language.
    void acilamayanDosya(const QStringList& beklenen)
    {
        DosyaEkran* ekran = ac(std::nullopt);
        DosyaController* c = ekran->controller();
        auto ilk = std::static_pointer_cast<DosyaData>(c->listeKey.state()->liste().first());
        const QStringList diller = {QStringLiteral("en"), QStringLiteral("tr")};
        // `beklenen` is read by the same index as `diller`, so it needs the English text first and
        // the Turkish one second.
        for (qsizetype i = 0; i < diller.size(); ++i) {
            SCOPED_TRACE(diller[i].toStdString());
            DilGenel::inst().diliYukle(DilAyar(diller[i]));
            // Cleared in each round, so the comparison below sees only the toast of this language.
            sunucu.toastlar.clear();
            c->itemDialog(ilk);
            ASSERT_EQ(sonSatirlar.size(), 2);
            EXPECT_EQ(sonSatirlar[0].yazi, DilGenel::inst().dosyaAc());
            sonSatirlar[0].dokun();
            EXPECT_EQ(sunucu.toastlar, QStringList{beklenen[i]});
            EXPECT_TRUE(platform.acilanlar.isEmpty()) << platform.acilanlar.join(u' ').toStdString();
        }
        DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    }
};

// Restores the temporary folder the test moved.
class GeciciKlasor
{
public:
    // Reads the old value before overwriting it; the destructor writes it back. Qt looks up TMPDIR
    // when it is asked for the temporary path, so files created during this object's life land in
    // `yol`.
    explicit GeciciKlasor(const QString& yol) : _eski(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(yol)); }
    ~GeciciKlasor() { qputenv("TMPDIR", _eski); }
    // A copy would write the variable a second time when it is destroyed, so copying is ruled out.
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

private:
    QByteArray _eski;
};

TEST_F(DosyaEkranTest, BaslikVeAdet)
{
    DosyaEkran* ekran = ac(QStringLiteral("Plan 1"));
    EXPECT_EQ(ekran->baslikMetni(), QStringLiteral("Plan 1 (3)"));
}

TEST_F(DosyaEkranTest, BasliksizAcilincaDosyalar)
{
    DosyaEkran* ekran = ac(std::nullopt);
    EXPECT_EQ(ekran->baslikMetni(), DilGenel::inst().dosyalar() + QStringLiteral(" (3)"));
}

TEST_F(DosyaEkranTest, AramaHarfBuyuklugundenBagimsizUzantiAranmaz)
{
    DosyaEkran* ekran = ac(std::nullopt);
    DosyaController* c = ekran->controller();
    // "AN" finds only "oturma planı", through "plan", and "pdf" finds nothing although two files
    // have that extension. Neighbouring rows expect different lists, so the wait cannot pass on
    // the result of the row before; keep this when adding a row.
    const struct { const char* metin; const char* sonuc; } durumlar[] = {
        {"LIST", "Salon Listesi"}, {"AN", "oturma planı"}, {"a", "Salon Listesi,Yoklama,oturma planı"}, {"pdf", ""}, {"", "Salon Listesi,Yoklama,oturma planı"},
    };
    for (const auto& d : durumlar) {
        c->onTextDegisti(QString::fromUtf8(d.metin));
        ASSERT_TRUE(QTest::qWaitFor([&] { return gosterilen(c) == QString::fromUtf8(d.sonuc); }, 10000))
            << d.metin << " -> " << gosterilen(c).toStdString();
    }
    EXPECT_EQ(ekran->baslikMetni(), DilGenel::inst().dosyalar() + QStringLiteral(" (3)")) << "the count stays";
}

// The empty list tells a search without a match from a screen without
// files, in English and Turkish, as the record lists do.
TEST_F(DosyaEkranTest, EslesmeyenAramaDosyaYokDemez)
{
    const struct
    {
        const char* dil;
        const char* eslesmeYok;
        const char* dosyaYok;
    } diller[] = {
        {"en", "No file matches the search.", "There is no file."},
        {"tr", "Aramayla eşleşen dosya yok.", "Dosya bulunmuyor."},
    };
    // A missing or hidden widget gives an empty string, so the comparison fails with a readable
    // message instead of a crash.
    const auto bosMetni = [](DosyaEkran* e) {
        auto* bos = e->findChild<KayitBulunmuyor*>();
        return bos && bos->isVisible() ? bos->metin() : QString();
    };
    for (const auto& d : diller) {
        SCOPED_TRACE(d.dil);
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), DilType::genel));
        DosyaEkran* ekran = ac(std::nullopt);
        ekran->controller()->onTextDegisti(QStringLiteral("zzz"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ekran->controller()->listeKey.state()->liste().isEmpty(); }, 10000));
        EXPECT_EQ(bosMetni(ekran), QString::fromUtf8(d.eslesmeYok));
        gezgin->pop();

        // ac() cannot be used here because it waits for three rows. With no files the first drawn
        // frame is the sign that the screen is ready.
        auto* bos = new DosyaEkran;
        gezgin->push(bos, QVariant::fromValue(DosyaControllerArguments{}));
        ASSERT_TRUE(QTest::qWaitFor([bos] { return bos->isIlkKareCizildi(); }, 10000));
        EXPECT_EQ(bosMetni(bos), QString::fromUtf8(d.dosyaYok));
        gezgin->pop();
    }
    DilGenel::inst().setDilFromJson(DilHaritasi());
}

TEST_F(DosyaEkranTest, DokunmaSecimDisindaSayfaAcarSecimdeIsaretler)
{
    DosyaEkran* ekran = ac(std::nullopt);
    DosyaController* c = ekran->controller();
    auto ilk = std::static_pointer_cast<DosyaData>(c->listeKey.state()->liste().first());
    // Outside selection mode a tap opens the sheet, titled with the file's name and holding two
    // rows.
    c->onItemTiklandi(ilk);
    EXPECT_EQ(sayfaBasliklari, QStringList{ilk->ad});
    EXPECT_EQ(sayfaSatirlari, 2);

    // A long press both enters selection mode and selects the pressed file, so the count is 1 at
    // once and the title changes from the file count to the selected count.
    c->onItemUzunTiklandi(ilk);
    EXPECT_TRUE(c->isSecimModu.sessizDeger());
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 1);
    EXPECT_EQ(ekran->baslikMetni(), DilGenel::inst().adetSecili(1));
    auto ikinci = std::static_pointer_cast<DosyaData>(c->listeKey.state()->liste().at(1));
    c->onItemTiklandi(ikinci);
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 2);
    EXPECT_EQ(sayfaBasliklari.size(), 1) << "in selection mode a tap only toggles";
}

TEST_F(DosyaEkranTest, SecimsizPaylasmaUyarir)
{
    DosyaEkran* ekran = ac(std::nullopt);
    ekran->controller()->paylas();
    EXPECT_EQ(sunucu.dialoglar, QStringList{DilGenel::inst().uyari()});
    // The callback has to run even when nothing is selected, and before the call returns, since
    // there is no wait here. Otherwise a caller that waits for it would hang. The second dialog is
    // the warning for this call.
    bool bitti = false;
    ekran->controller()->sikistirVePaylas([&] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(sunucu.dialoglar.size(), 2);
}

TEST_F(DosyaEkranTest, SeciliDosyalarKlasoreYazilir)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    DosyaEkran* ekran = ac(std::nullopt);
    DosyaController* c = ekran->controller();
    // With nothing selected yet, one call selects all three files.
    c->secimDegistir();
    EXPECT_EQ(c->secilenler().size(), 3);
    // The files are on disk when paylas() returns, and selection mode has ended.
    c->paylas();
    EXPECT_EQ(QDir(hedef.path()).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(c->isSecimModu.sessizDeger());
}

TEST_F(DosyaEkranTest, AdAtlanincaZipDosyalarAdiyla)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    DosyaEkran* ekran = ac(std::nullopt);
    DosyaController* c = ekran->controller();
    auto ilk = std::static_pointer_cast<DosyaData>(c->listeKey.state()->liste().first());
    c->onItemUzunTiklandi(ilk);
    bool bitti = false;
    c->sikistirVePaylas([&] { bitti = true; });
    // Zipping ends later than the call, unlike the plain sharing above, so the callback is awaited
    // before the folder is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 5000));
    const QString zip = QDir(hedef.path()).filePath(DilGenel::inst().dosyalar() + QStringLiteral(".zip"));
    ASSERT_TRUE(QFile::exists(zip)) << QDir(hedef.path()).entryList(QDir::Files).join(u' ').toStdString();
    QProcess unzip;
    // Lists the entry names one per line. With a single selected file the trimmed output must
    // equal its full name, which also proves that the two unselected files stayed out.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).trimmed(), ilk->tamAd());
    EXPECT_FALSE(c->isSecimModu.sessizDeger());
}

// "Open file" on a full temporary folder says the disk is full and opens
// nothing: a file short of its bytes is never shown in a viewer.
TEST_F(DosyaEkranTest, DoluGeciciKlasordekiDosyaAcilmazDiskDoluDenir)
{
    // Declared before `gecici`, so it is destroyed after it: TMPDIR points back to the old folder
    // before the disk object goes away.
    const KucukDisk disk;
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    ASSERT_TRUE(disk.doldur());
    const GeciciKlasor gecici(disk.yol());
    acilamayanDosya({QStringLiteral("The disk is full, so the data could not be saved. Free some space on the disk, "
                                    "then try again."),
                     QStringLiteral("Disk dolu olduğu için veriler kaydedilemedi. Diskte yer açın, sonra yeniden deneyin.")});
}

// The same when the disk refuses to sync the file's data: the user reads
// that the data could not be saved.
TEST_F(DosyaEkranTest, EsitlenemeyenDosyaAcilmazKaydedilemediDenir)
{
    DiskAdimKaydi kayit;
    // EIO is a general input/output error, not a lack of space, so the expected text speaks of the
    // connection and write access instead of a full disk.
    kayit.veriEsitlemeHatasi = EIO;
    acilamayanDosya({QStringLiteral("The data could not be saved. Check that the disk is connected and can be written "
                                    "to, then try again."),
                     QStringLiteral("Veriler kaydedilemedi. Diskin bağlı ve yazılabilir olduğunu denetleyin, sonra "
                                    "yeniden deneyin.")});
}

// "Open file" where the desktop cannot open it (the test platform has no
// opener) says so in the interface language, without the file's path.
TEST_F(DosyaEkranTest, MasaustuAcamayincaDosyaAcilamadiDenir)
{
    // On a real desktop the tap could start a viewer and no error toast would come.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the offscreen platform is sure to open nothing";
    MasaustuPlatform masaustu;
    PlatformServis::kur(&masaustu);
    DosyaEkran* ekran = ac(std::nullopt);
    DosyaController* c = ekran->controller();
    auto ilk = std::static_pointer_cast<DosyaData>(c->listeKey.state()->liste().first());
    const struct { const char* dil; QString beklenen; } durumlar[] = {
        {"en", QStringLiteral("The file could not be opened. Save it into a folder, then open it from there.")},
        {"tr", QStringLiteral("Dosya açılamadı. Dosyayı bir klasöre kaydedin, sonra oradan açın.")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dil);
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(d.dil)));
        sunucu.toastlar.clear();
        c->itemDialog(ilk);
        ASSERT_EQ(sonSatirlar.size(), 2);
        sonSatirlar[0].dokun();
        EXPECT_EQ(sunucu.toastlar, QStringList{d.beklenen});
    }
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    // `masaustu` is local, so the service must point to the fixture's platform again before this
    // function ends.
    PlatformServis::kur(&platform);
}

} // namespace
