#include "reports/run/RaporServis.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/lists/IstatistikPdf.h"
#include "reports/lists/OgrenciSalonPdf.h"
#include "reports/lists/OgretmenGorevPdf.h"
#include "reports/lists/SalonYoklamaPdf.h"
#include "reports/optik/OptikFormDosyaOlusturucu.h"
#include "reports/run/AdimZinciri.h"
#include "reports/seating/OturmaPlaniRaporu.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSet>
#include <QTimer>
#include <utility>

namespace {

using DosyaCevabi = QFuture<std::optional<DosyaData>>;

DosyaCevabi hazir(std::optional<DosyaData> dosya = std::nullopt)
{
    return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::move(dosya));
}

QFuture<void> bitti()
{
    return QtFuture::makeReadyFuture();
}

QObject* anaIs()
{
    return QCoreApplication::instance();
}

} // namespace

// The state of one getDosyalar: shared by its steps.
struct RaporServis::Calisma
{
    QList<DosyaData> sonuc;
    QList<DosyaData> planDosyalari;
    QString onEk;
    QSet<QString> klasorler;
    QList<QFuture<std::optional<DosyaData>>> bekleyen;
};

RaporServis::RaporServis(QList<PlanEntity> planlar, Baglanti baglanti)
    : _planlar(std::move(planlar))
    , _baglanti(std::move(baglanti))
{
}

RaporServis::~RaporServis() = default;

void RaporServis::_ilerleme(const QString& metin) const
{
    if (_baglanti.ilerleme)
        _baglanti.ilerleme(metin);
}

bool RaporServis::_iptal() const
{
    return _baglanti.isMesgul && !_baglanti.isMesgul();
}

QString RaporServis::klasorAdi(const PlanEntity& plan)
{
    return FileHelper::guvenliDosyaAdi(RaporKayitlari::tarihSaat(plan));
}

void RaporServis::adlariAyir(QList<DosyaData>& dosyalar)
{
    QSet<QString> kullanilan;
    for (DosyaData& d : dosyalar) {
        const QString ad = d.ad;
        for (int n = 2; kullanilan.contains(d.tamAd()); ++n)
            d.ad = QStringLiteral("%1 (%2)").arg(ad).arg(n);
        kullanilan.insert(d.tamAd());
    }
}

QFuture<bool> RaporServis::olustur()
{
    auto soz = std::make_shared<QPromise<bool>>();
    QFuture<bool> sonuc = soz->future();
    soz->start();
    getDosyalar()
        .then(anaIs(),
              [this, soz](QList<DosyaData> dosyalar) {
                  const auto yanit = [soz](bool deger) {
                      soz->addResult(deger);
                      soz->finish();
                  };
                  if (_iptal())
                      return yanit(false);
                  if (dosyalar.isEmpty())
                      return yanit(true);
                  if (_planlar.size() == 1) {
                      if (!_baglanti.dosyaEkraniAc)
                          return yanit(true);
                      _baglanti.dosyaEkraniAc(dosyalar).then(anaIs(), [yanit] { yanit(true); });
                      return;
                  }
                  // Not awaited: the folder dialog may still be open when the run answers.
                  const auto paylas = _baglanti.paylasVeyaIndir;
                  QTimer::singleShot(0, anaIs(), [paylas, dosyalar] {
                      if (paylas)
                          paylas(dosyalar);
                      else
                          FileHelper::paylasVeyaIndir(dosyalar);
                  });
                  yanit(true);
              })
        .onFailed(anaIs(), [soz] {
            soz->setException(std::current_exception());
            soz->finish();
        });
    return sonuc;
}

