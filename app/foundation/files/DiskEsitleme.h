#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

// Puts a file in place by a rename so that a power cut leaves the old file or
// the whole new one. Neither is ordered by every file system on its own: the
// new file's data must reach the disk before the rename, and the folder's
// entry after it.
namespace DiskEsitleme {

// The steps that touch the disk. Tests put recorders or failures in their
// place (and the real ones back); everything below goes through them.
struct DiskAdimlari
{
    std::function<bool(const QString& yol, QString* hata)> dosyaEsitle;
    std::function<bool(const QString& kaynak, const QString& hedef, QString* hata)> yenidenAdlandir;
    std::function<bool(const QString& klasor, QString* hata)> klasorEsitle;
    // Pushes what was written through an open handle to the disk; answers 0
    // or the system's error number.
    std::function<int(int tutamac)> veriEsitle;
};
DiskAdimlari& adimlar();
DiskAdimlari sistemAdimlari();

// Pushes a file's data to the disk; false with the reason when it cannot
// (no such file, an input/output error).
bool dosyayiEsitle(const QString& yol, QString* hata = nullptr);
// Makes the entries of a folder durable: a rename or a new file in it.
bool klasoruEsitle(const QString& klasor, QString* hata = nullptr);
// Replaces `hedef` by `kaynak` in one rename, with `kaynak` on the disk
// first. False with the reason when `kaynak` cannot be synced or renamed:
// `hedef` is then untouched. A folder that cannot be synced after the rename
// is only logged: the new file is in place and stays.
bool yerineKoy(const QString& kaynak, const QString& hedef, QString* hata = nullptr);
// Commits a save file only when every byte reached it: no write failed, the
// flush and the sync of its data answered without error. Then syncs its
// folder. Otherwise the save file is cancelled, the old file keeps its
// bytes, and false comes with the reason and the system's error number (0
// when it gave none). Qt's own commit cannot be trusted with this: it
// answers true after a failed flush (a full disk) and puts the short file in
// place.
bool kaydet(QSaveFile& dosya, QString* hata = nullptr, int* hataKodu = nullptr);
// A save file takes every write it can, but a write larger than its buffer
// that the disk stops part-way answers the bytes it wrote and marks no
// error: kaydet cannot see what was lost. Whoever writes to a save file
// checks each write's count, or hands the bytes to yaz.
//
// Writes `bytes` as the whole new content of the file at `yol` and commits
// it as kaydet does; false as kaydet. `izinler`, when given, are the file's
// before its first byte (a secret is never readable by others, not even
// beside the old file).
bool yaz(const QString& yol, const QByteArray& bytes, QString* hata = nullptr, int* hataKodu = nullptr,
         std::optional<QFileDevice::Permissions> izinler = std::nullopt);
// The same for callers that tell the failure: throws DosyaHatasi (a write
// failure with the system's error number) when the file is not whole.
void tamYaz(const QString& yol, const QByteArray& bytes);

} // namespace DiskEsitleme
