// The resets of the program's global state, for the parts a test program
// links (see virelsa_test): registered in the order the program builds them,
// so they run the other way round, screens before settings before boxes.
#include "TestDurumu.h"

#ifdef VIRELSA_TEST_DURUM_KIMLIK
#include "foundation/util/UniqIdHelper.h"
#endif
#ifdef VIRELSA_TEST_DURUM_KUTU
#include "foundation/store/GenelKutuServis.h"
#include <QDir>
#endif
#ifdef VIRELSA_TEST_DURUM_AYAR
#include "foundation/settings/GenelAyar.h"
#endif
#ifdef VIRELSA_TEST_DURUM_DIL
#include "languages/DilGenel.h"
#endif
#ifdef VIRELSA_TEST_DURUM_DIALOG
#include "foundation/ui/DialogSunucu.h"
#endif
#ifdef VIRELSA_TEST_DURUM_PLATFORM
#include "foundation/platform/PlatformServis.h"
#endif
#ifdef VIRELSA_TEST_DURUM_VERITABANI
#include "foundation/db/DegisiklikDinleyici.h"
#include "foundation/db/Veritabani.h"
#endif
#ifdef VIRELSA_TEST_DURUM_GEZGIN
#include "engine/state/Gezgin.h"
#endif

namespace {

[[maybe_unused]] const bool kayitlar[] = {
#ifdef VIRELSA_TEST_DURUM_KIMLIK
    TestDurumu::sifirlayiciEkle([] {
        UniqIdHelper::setSaatKaynagi({});
        UniqIdHelper::setUyariGosterici({});
        UniqIdHelper::setCihazNoKaynagi({});
        UniqIdHelper::setHataMetniKaynagi({});
        UniqIdHelper::sifirla();
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_KUTU
    TestDurumu::sifirlayiciEkle([] {
        GenelKutuServis::inst().kapat();
        QDir(GenelKutuServis::kutuKlasoru()).removeRecursively();
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_AYAR
    TestDurumu::sifirlayiciEkle([] {
        GenelAyar& ayar = GenelAyar::inst();
        ayar.sifirla();
        // A test that put a string table of its own (gone by now: compared,
        // never read) in the shared one's place gets the shared one back; it
        // registers itself only once, when made.
        DilTablosu* genel = ayar.genelDilTablosu();
#ifdef VIRELSA_TEST_DURUM_DIL
        if (genel && genel != &DilGenel::inst())
            ayar.setGenelDilTablosu(&DilGenel::inst());
#else
        // Without the languages layer there is no shared table.
        if (genel)
            ayar.setGenelDilTablosu(nullptr);
#endif
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_DIALOG
    TestDurumu::sifirlayiciEkle([] { DialogSunucu::kur(nullptr); }),
#endif
#ifdef VIRELSA_TEST_DURUM_PLATFORM
    TestDurumu::sifirlayiciEkle([] { PlatformServis::kur(nullptr); }),
#endif
#ifdef VIRELSA_TEST_DURUM_VERITABANI
    TestDurumu::sifirlayiciEkle([] {
        Veritabani::inst().kapat();
        DegisiklikKaydi::kur(nullptr);
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_GEZGIN
    TestDurumu::sifirlayiciEkle([] { Gezgin::setAktif(nullptr); }),
#endif
    true,
};

} // namespace
