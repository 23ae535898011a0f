#include "reports/papers/KagitUretimi.h"

#include "foundation/db/Veritabani.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "foundation/files/FileHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/pdf/PdfYazi.h"
#include "reports/fonts/FontServis.h"
#include "reports/optik/OptikFormDosyaOlusturucu.h"
#include "reports/papers/SinavKagidiYazdirmaYonergePdf.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/pdf/PdfOlusturucuBase.h"
#include "reports/settings/RaporAyar.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>

namespace {
const QString kYer = QStringLiteral("SinavKagitlariServis->kagitlariOlustur");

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

        _servis.planKagitlari.kagitResimleriniYukle(_olcek).then(this, [this](PlanKagitlari::CizimSonucu sonuc) {
            if (sonuc.hata) {
                LogHelper::inst().ekle(sonuc.neden, kYer);
                Bildirim::hata(Dil::inst().itemSinavKagidiCizilemedi(*sonuc.hata));
                _bitir();
                return;
            }
            _cizimBitti();
        });
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
    return gelecek;
}

void KagitUretimi::_cizimBitti()
{
    try {
        if (!_servis.planKagitlari.isSinavKagidiVar()) {
            _bitir();
            return;
        }
        QList<SalonEntity> salonlar = Veritabani::inst().salon().listele(false);
        std::stable_sort(salonlar.begin(), salonlar.end(), [](const SalonEntity& a, const SalonEntity& b) {
            return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0;
        });
        QHash<qint64, qsizetype> salonDizini;
        for (const SalonEntity& s : salonlar) {
            salonDizini.insert(s.uid, _salonlar.size());
            _salonlar.append({s, {}});
        }
        for (const PlanDagilimEntity& d : _servis.dagilimlar) {
            const auto it = salonDizini.constFind(d.salonUid);
            if (it != salonDizini.constEnd())
                _salonlar[*it].koltuklar.append(d);
        }
        for (qsizetype i = 0; i < _servis.ogrenciler.size(); ++i)
            _ogrenciDizini.insert(_servis.ogrenciler[i].uid, i);
        for (qsizetype i = 0; i < _servis.dersler.size(); ++i)
            _dersDizini.insert(_servis.dersler[i].uid, i);
        _satirNo = 1;
        _salonNo = 0;
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
        return;
    }
    _salonAdimi();
}

void KagitUretimi::_sonra(void (KagitUretimi::*adim)())
{
    QMetaObject::invokeMethod(this, adim, Qt::QueuedConnection);
}

void KagitUretimi::_salonAdimi()
{
    if (_salonNo >= _salonlar.size()) {
        _yonergeYap();
        return;
    }
    if (!_isMesgul()) {
        _bitir();
        return;
    }
    const Salon& salon = _salonlar[_salonNo];
    // A hall whose seats are all empty gets no file and no line in the
    // instructions, rather than a blank PDF.
    const bool ogrenciVar = std::any_of(salon.koltuklar.cbegin(), salon.koltuklar.cend(),
                                        [this](const PlanDagilimEntity& k) { return _ogrenciDizini.contains(k.ogrenciUid); });
    if (!ogrenciVar) {
        ++_salonNo;
        _sonra(&KagitUretimi::_salonAdimi);
        return;
    }
    if (_ilerleme)
        _ilerleme(salon.salon.ad() + QLatin1Char(' ')
                  + StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari()));
    _isCiftYon = _servis.isCiftYon(salon.koltuklar);
    _yonerge.satirlar.append({SayiExtension::toStringDil(_satirNo), salon.salon.ad(),
                              _isCiftYon ? Dil::inst().yazdirCiftYon() : Dil::inst().yazdirTekYon()});
    _sira = dagitimSirasi(salon.koltuklar, _siralamaType);
    _belge = PdfBelge();
    _belge.sayfaBoyutu = PdfOlusturucuBase::kA4;
    _belge.fontAilesi = _sayfaAyar.fontAilesi;
    _sayfaNo = 1;
    _koltukNo = 0;
    _sonra(&KagitUretimi::_koltukAdimi);
}

void KagitUretimi::_koltukAdimi()
{
    if (_koltukNo >= _sira.size()) {
        _salonuKaydet();
        return;
    }
    const PlanDagilimEntity& koltuk = _sira[_koltukNo];
    _kagit = nullptr;
    _ogrenci = nullptr;
    const auto o = _ogrenciDizini.constFind(koltuk.ogrenciUid);
    const bool dersVar = _dersDizini.contains(koltuk.dersUid);
    if (o != _ogrenciDizini.constEnd() && dersVar) {
        _ogrenci = &_servis.ogrenciler[*o];
        _kagit = _servis.planKagitlari.getOgrenciKagit(koltuk.dersUid, *_ogrenci);
    }
    if (!_kagit) {
        ++_koltukNo;
        _sonra(&KagitUretimi::_koltukAdimi);
        return;
    }
    _kagitSayfaNo = 0;
    _sonra(&KagitUretimi::_sayfaAdimi);
}

