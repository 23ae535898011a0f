/*
 * Packs a file list into ZIP bytes on the worker, as soon as one file has bytes or a path.
 */
#include "reports/documents/workers/ArkaplanZip.h"

#include "foundation/files/FileHelper.h"

ArkaplanZip::ArkaplanZip()
    : ArkaplanIsci(QStringLiteral("ZIP worker"))
{
}

QFuture<ArkaplanIsci::Cevap> ArkaplanZip::getFile(const QList<DosyaData>& dosyalar)
{
    return _gonder([dosyalar]() -> Cevap {
        for (const DosyaData& dosya : dosyalar)
            if (dosya.bytes || dosya.yol)
                return FileHelper::zipOlustur(dosyalar);
        // Nothing to pack: an archive without entries (its end record alone).
        QByteArray bos("PK\x05\x06", 4);
        // The 4 signature bytes and 18 zeros make 22 bytes, the size of an end record without a
        // comment.
        bos.append(18, '\0');
        return bos;
    },
                   QStringLiteral("ArkaplanZip->getFile"));
}
