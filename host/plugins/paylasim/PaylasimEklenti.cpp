/*
 * Handles two requests: text goes to the clipboard, and files are copied into a folder that the
 * caller names or the user picks. The copying is done by kopyala, which reports through its return
 * value: an empty string is success, anything else is the error text for the reply. A successful
 * file request answers with the folder used.
 */
#include "host/plugins/paylasim/PaylasimEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

// Copies the files into the folder; an existing file of the same name is
// replaced only after the copy succeeded.
QString kopyala(const QStringList& yollar, const QString& klasor)
{
    // Every file is checked first, so a missing one leaves the folder as it was.
    for (const QString& yol : yollar) {
        // isFile is false for a folder as well, so only plain files, or links to them, get
        // through.
        if (!QFileInfo(yol).isFile())
            return QStringLiteral("The file \"%1\" does not exist.").arg(yol);
    }
    // The first failure ends the run, and files copied before it stay in the folder.
    for (const QString& yol : yollar) {
        const QFileInfo kaynak(yol);
        const QString hedef = QDir(klasor).filePath(kaynak.fileName());
        // A source that already lies in the target folder is the target itself and needs no copy.
        if (QFileInfo(hedef) == kaynak)
            continue;
        const QString gecici = hedef + QStringLiteral(".part");
        // QFile::copy does not overwrite, so a leftover "rapor.pdf.part" from an interrupted run
        // would make the copy of "rapor.pdf" fail.
        QFile::remove(gecici);
        if (!QFile::copy(yol, gecici)) {
            QFile::remove(gecici);
            return QStringLiteral("\"%1\" could not be copied into \"%2\".").arg(kaynak.fileName(), klasor);
        }
        // QFile::rename does not replace an existing file, so the old one has to go first. A
        // failed copy has returned before this point.
        QFile::remove(hedef);
        if (!QFile::rename(gecici, hedef)) {
            QFile::remove(gecici);
            return QStringLiteral("\"%1\" could not be written into \"%2\".").arg(kaynak.fileName(), klasor);
        }
    }
    return {};
}

} // namespace

void PaylasimEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::paylasim),
                           [kaydedici](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QVariantMap a = arguman.toMap();
        if (metot == QStringLiteral("metin")) {
            QGuiApplication::clipboard()->setText(a.value(QStringLiteral("metin")).toString());
            yanit(KanalSonuc::basari(true));
        } else if (metot == QStringLiteral("dosyalar")) {
            const QStringList yollar = a.value(QStringLiteral("yollar")).toStringList();
            // A folder given by the caller (tests, a remembered place) skips the question.
            QString klasor = a.value(QStringLiteral("klasor")).toString();
            if (klasor.isEmpty()) {
                // The dialog belongs to the view's window when there is a view, and otherwise
                // opens without a parent. It blocks, so the reply waits for the user.
                QWidget* ebeveyn = kaydedici->gorunum() ? kaydedici->gorunum()->window() : nullptr;
                klasor = QFileDialog::getExistingDirectory(ebeveyn, a.value(QStringLiteral("baslik")).toString(),
                                                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            }
            // Closing the dialog without a choice is not an error: the caller gets a success with
            // an empty folder name.
            if (klasor.isEmpty()) {
                yanit(KanalSonuc::basari(QString()));
                return;
            }
            const QString hata = kopyala(yollar, klasor);
            if (hata.isEmpty())
                yanit(KanalSonuc::basari(klasor));
            else
                yanit(KanalSonuc::hata(QStringLiteral("kopyalanamadi"), hata));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::paylasim), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(PaylasimEklentiKaydet)