QFuture<QList<DosyaData>> RaporServis::getDosyalar()
{
    auto c = std::make_shared<Calisma>();
    const bool tekPlan = _planlar.size() == 1;
    QList<AdimZinciri::Adim> adimlar;

    adimlar << [this] {
        _kayitlar = RaporKayitlari();
        Veritabani& vt = Veritabani::inst();
        _kayitlar.dersler = vt.ders().listele(false);
        _kayitlar.salonlar = vt.salon().listele(false);
        _kayitlar.ogrenciler = vt.ogrenci().listele(false);
        _kayitlar.ogretmenler = vt.ogretmen().listele(false);
        _kayitlar.indeksle();
        return bitti();
    };

    const auto ekle = [c](std::optional<DosyaData> dosya) {
        if (dosya)
            c->planDosyalari << *dosya;
    };
    using Tur = DosyaCevabi (RaporServis::*)(const PlanEntity&, const QString&);
    const QList<Tur> turler = {&RaporServis::_getOturmaPlaniOgretmen,   &RaporServis::_getOturmaPlaniOgrenci,
                               &RaporServis::_getOgretmenGorevListesi,  &RaporServis::_getOgrenciSinavSalonlari,
                               &RaporServis::_getSalonYoklama,          &RaporServis::_getIstatistik};

    for (qsizetype i = 0; i < _planlar.size(); ++i) {
        adimlar << [this, c, i, tekPlan] {
            PlanEntity& plan = _planlar[i];
            plan.dagilimlar = Veritabani::inst().planDagilim().listeleFromPlan(plan.uid);
            plan.gorevler = Veritabani::inst().ogretmenGorev().listeleFromPlanUid(plan.uid);
            c->planDosyalari.clear();
            c->onEk.clear();
            if (!tekPlan) {
                // Two plans of the same date and hour get folders of their own.
                QString klasor = klasorAdi(plan);
                for (int n = 2; c->klasorler.contains(klasor); ++n)
                    klasor = QStringLiteral("%1 (%2)").arg(klasorAdi(plan)).arg(n);
                c->klasorler.insert(klasor);
                c->onEk = klasor + QLatin1Char('/');
            }
            return bitti();
        };
        // Each kind is laid out while the worker still writes the one before;
        // the files are gathered in kind order before the exam papers.
        for (const Tur tur : turler)
            adimlar << [this, c, i, tur] {
                c->bekleyen << (this->*tur)(_planlar[i], c->onEk);
                return bitti();
            };
        adimlar << [c, ekle] {
            QList<DosyaCevabi> bekleyen = std::exchange(c->bekleyen, {});
            return QtFuture::whenAll(bekleyen.begin(), bekleyen.end())
                .then(anaIs(), [ekle](const QList<DosyaCevabi>& cevaplar) {
                    for (const DosyaCevabi& cevap : cevaplar)
                        ekle(cevap.result());
                });
        };
        adimlar << [this, c, i] {
            return _getSinavKagitlari(_planlar[i]).then(anaIs(), [c](QList<DosyaData> kagitlar) {
                c->planDosyalari << kagitlar;
            });
        };
        adimlar << [this, c, i] {
            if (RaporAyar().isOptikFormDosyasi()) {
                OptikFormDosyaOlusturucu optik;
                if (auto dosya = optik.olustur(_planlar[i]))
                    c->planDosyalari << *dosya;
            }
            return bitti();
        };
        adimlar << [this, c, i, tekPlan] {
            if (!tekPlan || !RaporAyar().isZip()) {
                c->sonuc << c->planDosyalari;
                return bitti();
            }
            // No archive without documents: the warning below tells why.
            if (c->planDosyalari.isEmpty())
                return bitti();
            const QString ad = klasorAdi(_planlar[i]);
            return _zip.getFile(c->planDosyalari).then(anaIs(), [c, ad](ArkaplanIsci::Cevap baytlar) {
                if (baytlar)
                    c->sonuc << DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("zip"));
            });
        };
    }

    adimlar << [this, c, tekPlan] {
        if (c->sonuc.isEmpty()) {
            Bildirim::uyari(DilGenel::inst().itemSecmediniz(DilGenel::inst().dokumanTuru()));
            return bitti();
        }
        if (tekPlan)
            return bitti();
        const std::optional<QString> cevap =
            Dialoglar::adDialog(QString(), DilGenel::inst().itemAd(DilGenel::inst().dosya()));
        const QString ad = FileHelper::guvenliDosyaAdi(cevap && !cevap->isEmpty() ? *cevap : Dil::inst().planlar());
        adlariAyir(c->sonuc);
        return _zip.getFile(c->sonuc).then(anaIs(), [c, ad](ArkaplanIsci::Cevap baytlar) {
            if (baytlar)
                c->sonuc = {DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("zip"))};
        });
    };

    return AdimZinciri::calistir(adimlar, [this] { return !_iptal(); }).then(anaIs(), [c] { return c->sonuc; });
}

