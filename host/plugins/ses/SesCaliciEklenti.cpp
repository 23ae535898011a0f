/*
 * Plays one sound at a time from a local file. The channel's lambda shares one Calici, so a new
 * sound replaces the one that is playing and a stop request reaches the same player. The path is
 * resolved and checked, then the audio device is checked, and only then is the player made. A true
 * reply means playback was requested, not that it has finished.
 */
#include "host/plugins/ses/SesCaliciEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "engine/view/Motor.h"
#include "host/plugins/EklentiGirisi.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

// One player, made on the first sound so a start without sound costs nothing.
struct Calici {
    // Declared before the player so that it is destroyed after it: setAudioOutput takes no
    // ownership, and the player keeps a pointer to this object.
    std::unique_ptr<QAudioOutput> cikis;
    std::unique_ptr<QMediaPlayer> oynatici;

    QMediaPlayer* al()
    {
        if (!oynatici) {
            cikis = std::make_unique<QAudioOutput>();
            oynatici = std::make_unique<QMediaPlayer>();
            oynatici->setAudioOutput(cikis.get());
        }
        return oynatici.get();
    }
};

// Absolute paths pass unchanged; "sesler/zil.wav" becomes that path under the data folder. Without
// an active Motor the folder "data" beside the executable is used.
QString yolCoz(const QString& yol)
{
    if (QDir::isAbsolutePath(yol))
        return yol;
    // Relative names are the program's assets in the data folder.
    const QString veri = Motor::aktif() ? Motor::aktif()->proje().cozulmusVeriKlasoru()
                                        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    return QDir(veri).filePath(yol);
}

} // namespace

void SesCaliciEklentiKaydet(KanalKaydedici* kaydedici)
{
    auto calici = std::make_shared<Calici>();
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::ses),
                           [calici](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QVariantMap a = arguman.toMap();
        if (metot == QStringLiteral("cal")) {
            const QString yol = yolCoz(a.value(QStringLiteral("yol")).toString());
            if (!QFileInfo(yol).isFile()) {
                yanit(KanalSonuc::hata(QStringLiteral("dosya_yok"), QStringLiteral("The sound \"%1\" does not exist.").arg(yol)));
                return;
            }
            // Qt's media back end can crash when asked to play with no audio
            // output at all; a machine without sound plays nothing.
            if (QMediaDevices::audioOutputs().isEmpty()) {
                yanit(KanalSonuc::hata(QStringLiteral("ses_cihazi_yok"), QStringLiteral("There is no audio output to play sounds on.")));
                return;
            }
            QMediaPlayer* oynatici = calici->al();
            // A missing volume means full. Others are clamped to 0..1, so 1.7 plays as 1.0 and
            // -0.5 as 0.0. The output exists here because al() has just run.
            calici->cikis->setVolume(float(qBound(0.0, a.value(QStringLiteral("ses"), 1.0).toDouble(), 1.0)));
            // Stopping first rewinds, so asking again for the sound that is playing starts it from
            // the beginning.
            oynatici->stop();
            oynatici->setSource(QUrl::fromLocalFile(yol));
            oynatici->play();
            yanit(KanalSonuc::basari(true));
        } else if (metot == QStringLiteral("durdur")) {
            // Looks at the pointer instead of calling al(), so a stop before the first sound does
            // not create a player.
            if (calici->oynatici)
                calici->oynatici->stop();
            yanit(KanalSonuc::basari(true));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::ses), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(SesCaliciEklentiKaydet)
