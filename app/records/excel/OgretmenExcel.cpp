#include "records/excel/OgretmenExcel.h"

#include "records/excel/ExcelAktarim.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/workers/ArkaplanExcel.h"

#include <QCoreApplication>
#include <QPromise>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace {

constexpr int gunSayisi = 7;
constexpr int sablonOgretmenSayisi = 50;

} // namespace

QList<OgretmenEntity> OgretmenExcel::sablonOgretmenleri(int gunlukDersSayisi)
{
    QList<OgretmenEntity> liste;
    liste.reserve(sablonOgretmenSayisi);
    for (int i = 0; i < sablonOgretmenSayisi; ++i) {
        OgretmenEntity o;
        for (int gun = 0; gun < gunSayisi; ++gun) {
            for (int saat = 1; saat <= gunlukDersSayisi; ++saat) {
                OgretmenProgramEntity p;
                p.gun = gun;
                p.saat = saat;
                o.programlar.append(p);
            }
        }
        liste.append(std::move(o));
    }
    return liste;
}

ExcelSayfa OgretmenExcel::sayfaOlustur(const QList<OgretmenEntity>& ogretmenler, bool isSablon)
{
    const DilGenel& g = DilGenel::inst();
    int n = 0;
    for (const OgretmenEntity& o : ogretmenler)
        for (const OgretmenProgramEntity& p : o.programlar)
            n = std::max<int>(n, int(p.saat));

    QList<const OgretmenEntity*> sirali;
    sirali.reserve(ogretmenler.size());
    for (const OgretmenEntity& o : ogretmenler)
        sirali.append(&o);
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const OgretmenEntity* a, const OgretmenEntity* b) { return a->adSoyad < b->adSoyad; });

    ExcelSayfa sayfa;
    sayfa.ad = Dil::inst().ogretmenler();
    sayfa.isOtomatikGenislik = !isSablon;
    sayfa.sutunGenislikleri = {4, 20, 4};
    for (int i = 0; i < gunSayisi * n; ++i)
        sayfa.sutunGenislikleri.append(3);

    const auto dersSutunu = [n](int gun, int saat) { return 2 + n * gun + saat; };
    if (n > 0) {
        for (int gun = 0; gun < gunSayisi; ++gun) {
            ExcelHucre h(true, dersSutunu(gun, 1), 0, ZamanHelper::getGunAd(gun + 1));
            h.sutunBirlesme = n;
            sayfa.hucreler.append(h);
        }
    }
    sayfa.hucreler.append(ExcelHucre(true, 0, 1, g.sira()));
    sayfa.hucreler.append(ExcelHucre(true, 1, 1, g.adSoyad()));
    sayfa.hucreler.append(ExcelHucre(true, 2, 1, g.saat()));
    for (int gun = 0; gun < gunSayisi; ++gun)
        for (int saat = 1; saat <= n; ++saat)
            sayfa.hucreler.append(ExcelHucre(true, dersSutunu(gun, saat), 1, QString::number(saat)));

    int satir = 2;
    for (const OgretmenEntity* o : sirali) {
        sayfa.hucreler.append(ExcelHucre(false, 0, satir, QString::number(satir - 1)));
        sayfa.hucreler.append(ExcelHucre(false, 1, satir, o->adSoyad));
        sayfa.hucreler.append(
            ExcelHucre(false, 2, satir, isSablon ? QString() : QString::number(o->programlar.size())));
        for (const OgretmenProgramEntity& p : o->programlar) {
            if (p.gun < 0 || p.gun >= gunSayisi || p.saat < 1)
                continue;
            sayfa.hucreler.append(ExcelHucre(false, dersSutunu(int(p.gun), int(p.saat)), satir, p.sinifSube));
        }
        ++satir;
    }
    return sayfa;
}

QFuture<std::optional<DosyaData>> OgretmenExcel::_exceleKaydet(const ExcelSayfa& sayfa)
{
    auto isci = std::make_shared<ArkaplanExcel>();
    return isci->getFileSayfalar({sayfa}).then(qApp, [isci](const ArkaplanIsci::Cevap& cevap) -> std::optional<DosyaData> {
        isci->kill();
        if (!cevap)
            return std::nullopt;
        return DosyaData::fromByteArray(Dil::inst().ogretmenler(), *cevap, QStringLiteral("xlsx"));
    });
}

QFuture<void> OgretmenExcel::exceleAktar(const QList<OgretmenEntity>& liste, const ExcelBaglanti& baglanti)
{
    const Dil& d = Dil::inst();
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> sonuc = bitti->future();
    try {
        const bool isSablon = liste.isEmpty();
        QList<OgretmenEntity> ogretmenler = liste;
        if (isSablon) {
            const auto adet = Dialoglar::adedDialog(DilGenel::inst().adet(), d.gunlukDersSayisi());
            if (!adet || *adet < 1) {
                Bildirim::uyari(DilGenel::inst().itemSecmediniz(d.gunlukDersSayisi()));
                bitti->finish();
                return sonuc;
            }
            ogretmenler = sablonOgretmenleri(*adet);
        }
        _exceleKaydet(sayfaOlustur(ogretmenler, isSablon))
            .then(qApp, [bitti, baglanti](const std::optional<DosyaData>& dosya) {
                ExcelAktarim::aktarildi(dosya, bitti, baglanti, Dil::inst().ogretmenler(), QStringLiteral("OgretmenExcel->exceleAktar"));
            });
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgretmenExcel->exceleAktar"));
        bitti->finish();
    }
    return sonuc;
}

