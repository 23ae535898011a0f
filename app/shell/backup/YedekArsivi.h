#pragma once

#include <QString>
#include <QStringList>

// The backup archive on disk: a ZIP holding the exam data base. The one place
// that talks to the ZIP library for backups, so entry names are checked here.
namespace YedekArsivi {

// Writes a new ZIP at `zipYolu` with the one file `kaynak` stored under
// `girisAdi`. The archive appears only when complete; a failed write leaves
// nothing beside it and an archive of that name as it was. False with `hata`
// set, and `hataKodu` the system's error number (0 when it gave none), when
// it could not be written.
bool tekDosyaliYaz(const QString& zipYolu, const QString& kaynak, const QString& girisAdi, QString* hata,
                   int* hataKodu = nullptr);

// True when an entry with this name would stay inside the folder it is
// unpacked into: no absolute path, drive, ".." step or empty name.
bool girisGuvenli(const QString& girisAdi);

// Reads the archive's entry names after checking its structure (a truncated
// or damaged archive fails here). False with `hata` set on failure.
bool girisleriOku(const QString& zipYolu, QStringList* girisler, QString* hata);

// Writes the entry `girisAdi` to the file `hedef`, checking its size,
// checksum and the backup's unpacking limit. False with `hata` set on failure; a half-written file is removed.
// `yazilamadi` tells a failure of this computer's disk from one of the archive,
// and `hataKodu` is then the system's error number (0 when it gave none).
bool girisiCikar(const QString& zipYolu, const QString& girisAdi, const QString& hedef, QString* hata,
                 bool* yazilamadi = nullptr, int* hataKodu = nullptr);

} // namespace YedekArsivi
