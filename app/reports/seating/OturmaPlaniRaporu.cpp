/*
 * Turns a plan into a seating-plan PDF for one of two views. Both public methods go through _yap,
 * which checks the view's setting, builds the hall models, copies the card settings and queues the
 * layout on the PDF worker. A continuation then turns the returned bytes into a named file or an
 * empty answer. The preloaded records and the worker are only borrowed, so they must live until
 * the returned future has finished.
 */
#include "reports/seating/OturmaPlaniRaporu.h"

#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/seating/OturmaPlaniPdf.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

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
    // Settings are read here, before the job is queued, so a change made while the worker runs
    // does not reach this document.
    const RaporAyar ayar;
    // A view that is switched off still answers through a finished future, so callers handle it
    // like a real run; no progress or warning is shown.
    if (!(isOgretmenBakisi ? ayar.isOturmaPlaniOgretmen() : ayar.isOturmaPlaniOgrenci()))
        return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::nullopt);

    const QString bakis = isOgretmenBakisi ? Dil::inst().ogretmenBakisi() : Dil::inst().ogrenciBakisi();
    // The callback is optional, and calling an empty std::function would throw.
    if (_ilerleme)
        _ilerleme(Dil::inst().oturmaPlani() + QLatin1Char(' ') + StringExtension::cumleninIlkHarfiniBuyut(bakis));

    static const QList<SalonEntity> bosSalon;
    static const QList<OgrenciEntity> bosOgrenci;
    static const QList<DersEntity> bosDers;
    static const QList<OgretmenEntity> bosOgretmen;
    // The models point at the plan; the worker may outlive the caller's copy.
    auto planKopya = std::make_shared<const PlanEntity>(plan);
    // Must be built from the shared copy, not from `plan`, because the job below keeps only the
    // copy alive.
    const QList<OturmaPlani> salonlar = OturmaPlani::olustur(
        *planKopya, isOgretmenBakisi, _kayitlar.salonlar ? *_kayitlar.salonlar : bosSalon,
        _kayitlar.ogrenciler ? *_kayitlar.ogrenciler : bosOgrenci, _kayitlar.dersler ? *_kayitlar.dersler : bosDers,
        _kayitlar.ogretmenler ? *_kayitlar.ogretmenler : bosOgretmen);

    const QString ad = adOnEki + Dil::inst().oturmaPlani() + QLatin1Char(' ') + bakis;
    // Also true when there are no halls at all, since all_of holds for an empty list. One hall
    // with items is enough to go on, and the whole list is then passed to the document.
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

    // Laid out and written on the worker; the document keeps what it reads.
    auto pdf = std::make_shared<OturmaPlaniPdf>(ayar.getDokumanData(), salonlar, kart, ayar.isAltBilgi());
    // The continuation captures this pointer instead of `this`, so it does not need the report
    // object itself, only the worker.
    ArkaplanPdf* isci = &_pdfIscisi;
    // Capturing planKopya, though the body never uses it, is what keeps the plan alive for the
    // hall models during layout.
    const QFuture<ArkaplanIsci::Cevap> is = _pdfIscisi.duzenleVeYaz([pdf, planKopya] { return pdf->getDokuman(); });
    return Gelecek::devam(is, QCoreApplication::instance(), [ad, pdf, isci](ArkaplanIsci::Cevap baytlar) {
        if (baytlar)
            return std::optional<DosyaData>(DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("pdf")));
        // No file rather than an empty one, and the user learns which and
        // why; a cancelled run says nothing.
        if (!isci->isIptal()) {
            // The layout's own reason is in the log (PdfOlusturucuBase).
            Bildirim::hata(Dil::inst().itemBelgelerOlusturulamadi(ad + QStringLiteral(".pdf")));
        }
        return std::optional<DosyaData>();
    });
}
