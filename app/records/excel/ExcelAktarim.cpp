#include "records/excel/ExcelAktarim.h"

#include "records/excel/SatirHatasi.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/ui/SesHelper.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

void ExcelAktarim::hataGoster(const std::exception& e, const QString& yer)
{
    HataMetni::goster(e, yer);
}

void ExcelAktarim::aktarildi(const std::optional<DosyaData>& dosya, const std::shared_ptr<QPromise<void>>& bitti,
                             const ExcelBaglanti& baglanti, const QString& baslik, const QString& yer)
{
    try {
        if (!dosya) {
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
            bitti->finish();
            return;
        }
        SesHelper::cal(QStringLiteral("assets/_standart/ses/olumlu.mp3"));
        if (!baglanti.dosyaEkraniAc) {
            bitti->finish();
            return;
        }
        baglanti.dosyaEkraniAc({*dosya}, baslik).then(qApp, [bitti] { bitti->finish(); });
    } catch (const std::exception& e) {
        hataGoster(e, yer);
        bitti->finish();
    }
}

std::optional<QString> ExcelAktarim::degerDegil(const ExcelOkuyucu::Sayfa& sayfa, qsizetype satir, int sutun,
                                                bool birKayit)
{
    const DilGenel& g = DilGenel::inst();
    // A hidden cell reads as empty yet is none: what it should hold is not
    // in view.
    if (const ExcelOkuyucu::Gizli* gizli = sayfa.gizli(satir, sutun))
        return g.itemBirlesikHucreGizliyor(gizli->aralik);
    // The cell says one thing and the sheet shows another: which one was
    // meant no one can tell.
    if (const ExcelOkuyucu::Gizli* ortulu = sayfa.ortulu(satir, sutun))
        return g.itemBirlesikHucreKendiDegeri(ortulu->aralik);
    // One number or name for several rows would make them one record, or
    // pair another row with a stored record.
    if (birKayit) {
        const ExcelOkuyucu::Birlesim* b = sayfa.birlesim(satir, sutun);
        if (b && b->sonSatir > b->ilkSatir && !UniqEntity::adBos(b->metin))
            return g.itemBirlesikHucreSatirlaraYayiliyor(b->aralik);
    }
    const QStringList& hucreler = sayfa.satirlar.at(satir);
    const QString metin = sutun < hucreler.size() ? hucreler.at(sutun) : QString();
    switch (sayfa.tur(satir, sutun)) {
    case ExcelOkuyucu::Tur::deger:
        break;
    case ExcelOkuyucu::Tur::mantiksal:
        // As a spreadsheet shows it, whatever the reader calls it.
        return g.itemDogruYanlisDegeri(metin.toUpper());
    case ExcelOkuyucu::Tur::hata:
        return g.itemFormulHatasi(SatirHatasi::hucreMetni(metin));
    }
    return std::nullopt;
}

std::optional<QList<ExcelOkuyucu::Sonuc>> ExcelAktarim::kitaplariOku(const QList<DosyaData>& dosyalar, int atla,
                                                                    const QString& yer)
{
    QList<ExcelOkuyucu::Sonuc> sonuc;
    for (const DosyaData& dosya : dosyalar) {
        try {
            sonuc.append(ExcelOkuyucu::oku(dosya.getUint8List().value_or(QByteArray()), atla));
        } catch (const std::exception& e) {
            ExcelOkuyucu::hataGoster(dosya.tamAd(), e, yer);
            return std::nullopt;
        }
    }
    return sonuc;
}
