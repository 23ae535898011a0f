#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <memory>

// The data file of one box, read and written at explicit positions without a
// user-space buffer, so that a write that returned is in the system's hands
// even if the program dies next. Tests derive from it to make writes fail.
class KutuDosyasi
{
public:
    virtual ~KutuDosyasi() = default;

    virtual bool ac(const QString& yol);
    virtual void kapat();
    virtual qint64 boyut() const;
    // Reads up to n bytes at the offset; answers the count read or -1.
    virtual qint64 oku(qint64 ofset, char* hedef, qint64 n);
    // Writes all n bytes at the offset, or answers false.
    virtual bool yaz(qint64 ofset, const char* veri, qint64 n);
    virtual bool kes(qint64 boy);
    // Pushes written data to the disk.
    virtual bool esitle();
    virtual QString hata() const;
    // The system's error number of the last failed write, cut or sync (0: none known).
    virtual int hataKodu() const { return _hataKodu; }
    // Copies the whole file to a new file (kept aside for support).
    virtual bool kopyala(const QString& hedef);

protected:
    QFile _dosya;
    int _hataKodu = 0;
};

using KutuDosyasiFabrikasi = std::function<std::unique_ptr<KutuDosyasi>()>;

namespace KutuDosyaIslem {
// Takes an exclusive lock on an open file without waiting.
bool kilitle(QFile& dosya);
// Pushes a file's data to the disk.
bool esitle(QFile& dosya);
// Pushes the data written through an open handle to the disk; errno says
// why not.
bool tutamaciEsitle(int tutamac);
// Makes a rename inside the folder durable; false with the reason when the
// folder cannot be opened or synced.
bool klasoruEsitle(const QString& klasor, QString* hata = nullptr);
// Renames, replacing the target.
bool yenidenAdlandir(const QString& kaynak, const QString& hedef, QString* hata = nullptr);
}
