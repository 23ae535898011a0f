/*
 * Streams zip entries through libzip against a shared budget, and separately walks an archive's
 * raw bytes to find entries that claim the same ones. Reading an entry checks its declared size
 * before opening it, then counts the bytes that really come out, and takes them off the budget
 * once the entry has ended complete. The overlap check works on the bytes alone: it finds the
 * central directory from the end record, turns entries into byte ranges and compares neighbours
 * after sorting.
 */
#include "foundation/files/AcilmaSiniri.h"

#include <zip.h>

#include <QtEndian>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

AcilmaSiniri::AcilmaSiniri(qint64 toplam, qint64 serbestBoy)
    : _kalan(toplam), _serbestBoy(serbestBoy)
{
}

AcilmaSiniri AcilmaSiniri::calismaKitabi()
{
    return AcilmaSiniri(qint64(256) << 20);
}

AcilmaSiniri AcilmaSiniri::genel()
{
    return AcilmaSiniri(qint64(2) << 30);
}

AcilmaSiniri AcilmaSiniri::yedek()
{
    return AcilmaSiniri(qint64(2) << 30, qint64(64) << 20);
}

AcilmaSiniri::Sonuc AcilmaSiniri::oku(zip* arsiv, quint64 index, qint64 arsivBoyu,
                                      const std::function<bool(const char*, qint64)>& yaz, QString* neden)
{
    const auto bildir = [neden](Sonuc sonuc, const QString& metin) {
        if (neden)
            *neden = metin;
        return sonuc;
    };
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    if (zip_stat_index(arsiv, index, 0, &bilgi) != 0)
        return bildir(Sonuc::acilamadi, QString::fromUtf8(zip_strerror(arsiv)));
    // The packed size is the archive's own claim, so it is capped at the archive's size; without
    // one, that size stands in.
    const qint64 paketli = (bilgi.valid & ZIP_STAT_COMP_SIZE)
        ? qint64(std::min<zip_uint64_t>(bilgi.comp_size, zip_uint64_t(std::max<qint64>(arsivBoyu, 0))))
        : arsivBoyu;
    // With 1 MiB free, 1,000 packed bytes may unpack to 1,048,576 and 50,000 to 5,000,000, in both
    // cases no further than the remaining budget.
    const qint64 izin = std::min(_kalan, std::max(_serbestBoy, paketli * kOran));
    const bool boyVar = bilgi.valid & ZIP_STAT_SIZE;
    if (boyVar && bilgi.size > zip_uint64_t(izin))
        return bildir(Sonuc::sinirAsildi, QStringLiteral("declares %1 bytes, more than the %2 allowed").arg(bilgi.size).arg(izin));

    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> dosya(zip_fopen_index(arsiv, index, 0), &zip_fclose);
    if (!dosya)
        return bildir(Sonuc::acilamadi, QString::fromUtf8(zip_strerror(arsiv)));
    qint64 okunanToplam = 0;
    char tampon[1 << 15];
    while (true) {
        const zip_int64_t okunan = zip_fread(dosya.get(), tampon, sizeof tampon);
        if (okunan < 0)
            return bildir(Sonuc::hasarli, QString::fromUtf8(zip_file_strerror(dosya.get())));
        if (okunan == 0)
            break;
        // An entry that unpacks to more than it declares is damaged.
        if (boyVar && zip_uint64_t(okunanToplam + okunan) > bilgi.size)
            return bildir(Sonuc::hasarli, QStringLiteral("unpacks to more than it declares"));
        // Tested before the chunk is handed on, so yaz never receives a byte past the allowance.
        if (okunanToplam + okunan > izin)
            return bildir(Sonuc::sinirAsildi, QStringLiteral("unpacks to more than the %1 bytes allowed").arg(izin));
        if (!yaz(tampon, qint64(okunan)))
            return Sonuc::yazilamadi;
        okunanToplam += okunan;
    }
    if (boyVar && zip_uint64_t(okunanToplam) != bilgi.size)
        return bildir(Sonuc::hasarli, QStringLiteral("is incomplete"));
    _kalan -= okunanToplam;
    return Sonuc::tamam;
}

