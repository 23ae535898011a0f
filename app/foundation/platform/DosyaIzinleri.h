#pragma once

#include <QString>

// Files and folders of the program hold school data (the exam data base, the
// record boxes, backups, working copies, documents made for printing): they
// belong to the user alone, not to the other accounts of the machine.
namespace DosyaIzinleri {

// From now on, files and folders this process creates are its user's only
// (0600 and 0700 on Unix). Called first thing at start.
void sahibeOzelBaslat();

// Makes an existing folder its owner's only, with the files directly in it;
// for folders and files left readable by an earlier version. Links are left
// alone. Nothing when the folder does not exist.
void sahibeOzelYap(const QString& klasor);

} // namespace DosyaIzinleri
