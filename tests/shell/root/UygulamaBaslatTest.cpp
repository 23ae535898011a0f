// The program's own start on a navigator, in a test program of its own: it
// sets up the settings object, the UI kit and the root for the whole process.
#include "engine/state/Gezgin.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/DilGenel.h"
#include "support/SenaryoSunucu.h"
#include "shell/parts/Tema.h"
#include "shell/root/UygulamaBaslat.h"
#include "shell/startup/BaslangicSirasi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {

// With the theme set to follow the system, a dark desktop gives the dark
// theme: the desktop's choice is read before the program sets its palette.
TEST(UygulamaBaslatTest, KoyuMasaustuKoyuTemaVerir)
{
    QPalette masaustu;
    masaustu.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    masaustu.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(masaustu);
    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);

    ASSERT_EQ(virelsaBaslat(), 0);

    ASSERT_EQ(GenelAyar::inst().ayarServis().tema(), 0) << "a fresh home follows the system";
    EXPECT_EQ(GenelAyar::inst().brightness(), Parlaklik::koyu);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Tema::arkaPlan());
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
}

void baslat(Gezgin& gezgin)
{
    Gezgin::setAktif(&gezgin);
    if (!GenelAyar::inst().isInit()) {
        ASSERT_EQ(virelsaBaslat(), 0);
    }
}

// The presenter of these tests, keeping each message dialog whole.
class MesajKaydedici : public SenaryoSunucu
{
public:
    QList<MesajDialogIstegi> mesajlar;
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        mesajlar << istek;
        return true;
    }
};

// In the program, a device without a number gets the warning dialog once,
// opened after the failing call, and the failure carries its text.
TEST(UygulamaBaslatTest, CihazNumarasizUyariProgramdaGosterilir)
{
    Gezgin gezgin;
    baslat(gezgin);
    MesajKaydedici sunucu;
    DialogSunucu::kur(&sunucu);
    UniqIdHelper::sifirla();
    UniqIdHelper::setCihazNo(0);
    const QString metin = DilGenel::inst().internetiAcipYenidenBaslatin();
    ASSERT_NE(metin, QStringLiteral("internetiAcipYenidenBaslatin")) << "the string tables are loaded";
    for (int i = 0; i < 2; ++i) {
        try {
            UniqIdHelper::getUniqueInt();
            ADD_FAILURE() << "no failure";
        } catch (const UniqIdHatasi& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), metin);
        }
        if (i == 0) {
            EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << "the dialog opens after the call returns";
        }
        QTest::qWait(20);
    }
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_EQ(sunucu.mesajlar[0].baslik, DilGenel::inst().uyari());
    EXPECT_EQ(sunucu.mesajlar[0].mesaj, metin);
    EXPECT_EQ(sunucu.mesajlar[0].olumluYazi, DilGenel::inst().tamam());
    EXPECT_FALSE(sunucu.mesajlar[0].olumsuzYazi.has_value());
}

// The second copy's message follows the language chosen in the program,
// read from the box the first copy holds; with none chosen, the system's.
TEST(UygulamaBaslatTest, ZatenCalisiyorMesajiSecilenDilde)
{
    Gezgin gezgin;
    baslat(gezgin);
    const auto& kutu = GenelKutuServis::inst().dilAyar;
    ASSERT_TRUE(kutu.isAcik()) << "the boxes are held open, as by a first copy";
    struct Durum
    {
        const char* secim; // the stored choice, or none
        const char* sistem;
        bool turkce;
    };
    const Durum durumlar[] = {
        {nullptr, "tr_TR", true},
        {nullptr, "en_US", false},
        {nullptr, "C", false},
        {nullptr, "de_DE", false},
        {"tr", "en_US", true},
        {"en", "tr_TR", false},
        {"ar", "tr_TR", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.secim ? d.secim : "-") + " " + d.sistem);
        kutu.temizle();
        if (d.secim)
            kutu.ekle(std::make_shared<DilAyar>(QString::fromLatin1(d.secim)));
        const QString mesaj = UygulamaBaslat::zatenCalisiyorMesaji(QLocale(QString::fromLatin1(d.sistem)));
        EXPECT_EQ(mesaj.startsWith(QStringLiteral("Virelsa zaten çalışıyor.")), d.turkce) << mesaj.toStdString();
        EXPECT_EQ(mesaj.startsWith(QStringLiteral("Virelsa is already running.")), !d.turkce) << mesaj.toStdString();
    }
    kutu.temizle();
}

// The checks held for the main screen's first frame start after it, in their
// order; one that fails is logged under its step's name and the rest still
// run; once the frame is drawn a held step runs at once.
TEST(UygulamaBaslatTest, TutulanAdimlarIlkKaredenSonraSiraylaCalisir)
{
    Gezgin gezgin;
    baslat(gezgin);
    GenelKutuServis::inst().log.temizle();
    QStringList olanlar;
    QWidget ana;
    ana.resize(200, 100);
    UygulamaBaslat::ilkKaredeBaslat(&ana);
    UygulamaBaslat::ilkKaredenSonra(QStringLiteral("a"), [&] { olanlar << QStringLiteral("a"); })();
    UygulamaBaslat::ilkKaredenSonra(QStringLiteral("b"), [&] {
        olanlar << QStringLiteral("b");
        throw std::runtime_error("bozuk");
    })();
    UygulamaBaslat::ilkKaredenSonra(QStringLiteral("c"), [&] { olanlar << QStringLiteral("c"); })();
    QCoreApplication::processEvents();
    EXPECT_TRUE(olanlar.isEmpty()) << "nothing starts before the frame";

    ana.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return olanlar.size() == 3; }));
    EXPECT_EQ(olanlar, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    bool logda = false;
    for (const auto& kayit : GenelKutuServis::inst().log.degerler())
        logda = logda || (kayit->mesaj == QStringLiteral("b: bozuk") && kayit->konum == BaslangicSirasi::yer());
    EXPECT_TRUE(logda) << "the failure is logged as a start-up step's";

    UygulamaBaslat::ilkKaredenSonra(QStringLiteral("d"), [&] { olanlar << QStringLiteral("d"); })();
    EXPECT_EQ(olanlar.last(), QStringLiteral("d")) << "after the frame a step runs at once";
}

} // namespace
