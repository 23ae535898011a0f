#include "reports/pdfcizici/PdfCizici.h"

#include <poppler-qt6.h>

#include <memory>

extern "C" __attribute__((visibility("default"))) bool virelsaPdfCiz(const QString& yol, double dpi, void* baglam,
                                                                    void (*sayfa)(void*, QImage), QString* hata)
{
    auto hataVer = [hata](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(yol);
    if (!belge)
        return hataVer(QStringLiteral("cannot open %1 as a PDF file").arg(yol));
    if (belge->isLocked())
        return hataVer(QStringLiteral("%1 is protected by a password").arg(yol));
    if (belge->numPages() < 1)
        return hataVer(QStringLiteral("%1 has no pages").arg(yol));
    if (dpi <= 0)
        return true;
    belge->setRenderHint(Poppler::Document::Antialiasing, true);
    belge->setRenderHint(Poppler::Document::TextAntialiasing, true);
    belge->setPaperColor(Qt::white);
    for (int i = 0; i < belge->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> sayfaNesnesi = belge->page(i);
        if (!sayfaNesnesi)
            continue;
        QImage resim = sayfaNesnesi->renderToImage(dpi, dpi);
        if (!resim.isNull())
            sayfa(baglam, std::move(resim));
    }
    return true;
}

// Checked at build time against the type the loader casts to.
[[maybe_unused]] static constexpr PdfCizFonksiyonu kTurDenetimi = &virelsaPdfCiz;