QFuture<std::optional<DosyaData>> RaporServis::_pdf(PdfOlusturucuBase& pdf, const QString& ad)
{
    const std::optional<PdfBelge> belge = pdf.getDokuman();
    if (!belge) {
        Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi() + QStringLiteral(" (") + ad + QStringLiteral(".pdf: ")
                       + pdf.hataMesaji() + QLatin1Char(')'));
        return hazir();
    }
    return _pdfIscisi.getFile(*belge).then(anaIs(), [ad](ArkaplanIsci::Cevap baytlar) {
        if (!baytlar) {
            Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi() + QStringLiteral(" (") + ad
                           + QStringLiteral(".pdf)"));
            return std::optional<DosyaData>();
        }
        return std::optional<DosyaData>(DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("pdf")));
    });
}

DosyaCevabi RaporServis::_getOturmaPlaniOgretmen(const PlanEntity& plan, const QString& onEk)
{
    OturmaPlaniRaporu rapor({&_kayitlar.salonlar, &_kayitlar.ogrenciler, &_kayitlar.dersler, &_kayitlar.ogretmenler},
                            _pdfIscisi, _baglanti.ilerleme);
    return rapor.getOturmaPlaniOgretmen(plan, onEk);
}

DosyaCevabi RaporServis::_getOturmaPlaniOgrenci(const PlanEntity& plan, const QString& onEk)
{
    OturmaPlaniRaporu rapor({&_kayitlar.salonlar, &_kayitlar.ogrenciler, &_kayitlar.dersler, &_kayitlar.ogretmenler},
                            _pdfIscisi, _baglanti.ilerleme);
    return rapor.getOturmaPlaniOgrenci(plan, onEk);
}

DosyaCevabi RaporServis::_getOgretmenGorevListesi(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isOgretmenGorevListesi())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().ogretmenGorevListesi()));
    OgretmenGorevPdf pdf(ayar.getDokumanData(), OgretmenGorev::olustur(plan, _kayitlar), ayar.isAltBilgi());
    return _pdf(pdf, onEk + Dil::inst().ogretmenGorevListesi());
}

DosyaCevabi RaporServis::_getOgrenciSinavSalonlari(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isOgrenciSalonlari())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().ogrenciSinavSalonlari()));
    const QString ad = onEk + Dil::inst().ogrenciSinavSalonlari();
    const QList<OgrenciSalon> gruplar = OgrenciSalon::olustur(plan, _kayitlar);
    if (std::none_of(gruplar.begin(), gruplar.end(), [](const OgrenciSalon& g) { return !g.items.isEmpty(); })) {
        // Nothing to list: a blank document is no list.
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci()) + QStringLiteral(" (") + ad
                        + QLatin1Char(')'));
        return hazir();
    }
    OgrenciSalonPdf pdf(ayar.getDokumanData(), gruplar, ayar.isAltBilgi(), ayar.isSiraNumarasi());
    return _pdf(pdf, ad);
}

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
    SalonYoklamaPdf pdf(ayar.getDokumanData(), gruplar, ayar.isAltBilgi());
    return _pdf(pdf, ad);
}

DosyaCevabi RaporServis::_getIstatistik(const PlanEntity& plan, const QString& onEk)
{
    const RaporAyar ayar;
    if (!ayar.isIstatistik())
        return hazir();
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().istatistik()));
    IstatistikPdf pdf(ayar.getDokumanData(), Istatistik::olustur(plan, _kayitlar), ayar.isAltBilgi());
    return _pdf(pdf, onEk + Dil::inst().istatistik());
}

QFuture<QList<DosyaData>> RaporServis::_getSinavKagitlari(const PlanEntity& plan)
{
    if (!RaporAyar().isSinavKagitlari() || !_baglanti.sinavKagitlari)
        return QtFuture::makeReadyFuture(QList<DosyaData>());
    _ilerleme(StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari()));
    return _baglanti.sinavKagitlari(plan);
}
