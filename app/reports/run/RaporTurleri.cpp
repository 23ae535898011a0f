// The report kinds of a run: each builds its document's model on the
// interface thread and sends it to the PDF worker. Kept apart from the run's
// chain, which alone takes as long to compile as a batch.
#include "reports/run/RaporServis.h"

#include "foundation/ui/Bildirim.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/lists/IstatistikPdf.h"
#include "reports/lists/OgrenciSalonPdf.h"
#include "reports/lists/OgretmenGorevPdf.h"
#include "reports/lists/SalonYoklamaPdf.h"
#include "reports/run/RaporServisAdimlari.h"
#include "reports/seating/OturmaPlaniRaporu.h"
#include "reports/settings/RaporAyar.h"

#include <algorithm>

using namespace rapor_adimlari;

// The model is built by the caller; getDokuman runs in the job given to the worker, and anaIs()
// brings the answer back to the interface thread. Both lambdas hold pdf, so the builder lives
// until the answer has been dealt with.
QFuture<std::optional<DosyaData>> RaporServis::_pdf(std::shared_ptr<PdfOlusturucuBase> pdf, const QString& ad)
{
    // The continuation reads isIptal through this plain pointer to a member, so the RaporServis
    // has to outlive the answer.
    ArkaplanPdf* isci = &_pdfIscisi;
    const QFuture<ArkaplanIsci::Cevap> is = _pdfIscisi.duzenleVeYaz([pdf] { return pdf->getDokuman(); });
    return Gelecek::devam(is, anaIs(), [ad, pdf, isci](ArkaplanIsci::Cevap baytlar) {
        if (baytlar)
            return std::optional<DosyaData>(DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("pdf")));
        // A cancelled run says nothing; a failed document names itself and why.
        if (!isci->isIptal()) {
            // The layout's own reason is in the log (PdfOlusturucuBase).
            Bildirim::hata(Dil::inst().itemBelgelerOlusturulamadi(ad + QStringLiteral(".pdf")));
        }
        // An empty optional is a normal result, not a failure of the future: getDosyalar leaves
        // this document out and keeps the others.
        return std::optional<DosyaData>();
    });
}

// The report gets the addresses of the lists in _kayitlar, not copies, so the first step of
// getDosyalar must have filled them before this is called. No setting is checked here, unlike in
// the kinds below.
DosyaCevabi RaporServis::_getOturmaPlaniOgretmen(const PlanEntity& plan, const QString& onEk)
{
    OturmaPlaniRaporu rapor({&_kayitlar.salonlar, &_kayitlar.ogrenciler, &_kayitlar.dersler, &_kayitlar.ogretmenler},
                            _pdfIscisi, _baglanti.ilerleme);
    return rapor.getOturmaPlaniOgretmen(plan, onEk);
}

// Borrows the same record lists and the same worker as the teacher's plan, so the same order of
// calls applies.
DosyaCevabi RaporServis::_getOturmaPlaniOgrenci(const PlanEntity& plan, const QString& onEk)
{
    OturmaPlaniRaporu rapor({&_kayitlar.salonlar, &_kayitlar.ogrenciler, &_kayitlar.dersler, &_kayitlar.ogretmenler},
                            _pdfIscisi, _baglanti.ilerleme);
    return rapor.getOturmaPlaniOgrenci(plan, onEk);
}

// A kind that is switched off answers a finished, empty future, so the chain moves straight on to
// its next step. The setting is looked at before the progress text, which is therefore shown just
// for lists that are wanted.
DosyaCevabi RaporServis::_getOgretmenGorevListesi(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isOgretmenGorevListesi())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().ogretmenGorevListesi()));
    // onEk is empty for a single plan and ends in a slash for several, so joining is enough: a
    // prefix "A/" puts the list into folder A of the archive.
    return _pdf(std::make_shared<OgretmenGorevPdf>(ayar.getDokumanData(), OgretmenGorev::olustur(plan, _kayitlar),
                                                   ayar.isAltBilgi()),
                onEk + Dil::inst().ogretmenGorevListesi());
}

DosyaCevabi RaporServis::_getOgrenciSinavSalonlari(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isOgrenciSalonlari())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().ogrenciSinavSalonlari()));
    // Made early because the warning and the file share it; with several plans the folder prefix
    // in it tells which plan had nothing to list.
    const QString ad = onEk + Dil::inst().ogrenciSinavSalonlari();
    const QList<OgrenciSalon> gruplar = OgrenciSalon::olustur(plan, _kayitlar);
    // True when there are no groups at all as well as when each group is empty. Groups of 0, 0 and
    // 4 items go on to the PDF; 0, 0 and 0 end here with a warning.
    if (std::none_of(gruplar.begin(), gruplar.end(), [](const OgrenciSalon& g) { return !g.items.isEmpty(); })) {
        // Nothing to list: a blank document is no list.
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci()) + QStringLiteral(" (") + ad
                        + QLatin1Char(')'));
        return hazir();
    }
    return _pdf(std::make_shared<OgrenciSalonPdf>(ayar.getDokumanData(), gruplar, ayar.isAltBilgi(),
                                                  ayar.isSiraNumarasi()),
                ad);
}

// Follows the same path as the students' hall list: setting, progress text, model, then a warning
// in place of a document when no group has an item.
DosyaCevabi RaporServis::_getSalonYoklama(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isSalonYoklama())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().salonYoklama()));
    const QString ad = onEk + Dil::inst().salonYoklama();
    const QList<SalonYoklama> gruplar = SalonYoklama::olustur(plan, _kayitlar);
    if (std::none_of(gruplar.begin(), gruplar.end(), [](const SalonYoklama& g) { return !g.items.isEmpty(); })) {
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci()) + QStringLiteral(" (") + ad
                        + QLatin1Char(')'));
        return hazir();
    }
    return _pdf(std::make_shared<SalonYoklamaPdf>(ayar.getDokumanData(), gruplar, ayar.isAltBilgi()), ad);
}

// Has no check for empty content, so a plan without students still gets its statistics document
// once the setting is on.
DosyaCevabi RaporServis::_getIstatistik(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isIstatistik())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().istatistik()));
    return _pdf(std::make_shared<IstatistikPdf>(ayar.getDokumanData(), Istatistik::olustur(plan, _kayitlar),
                                                ayar.isAltBilgi()),
                onEk + Dil::inst().istatistik());
}

// Needs both the setting and the caller's callback; if either is lacking, the answer is an empty
// list, which adds nothing to the plan. The names carry no folder yet, since getDosyalar puts the
// prefix on after all papers have arrived.
QFuture<QList<DosyaData>> RaporServis::_getSinavKagitlari(const PlanEntity& plan)
{
    if (!RaporAyar().isSinavKagitlari() || !_baglanti.sinavKagitlari)
        return QtFuture::makeReadyFuture(QList<DosyaData>());
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari()));
    return _baglanti.sinavKagitlari(plan);
}
