#include "reports/papers/KagitUretimi.h"

#include "foundation/db/Veritabani.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/KullaniciHatasi.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/FileHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/pdf/PdfYazi.h"
#include "reports/fonts/FontServis.h"
#include "reports/optik/OptikFormDosyaOlusturucu.h"
#include "reports/papers/KagitCizici.h"
#include "reports/papers/SinavKagidiYazdirmaYonergePdf.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/pdf/PdfOlusturucuBase.h"
#include "reports/settings/RaporAyar.h"

#include <QDir>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {
const QString kYer = QStringLiteral("SinavKagitlariServis->kagitlariOlustur");

// What a worker answers for one version: its pages, or why it could not render.
struct Cizim
{
    QList<SayfaPdf> sayfalar;
    std::optional<QString> hata;
};

// Hands a worker's answer to `cevap` on the owner's thread, as an event once
// the future has finished (never inside the call that attaches it); a job
// dropped unrun (its pool gone) answers `yoksa`.
template <class T, class F>
void cevabiBekle(QObject* sahip, const QFuture<T>& gelecek, T yoksa, F cevap)
{
    auto* izleyici = new QFutureWatcher<T>(sahip);
    QObject::connect(izleyici, &QFutureWatcher<T>::finished, sahip,
                     [izleyici, yoksa = std::move(yoksa), cevap = std::move(cevap)]() mutable {
                         const QFuture<T> bitmis = izleyici->future();
                         izleyici->deleteLater();
                         cevap(bitmis.resultCount() > 0 ? bitmis.result() : std::move(yoksa));
                     });
    izleyici->setFuture(gelecek);
}

} // namespace

KagitUretimi::KagitUretimi(SinavKagitlariServis& servis, std::function<void(const QString&)> ilerleme,
                           std::function<bool()> isMesgul)
    : _servis(servis)
    , _ilerleme(std::move(ilerleme))
    , _isMesgulFn(std::move(isMesgul))
{
}

QList<PlanDagilimEntity> KagitUretimi::dagitimSirasi(const QList<PlanDagilimEntity>& salonDagilimlari,
                                                     qint64 siralamaType)
{
    // The optical-form file lists the students in this same order.
    return OptikFormDosyaOlusturucu::kagitSirasi(salonDagilimlari, siralamaType);
}

QFuture<QList<DosyaData>> KagitUretimi::baslat()
{
    QFuture<QList<DosyaData>> gelecek = _promise.future();
    _promise.start();
    try {
        const RaporAyar ayar;
        _isFotograf = ayar.isSinavKagidiFotograf();
        _olcek = KagitSayfasi::olcek(ayar.sinavKagidiGoruntuKalitesi());
        _sayfaAyar.kenar = KagitSayfasi::kenarNokta(ayar.sinavKagidiMarginType());
        _sayfaAyar.isSayfaNumarasi = ayar.isSinavKagidiSayfaNumarasi();
        _sayfaAyar.yaziBoyutu = KagitSayfasi::yaziBoyutu(ayar.fontSizeTypeSinavKagidi());
        _isSalonAdi = ayar.isSinavKagidiSalonAdi();
        _siralamaType = ayar.sinavKagidiSiralamaType();
        if (const std::optional<QByteArray> font = FontServis::inst().getByteData())
            _sayfaAyar.fontAilesi = PdfYazi::fontYukle(*font);
        _yonerge.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::sol};
        _yonerge.satirlar.append({DilGenel::inst().no(), Dil::inst().salon(), Dil::inst().yazdirmaYonergesi()});
        _dagit();
        // Made once, before any hall is sent: a folder that cannot be made
        // (a full disk, no right to write) ends the run here, not inside a
        // hall's answer where nothing would catch it.
        if (!_surumler.isEmpty())
            _kagitlarKlasoru = _servis.getYazilmisKagitlarKlasor();
    } catch (const std::exception& e) {
        const auto* sistem = dynamic_cast<const SistemHatasiBilgisi*>(&e);
        _hata(QString::fromUtf8(e.what()), sistem ? sistem->hataKodu() : 0);
        _cevabiTamamla();
        return gelecek;
    }
    if (_surumler.isEmpty()) {
        _bitir();
        _cevabiTamamla();
        return gelecek;
    }
    // While the workers render and write, the loader's cancel is looked at often.
    _iptalDenetimi = new QTimer(this);
    _iptalDenetimi->setInterval(50);
    connect(_iptalDenetimi, &QTimer::timeout, this, [this] {
        _iptalDenetle();
        _cevabiTamamla();
    });
    _iptalDenetimi->start();
    _cizimBasla();
    _ilerlemeGoster();
    if (!_isBitti)
        _salonlariGonder();
    _cevabiTamamla();
    return gelecek;
}

