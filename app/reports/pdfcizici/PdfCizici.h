#pragma once

#include <QImage>
#include <QString>

// The PDF reader library "pdfcizici.so" in the data folder, loaded by name at
// its first use. One entry point:
//
// Opens the PDF file and hands each page, in order and rendered at `dpi` on
// opaque white, to `sayfa`; with `dpi` 0 it only opens the file. Answers false
// with the reason in `hata` when the file cannot be opened (missing, damaged,
// protected by a password, no pages). A page that gives no image is skipped.
// Any thread may call it.
using PdfCizFonksiyonu = bool (*)(const QString& yol, double dpi, void* baglam,
                                  void (*sayfa)(void* baglam, QImage resim), QString* hata);

#define VIRELSA_PDF_CIZ_SEMBOLU "virelsaPdfCiz"
#define VIRELSA_PDF_CIZICI_DOSYASI "pdfcizici.so"
