/*
 * Speaks text by running an external speech command as a child process. The command is looked up
 * on each call, so one installed while the program runs is found by the next request. The current
 * process sits in an Okuyucu shared with the channel's lambda, and a new text or a stop request
 * kills it through there. A true reply to "konus" means the start was requested, not that the text
 * was heard.
 */
#include "host/plugins/metin_okuma/MetinOkumaEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

// The speech commands a desktop may have, best first.
QString konusmaKomutu()
{
    // The first command found on the search path wins: with espeak-ng and espeak installed,
    // espeak-ng is used. An empty result means no voice.
    for (const char* ad : {"spd-say", "espeak-ng", "espeak"}) {
        const QString yol = QStandardPaths::findExecutable(QString::fromLatin1(ad));
        if (!yol.isEmpty())
            return yol;
    }
    return {};
}

struct Okuyucu {
    // The process deletes itself when it ends; QPointer then turns null, so no later call touches
    // a dead object.
    QPointer<QProcess> surec;
    ~Okuyucu()
    {
        if (surec) {
            // Killed, given up to a second to end, then deleted directly, since deleteLater would
            // need an event loop that still runs.
            surec->kill();
            surec->waitForFinished(1000);
            delete surec.data();
        }
    }
};

} // namespace

void MetinOkumaEklentiKaydet(KanalKaydedici* kaydedici)
{
    auto okuyucu = std::make_shared<Okuyucu>();
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::metinOkuma),
                           [okuyucu](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QString komut = konusmaKomutu();
        if (metot == QStringLiteral("sesler")) {
            yanit(KanalSonuc::basari(komut.isEmpty() ? QStringList() : QStringList{QStringLiteral("varsayilan")}));
        } else if (metot == QStringLiteral("konus")) {
            if (komut.isEmpty()) {
                yanit(KanalSonuc::hata(QStringLiteral("ses_yok"), QStringLiteral("No text-to-speech voice is installed.")));
                return;
            }
            const QVariantMap a = arguman.toMap();
            if (okuyucu->surec)
                okuyucu->surec->kill();
            auto* surec = new QProcess;
            QObject::connect(surec, &QProcess::finished, surec, &QObject::deleteLater);
            // A process that fails to start emits no finished signal, so this connection frees it.
            // After a kill both signals may come; a repeated deleteLater does no harm.
            QObject::connect(surec, &QProcess::errorOccurred, surec, &QObject::deleteLater);
            QStringList argumanlar;
            const QString dil = a.value(QStringLiteral("dil")).toString();
            // The language flag differs by command: "tr" becomes "-l tr" for spd-say and "-v tr"
            // for the espeak pair.
            if (!dil.isEmpty())
                argumanlar << (komut.endsWith(QStringLiteral("spd-say")) ? QStringLiteral("-l") : QStringLiteral("-v")) << dil;
            // The text is one argument, never a shell line, and never read as an option.
            QString metin = a.value(QStringLiteral("metin")).toString();
            // For example "-5" is passed as " -5".
            if (metin.startsWith(u'-'))
                metin.prepend(u' ');
            argumanlar << metin;
            surec->start(komut, argumanlar);
            okuyucu->surec = surec;
            yanit(KanalSonuc::basari(true));
        } else if (metot == QStringLiteral("durdur")) {
            if (okuyucu->surec)
                okuyucu->surec->kill();
            yanit(KanalSonuc::basari(true));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::metinOkuma), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(MetinOkumaEklentiKaydet)