namespace {

// Little-endian fields of a zip structure, bounds-checked.
class ZipBaytlari
{
public:
    explicit ZipBaytlari(QByteArrayView b) : _b(b) {}
    qint64 boy() const { return _b.size(); }
    bool var(qint64 yer, qint64 n) const { return yer >= 0 && n >= 0 && yer <= boy() - n; }
    // The readers check nothing themselves; a caller proves the range with var first.
    quint16 u16(qint64 yer) const { return qFromLittleEndian<quint16>(_b.data() + yer); }
    quint32 u32(qint64 yer) const { return qFromLittleEndian<quint32>(_b.data() + yer); }
    quint64 u64(qint64 yer) const { return qFromLittleEndian<quint64>(_b.data() + yer); }

private:
    QByteArrayView _b;
};

constexpr quint32 kMerkezGirisi = 0x02014b50;
constexpr quint32 kYerelBaslik = 0x04034b50;
constexpr quint32 kSonKayit = 0x06054b50;
constexpr quint32 kSonKayit64 = 0x06064b50;
constexpr quint32 kSonKayit64Yeri = 0x07064b50;

struct Dizin
{
    quint64 yer = 0;
    quint64 adet = 0;
};

// The central directory the end record names, the zip64 one when the end
// record defers to it; none when it does not lie inside the bytes.
std::optional<Dizin> merkezDizini(const ZipBaytlari& z)
{
    // Searched from the back, because a comment of up to 65,535 bytes may follow the 22-byte end
    // record; with fewer than 22 bytes the loop does not run.
    for (qint64 i = z.boy() - 22; i >= 0 && i >= z.boy() - 22 - 0xFFFF; --i) {
        if (z.u32(i) != kSonKayit)
            continue;
        Dizin d{z.u32(i + 16), z.u16(i + 10)};
        if (d.yer == 0xFFFFFFFFu || d.adet == 0xFFFF) {
            const qint64 konum = i - 20;
            if (!z.var(konum, 20) || z.u32(konum) != kSonKayit64Yeri)
                continue;
            const quint64 yer64 = z.u64(konum + 8);
            // Compared unsigned before the cast, since a huge offset would turn negative as
            // qint64.
            if (yer64 > quint64(z.boy()) || !z.var(qint64(yer64), 56) || z.u32(qint64(yer64)) != kSonKayit64)
                continue;
            d = {z.u64(qint64(yer64) + 48), z.u64(qint64(yer64) + 32)};
        }
        // An offset past the end is taken as a chance match of the signature, so the search goes
        // on.
        if (d.yer <= quint64(z.boy()))
            return d;
    }
    return std::nullopt;
}

} // namespace

bool AcilmaSiniri::girislerOrtusuyor(QByteArrayView arsiv)
{
    const ZipBaytlari z(arsiv);
    const std::optional<Dizin> dizin = merkezDizini(z);
    if (!dizin)
        return false;
    // Per entry: from its local header to the end of its packed data.
    std::vector<std::pair<quint64, quint64>> araliklar;
    qint64 yer = qint64(dizin->yer);
    for (quint64 n = 0; n < dizin->adet; ++n) {
        // A directory shorter than its count claims ends the walk here, however large adet is.
        if (!z.var(yer, 46) || z.u32(yer) != kMerkezGirisi)
            return false;
        quint64 paketli = z.u32(yer + 20);
        const bool boy64 = z.u32(yer + 24) == 0xFFFFFFFFu;
        const bool paketli64 = paketli == 0xFFFFFFFFu;
        quint64 baslik = z.u32(yer + 42);
        const bool baslik64 = baslik == 0xFFFFFFFFu;
        const qint64 adBoyu = z.u16(yer + 28), ekBoyu = z.u16(yer + 30), notBoyu = z.u16(yer + 32);
        if (!z.var(yer + 46, adBoyu + ekBoyu + notBoyu))
            return false;
        // The zip64 field holds, in order, only the sizes that did not fit.
        for (qint64 e = yer + 46 + adBoyu; e + 4 <= yer + 46 + adBoyu + ekBoyu;) {
            const quint16 kimlik = z.u16(e), boy = z.u16(e + 2);
            if (!z.var(e + 4, boy))
                return false;
            if (kimlik == 0x0001) {
                qint64 alan = e + 4;
                const auto al = [&](bool gerek, quint64& hedef) {
                    if (gerek && alan + 8 <= e + 4 + boy) {
                        hedef = z.u64(alan);
                        alan += 8;
                    }
                };
                quint64 bos = 0;
                // Order matters: with all three wanted they lie at e + 4, e + 12 and e + 20; with
                // only the header offset wanted, it is at e + 4. The unpacked size is read just to
                // step past it.
                al(boy64, bos);
                al(paketli64, paketli);
                al(baslik64, baslik);
            }
            e += 4 + boy;
        }
        yer += 46 + adBoyu + ekBoyu + notBoyu;
        // A header outside the bytes is damage the archive reader reports.
        if (baslik > quint64(z.boy()) || !z.var(qint64(baslik), 30) || z.u32(qint64(baslik)) != kYerelBaslik)
            continue;
        // The local header has its own name and extra lengths, which may differ from the
        // directory's. A header at 100 with a 5-byte name and no extra puts the data at 135.
        const quint64 veri = baslik + 30 + z.u16(qint64(baslik) + 26) + z.u16(qint64(baslik) + 28);
        // Capped so that a huge claimed size cannot wrap the sum around.
        araliklar.emplace_back(baslik, veri + std::min<quint64>(paketli, quint64(z.boy())));
    }
    std::sort(araliklar.begin(), araliklar.end());
    quint64 son = 0;
    for (const auto& [bas, bitis] : araliklar) {
        // Touching ranges do not overlap: after 100 to 145, a start of 145 passes, while a second
        // entry on the header at 100 is caught.
        if (bas < son)
            return true;
        son = std::max(son, bitis);
    }
    return false;
}
