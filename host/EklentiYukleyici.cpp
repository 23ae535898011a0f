#include "host/EklentiYukleyici.h"

#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"
#include "host/plugins/EklentiGirisi.h"

#include <QDebug>
#include <QFile>

#include <dlfcn.h>

#include <memory>

namespace {

using EklentiGirisi = void (*)(KanalKaydedici*);

// dlopen from here, not through QLibrary: called from the executable, it
// searches the executable's run path, where the plug-in libraries lie.
EklentiGirisi girisiBul(const QString& kutuphane, QString* hata)
{
    void* tutamac = dlopen(QFile::encodeName(kutuphane).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!tutamac) {
        *hata = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    auto giris = reinterpret_cast<EklentiGirisi>(dlsym(tutamac, VIRELSA_EKLENTI_GIRIS_SEMBOLU));
    if (!giris)
        *hata = QStringLiteral("no entry point \"%1\"").arg(QLatin1String(VIRELSA_EKLENTI_GIRIS_SEMBOLU));
    return giris;
}

struct Durum {
    bool denendi = false;
    QString hata;
};

} // namespace

void EklentiyiIlkCagridaYukle(KanalKaydedici* kaydedici, const QString& kanal, const QString& kutuphane)
{
    auto durum = std::make_shared<Durum>();
    kaydedici->kanalKaydet(kanal, [kaydedici, kanal, kutuphane, durum](const QString& metot, const QVariant& arguman,
                                                                      const KanalYanit& yanit) {
        // Still this handler after the library had its turn: it failed.
        if (durum->denendi) {
            yanit(KanalSonuc::hata(QStringLiteral("eklenti_yuklenemedi"),
                                   QStringLiteral("The plug-in library \"%1\" cannot serve \"%2\": %3")
                                       .arg(kutuphane, kanal, durum->hata)));
            return;
        }
        durum->denendi = true;
        if (const EklentiGirisi giris = girisiBul(kutuphane, &durum->hata))
            giris(kaydedici);
        if (durum->hata.isEmpty())
            durum->hata = QStringLiteral("it does not register the channel");
        else
            qWarning().noquote() << "EklentiyiIlkCagridaYukle:" << kutuphane << durum->hata;
        // The plug-in's handler now, or this one again answering the failure.
        Kanallar::inst().cagir(kanal, metot, arguman, yanit);
    });
}
