/*
 * Opens the two screens of the workbook exchange and turns the closing of each into a future. Both
 * functions take the future from a promise, push the screen and let the close callback finish it;
 * without an active navigator they return a future that has already ended, so no caller waits for
 * a screen that never opened.
 */
#include "records/excel_ekran/ExcelEkranlari.h"

#include "engine/state/Gezgin.h"
#include "records/excel_ekran/OgretmenExcelAyarEkran.h"
#include "shell/files/DosyaEkran.h"

#include <QPromise>
#include <memory>

ExcelBaglanti ExcelEkranlari::baglanti()
{
    return {&ExcelEkranlari::dosyaEkraniAc, &ExcelEkranlari::ogretmenExcelAyarSor};
}

QFuture<void> ExcelEkranlari::dosyaEkraniAc(const QList<DosyaData>& dosyalar, const QString& baslik)
{
    // Shared because a QPromise cannot be copied and has to outlive this function inside the
    // callback.
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> sonuc = bitti->future();
    Gezgin* g = Gezgin::aktif();
    if (!g) {
        bitti->finish();
        return sonuc;
    }
    // A page that never pops (the stack was replaced) drops the promise,
    // which ends the future as well.
    g->push(new DosyaEkran, QVariant::fromValue(DosyaControllerArguments{dosyalar, baslik}),
            [bitti](const QVariant&) { bitti->finish(); });
    return sonuc;
}

QFuture<std::optional<OgretmenExcelAyar>> ExcelEkranlari::ogretmenExcelAyarSor()
{
    using Cevap = std::optional<OgretmenExcelAyar>;
    auto cevap = std::make_shared<QPromise<Cevap>>();
    cevap->start();
    QFuture<Cevap> sonuc = cevap->future();
    Gezgin* g = Gezgin::aktif();
    if (!g) {
        cevap->addResult(std::nullopt);
        cevap->finish();
        return sonuc;
    }
    g->push(new OgretmenExcelAyarEkran, {}, [cevap](const QVariant& s) {
        // The type is checked first because value() would turn any other result, such as the false
        // of a cancel, into default settings.
        if (s.metaType() == QMetaType::fromType<OgretmenExcelAyar>())
            cevap->addResult(s.value<OgretmenExcelAyar>());
        else
            cevap->addResult(std::nullopt);
        cevap->finish();
    });
    return sonuc;
}
