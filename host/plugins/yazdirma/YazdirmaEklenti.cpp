/*
 * Lists the printers and prints PDF documents after asking the user in a print dialog. A print
 * request opens the document first, then shows the dialog, which fills in the QPrinter, and then
 * yazdir draws the pages as images onto that printer. The caller can tell three endings apart:
 * true for printed, false for cancelled, and an error for an unreadable document or a failed
 * print.
 */
#include "host/plugins/yazdirma/YazdirmaEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <poppler-qt6.h>

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

// Each entry has the name and a flag for the default printer; without a default printer no entry
// is flagged.
QVariantList yazicilar()
{
    QVariantList liste;
    const QString varsayilan = QPrinterInfo::defaultPrinterName();
    for (const QString& ad : QPrinterInfo::availablePrinterNames())
        liste << QVariantMap{{QStringLiteral("ad"), ad}, {QStringLiteral("varsayilan"), ad == varsayilan}};
    return liste;
}

// The key "veri" wins over "yol" whenever it is present, even with empty data. Null covers a
// document that cannot be read, needs a password or has no pages, so callers need one test only.
std::unique_ptr<Poppler::Document> belgeAc(const QVariantMap& a)
{
    std::unique_ptr<Poppler::Document> belge;
    if (a.contains(QStringLiteral("veri")))
        belge = Poppler::Document::loadFromData(a.value(QStringLiteral("veri")).toByteArray());
    else
        belge = Poppler::Document::load(a.value(QStringLiteral("yol")).toString());
    if (!belge || belge->isLocked() || belge->numPages() <= 0)
        return nullptr;
    return belge;
}

// Draws every page at the printer's resolution, scaled into its page.
bool yazdir(Poppler::Document& belge, QPrinter& yazici)
{
    belge.setRenderHint(Poppler::Document::Antialiasing);
    belge.setRenderHint(Poppler::Document::TextAntialiasing);
    QPainter boya;
    if (!boya.begin(&yazici))
        return false;
    // Caps the image size. An A4 page at 300 dpi is about 2480 x 3508 pixels, some 35 MB at four
    // bytes each; at 1200 dpi it would take sixteen times that.
    const int dpi = qMin(yazici.resolution(), 300);
    for (int i = 0; i < belge.numPages(); ++i) {
        // begin has already opened the first page, so a new one is asked for only before the
        // second and later pages, which leaves no blank sheet at the end.
        if (i > 0 && !yazici.newPage())
            return false;
        std::unique_ptr<Poppler::Page> sayfa = belge.page(i);
        if (!sayfa)
            return false;
        const QImage resim = sayfa->renderToImage(dpi, dpi);
        if (resim.isNull())
            return false;
        // Measured at the printer's real resolution, not the capped one, because the painter works
        // in device pixels. An image of 2480 x 3508 in an area of 9600 x 13600 grows by 3.871,
        // limited by the width, to 9600 x 13579.
        const QRectF hedef = yazici.pageLayout().paintRectPixels(yazici.resolution());
        QSizeF boyut = resim.size();
        boyut.scale(hedef.size(), Qt::KeepAspectRatio);
        boya.drawImage(QRectF(QPointF(0, 0), boyut), resim);
    }
    return boya.end();
}

} // namespace

void YazdirmaEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::yazdirma),
                           [kaydedici](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QVariantMap a = arguman.toMap();
        if (metot == QStringLiteral("yazicilar")) {
            yanit(KanalSonuc::basari(yazicilar()));
        } else if (metot == QStringLiteral("pdfYazdir")) {
            // Opened before the dialog, so the user is not asked about a document that cannot be
            // printed.
            std::unique_ptr<Poppler::Document> belge = belgeAc(a);
            if (!belge) {
                yanit(KanalSonuc::hata(QStringLiteral("pdf_acilamadi"), QStringLiteral("The document is not a readable PDF.")));
                return;
            }
            QPrinter yazici(QPrinter::HighResolution);
            yazici.setDocName(a.value(QStringLiteral("isAdi")).toString());
            QWidget* ebeveyn = kaydedici->gorunum() ? kaydedici->gorunum()->window() : nullptr;
            QPrintDialog dialog(&yazici, ebeveyn);
            // Cancelling is a success with the value false, which keeps it apart from a printer
            // error.
            if (dialog.exec() != QDialog::Accepted) {
                yanit(KanalSonuc::basari(false));
                return;
            }
            if (yazdir(*belge, yazici))
                yanit(KanalSonuc::basari(true));
            else
                yanit(KanalSonuc::hata(QStringLiteral("yazdirilamadi"), QStringLiteral("The printer did not accept the document.")));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::yazdirma), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(YazdirmaEklentiKaydet)
