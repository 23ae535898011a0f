#include "foundation/files/AcilmaSiniri.h"

#include <zip.h>

#include <algorithm>
#include <memory>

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
    const qint64 paketli = (bilgi.valid & ZIP_STAT_COMP_SIZE)
        ? qint64(std::min<zip_uint64_t>(bilgi.comp_size, zip_uint64_t(std::max<qint64>(arsivBoyu, 0))))
        : arsivBoyu;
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
