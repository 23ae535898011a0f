#include "host/EklentiKayit.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/view/Motor.h"
#include "host/EklentiYukleyici.h"
#include "host/plugins/firebase_core/FirebaseCoreEklenti.h"

namespace {

// A plug-in: its registration name, the channel it serves and the library it
// lives in; Firebase core is built into the host and registers at once.
struct Eklenti {
    const char* ad;
    const char* kanal;
    const char* kutuphane;
    void (*yerlesik)(KanalKaydedici*) = nullptr;
};

// The order is fixed: audio, connectivity, disks, file dialogs, Firebase
// core, credential storage, text to speech, permissions, printing, sharing,
// URLs.
const Eklenti eklentiler[] = {
    {"SesCaliciEklenti", KanalAdi::ses, "libvirelsa_eklenti_ses.so"},
    {"BaglantiEklenti", KanalAdi::baglanti, "libvirelsa_eklenti_baglanti.so"},
    {"DiskListesiEklenti", KanalAdi::diskler, "libvirelsa_eklenti_diskler.so"},
    {"DosyaSeciciEklenti", KanalAdi::dosyaSecici, "libvirelsa_eklenti_dosya_secici.so"},
    {"FirebaseCoreEklenti", KanalAdi::firebaseCore, nullptr, &FirebaseCoreEklentiKaydet},
    {"GuvenliDepoEklenti", KanalAdi::guvenliDepo, "libvirelsa_eklenti_guvenli_depo.so"},
    {"MetinOkumaEklenti", KanalAdi::metinOkuma, "libvirelsa_eklenti_metin_okuma.so"},
    {"IzinlerEklenti", KanalAdi::izinler, "libvirelsa_eklenti_izinler.so"},
    {"YazdirmaEklenti", KanalAdi::yazdirma, "libvirelsa_eklenti_yazdirma.so"},
    {"PaylasimEklenti", KanalAdi::paylasim, "libvirelsa_eklenti_paylasim.so"},
    {"UrlEklenti", KanalAdi::url, "libvirelsa_eklenti_url.so"},
};

} // namespace

void RegisterPlugins(Motor* motor)
{
    if (!motor)
        return;
    for (const Eklenti& e : eklentiler) {
        KanalKaydedici* kaydedici = motor->kaydediciAl(QString::fromLatin1(e.ad));
        if (e.yerlesik)
            e.yerlesik(kaydedici);
        else
            EklentiyiIlkCagridaYukle(kaydedici, QString::fromLatin1(e.kanal), QString::fromLatin1(e.kutuphane));
    }
}

QStringList EklentiSirasi()
{
    QStringList adlar;
    for (const Eklenti& e : eklentiler)
        adlar << QString::fromLatin1(e.ad);
    return adlar;
}
