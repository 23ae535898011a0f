#pragma once

#include "foundation/files/AcilmaSiniri.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QList>

#include <cstdint>
#include <list>
#include <optional>
#include <utility>
#include <vector>

struct zip;
struct zip_source;

// Writes a ZIP archive with libzip, in memory or to a file. Entry names are
// UTF-8 and relative ("a/b.txt"); entries are deflated, files 0644 and
// folders 0755. Throws DosyaHatasi.
class ZipYazici
{
public:
    ZipYazici();                              // in memory
    explicit ZipYazici(const QString& yol);   // to a file (replaced on bitir)
    ~ZipYazici();
    ZipYazici(const ZipYazici&) = delete;
    ZipYazici& operator=(const ZipYazici&) = delete;

    // An entry with the bytes; an entry of the same name is replaced.
    void ekle(const QString& ad, const QByteArray& bytes);
    // Entries in order, as `ekle` would add them one by one, deflated side
    // by side on the machine's cores.
    void ekleHepsi(const QList<std::pair<QString, QByteArray>>& girdiler);
    // An entry read from a file when the archive is written.
    void dosyaEkle(const QString& ad, const QString& dosyaYolu);
    // The folder with its whole tree, each entry beginning with the folder's name.
    void klasorEkle(const QString& klasorYolu);

    // Writes the archive; in memory answers its bytes (nothing when empty output).
    std::optional<QByteArray> bitir();

private:
    void _ac(zip_source* kaynak);
    void _dosyaKaynagi(const QString& ad, const QString& dosyaYolu);
    zip* _zip = nullptr;
    zip_source* _bellek = nullptr; // in memory: the buffer the archive is written into
    std::list<QByteArray> _tutulan;  // entry bytes must live until the archive is written
    std::vector<zip*> _kaynaklar;    // archives whose deflated entries are copied, open until then
};

// Reads a ZIP archive with libzip. Everything read from one reader counts
// against its unpacking limit; an entry beyond it fails as DosyaHatasi.
class ZipOkuyucu
{
public:
    explicit ZipOkuyucu(const QString& yol, AcilmaSiniri sinir = AcilmaSiniri::genel());
    explicit ZipOkuyucu(const QByteArray& bytes, AcilmaSiniri sinir = AcilmaSiniri::genel());
    ~ZipOkuyucu();
    ZipOkuyucu(const ZipOkuyucu&) = delete;
    ZipOkuyucu& operator=(const ZipOkuyucu&) = delete;

    QStringList girdiler() const;
    QByteArray oku(const QString& ad) const;

    // The path below `hedef` where an entry lands, or nothing when the entry
    // name is absolute or would climb out of the folder.
    static std::optional<QString> guvenliYol(const QString& hedef, const QString& girdiAdi);

    // Checks every entry, then writes them all below the folder, making the
    // sub-folders the names hold. A hostile entry refuses the whole archive
    // before anything is written.
    void hepsiniCikar(const QString& hedef) const;

private:
    void _okuIndex(std::uint64_t index, const QString& ad,
                   const std::function<bool(const char*, qint64)>& yaz) const;
    zip* _zip = nullptr;
    QByteArray _bytes;
    qint64 _arsivBoyu = 0;
    mutable AcilmaSiniri _sinir;
};
