#include "foundation/db/VeritabaniHatasi.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/store/Log.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/KullaniciHatasi.h"
#include "languages/DilGenel.h"

#include "SahteSunucu.h"
#include "support/LogKayitlari.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <system_error>

namespace {

struct HataDurumu
{
    const char* ad;
    std::function<void()> firlat;
    std::function<QString()> beklenen;   // the table text, in the language loaded
    QString ayrinti;                     // what only the log gets
};

class HataMetniTest : public ::testing::Test
{
protected:
    void SetUp() override { GenelKutuServis::inst().init(); }
    void TearDown() override
    {
        DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
        GenelKutuServis::inst().kapat();
    }
    static QStringList loglar(const QString& yer) { return logMesajlari(yer); }
    SahteSunucu sunucu;
};

// A caught failure reaches the toast as a table text of the interface
// language chosen by its kind (a full disk says so and asks for space); a
// text written for the user stays as it is; the failure's own text, with its
// errno text and box or file name, goes only to the log.
TEST_F(HataMetniTest, FailuresAreToldInTheUsersWordsAndTheirDetailIsLogged)
{
    const DilGenel& g = DilGenel::inst();
    const QString dolu = QStringLiteral("Writing to the record box \"ms\" failed: No space left on device");
    const QList<HataDurumu> durumlar = {
        {"full box", [dolu] { throw KutuYazmaHatasi(dolu, ENOSPC); }, [&g] { return g.diskDoluVeriKaydedilemedi(); }, dolu},
        {"box write failing otherwise",
         [] { throw KutuYazmaHatasi(QStringLiteral("Writing to the record box \"ms\" failed: Input/output error"), EIO); },
         [&g] { return g.veriKaydedilemedi(); }, QStringLiteral("Input/output error")},
        {"damaged box", [] { throw KutuBicimHatasi(QStringLiteral("The record \"7\" of box \"ms\" can no longer be read")); },
         [&g] { return g.kayitliVeriOkunamadi(); }, QStringLiteral("\"ms\"")},
        {"full data base",
         [] { throw VeritabaniHatasi(QStringLiteral("\"INSERT INTO ogrenci\" failed: database or disk is full"), ENOSPC, true); },
         [&g] { return g.diskDoluVeriKaydedilemedi(); }, QStringLiteral("database or disk is full")},
        {"file over its quota",
         [] { throw DosyaHatasi(QStringLiteral("Cannot write /home/x/a.pdf: Disk quota exceeded"), EDQUOT, true); },
         [&g] { return g.diskDoluVeriKaydedilemedi(); }, QStringLiteral("/home/x/a.pdf")},
        {"standard library's failure over a quota",
         [] { throw std::system_error(std::error_code(EDQUOT, std::generic_category()), "cannot copy /home/x/b.pdf"); },
         [&g] { return g.diskDoluVeriKaydedilemedi(); }, QStringLiteral("/home/x/b.pdf")},
        {"system call over a quota",
         [] { throw std::system_error(std::error_code(EDQUOT, std::system_category()), "cannot write /home/x/c.pdf"); },
         [&g] { return g.diskDoluVeriKaydedilemedi(); }, QStringLiteral("/home/x/c.pdf")},
        {"missing file", [] { throw DosyaHatasi(QStringLiteral("File not found: /home/x/a.pdf")); },
         [&g] { return g.islemBeklenmedikHatayaTakildi(); }, QStringLiteral("/home/x/a.pdf")},
        {"anything else", [] { throw std::runtime_error("disk I/O error"); },
         [&g] { return g.islemBeklenmedikHatayaTakildi(); }, QStringLiteral("disk I/O error")},
        {"a text for the user", [&g] { throw KullaniciHatasi(g.emailAdresiGecerliDegil()); },
         [&g] { return g.emailAdresiGecerliDegil(); }, QString()},
    };
    for (const char* dil : {"en", "tr"}) {
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        for (const HataDurumu& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + ": " + d.ad);
            GenelKutuServis::inst().log.temizle();
            sunucu.toastlar.clear();
            try {
                d.firlat();
            } catch (const std::exception& e) {
                HataMetni::goster(e, QStringLiteral("HataMetniTest->durum"));
            }
            ASSERT_EQ(sunucu.toastlar.size(), 1);
            const QString metin = sunucu.toastlar[0].mesaj;
            EXPECT_EQ(metin, d.beklenen());
            EXPECT_FALSE(metin.startsWith(QStringLiteral("UNDEFINED")));
            const QStringList log = loglar(QStringLiteral("HataMetniTest->durum"));
            ASSERT_EQ(log.size(), 1);
            if (!d.ayrinti.isEmpty()) {
                EXPECT_FALSE(metin.contains(d.ayrinti));
                EXPECT_TRUE(log[0].contains(d.ayrinti)) << log[0].toStdString();
            }
        }
    }
    // The two languages say it differently: each is its own table's text.
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    const QString ingilizce = g.diskDoluVeriKaydedilemedi();
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("tr")));
    EXPECT_NE(g.diskDoluVeriKaydedilemedi(), ingilizce);
}

// Caught while saving, a failure of the layer below that is not a full disk
// says the data could not be saved (a constraint, a locked or read-only data
// base); a full disk and a text for the user say what they say anyway, and
// a failure of no known kind stays unexpected.
TEST_F(HataMetniTest, KayittaAlttakiHataVeriKaydedilemediginiSoyler)
{
    const DilGenel& g = DilGenel::inst();
    const QList<HataDurumu> durumlar = {
        {"data base refusing", [] { throw VeritabaniHatasi(QStringLiteral("\"INSERT INTO c\" failed: locked")); },
         [&g] { return g.veriKaydedilemedi(); }, QStringLiteral("locked")},
        {"full data base",
         [] { throw VeritabaniHatasi(QStringLiteral("\"INSERT INTO c\" failed: database or disk is full"), ENOSPC, true); },
         [&g] { return g.diskDoluVeriKaydedilemedi(); }, QStringLiteral("database or disk is full")},
        {"a text for the user", [&g] { throw KullaniciHatasi(g.emailAdresiGecerliDegil()); },
         [&g] { return g.emailAdresiGecerliDegil(); }, QString()},
        {"anything else", [] { throw std::runtime_error("bad index"); },
         [&g] { return g.islemBeklenmedikHatayaTakildi(); }, QStringLiteral("bad index")},
    };
    for (const char* dil : {"en", "tr"}) {
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        for (const HataDurumu& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + ": " + d.ad);
            GenelKutuServis::inst().log.temizle();
            QString metin;
            try {
                d.firlat();
            } catch (const std::exception& e) {
                metin = HataMetni::logla(e, QStringLiteral("HataMetniTest->kayit"), true);
            }
            EXPECT_EQ(metin, d.beklenen());
            EXPECT_FALSE(metin.startsWith(QStringLiteral("UNDEFINED")));
            const QStringList log = loglar(QStringLiteral("HataMetniTest->kayit"));
            ASSERT_EQ(log.size(), 1);
            if (!d.ayrinti.isEmpty()) {
                EXPECT_FALSE(metin.contains(d.ayrinti));
                EXPECT_TRUE(log[0].contains(d.ayrinti));
            }
        }
    }
}

} // namespace