KagitUretimi::~KagitUretimi() = default;

void KagitUretimi::_dagit()
{
    _kagitlar = _servis.planKagitlari.kagitlar;
    for (const DersKagitlariPtr& k : _kagitlar) {
        const QString dersAdi = k->isGenel() ? k->ders.ad : k->ders.ad + QStringLiteral(" / ") + k->dersOzelKagit->ad;
        for (KagitPdf& pdf : k->kagitlar) {
            pdf.sayfalar.clear();
            _surumler.append(&pdf);
            _surumAdlari.append(dersAdi + QStringLiteral(" / ") + pdf.ad());
            _surumDersleri.append(k->ders.uid);
        }
    }
    _cizildi = QList<bool>(_surumler.size(), false);
    _cizilmemis = _surumler.size();
    QHash<const KagitPdf*, qsizetype> surumDizini;
    for (qsizetype i = 0; i < _surumler.size(); ++i)
        surumDizini.insert(_surumler[i], i);

    QList<SalonEntity> salonlar = Veritabani::inst().salon().listele(false);
    std::stable_sort(salonlar.begin(), salonlar.end(), [](const SalonEntity& a, const SalonEntity& b) {
        return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0;
    });
    QHash<qint64, qsizetype> salonDizini;
    QList<Salon> tumu;
    for (const SalonEntity& s : salonlar) {
        salonDizini.insert(s.uid, tumu.size());
        Salon yeni;
        yeni.salon = s;
        tumu.append(std::move(yeni));
    }
    for (const PlanDagilimEntity& d : _servis.dagilimlar) {
        const auto it = salonDizini.constFind(d.salonUid);
        if (it != salonDizini.constEnd())
            tumu[*it].koltuklar.append(d);
    }
    QHash<qint64, qsizetype> ogrenciDizini;
    for (qsizetype i = 0; i < _servis.ogrenciler.size(); ++i)
        ogrenciDizini.insert(_servis.ogrenciler[i].uid, i);
    QSet<qint64> dersIdleri;
    for (const DersEntity& d : _servis.dersler)
        dersIdleri.insert(d.uid);

    // The versions rotate in hall and seat order, whatever order the files are written in.
    for (Salon& salon : tumu) {
        // A hall whose seats are all empty gets no file and no line in the
        // instructions, rather than a blank PDF.
        const bool ogrenciVar = std::any_of(salon.koltuklar.cbegin(), salon.koltuklar.cend(),
                                            [&](const PlanDagilimEntity& k) { return ogrenciDizini.contains(k.ogrenciUid); });
        if (!ogrenciVar)
            continue;
        QSet<qint64> salonDersleri;
        for (const PlanDagilimEntity& d : salon.koltuklar)
            salonDersleri.insert(d.dersUid);
        for (qsizetype i = 0; i < _surumler.size(); ++i)
            if (salonDersleri.contains(_surumDersleri[i]))
                salon.gerekenSurumler.insert(i);
        for (const PlanDagilimEntity& koltuk : dagitimSirasi(salon.koltuklar, _siralamaType)) {
            const auto o = ogrenciDizini.constFind(koltuk.ogrenciUid);
            if (o == ogrenciDizini.constEnd() || !dersIdleri.contains(koltuk.dersUid))
                continue;
            const OgrenciEntity& ogrenci = _servis.ogrenciler[*o];
            const KagitPdf* kagit = _servis.planKagitlari.getOgrenciKagit(koltuk.dersUid, ogrenci);
            if (!kagit)
                continue;
            Koltuk k;
            k.surum = surumDizini.value(kagit);
            k.satir = _ogrenciSatiri(ogrenci, _isSalonAdi ? &salon.salon : nullptr);
            k.bosSatir = _ogrenciSatiri(ogrenci, nullptr);
            if (_isFotograf && ogrenci.fotograf)
                k.fotograf = *ogrenci.fotograf;
            salon.kagitlar.append(k);
        }
        _salonlar.append(std::move(salon));
    }
}

