#pragma once

#include "reports/documents/pdf/JpegYerlestirici.h"

// One rendered page of an exam-paper version, compressed once when it is
// rendered; every hall file that prints it places these same bytes.
struct SayfaPdf
{
    PdfJpeg resim;
};
