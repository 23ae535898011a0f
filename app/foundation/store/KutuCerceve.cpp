/*
 * Turns a key and a typed value into one checksummed frame, and such a frame back into key and
 * value. `yaz` appends a length placeholder, the key and the value, then fills in the length and
 * adds the checksum. Reading takes two calls: `denetle` has to succeed first, because `coz` finds
 * the end of the frame from the length it is handed. Values pass through a recursive pair,
 * `degerYazDerin` and `degerOkuDerin`, which carry the nesting depth and leave the fields of
 * records to the registered adapters. Nothing is kept between calls; the readers share only the
 * cursor `p`, which moves past what was read.
 */
#include "foundation/store/KutuCerceve.h"

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/store/KutuKaydi.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace KutuCerceve {

namespace {

void u8(QByteArray& h, quint8 v) { h.append(char(v)); }
// Fixed byte order keeps a box readable on any machine: 0x01020304 is appended as 04 03 02 01.
void u32(QByteArray& h, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    h.append(b, 4);
}
void f64(QByteArray& h, double v)
{
    quint64 bitler;
    std::memcpy(&bitler, &v, 8);
    char b[8];
    qToLittleEndian(bitler, b);
    h.append(b, 8);
}

[[noreturn]] void bicimHatasi(const QString& mesaj) { throw KutuBicimHatasi(mesaj); }

// Compares the remaining distance instead of computing `p + n`, which could point far outside the
// buffer for a damaged length. `n` is 64 bits wide so that any stored 32-bit length fits.
void gerekli(const char* p, const char* son, qint64 n)
{
    if (son - p < n)
        bicimHatasi(QStringLiteral("A value runs past the end of its frame"));
}
quint8 okuU8(const char*& p, const char* son)
{
    gerekli(p, son, 1);
    return quint8(*p++);
}
quint32 okuU32(const char*& p, const char* son)
{
    gerekli(p, son, 4);
    const quint32 v = qFromLittleEndian<quint32>(p);
    p += 4;
    return v;
}
double okuF64(const char*& p, const char* son)
{
    gerekli(p, son, 8);
    const quint64 bitler = qFromLittleEndian<quint64>(p);
    p += 8;
    double v;
    std::memcpy(&v, &bitler, 8);
    return v;
}

// Truncation toward zero; values beyond the range of 64 bits saturate.
qint64 tamsayiyaCevir(double v)
{
    if (std::isnan(v))
        return 0;
    // The literal rounds up to 2^63 as a double, so `>=` catches the first value that does not
    // fit. Casting such a value to qint64 would be undefined, hence the limits are answered before
    // the cast.
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

QString utf8Oku(const char* p, qint64 n)
{
    // Stateless makes a sequence cut off at the end of the text count as an error instead of being
    // held back for a next call.
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Naming QString as the type matters: the conversion runs on this assignment, and `hasError`
    // below is meaningful only after it.
    QString metin = cozucu.decode(QByteArrayView(p, n));
    if (cozucu.hasError())
        bicimHatasi(QStringLiteral("A text is not valid UTF-8"));
    return metin;
}

void tamsayiYaz(QByteArray& h, qint64 v)
{
    // Up to 2^53 in magnitude a double holds each integer exactly, so 9007199254740992 still takes
    // the double form and 9007199254740993 the 64-bit one.
    constexpr qint64 sinir = qint64(1) << 53;
    if (v >= -sinir && v <= sinir) {
        u8(h, Tamsayi);
        f64(h, double(v));
        return;
    }
    u8(h, Tamsayi64);
    char b[8];
    qToLittleEndian(quint64(v), b);
    h.append(b, 8);
}

// The same limit raises different errors: a refused value while writing is a plain KutuHatasi,
// while reading it is a format error like other damage.
void derinlikDenetle(int derinlik, bool yazarken)
{
    if (derinlik <= EN_FAZLA_DERINLIK)
        return;
    const QString mesaj = QStringLiteral("Records are nested more than %1 levels deep").arg(EN_FAZLA_DERINLIK);
    if (yazarken)
        throw KutuHatasi(mesaj);
    bicimHatasi(mesaj);
}

void degerYazDerin(QByteArray& h, const KutuDeger& deger, const AdapterKaydi& adapterler, int derinlik);
KutuDeger degerOkuDerin(const char*& p, const char* son, const AdapterKaydi& adapterler, int derinlik);

} // namespace

// zlib takes the length as a uInt, so longer input is fed in parts of at most 2^30 bytes, carrying
// the running checksum along. Empty input gives the start value.
quint32 crc32(const char* veri, qint64 uzunluk)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (uzunluk > 0) {
        const uInt parca = uInt(qMin<qint64>(uzunluk, 1 << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(veri), parca);
        veri += parca;
        uzunluk -= parca;
    }
    return quint32(crc);
}

void degerYaz(QByteArray& h, const KutuDeger& deger, const AdapterKaydi& adapterler)
{
    degerYazDerin(h, deger, adapterler, 0);
}

KutuDeger degerOku(const char*& p, const char* son, const AdapterKaydi& adapterler)
{
    return degerOkuDerin(p, son, adapterler, 0);
}

namespace {

void degerYazDerin(QByteArray& h, const KutuDeger& deger, const AdapterKaydi& adapterler, int derinlik)
{
    // The case numbers are positions in the KutuDeger variant. Reordering its alternatives means
    // renumbering these cases; the type ids in the file are independent of that order.
    switch (deger.index()) {
    case 0:
        u8(h, Null);
        return;
    case 1:
        tamsayiYaz(h, std::get<qint64>(deger));
        return;
    case 2:
        u8(h, Ondalik);
        f64(h, std::get<double>(deger));
        return;
    case 3:
        u8(h, Bayrak);
        u8(h, std::get<bool>(deger) ? 1 : 0);
        return;
    case 4: {
        const QByteArray utf8 = std::get<QString>(deger).toUtf8();
        u8(h, Metin);
        // The length counts UTF-8 bytes, not characters: a text holding only "ş" is stored with
        // length 2.
        u32(h, quint32(utf8.size()));
        h.append(utf8);
        return;
    }
    case 5: {
        const QByteArray& b = std::get<QByteArray>(deger);
        u8(h, Baytlar);
        u32(h, quint32(b.size()));
        h.append(b);
        return;
    }
    case 6: {
        const QDateTime& z = std::get<QDateTime>(deger);
        const double ms = double(z.toMSecsSinceEpoch());
        if (std::fabs(ms) > EN_BUYUK_TARIH_MS)
            throw KutuHatasi(QStringLiteral("A date is outside the range a record box holds"));
        u8(h, TarihZaman);
        // Milliseconds since the epoch, whatever the time zone kind; the flag says
        // how to show it again.
        f64(h, ms);
        // Any kind other than UTC, a fixed offset for instance, reads back as local time; the
        // instant itself stays the same.
        u8(h, z.timeSpec() == Qt::UTC ? 1 : 0);
        return;
    }
    case 7: {
        const auto& kayit = std::get<std::shared_ptr<KutuKaydi>>(deger);
        // An empty record pointer is stored as a plain null, so it reads back as the null
        // alternative and not as a record.
        if (!kayit) {
            u8(h, Null);
            return;
        }
        const KayitAdapter* adapter = adapterler.bul(kayit->tipId());
        if (!adapter)
            throw KutuHatasi(QStringLiteral("No adapter is registered for record type %1").arg(kayit->tipId()));
        derinlikDenetle(derinlik + 1, true);
        // The adapter fills a separate writer first, because the field count has to stand before
        // the fields.
        KayitYazici yazici;
        adapter->yaz(*kayit, yazici);
        u8(h, quint8(KayitTaban + kayit->tipId()));
        u8(h, quint8(yazici.alanlar().size()));
        for (const auto& [no, alan] : yazici.alanlar()) {
            u8(h, quint8(no));
            degerYazDerin(h, alan, adapterler, derinlik + 1);
        }
        return;
    }
    }
}

KutuDeger degerOkuDerin(const char*& p, const char* son, const AdapterKaydi& adapterler, int derinlik)
{
    const quint8 tip = okuU8(p, son);
    switch (tip) {
    case Null:
        return {};
    case Tamsayi:
        return tamsayiyaCevir(okuF64(p, son));
    case Tamsayi64: {
        gerekli(p, son, 8);
        const qint64 v = qint64(qFromLittleEndian<quint64>(p));
        p += 8;
        return v;
    }
    case Ondalik:
        return okuF64(p, son);
    case Bayrak:
        return okuU8(p, son) != 0;
    case Metin: {
        const quint32 n = okuU32(p, son);
        gerekli(p, son, n);
        QString metin = utf8Oku(p, n);
        p += n;
        return metin;
    }
    case Baytlar: {
        const quint32 n = okuU32(p, son);
        gerekli(p, son, n);
        QByteArray b(p, n);
        p += n;
        return b;
    }
    case TarihZaman: {
        const double ms = okuF64(p, son);
        // NaN compares false with everything, so the magnitude test alone would let it through.
        if (!std::isfinite(ms) || std::fabs(ms) > EN_BUYUK_TARIH_MS)
            bicimHatasi(QStringLiteral("A stored date is out of range"));
        const bool utc = okuU8(p, son) == 1;
        const qint64 tam = qint64(std::floor(ms));
        return utc ? QDateTime::fromMSecsSinceEpoch(tam, Qt::UTC) : QDateTime::fromMSecsSinceEpoch(tam);
    }
    default:
        break;
    }
    if (tip < KayitTaban)
        bicimHatasi(QStringLiteral("Unknown type id %1").arg(tip));
    // Ids from 32 upwards carry the record type: byte 40 is type 8.
    const int tipId = tip - KayitTaban;
    const KayitAdapter* adapter = adapterler.bul(tipId);
    if (!adapter)
        bicimHatasi(QStringLiteral("Unknown type id %1").arg(tip));
    derinlikDenetle(derinlik + 1, false);
    const quint8 alanSayisi = okuU8(p, son);
    // If a field number occurs twice, the later value replaces the earlier one.
    QMap<int, KutuDeger> alanlar;
    for (int i = 0; i < alanSayisi; ++i) {
        const quint8 no = okuU8(p, son);
        alanlar.insert(no, degerOkuDerin(p, son, adapterler, derinlik + 1));
    }
    return adapter->oku(KayitOkuyucu(std::move(alanlar), tipId));
}

} // namespace

void yaz(QByteArray& h, const KutuAnahtari& anahtar, const KutuDeger* deger, const AdapterKaydi& adapterler)
{
    // The buffer may already hold earlier frames, so length, checksum and rollback all count from
    // here. Each failure path cuts back to this point, leaving those frames as they were.
    const qsizetype basla = h.size();
    u32(h, 0); // filled in below
    if (anahtar.isMetin()) {
        const QByteArray utf8 = anahtar.metin().toUtf8();
        if (utf8.size() > 255) {
            h.truncate(basla);
            throw KutuHatasi(QStringLiteral("A text key may have at most 255 bytes"));
        }
        u8(h, 1);
        u8(h, quint8(utf8.size()));
        h.append(utf8);
    } else {
        u8(h, 0);
        u32(h, anahtar.sayi());
    }
    if (deger) {
        try {
            degerYaz(h, *deger, adapterler);
        } catch (...) {
            h.truncate(basla);
            throw;
        }
    }
    // The 4 added bytes are the checksum still to come. A deletion frame for an integer key has 4
    // + 1 + 4 = 9 bytes here and gets length 13.
    const quint32 uzunluk = quint32(h.size() - basla + 4);
    qToLittleEndian(uzunluk, h.data() + basla);
    // The checksum covers the length field too, so it can be computed only after the length is
    // filled in.
    u32(h, crc32(h.constData() + basla, h.size() - basla));
}

Sorun denetle(const char* veri, qint64 kalan, quint32& uzunluk)
{
    if (kalan < 4)
        return Sorun::Kisa;
    uzunluk = qFromLittleEndian<quint32>(veri);
    // Must precede the subtraction of 4 below, which would wrap around for a length under 4.
    // `uzunluk` is already set when this or a later check fails.
    if (uzunluk < EN_KUCUK_CERCEVE)
        return Sorun::GecersizUzunluk;
    if (kalan < qint64(uzunluk))
        return Sorun::Kisa;
    const quint32 beklenen = qFromLittleEndian<quint32>(veri + uzunluk - 4);
    if (crc32(veri, uzunluk - 4) != beklenen)
        return Sorun::Saglama;
    return Sorun::Yok;
}

Cozulmus coz(const char* veri, quint32 uzunluk, const AdapterKaydi& adapterler, bool degerAtla)
{
    // The cursor starts behind the length, and `son` stops ahead of the checksum, so neither can
    // be read as key or value.
    const char* p = veri + 4;
    const char* son = veri + uzunluk - 4;
    Cozulmus sonuc;
    const quint8 tur = okuU8(p, son);
    if (tur == 0) {
        sonuc.anahtar = KutuAnahtari(okuU32(p, son));
    } else if (tur == 1) {
        const quint8 n = okuU8(p, son);
        gerekli(p, son, n);
        sonuc.anahtar = KutuAnahtari(utf8Oku(p, n));
        p += n;
    } else {
        bicimHatasi(QStringLiteral("Unknown key kind %1").arg(tur));
    }
    // A stored null still has its type byte, so an empty rest can only mean a deletion.
    if (p == son) {
        sonuc.silme = true;
        return sonuc;
    }
    // Here `deger` stays empty although the frame has one; callers that skip values have to look
    // at `silme` to tell the cases apart.
    if (degerAtla)
        return sonuc;
    sonuc.deger = degerOku(p, son, adapterler);
    return sonuc;
}

} // namespace KutuCerceve
