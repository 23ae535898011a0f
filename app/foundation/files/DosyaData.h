#pragma once

#include "foundation/entities/Esitlenebilir.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A file held in memory (bytes) or on disk (path), or rarely both: the unit in
// which documents pass between subsystems. A plain value, never stored.
class DosyaData : public Esitlenebilir
{
public:
    QString boyutYazi;               // size for display, empty until set
    qint64 boyut = 0;                // size in bytes, 0 until set
    QString ad;                      // file name without extension
    QString uzanti;                  // extension without its dot, may be empty
    std::optional<QByteArray> bytes; // content when held in memory
    std::optional<QString> yol;      // full path when on disk

    DosyaData() = default;

    // Reads the file's length now; throws DosyaHatasi for a missing file.
    static DosyaData fromYol(const QString& yol);
    static DosyaData fromByteArray(const QString& ad, const QByteArray& bytes, const QString& uzanti);

    // The kept bytes, else the whole file at `yol`, else nothing. Throws
    // DosyaHatasi when the path is set but cannot be read.
    std::optional<QByteArray> getUint8List() const;

    // "ad.uzanti", or just "ad" when there is no extension.
    QString tamAd() const;

    // The extension of the path's file name without its dot; a dot in a
    // folder name does not count.
    static QString getDosyaUzantiNoktasiz(const QString& yol);

    // The picture of the file screen, by extension: an asset name such as
    // "assets/_standart/svg/pdf.svg", or empty for the standard file icon.
    QString getIcon() const;

    bool isEsit(const Esitlenebilir& diger) const override;
    void setKopya(const Esitlenebilir& diger) override;
};
