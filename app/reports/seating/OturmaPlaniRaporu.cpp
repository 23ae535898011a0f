#include "reports/seating/OturmaPlaniRaporu.h"

#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/seating/OturmaPlaniPdf.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <algorithm>

OturmaPlaniRaporu::OturmaPlaniRaporu(Kayitlar kayitlar, ArkaplanPdf& pdfIscisi,
                                     std::function<void(const QString&)> ilerleme)
    : _kayitlar(kayitlar)
    , _pdfIscisi(pdfIscisi)
    , _ilerleme(std::move(ilerleme))
{
}

QFuture<std::optional<DosyaData>> OturmaPlaniRaporu::getOturmaPlaniOgretmen(const PlanEntity& plan,
                                                                          const QString& adOnEki)
{
    return _yap(plan, adOnEki, true);
}

QFuture<std::optional<DosyaData>> OturmaPlaniRaporu::getOturmaPlaniOgrenci(const PlanEntity& plan,
                                                                         const QString& adOnEki)
{
    return _yap(plan, adOnEki, false);
}

QFuture<std::optional<DosyaData>> OturmaPlaniRaporu::_yap(const PlanEntity& plan, const QString& adOnEki,
                                                         bool isOgretmenBakisi)
{
    const RaporAyar ayar;
    if (!(isOgretmenBakisi ? ayar.isOturmaPlaniOgretmen() : ayar.isOturmaPlaniOgrenci()))
        return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::nullopt);

    const QString bakis = isOgretmenBakisi ? Dil::inst().ogretmenBakisi() : Dil::inst().ogrenciBakisi();
    if (_ilerleme)
        _ilerleme(Dil::inst().oturmaPlani() + QLatin1Char(' ') + StringExtension::cumleninIlkHarfiniBuyut(bakis));

    static const QList<SalonEntity> bosSalon;
    static const QList<OgrenciEntity> bosOgrenci;
    static const QList<DersEntity> bosDers;
    static const QList<OgretmenEntity> bosOgretmen;
    const QList<OturmaPlani> salonlar = OturmaPlani::olustur(
        plan, isOgretmenBakisi, _kayitlar.salonlar ? *_kayitlar.salonlar : bosSalon,
        _kayitlar.ogrenciler ? *_kayitlar.ogrenciler : bosOgrenci, _kayitlar.dersler ? *_kayitlar.dersler : bosDers,
        _kayitlar.ogretmenler ? *_kayitlar.ogretmenler : bosOgretmen);

    const QString ad = adOnEki + Dil::inst().oturmaPlani() + QLatin1Char(' ') + bakis;
    const bool salonYok = std::all_of(salonlar.begin(), salonlar.end(),
                                      [](const OturmaPlani& salon) { return salon.items.isEmpty(); });
    if (salonYok) {
        // Nothing would be drawn: a blank page is no seating plan.
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(Dil::inst().salon()) + QStringLiteral(" (") + ad
                        + QLatin1Char(')'));
        return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::nullopt);
    }

    KartAyarlari kart;
    kart.isOgrenciNo = ayar.isOgrenciNo();
    kart.isAdSoyad = ayar.isAdSoyad();
    kart.isSinif = ayar.isSinif();
    kart.isResim = ayar.isResim();
    kart.isDers = ayar.isDers();
    kart.isDerseGoreRenklendir = ayar.isDerseGoreRenklendir();
    kart.isKutucuklariHizala = ayar.isKutucuklariHizala();
    kart.isSiraNumarasi = ayar.isSiraNumarasi();

    OturmaPlaniPdf pdf(ayar.getDokumanData(), salonlar, kart, ayar.isAltBilgi());
    const std::optional<PdfBelge> belge = pdf.getDokuman();
    if (!belge) {
        // No file rather than an empty one, and the user learns which and why.
        Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi() + QStringLiteral(" (") + ad
                       + QStringLiteral(".pdf: ") + pdf.hataMesaji() + QLatin1Char(')'));
        return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::nullopt);
    }
    return _pdfIscisi.getFile(*belge).then(QCoreApplication::instance(), [ad](ArkaplanIsci::Cevap baytlar) {
        if (!baytlar) {
            Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi() + QStringLiteral(" (") + ad
                           + QStringLiteral(".pdf)"));
            return std::optional<DosyaData>();
        }
        return std::optional<DosyaData>(DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("pdf")));
    });
}
