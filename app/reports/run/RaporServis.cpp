#include "reports/run/RaporServis.h"

#include "foundation/db/Veritabani.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/Gelecek.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/optik/OptikFormDosyaOlusturucu.h"
#include "reports/run/AdimZinciri.h"
#include "reports/run/RaporServisAdimlari.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSet>
#include <QTimer>
#include <utility>

using namespace rapor_adimlari;

// The state of one getDosyalar: shared by its steps.
struct RaporServis::Calisma
{
    // One plan's documents: the report kinds, laid out and written on the
    // workers while later plans are read, then what follows them in order.
    struct PlanParcasi
    {
        QList<DosyaCevabi> turler;
        QList<DosyaData> sonrakiler;
        // Made on a worker while later plans are read; last of the plan's files.
        std::optional<DosyaCevabi> optik;
        QList<DosyaData> dosyalar;
    };
    QList<DosyaData> sonuc;
    QList<PlanParcasi> planlar;
    QSet<QString> klasorler;
    QList<QString> onEkler;
    std::unique_ptr<QTimer> iptalDenetimi;
};

RaporServis::RaporServis(QList<PlanEntity> planlar, Baglanti baglanti, int isParcacigi)
    : _planlar(std::move(planlar))
    , _baglanti(std::move(baglanti))
    , _pdfIscisi(isParcacigi)
{
}

RaporServis::~RaporServis() = default;

void RaporServis::_ilerleme(const QString& metin) const
{
    if (_baglanti.ilerleme)
        _baglanti.ilerleme(metin);
}