void KagitUretimi::_sayfaAdimi()
{
    if (_kagitSayfaNo < _kagit->sayfalar.size()) {
        if (!_isMesgul()) {
            _bitir();
            return;
        }
        std::optional<QImage> fotograf;
        if (_isFotograf && _kagitSayfaNo == 0 && _ogrenci->fotograf && !_ogrenci->fotograf->isEmpty())
            fotograf = QImage::fromData(*_ogrenci->fotograf);
        _belge.sayfalar.append(KagitSayfasi::resimSayfasi(_sayfaAyar, _kagit->sayfalar[_kagitSayfaNo].resim,
                                                          _ogrenciSatiri(*_ogrenci, _isSalonAdi), fotograf,
                                                          _sayfaNo));
        ++_sayfaNo;
        ++_kagitSayfaNo;
        _sonra(&KagitUretimi::_sayfaAdimi);
        return;
    }
    // An odd paper on a double-sided hall gets a blank back, so the next
    // student's paper starts on a new sheet.
    if (_isCiftYon && _kagit->sayfalar.size() % 2 == 1) {
        _belge.sayfalar.append(KagitSayfasi::bosSayfa(_sayfaAyar, _ogrenciSatiri(*_ogrenci, false), _sayfaNo));
        ++_sayfaNo;
    }
    ++_koltukNo;
    _sonra(&KagitUretimi::_koltukAdimi);
}

void KagitUretimi::_salonuKaydet()
{
    const PdfBelge belge = std::move(_belge);
    _belge = PdfBelge();
    _servis.pdfIscisi().getFile(belge).then(this, [this](std::optional<QByteArray> baytlar) {
        if (baytlar) {
            try {
                const Salon& salon = _salonlar[_salonNo];
                // A hall name is user text: it must stay one file name in the folder.
                const QString ad = FileHelper::guvenliDosyaAdi(salon.salon.ad()) + QLatin1Char(' ')
                                   + Dil::inst().sinavKagitlari() + QStringLiteral(".pdf");
                const QString yol = QDir(_servis.getYazilmisKagitlarKlasor()).filePath(ad);
                QSaveFile dosya(yol);
                if (!dosya.open(QIODevice::WriteOnly) || dosya.write(*baytlar) != baytlar->size() || !dosya.commit())
                    throw std::runtime_error(
                        QStringLiteral("Cannot write %1: %2").arg(yol, dosya.errorString()).toStdString());
                _dosyalar.append(DosyaData::fromYol(yol));
            } catch (const std::exception& e) {
                _hata(QString::fromUtf8(e.what()));
                return;
            }
        }
        ++_satirNo;
        ++_salonNo;
        _sonra(&KagitUretimi::_salonAdimi);
    });
}

void KagitUretimi::_yonergeYap()
{
    try {
        const RaporAyar ayar;
        SinavKagidiYazdirmaYonergePdf pdf(ayar.getDokumanData(), _yonerge, ayar.isAltBilgi());
        const std::optional<PdfBelge> belge = pdf.getDokuman();
        if (!belge) {
            _hata(pdf.hataMesaji());
            return;
        }
        _servis.pdfIscisi().getFile(*belge).then(this, [this](std::optional<QByteArray> baytlar) {
            if (baytlar)
                _dosyalar.append(DosyaData::fromByteArray(
                    StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagitlari() + QLatin1Char(' ')
                                                             + Dil::inst().yazdirmaYonergesi()),
                    *baytlar, QStringLiteral("pdf")));
            _bitir();
        });
    } catch (const std::exception& e) {
        _hata(QString::fromUtf8(e.what()));
    }
}

void KagitUretimi::_hata(const QString& mesaj)
{
    LogHelper::inst().ekle(mesaj, kYer);
    _bitir();
}

void KagitUretimi::_bitir()
{
    _promise.addResult(_dosyalar);
    _promise.finish();
    deleteLater();
}

QString KagitUretimi::_ogrenciSatiri(const OgrenciEntity& o, bool isSalonAdi) const
{
    QString satir = QString::number(o.sinif) + o.sube + QLatin1Char(' ') + o.numaraAdSoyad();
    if (isSalonAdi)
        satir += QString(10, QLatin1Char(' ')) + Dil::inst().salon() + QStringLiteral(" : ")
                 + _salonlar[_salonNo].salon.ad();
    return satir;
}
