#include "host/EklentiKayit.h"

#include "engine/view/Motor.h"
#include "host/plugins/baglanti/BaglantiEklenti.h"
#include "host/plugins/diskler/DiskListesiEklenti.h"
#include "host/plugins/dosya_secici/DosyaSeciciEklenti.h"
#include "host/plugins/firebase_core/FirebaseCoreEklenti.h"
#include "host/plugins/guvenli_depo/GuvenliDepoEklenti.h"
#include "host/plugins/izinler/IzinlerEklenti.h"
#include "host/plugins/metin_okuma/MetinOkumaEklenti.h"
#include "host/plugins/paylasim/PaylasimEklenti.h"
#include "host/plugins/ses/SesCaliciEklenti.h"
#include "host/plugins/url/UrlEklenti.h"
#include "host/plugins/yazdirma/YazdirmaEklenti.h"

namespace {

struct Eklenti {
    const char* ad;
    void (*kaydet)(KanalKaydedici*);
};

// The order is fixed: audio, connectivity, disks, file dialogs, Firebase
// core, credential storage, text to speech, permissions, printing, sharing,
// URLs.
const Eklenti eklentiler[] = {
    {"SesCaliciEklenti", &SesCaliciEklentiKaydet},
    {"BaglantiEklenti", &BaglantiEklentiKaydet},
    {"DiskListesiEklenti", &DiskListesiEklentiKaydet},
    {"DosyaSeciciEklenti", &DosyaSeciciEklentiKaydet},
    {"FirebaseCoreEklenti", &FirebaseCoreEklentiKaydet},
    {"GuvenliDepoEklenti", &GuvenliDepoEklentiKaydet},
    {"MetinOkumaEklenti", &MetinOkumaEklentiKaydet},
    {"IzinlerEklenti", &IzinlerEklentiKaydet},
    {"YazdirmaEklenti", &YazdirmaEklentiKaydet},
    {"PaylasimEklenti", &PaylasimEklentiKaydet},
    {"UrlEklenti", &UrlEklentiKaydet},
};

} // namespace

void RegisterPlugins(Motor* motor)
{
    if (!motor)
        return;
    for (const Eklenti& e : eklentiler)
        e.kaydet(motor->kaydediciAl(QString::fromLatin1(e.ad)));
}

QStringList EklentiSirasi()
{
    QStringList adlar;
    for (const Eklenti& e : eklentiler)
        adlar << QString::fromLatin1(e.ad);
    return adlar;
}
