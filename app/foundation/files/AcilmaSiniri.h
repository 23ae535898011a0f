#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>

struct zip;

// What an archive may unpack to, and the one place that reads archive
// entries against it. Entries are read as streams: the sizes an archive
// declares are only trusted to refuse early, never to reserve memory. An
// entry may unpack to at most `kOran` times its packed size (entries up to
// the free size are not judged by ratio), and all entries read through one
// limit together to at most its total.
class AcilmaSiniri
{
public:
    enum class Sonuc { tamam, sinirAsildi, hasarli, acilamadi, yazilamadi };

    static constexpr qint64 kOran = 100;
    static constexpr qint64 kSerbestBoy = qint64(1) << 20;

    explicit AcilmaSiniri(qint64 toplam, qint64 serbestBoy = kSerbestBoy);

    // A workbook of a school's lists stays far below 256 MiB.
    static AcilmaSiniri calismaKitabi();
    // Archives in general: a school's documents and photos.
    static AcilmaSiniri genel();
    // A backup's data base. SQLite zeroes deleted pages, so a real data base
    // after large deletes packs far better than 100:1; up to the free size
    // it is not judged by ratio.
    static AcilmaSiniri yedek();

    // Streams entry `index` of `arsiv` into `yaz` (false from `yaz` stops
    // with `yazilamadi`). `arsivBoyu` is the size of the whole archive, which
    // bounds what an entry may claim as its packed size. On failure `neden`
    // (when given) says why, for the log.
    Sonuc oku(zip* arsiv, quint64 index, qint64 arsivBoyu,
              const std::function<bool(const char*, qint64)>& yaz, QString* neden = nullptr);

    qint64 kalan() const { return _kalan; }

    // Whether two entries of the archive's central directory claim the same
    // bytes (one local header, or data reaching into another entry). No
    // archive program writes that; a small file uses it to unpack one large
    // blob under many names. Read from the directory alone, before anything
    // is unpacked; a directory that cannot be walked answers false and is
    // left to the archive reader to refuse.
    static bool girislerOrtusuyor(QByteArrayView arsiv);

private:
    qint64 _kalan;
    qint64 _serbestBoy;
};
