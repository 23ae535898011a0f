#pragma once

#include "foundation/store/KutuAnahtari.h"
#include "foundation/store/KutuDeger.h"

#include <QByteArray>
#include <optional>

class AdapterKaydi;

// The frame layer of a box file. A frame is: 4-byte length (whole frame,
// little-endian), key kind (0 integer, 1 text), key, optional typed value,
// CRC-32 of all preceding bytes. A frame without a value deletes its key.
namespace KutuCerceve {

enum TipId : quint8 {
    Null = 0,
    Tamsayi = 1,      // integer written as a double
    Ondalik = 2,
    Bayrak = 3,
    Metin = 4,
    Baytlar = 5,
    TarihZaman = 18,
    // Integers beyond 2^53 in magnitude, which a double cannot hold exactly,
    // are written as 8 little-endian bytes of two's complement.
    Tamsayi64 = 19,
    KayitTaban = 32,
};

constexpr quint32 EN_KUCUK_CERCEVE = 8;

// Records inside records may nest this deep; a deeper value is refused on
// writing and reads as damage, so a crafted file cannot exhaust the stack.
constexpr int EN_FAZLA_DERINLIK = 64;

// Dates are kept within the range of a date-time value: +-8.64e15 ms around
// 1970. A stored date beyond it, or not a number, reads as damage.
constexpr double EN_BUYUK_TARIH_MS = 8.64e15;

quint32 crc32(const char* veri, qint64 uzunluk);

// Appends one complete frame to `hedef`; a null `deger` makes a deletion frame.
// Fails for a text key longer than 255 bytes or a record of an unregistered type.
void yaz(QByteArray& hedef, const KutuAnahtari& anahtar, const KutuDeger* deger, const AdapterKaydi& adapterler);

// Why a frame failed its checks.
enum class Sorun { Yok, Kisa, GecersizUzunluk, Saglama };

// Checks the frame starting at `veri` with `kalan` bytes available: its length
// and checksum. On success `uzunluk` is the frame's length.
Sorun denetle(const char* veri, qint64 kalan, quint32& uzunluk);

struct Cozulmus {
    KutuAnahtari anahtar = KutuAnahtari(0u);
    std::optional<KutuDeger> deger; // none: deletion frame
    bool silme = false;
};

// Decodes a frame that passed `denetle`. With `degerAtla` the value is not
// decoded (only whether the frame deletes). Fails with KutuBicimHatasi on an
// unknown key kind or type id, malformed UTF-8 or a record that does not read.
Cozulmus coz(const char* veri, quint32 uzunluk, const AdapterKaydi& adapterler, bool degerAtla = false);

// Encodes or decodes a single value (type id byte first).
void degerYaz(QByteArray& hedef, const KutuDeger& deger, const AdapterKaydi& adapterler);
KutuDeger degerOku(const char*& p, const char* son, const AdapterKaydi& adapterler);

} // namespace KutuCerceve
