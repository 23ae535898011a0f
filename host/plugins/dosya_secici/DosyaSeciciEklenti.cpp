/*
 * Shows the desktop's file and folder dialogs for three channel methods and replies with the
 * chosen paths. The argument map supplies the title, extensions and start folder, which the
 * helpers turn into a dialog filter and a directory. Each dialog blocks in its own event loop, so
 * the reply comes only after the user closes it.
 */
#include "host/plugins/dosya_secici/DosyaSeciciEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// "xlsx", "xls" → "(*.xlsx *.xls)"; no extensions: every file.
QString filtre(const QStringList& uzantilar)
{
    QStringList desenler;
    for (QString u : uzantilar) {
        // Spaces and one leading dot are dropped, so " .xlsx" and "xlsx" both give "*.xlsx"; blank
        // entries add no pattern.
        u = u.trimmed();
        if (u.startsWith(u'.'))
            u.remove(0, 1);
        if (!u.isEmpty())
            desenler << QStringLiteral("*.") + u;
    }
    return desenler.isEmpty() ? QString() : QStringLiteral("(%1)").arg(desenler.join(u' '));
}

QString klasor(const QVariantMap& a)
{
    const QString k = a.value(QStringLiteral("klasor")).toString();
    return k.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : k;
}

} // namespace

void DosyaSeciciEklentiKaydet(KanalKaydedici* kaydedici)
{
    // The lambda keeps the raw pointer and uses it on each call, so the registrar must outlive the
    // channel's handler.
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::dosyaSecici),
                           [kaydedici](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QVariantMap a = arguman.toMap();
        const QString baslik = a.value(QStringLiteral("baslik")).toString();
        const QString uzantiFiltresi = filtre(a.value(QStringLiteral("uzantilar")).toStringList());
        QWidget* ebeveyn = kaydedici->gorunum() ? kaydedici->gorunum()->window() : nullptr;
        if (metot == QStringLiteral("dosyaAc")) {
            QStringList secilen;
            // Both branches answer with a list: one chosen file gives one entry, and cancelling
            // gives an empty list.
            if (a.value(QStringLiteral("coklu")).toBool())
                secilen = QFileDialog::getOpenFileNames(ebeveyn, baslik, klasor(a), uzantiFiltresi);
            else if (const QString yol = QFileDialog::getOpenFileName(ebeveyn, baslik, klasor(a), uzantiFiltresi); !yol.isEmpty())
                secilen << yol;
            yanit(KanalSonuc::basari(secilen));
        } else if (metot == QStringLiteral("klasorSec")) {
            yanit(KanalSonuc::basari(QFileDialog::getExistingDirectory(ebeveyn, baslik, klasor(a))));
        } else if (metot == QStringLiteral("kaydet")) {
            // With the folder "/a" and the name "b.xlsx" the dialog proposes "/a/b.xlsx"; an
            // absolute name overrides the folder. Cancelling answers an empty string.
            const QString oneri = QDir(klasor(a)).filePath(a.value(QStringLiteral("dosyaAdi")).toString());
            yanit(KanalSonuc::basari(QFileDialog::getSaveFileName(ebeveyn, baslik, oneri, uzantiFiltresi)));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::dosyaSecici), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(DosyaSeciciEklentiKaydet)
