#include "reports/pdfcizici/PdfCizici.h"

#include <poppler-qt6.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// Poppler builds its shared colour profiles (lcms2) at the first page render
// of a process, without a lock, so first renders side by side race on them.
// The renders of a process wait until one page was rendered alone; from then
// on they run side by side.
std::mutex ilkCizimKilidi;
std::atomic<bool> ilkCizimYapildi{false};

QImage sayfaCiz(Poppler::Page& sayfa, double dpi)
{
    if (ilkCizimYapildi.load(std::memory_order_acquire))
        return sayfa.renderToImage(dpi, dpi);
    std::unique_lock<std::mutex> kilit(ilkCizimKilidi);
    if (ilkCizimYapildi.load(std::memory_order_acquire)) {
        kilit.unlock();
        return sayfa.renderToImage(dpi, dpi);
    }
    QImage resim = sayfa.renderToImage(dpi, dpi);
    if (!resim.isNull())
        ilkCizimYapildi.store(true, std::memory_order_release);
    return resim;
}

} // namespace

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
        QImage resim = sayfaCiz(*sayfaNesnesi, dpi);
        if (!resim.isNull())
            sayfa(baglam, std::move(resim));
    }
    return true;
}

// Checked at build time against the type the loader casts to.
[[maybe_unused]] static constexpr PdfCizFonksiyonu kTurDenetimi = &virelsaPdfCiz;