QString OgretmenExcel::sinifMetni(const QString& hucre)
{
    QString metin = hucre;
    const qsizetype satirSonu = metin.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (satirSonu >= 0)
        metin.truncate(satirSonu);
    for (const QChar c : {u' ', u'-', u'_', u'\\', u'/'})
        metin.remove(c);
    return StringExtension::buyukHarf(metin);
}

QList<OgretmenEntity> OgretmenExcel::oku(const ExcelOkuyucu::Sonuc& sayfalar, const OgretmenExcelAyar& ayar)
{
    QList<OgretmenEntity> sonuc;
    for (const ExcelOkuyucu::Sayfa& sayfa : sayfalar) {
        for (const QStringList& satir : sayfa.satirlar) {
            // A row that ends before the name column has no name.
            OgretmenEntity o;
            if (ayar.ogretmenSutun >= 0 && ayar.ogretmenSutun < satir.size())
                o.adSoyad = satir.at(ayar.ogretmenSutun).trimmed();
            if (o.adSoyad.isEmpty())
                continue;
            // No lessons a day: the names alone are read.
            int gun = 0;
            int saat = 1;
            for (qsizetype c = std::max(0, ayar.dersSutun); ayar.gunlukDersSayisi >= 1 && c < satir.size(); ++c) {
                if (saat == ayar.gunlukDersSayisi + 1) {
                    saat = 1;
                    ++gun;
                }
                if (gun >= gunSayisi)
                    break;
                const QString sinif = sinifMetni(satir.at(c));
                if (!sinif.isEmpty()) {
                    OgretmenProgramEntity p;
                    p.gun = gun;
                    p.saat = saat;
                    p.sinifSube = sinif;
                    o.programlar.append(p);
                }
                ++saat;
            }
            sonuc.append(std::move(o));
        }
    }
    return sonuc;
}

QFuture<std::optional<QList<OgretmenEntity>>> OgretmenExcel::exceldenAl(const ExcelBaglanti& baglanti)
{
    using Cevap = std::optional<QList<OgretmenEntity>>;
    const QList<DosyaData> dosyalar = FileHelper::dosyaDataSecDialog(true);
    if (dosyalar.isEmpty() || !baglanti.ogretmenExcelAyarSor)
        return QtFuture::makeReadyFuture<Cevap>(std::nullopt);
    return baglanti.ogretmenExcelAyarSor().then(qApp, [dosyalar](const std::optional<OgretmenExcelAyar>& ayar) -> Cevap {
        if (!ayar)
            return std::nullopt;
        // A workbook that cannot be read stops the whole import, so no
        // teacher is offered for deletion only because it was not read.
        const auto kitaplar = ExcelAktarim::kitaplariOku(dosyalar, std::max(0, ayar->ogretmenSatir),
                                                         QStringLiteral("OgretmenExcel->exceldenAl"));
        if (!kitaplar)
            return std::nullopt;
        QList<OgretmenEntity> sonuc;
        for (const ExcelOkuyucu::Sonuc& sayfalar : *kitaplar)
            sonuc.append(oku(sayfalar, *ayar));
        return sonuc;
    });
}

bool OgretmenExcel::birlestir(const std::optional<QList<OgretmenEntity>>& okunanlar)
{
    const DilGenel& g = DilGenel::inst();
    if (!okunanlar || okunanlar->isEmpty()) {
        Bildirim::uyari(g.islemGerceklestirilemedi());
        return false;
    }
    try {
        OgretmenDbTablo& tablo = Veritabani::inst().ogretmen();
        const ListeKiyaslama<OgretmenEntity> kiyas(tablo.listeleHizli(), *okunanlar,
                                                   [](const OgretmenEntity& a, const OgretmenEntity& b) {
                                                       return StringExtension::buyukHarf(a.adSoyad) == StringExtension::buyukHarf(b.adSoyad);
                                                   });
        // The duties stay; the table brings the stored timetable in line.
        return ExcelAktarim::birlestir<OgretmenEntity>(
            tablo, kiyas,
            [](OgretmenEntity& o, const OgretmenEntity& yeni) {
                o.adSoyad = yeni.adSoyad;
                o.programlar = yeni.programlar;
            },
            Dil::inst().ogretmen(), QStringLiteral("OgretmenExcel->birlestir"));
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgretmenExcel->birlestir"));
        return false;
    }
}

QFuture<bool> OgretmenExcel::iceAktar(const ExcelBaglanti& baglanti)
{
    return exceldenAl(baglanti).then(qApp, [](const std::optional<QList<OgretmenEntity>>& okunanlar) {
        return birlestir(okunanlar);
    });
}
