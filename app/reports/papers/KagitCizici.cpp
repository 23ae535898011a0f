#include "reports/papers/KagitCizici.h"

#include <poppler-qt6.h>

#include <memory>

namespace {
std::unique_ptr<Poppler::Document> ac(const QString& yol)
{
    std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(yol);
    if (!belge)
        throw std::runtime_error(QStringLiteral("cannot open %1 as a PDF file").arg(yol).toStdString());
    if (belge->isLocked())
        throw std::runtime_error(QStringLiteral("%1 is protected by a password").arg(yol).toStdString());
    if (belge->numPages() < 1)
        throw std::runtime_error(QStringLiteral("%1 has no pages").arg(yol).toStdString());
    return belge;
}
} // namespace

namespace KagitCizici {

QList<SayfaPdf> ciz(const QString& yol, double olcek)
{
    std::unique_ptr<Poppler::Document> belge = ac(yol);
    belge->setRenderHint(Poppler::Document::Antialiasing, true);
    belge->setRenderHint(Poppler::Document::TextAntialiasing, true);
    belge->setPaperColor(Qt::white);
    const double dpi = kTemelDpi * olcek;
    QList<SayfaPdf> sayfalar;
    for (int i = 0; i < belge->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> sayfa = belge->page(i);
        if (!sayfa)
            continue;
        QImage resim = sayfa->renderToImage(dpi, dpi);
        if (resim.isNull())
            continue;
        // Opaque pages, compressed once here on the worker.
        if (resim.hasAlphaChannel())
            resim = resim.convertToFormat(QImage::Format_RGB32);
        PdfJpeg jpeg = PdfJpeg::yap(resim);
        if (!jpeg.isGecerli())
            continue;
        sayfalar.append(SayfaPdf{std::move(jpeg)});
    }
    return sayfalar;
}

bool acilabilir(const QString& yol, QString* neden)
{
    try {
        ac(yol);
        return true;
    } catch (const std::exception& e) {
        if (neden)
            *neden = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace KagitCizici
