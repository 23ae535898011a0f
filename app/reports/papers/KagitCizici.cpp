/*
 * Turns a PDF file into compressed page images through a function resolved from a library at run
 * time. Both public calls go through calistir, which fetches that function and turns a failure
 * into std::runtime_error: ciz lets it out, acilabilir catches it and answers false. Pages come
 * back through a callback, which reaches the caller's list through the opaque context pointer.
 */
#include "reports/papers/KagitCizici.h"

#include "foundation/config/Yapilandirma.h"
#include "reports/pdfcizici/PdfCizici.h"

#include <QDir>
#include <QLibrary>

namespace {

struct Cizici {
    PdfCizFonksiyonu ciz = nullptr;
    QString hata;
};

// Loaded once, at the first paper read, and kept for the program's life (a
// library object going away leaves its library loaded).
const Cizici& cizici()
{
    static QLibrary kutuphane;
    static const Cizici yuklu = [] {
        Cizici c;
        kutuphane.setFileName(QDir(Yapilandirma::veriKlasoru()).filePath(QStringLiteral(VIRELSA_PDF_CIZICI_DOSYASI)));
        c.ciz = reinterpret_cast<PdfCizFonksiyonu>(kutuphane.resolve(VIRELSA_PDF_CIZ_SEMBOLU));
        // The outcome is settled once: after a failed load each later call throws this same
        // message, with no second try.
        if (!c.ciz)
            c.hata = QStringLiteral("the PDF reader cannot be loaded: %1").arg(kutuphane.errorString());
        return c;
    }();
    return yuklu;
}

struct Toplayici {
    QList<SayfaPdf>* sayfalar;
};

void sayfaEkle(void* baglam, QImage resim)
{
    // Opaque pages, compressed once here on the worker.
    if (resim.hasAlphaChannel())
        resim = resim.convertToFormat(QImage::Format_RGB32);
    PdfJpeg jpeg = PdfJpeg::yap(resim);
    if (jpeg.isGecerli())
        static_cast<Toplayici*>(baglam)->sayfalar->append(SayfaPdf{std::move(jpeg)});
}

void hicbirSey(void*, QImage) {}

void calistir(const QString& yol, double dpi, Toplayici* toplayici)
{
    const Cizici& c = cizici();
    if (!c.ciz)
        throw std::runtime_error(c.hata.toStdString());
    QString hata;
    // A null collector goes with the callback that ignores its context, since sayfaEkle
    // dereferences it.
    if (!c.ciz(yol, dpi, toplayici, toplayici ? &sayfaEkle : &hicbirSey, &hata))
        throw std::runtime_error(hata.toStdString());
}

} // namespace

namespace KagitCizici {

QList<SayfaPdf> ciz(const QString& yol, double olcek)
{
    QList<SayfaPdf> sayfalar;
    Toplayici toplayici{&sayfalar};
    // A scale of 1.4 asks for 150 * 1.4 = 210 pixels per inch.
    calistir(yol, kTemelDpi * olcek, &toplayici);
    return sayfalar;
}

bool acilabilir(const QString& yol, QString* neden)
{
    try {
        calistir(yol, 0, nullptr);
        return true;
    } catch (const std::exception& e) {
        if (neden)
            *neden = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace KagitCizici
