#pragma once

#include "foundation/files/DosyaData.h"
#include "reports/documents/workers/ArkaplanIsci.h"

// Packs files into the bytes of a ZIP archive in the background.
class ArkaplanZip : public ArkaplanIsci
{
public:
    ArkaplanZip();

    // One entry "ad.uzanti" per file that has bytes (held or read from its path).
    QFuture<Cevap> getFile(const QList<DosyaData>& dosyalar);
};
