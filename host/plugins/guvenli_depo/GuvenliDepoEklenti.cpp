/*
 * Carries credential requests from the channel to QtKeychain: a method name and an argument map
 * come in, one keychain job is started, and the reply goes out from that job's finished signal.
 * The handler has returned by then, so each finished lambda holds its own copy of the reply
 * callback. No credential is kept here between calls; the keyring holds them under one shared
 * service name, told apart by key.
 */
#include "host/plugins/guvenli_depo/GuvenliDepoEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <qt6keychain/keychain.h>

namespace {

const QString servis = QStringLiteral("virelsa");

// Takes the base Job so that failed writes, reads and deletes give the same error code. The job's
// text is put into the reply at once, while the job still exists.
void hataVer(const KanalYanit& yanit, const QKeychain::Job* is)
{
    yanit(KanalSonuc::hata(QStringLiteral("depo_hatasi"),
                           QStringLiteral("The credential store failed: %1").arg(is->errorString())));
}

} // namespace

void GuvenliDepoEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::guvenliDepo),
                           [](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QVariantMap a = arguman.toMap();
        const QString anahtar = a.value(QStringLiteral("anahtar")).toString();
        // Limited to the three known methods, so an unknown method without a key still gets the
        // metotYok answer. An argument that cannot become a map turns into an empty one and ends
        // here too.
        if (anahtar.isEmpty() && (metot == QStringLiteral("yaz") || metot == QStringLiteral("oku") || metot == QStringLiteral("sil"))) {
            yanit(KanalSonuc::hata(QStringLiteral("anahtar_yok"), QStringLiteral("A credential needs a key.")));
            return;
        }
        // The jobs are asynchronous and delete themselves when done.
        if (metot == QStringLiteral("yaz")) {
            auto* is = new QKeychain::WritePasswordJob(servis);
            is->setKey(anahtar);
            is->setTextData(a.value(QStringLiteral("deger")).toString());
            QObject::connect(is, &QKeychain::Job::finished, [yanit](QKeychain::Job* j) {
                if (j->error() == QKeychain::NoError)
                    yanit(KanalSonuc::basari(true));
                else
                    hataVer(yanit, j);
            });
            is->start();
        } else if (metot == QStringLiteral("oku")) {
            auto* is = new QKeychain::ReadPasswordJob(servis);
            is->setKey(anahtar);
            // The typed pointer is captured beside the signal's argument because textData belongs
            // to ReadPasswordJob, not to Job.
            QObject::connect(is, &QKeychain::Job::finished, [yanit, is](QKeychain::Job* j) {
                // A key with nothing stored is a success with a null value, so the caller can tell
                // it from a store that failed.
                if (j->error() == QKeychain::NoError)
                    yanit(KanalSonuc::basari(is->textData()));
                else if (j->error() == QKeychain::EntryNotFound)
                    yanit(KanalSonuc::basari(QVariant()));
                else
                    hataVer(yanit, j);
            });
            is->start();
        } else if (metot == QStringLiteral("sil")) {
            auto* is = new QKeychain::DeletePasswordJob(servis);
            is->setKey(anahtar);
            QObject::connect(is, &QKeychain::Job::finished, [yanit](QKeychain::Job* j) {
                // Deleting an absent entry counts as done: a second delete of the same key also
                // answers true.
                if (j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound)
                    yanit(KanalSonuc::basari(true));
                else
                    hataVer(yanit, j);
            });
            is->start();
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::guvenliDepo), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(GuvenliDepoEklentiKaydet)