void KagitUretimi::_cizimBasla()
{
    for (qsizetype i = 0; i < _surumler.size(); ++i) {
        const QString yol = _surumler[i]->yol;
        const double olcek = _olcek;
        auto iptal = _iptal;
        // The versions render side by side; each answers here, on the interface thread.
        QFuture<Cizim> cizim = QtConcurrent::run([yol, olcek, iptal] {
            Cizim c;
            if (iptal->load())
                return c;
            try {
                c.sayfalar = KagitCizici::ciz(yol, olcek);
            } catch (const std::exception& e) {
                c.hata = QString::fromUtf8(e.what());
            }
            return c;
        });
        ++_bekleyenCizim;
        cevabiBekle(this, cizim, Cizim{{}, QStringLiteral("the version was not rendered")},
                    [this, i](const Cizim& c) { _cizimCevapladi(i, c.sayfalar, c.hata); });
    }
}

void KagitUretimi::_cizimCevapladi(qsizetype surum, const QList<SayfaPdf>& sayfalar, const std::optional<QString>& hata)
{
    --_bekleyenCizim;
    try {
        if (hata)
            _cizimHatasi(_surumAdlari[surum], *hata);
        else
            _surumCizildi(surum, sayfalar);
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
    _cevabiTamamla();
}

void KagitUretimi::_surumCizildi(qsizetype surum, const QList<SayfaPdf>& sayfalar)
{
    if (_isBitti)
        return;
    _surumler[surum]->sayfalar = sayfalar;
    _cizildi[surum] = true;
    if (--_cizilmemis == 0 && !_servis.planKagitlari.isSinavKagidiVar()) {
        // Nothing to print: no file at all.
        _bitir();
        return;
    }
    _salonlariGonder();
    _kaydet();
}

void KagitUretimi::_cizimHatasi(const QString& dersVeSurum, const QString& neden)
{
    if (_isBitti)
        return;
    LogHelper::inst().ekle(neden, kYer);
    // As if nothing had rendered: the halls in the works are dropped unsaved,
    // and the run fails saying which paper it could not read.
    for (KagitPdf* surum : _surumler)
        surum->sayfalar.clear();
    _basarisizlik = Dil::inst().itemSinavKagidiCizilemedi(dersVeSurum);
    _bitir();
}

bool KagitUretimi::_isHazir(const Salon& salon) const
{
    for (qsizetype i : salon.gerekenSurumler)
        if (!_cizildi[i])
            return false;
    return true;
}

void KagitUretimi::_salonlariGonder()
{
    // Enough halls to keep every worker busy; finished ones wait on disk for their turn.
    const qsizetype sinir = 2 * std::max(1, QThread::idealThreadCount());
    while (!_isBitti && _gonderilecek < _salonlar.size() && _yoldaki < sinir && _isHazir(_salonlar[_gonderilecek])) {
        _salonGonder(_gonderilecek);
        ++_gonderilecek;
        ++_yoldaki;
    }
}

void KagitUretimi::_salonGonder(qsizetype salonNo)
{
    Salon& salon = _salonlar[salonNo];
    salon.isCiftYon = _servis.isCiftYon(salon.koltuklar);
    QHash<qsizetype, QList<SayfaPdf>> sayfalar;
    for (const Koltuk& k : salon.kagitlar)
        if (!sayfalar.contains(k.surum))
            sayfalar.insert(k.surum, _surumler[k.surum]->sayfalar);
    // A hall name is user text: it must stay one file name in the folder.
    const QString ad = FileHelper::guvenliDosyaAdi(salon.salon.ad()) + QLatin1Char(' ') + Dil::inst().sinavKagitlari()
                       + QStringLiteral(".pdf");
    QFuture<ArkaplanPdf::Kayit> kayit = _servis.pdfIscisi().duzenleVeKaydet(
        [ayar = _sayfaAyar, kagitlar = salon.kagitlar, sayfalar, isCiftYon = salon.isCiftYon,
         iptal = _iptal]() -> std::optional<PdfBelge> {
            PdfBelge belge;
            belge.sayfaBoyutu = PdfOlusturucuBase::kA4;
            belge.fontAilesi = ayar.fontAilesi;
            int sayfaNo = 1;
            for (const Koltuk& k : kagitlar) {
                if (iptal->load())
                    return std::nullopt;
                const QList<SayfaPdf> kagit = sayfalar.value(k.surum);
                for (qsizetype i = 0; i < kagit.size(); ++i) {
                    std::optional<QImage> fotograf;
                    if (i == 0 && !k.fotograf.isEmpty())
                        fotograf = QImage::fromData(k.fotograf);
                    belge.sayfalar.append(KagitSayfasi::resimSayfasi(ayar, kagit[i].resim, k.satir, fotograf, sayfaNo++));
                }
                // An odd paper on a double-sided hall gets a blank back, so the
                // next student's paper starts on a new sheet.
                if (isCiftYon && kagit.size() % 2 == 1)
                    belge.sayfalar.append(KagitSayfasi::bosSayfa(ayar, k.bosSatir, sayfaNo++));
            }
            return belge;
        },
        QDir(_kagitlarKlasoru).filePath(ad));
    ++_bekleyenSalon;
    cevabiBekle(this, kayit, ArkaplanPdf::Kayit{},
                [this, salonNo](const ArkaplanPdf::Kayit& k) { _salonCevapladi(salonNo, k); });
}

void KagitUretimi::_salonCevapladi(qsizetype salonNo, const ArkaplanPdf::Kayit& kayit)
{
    --_bekleyenSalon;
    _salonlar[salonNo].cevap = kayit;
    try {
        if (!_isCevaplandi)
            _kaydet();
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
    _cevabiTamamla();
}

void KagitUretimi::_kaydet()
{
    // The files are saved in hall order, and only once every version has
    // rendered: a version that fails late leaves no file behind.
    while (!_isBitti && _cizilmemis == 0 && _kaydedilecek < _gonderilecek) {
        Salon& salon = _salonlar[_kaydedilecek];
        if (!salon.cevap)
            return;
        const ArkaplanPdf::Kayit kayit = *salon.cevap;
        salon.cevap.reset();
        if (!kayit.hata.isEmpty()) {
            _hata(kayit.hata, kayit.hataKodu);
            return;
        }
        if (kayit.dosya) {
            QString neden;
            int kod = 0;
            if (!DiskEsitleme::kaydet(*kayit.dosya, &neden, &kod)) {
                _hata(neden, kod);
                return;
            }
            _dosyalar.append(DosyaData::fromYol(kayit.dosya->fileName()));
        }
        _yonerge.satirlar.append({SayiExtension::toStringDil(_satirNo), salon.salon.ad(),
                                  salon.isCiftYon ? Dil::inst().yazdirCiftYon() : Dil::inst().yazdirTekYon()});
        ++_satirNo;
        ++_kaydedilecek;
        --_yoldaki;
        _ilerlemeGoster();
        if (_isBitti)
            return;
        _salonlariGonder();
    }
    if (!_isBitti && _cizilmemis == 0 && _kaydedilecek == _salonlar.size())
        _yonergeYap();
}

void KagitUretimi::_ilerlemeGoster()
{
    if (_kaydedilecek >= _salonlar.size())
        return;
    if (_ilerleme)
        _ilerleme(_salonlar[_kaydedilecek].salon.ad() + QLatin1Char(' ')
                  + StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari()));
    // A cancel keeps the halls saved so far.
    _iptalDenetle();
}

void KagitUretimi::_iptalDenetle()
{
    if (!_isBitti && !_isMesgul())
        _bitir();
}

void KagitUretimi::_yonergeYap()
{
    _isBitti = true;   // nothing else is saved now
    try {
        const RaporAyar ayar;
        SinavKagidiYazdirmaYonergePdf pdf(ayar.getDokumanData(), _yonerge, ayar.isAltBilgi(),
                                          SinavKagitlariServis::kagitsizMetni(_servis.getKagitsizDersListesi()));
        const std::optional<PdfBelge> belge = pdf.getDokuman();
        if (!belge) {
            _hata(pdf.hataMesaji());
            return;
        }
        _isYonergeBekleniyor = true;
        cevabiBekle(this, _servis.pdfIscisi().getFile(*belge), ArkaplanIsci::Cevap{},
                    [this](const ArkaplanIsci::Cevap& baytlar) { _yonergeCevapladi(baytlar); });
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
}

void KagitUretimi::_yonergeCevapladi(const std::optional<QByteArray>& baytlar)
{
    _isYonergeBekleniyor = false;
    try {
        if (baytlar)
            _dosyalar.append(DosyaData::fromByteArray(
                StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari() + QLatin1Char(' ')
                                                         + Dil::inst().yazdirmaYonergesi()),
                *baytlar, QStringLiteral("pdf")));
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
    _cevapla();
    _cevabiTamamla();
}

void KagitUretimi::_hata(const QString& mesaj, int hataKodu)
{
    LogHelper::inst().ekle(mesaj, kYer);
    // The halls saved before stay on disk, whole; the run is no success, and
    // the caller tells the user what is missing, or that the disk is full.
    if (_basarisizlik.isEmpty())
        _basarisizlik = SistemHatasiBilgisi(hataKodu, true).isDiskDolu()
                            ? DilGenel::inst().diskDoluVeriKaydedilemedi()
                            : Dil::inst().itemBelgelerOlusturulamadi(_yapilmayanlar());
    _bitir();
}

QString KagitUretimi::_yapilmayanlar() const
{
    QStringList adlar;
    const QString kagitlar = Dil::inst().sinavKagitlari();
    for (qsizetype i = _kaydedilecek; i < _salonlar.size(); ++i)
        adlar << _salonlar[i].salon.ad() + QLatin1Char(' ') + kagitlar;
    if (_salonlar.isEmpty() && _kaydedilecek == 0)
        adlar << StringExtension::cumleninIlkHarfiniBuyut(kagitlar);
    adlar << StringExtension::cumleninIlkHarfiniBuyut(kagitlar + QLatin1Char(' ') + Dil::inst().yazdirmaYonergesi());
    return adlar.join(QStringLiteral(", "));
}

void KagitUretimi::_bitir()
{
    _isBitti = true;
    _cevapla();
}

void KagitUretimi::_cevapla()
{
    if (_isCevaplandi)
        return;
    _isCevaplandi = true;
    // Halls still in the works stop at their next seat; the answer waits for
    // them, so that no unfinished file is left behind it.
    _iptal->store(true);
    if (_iptalDenetimi)
        _iptalDenetimi->stop();
}

void KagitUretimi::_cevabiTamamla()
{
    if (!_isCevaplandi || _bekleyenSalon > 0)
        return;
    // Gone once no worker can answer here any more. A deferred delete asked
    // for here is not carried out by a loop the caller's next step spins.
    if (_bekleyenCizim == 0 && !_isYonergeBekleniyor)
        deleteLater();
    if (_isCevapVerildi)
        return;
    _isCevapVerildi = true;
    _kayitlariBirak();
    // The caller's next step may run inside the finish, spin an event loop
    // and let this object go: the promise is held here, and the finish is
    // the last thing done.
    QPromise<QList<DosyaData>> promise;
    promise.swap(_promise);
    if (_basarisizlik.isEmpty())
        promise.addResult(_dosyalar);
    else
        promise.setException(std::make_exception_ptr(KullaniciHatasi(_basarisizlik)));
    promise.finish();
}

void KagitUretimi::_kayitlariBirak()
{
    for (Salon& salon : _salonlar) {
        if (!salon.cevap)
            continue;
        const ArkaplanPdf::Kayit kayit = *salon.cevap;
        salon.cevap.reset();
        if (kayit.dosya) {
            kayit.dosya->cancelWriting();
            kayit.dosya->commit();   // drops the unfinished file
        }
    }
}

QString KagitUretimi::_ogrenciSatiri(const OgrenciEntity& o, const SalonEntity* salon) const
{
    QString satir = QString::number(o.sinif) + o.sube + QLatin1Char(' ') + o.numaraAdSoyad();
    if (salon)
        satir += QString(10, QLatin1Char(' ')) + Dil::inst().salon() + QStringLiteral(" : ") + salon->ad();
    return satir;
}

#include "moc_KagitUretimi.cpp"
