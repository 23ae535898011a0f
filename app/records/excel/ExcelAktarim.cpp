#include "records/excel/ExcelAktarim.h"

#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

void ExcelAktarim::hataGoster(const std::exception& e, const QString& yer)
{
    const QString mesaj = QString::fromUtf8(e.what());
    LogHelper::inst().ekle(mesaj, yer);
    Bildirim::hata(mesaj);
}

std::optional<QList<ExcelOkuyucu::Sonuc>> ExcelAktarim::kitaplariOku(const QList<DosyaData>& dosyalar, int atla,
                                                                    const QString& yer)
{
    QList<ExcelOkuyucu::Sonuc> sonuc;
    for (const DosyaData& dosya : dosyalar) {
        try {
            sonuc.append(ExcelOkuyucu::oku(dosya.getUint8List().value_or(QByteArray()), atla));
        } catch (const std::exception& e) {
            const QString mesaj = dosya.tamAd() + QStringLiteral(": ") + QString::fromUtf8(e.what());
            LogHelper::inst().ekle(mesaj, yer);
            Bildirim::uyari(mesaj);
            return std::nullopt;
        }
    }
    return sonuc;
}

bool ExcelAktarim::silinsinMi()
{
    const DilGenel& g = DilGenel::inst();
    return Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.yeniListedeOlmayanlariSilmekIsterMisiniz(),
                              .olumluYazi = g.sil(), .olumsuzYazi = g.iptal()});
}
