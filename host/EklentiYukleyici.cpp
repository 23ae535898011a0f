#include "host/EklentiYukleyici.h"

#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"
#include "host/plugins/EklentiGirisi.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

#include <memory>
#include <vector>

namespace {

using EklentiGirisi = void (*)(KanalKaydedici*);

// The directories the executable's own library search goes through (its run
// path with $ORIGIN filled in, then the system's). A bare name handed to
// dlopen is searched from the caller's run path; under a sanitizer the
// caller is the sanitizer's library, so the plug-in is looked up here first.
QStringList aramaYollari()
{
    QStringList yollar;
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo boyut;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &boyut) != 0)
        return yollar;
    std::vector<char> tampon(boyut.dls_size);
    auto* bilgi = reinterpret_cast<Dl_serinfo*>(tampon.data());
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, bilgi) != 0 || dlinfo(program, RTLD_DI_SERINFO, bilgi) != 0)
        return yollar;
    for (unsigned int i = 0; i < bilgi->dls_cnt; ++i)
        yollar << QFile::decodeName(bilgi->dls_serpath[i].dls_name);
    return yollar;
}

EklentiGirisi girisiBul(const QString& kutuphane, QString* hata)
{
    QString yol = kutuphane;
    if (!kutuphane.contains(QLatin1Char('/'))) {
        for (const QString& dizin : aramaYollari()) {
            const QString aday = dizin + QLatin1Char('/') + kutuphane;
            if (QFile::exists(aday)) {
                yol = aday;
                break;
            }
        }
    }
    void* tutamac = dlopen(QFile::encodeName(yol).constData(), RTLD_NOW | RTLD_LOCAL);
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