void RaporServis::durdur()
{
    _pdfIscisi.iptalEt();
    _zip.iptalEt();
    _pdfIscisi.kill();
    _zip.kill();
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
                  // Its failure (a full disk in the picked folder) comes after
                  // the run answered, so it is told here.
                  QTimer::singleShot(0, anaIs(), [paylas, dosyalar] {
                      try {
                          if (paylas)
                              paylas(dosyalar);
                          else
                              FileHelper::paylasVeyaIndir(dosyalar);
                      } catch (const std::exception& e) {
                          HataMetni::goster(e, QStringLiteral("RaporServis->olustur"));
                      }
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
    // The documents on the workers point into the plans: no copy-on-write move later.
    _planlar.detach();
    c->planlar.resize(_planlar.size());
    c->onEkler.resize(_planlar.size());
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

    using Tur = DosyaCevabi (RaporServis::*)(const PlanEntity&, const QString&);
    const QList<Tur> turler = {&RaporServis::_getOturmaPlaniOgretmen,   &RaporServis::_getOturmaPlaniOgrenci,
                               &RaporServis::_getOgretmenGorevListesi,  &RaporServis::_getOgrenciSinavSalonlari,
                               &RaporServis::_getSalonYoklama,          &RaporServis::_getIstatistik};

    // Every plan's report kinds go to the workers first, so that all of them
    // are laid out and written at once; the exam papers and the optical form
    // follow plan by plan.
    for (qsizetype i = 0; i < _planlar.size(); ++i) {
        adimlar << [this, c, i, tekPlan] {
            PlanEntity& plan = _planlar[i];
            plan.dagilimlar = Veritabani::inst().planDagilim().listeleFromPlan(plan.uid);
            plan.gorevler = Veritabani::inst().ogretmenGorev().listeleFromPlanUid(plan.uid);
            if (!tekPlan) {
                // Two plans of the same date and hour get folders of their own.
                QString klasor = klasorAdi(plan);
                for (int n = 2; c->klasorler.contains(klasor); ++n)
                    klasor = QStringLiteral("%1 (%2)").arg(klasorAdi(plan)).arg(n);
                c->klasorler.insert(klasor);
                c->onEkler[i] = klasor + QLatin1Char('/');
            }
            return bitti();
        };
        for (const Tur tur : turler)
            adimlar << [this, c, i, tur] {
                c->planlar[i].turler << (this->*tur)(_planlar[i], c->onEkler[i]);
                return bitti();
            };
    }
    for (qsizetype i = 0; i < _planlar.size(); ++i) {
        adimlar << [this, c, i] {
            return _getSinavKagitlari(_planlar[i]).then(anaIs(), [c, i](QList<DosyaData> kagitlar) {
                c->planlar[i].sonrakiler << kagitlar;
            });
        };
        adimlar << [this, c, i] {
            if (RaporAyar().isOptikFormDosyasi())
                c->planlar[i].optik = OptikFormDosyaOlusturucu().olusturArkaplanda(_planlar[i]);
            return bitti();
        };
    }
    // The files in kind order, plan after plan, whichever was written first.
    adimlar << [c] {
        QList<DosyaCevabi> hepsi;
        for (const Calisma::PlanParcasi& p : c->planlar) {
            hepsi << p.turler;
            if (p.optik)
                hepsi << *p.optik;
        }
        return Gelecek::devam(QtFuture::whenAll(hepsi.begin(), hepsi.end()), anaIs(), [c](const QList<DosyaCevabi>&) {
            for (qsizetype i = 0; i < c->planlar.size(); ++i) {
                Calisma::PlanParcasi& p = c->planlar[i];
                for (const DosyaCevabi& cevap : p.turler)
                    if (std::optional<DosyaData> dosya = cevap.result())
                        p.dosyalar << *dosya;
                // Exam papers and the optical form go into the plan's folder
                // too: two plans in one hall would write the same names.
                for (DosyaData dosya : p.sonrakiler) {
                    dosya.ad.prepend(c->onEkler[i]);
                    p.dosyalar << dosya;
                }
                if (p.optik)
                    if (std::optional<DosyaData> dosya = p.optik->result()) {
                        dosya->ad.prepend(c->onEkler[i]);
                        p.dosyalar << *dosya;
                    }
            }
        });
    };
    adimlar << [this, c, tekPlan] {
        if (!tekPlan || !RaporAyar().isZip()) {
            for (const Calisma::PlanParcasi& p : c->planlar)
                c->sonuc << p.dosyalar;
            return bitti();
        }
        // No archive without documents: the warning below tells why.
        if (c->planlar[0].dosyalar.isEmpty())
            return bitti();
        const QString ad = klasorAdi(_planlar[0]);
        return Gelecek::devam(_zip.getFile(c->planlar[0].dosyalar), anaIs(), [c, ad](ArkaplanIsci::Cevap baytlar) {
            if (baytlar)
                c->sonuc << DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("zip"));
        });
    };

    adimlar << [this, c, tekPlan] {
        if (c->sonuc.isEmpty()) {
            Bildirim::uyari(DilGenel::inst().itemSecmediniz(DilGenel::inst().dokumanTuru()));
            return bitti();
        }
        if (tekPlan)
            return bitti();
        const std::optional<QString> cevap =
            Dialoglar::adDialog(QString(), DilGenel::inst().itemAd(DilGenel::inst().dosya()));
        const QString ad = FileHelper::guvenliDosyaAdi(cevap && !UniqEntity::adBos(*cevap) ? *cevap : Dil::inst().planlar());
        adlariAyir(c->sonuc);
        return Gelecek::devam(_zip.getFile(c->sonuc), anaIs(), [c, ad](ArkaplanIsci::Cevap baytlar) {
            if (baytlar)
                c->sonuc = {DosyaData::fromByteArray(ad, *baytlar, QStringLiteral("zip"))};
        });
    };

    // While the workers write, the loader's cancel is looked at often, so
    // that documents not yet started are never started.
    c->iptalDenetimi = std::make_unique<QTimer>();
    c->iptalDenetimi->setInterval(50);
    QObject::connect(c->iptalDenetimi.get(), &QTimer::timeout, [this] {
        if (_iptal())
            _pdfIscisi.iptalEt();
    });
    c->iptalDenetimi->start();

    return AdimZinciri::calistir(adimlar, [this] { return !_iptal(); })
        .then(anaIs(),
              [this, c](QFuture<void> zincir) {
                  c->iptalDenetimi.reset();
                  if (_iptal())
                      _pdfIscisi.iptalEt();
                  // A stopped chain still waits for the documents it sent: they
                  // read this run's records.
                  QList<DosyaCevabi> hepsi;
                  for (const Calisma::PlanParcasi& p : c->planlar)
                      hepsi << p.turler;
                  const QFuture<QList<DosyaCevabi>> gonderilenler = QtFuture::whenAll(hepsi.begin(), hepsi.end());
                  return Gelecek::devam(gonderilenler, anaIs(), [c, zincir](const QList<DosyaCevabi>&) mutable {
                      zincir.waitForFinished();   // rethrows a failure of the chain
                      return c->sonuc;
                  });
              })
        .unwrap();
}
