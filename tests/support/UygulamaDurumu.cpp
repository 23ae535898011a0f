// The resets of the program's global state, for the parts a test program
// links (see virelsa_test): registered in the order the program builds them,
// so they run the other way round, screens before settings before boxes.
#include "TestDurumu.h"

#ifdef VIRELSA_TEST_DURUM_YAPILANDIRMA
#include "foundation/config/Yapilandirma.h"
#endif
#ifdef VIRELSA_TEST_DURUM_CIHAZ
#include "foundation/device/CihazData.h"
#endif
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
#ifdef VIRELSA_TEST_DURUM_BULUT
#include "cloud/servis/HalvorenServis.h"
#endif
#ifdef VIRELSA_TEST_DURUM_SISTEM_VT
#include "help/sistem/VeritabaniSistem.h"
#endif
#ifdef VIRELSA_TEST_DURUM_YUZEN
#include "help/servis/YuzenDugmeServis.h"
#endif
#ifdef VIRELSA_TEST_DURUM_PARCALAR
#include "shell/parts/BottomDialog.h"
#include "shell/parts/ListeDialog.h"
#endif
#ifdef VIRELSA_TEST_DURUM_KULLANIM
#include "shell/kullanim/KullanimHelper.h"
#endif

namespace {

[[maybe_unused]] const bool sifirlayicilar[] = {
#ifdef VIRELSA_TEST_DURUM_YAPILANDIRMA
    // Values a test set in memory give way to the delivered file again.
    TestDurumu::sifirlayiciEkle([] { Yapilandirma::inst().yukle(); }),
#endif
#ifdef VIRELSA_TEST_DURUM_CIHAZ
    TestDurumu::sifirlayiciEkle([] { CihazData::inst().sifirla(); }),
#endif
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
#ifdef VIRELSA_TEST_DURUM_BULUT
    // The client settles its address once per run: each test has its own
    // fake server, and its own clock for the "unavailable" dialog.
    TestDurumu::sifirlayiciEkle([] {
        HalvorenServis::inst().baglantiNoktasiniSifirla();
        RestApiBase::servisKullanilamiyorSifirla();
        RestApiBase::setSaatKaynagi({});
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_SISTEM_VT
    TestDurumu::sifirlayiciEkle([] { VeritabaniSistem::inst().testIcinKapat(); }),
#endif
#ifdef VIRELSA_TEST_DURUM_YUZEN
    // The screens' hooks and the flags tests turn; the saved places are read
    // again by init().
    TestDurumu::sifirlayiciEkle([] {
        YuzenDugmeServis& d = YuzenDugmeServis::inst();
        d.ekranlar = {};
        d.asistanGorunur = true;
        d.mesajDugmeGorunur = false;
        d.ogreticiDugmeGorunur = false;
        d.sonOgretici.reset();
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_PARCALAR
    TestDurumu::sifirlayiciEkle([] {
        BottomDialog::setGosterici({});
        ListeDialog::setGosterici({});
    }),
#endif
#ifdef VIRELSA_TEST_DURUM_KULLANIM
    TestDurumu::sifirlayiciEkle([] { KullanimHelper::setOrtam({}); }),
#endif
    true,
};

} // namespace
