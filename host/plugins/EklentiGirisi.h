#pragma once

class KanalKaydedici;

// The one symbol the host looks up in a plug-in library when the plug-in's
// channel is first called (see host/EklentiYukleyici.h).
#define VIRELSA_EKLENTI_GIRIS_SEMBOLU "virelsaEklentiKaydet"

// Exports a plug-in's registration routine under that symbol.
#define VIRELSA_EKLENTI_GIRISI(kaydet)                                                                  \
    extern "C" __attribute__((visibility("default"))) void virelsaEklentiKaydet(KanalKaydedici* kaydedici) \
    {                                                                                                   \
        kaydet(kaydedici);                                                                              \
    }
