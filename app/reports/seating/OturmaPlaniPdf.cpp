#include "reports/seating/OturmaPlaniPdf.h"

#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/pdf/PdfYazi.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr double kIcBosluk = 4;
constexpr double kCerceve = 1;
constexpr double kResimGenisligi = 35;
constexpr double kYarimCm = 0.5 * PdfOlusturucuBase::kNoktaCm;

QImage resimOku(const QByteArray& baytlar)
{
    QBuffer tampon;
    tampon.setData(baytlar);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    okuyucu.setAutoTransform(true);
    QImage resim = okuyucu.read();
    // A photo is shown 35 pt wide; more pixels than that only fatten the file.
    if (!resim.isNull() && resim.width() > 160)
        resim = resim.scaledToWidth(160, Qt::SmoothTransformation);
    return resim;
}

// The seat grid of one hall, laid out from the width the page offers.
class KoltukIzgarasi : public PdfEleman
{
public:
    KoltukIzgarasi(OturmaPlaniPdf* pdf, QList<QList<OturmaPlaniItem>> satirlar, double yaziBoyutu)
        : _pdf(pdf)
        , _satirlar(std::move(satirlar))
        , _yaziBoyutu(yaziBoyutu)
    {
    }

    PdfDuzen yerlestir(double W, const PdfOrtam& ortam) const override
    {
        struct Kart
        {
            double x;
            double h;
            QString metin;
            std::optional<quint32> dolgu;
            QImage resim;
            double resimH = 0;
            bool dolguMu;
        };
        struct Satir
        {
            QList<Kart> kartlar;
            double h;
        };
        const KartAyarlari& ayar = _pdf->kart();
        const double H = ayar.minYukseklik();
        QList<Satir> satirlar;
        double toplam = 0;
        for (const auto& satirItemleri : _satirlar) {
            const int n = static_cast<int>(satirItemleri.size());
            if (n == 0)
                continue;
            const int p = (n + 1) / 2;
            const double w = 0.70 * W / n;
            const double s = 0.10 * W / (2.0 * n);
            const double bosluk = p > 1 ? 0.20 * W / (p - 1) : 0.0;
            // One desk pair: the share of the gaps is free, so the row is centred.
            double x = p > 1 ? 0.0 : 0.10 * W;
            Satir satir;
            double enYuksek = H;
            for (int k = 0; k < n; ++k) {
                const OturmaPlaniItem& item = satirItemleri[k];
                x += s;
                Kart kart{x, H, {}, std::nullopt, {}, 0, item.isDolgu};
                if (!item.isDolgu) {
                    kart.metin = _pdf->kartMetni(item);
                    if (ayar.isDerseGoreRenklendir)
                        kart.dolgu = _pdf->getRenk(item.ders);
                    double icerikH = 0;
                    if (ayar.isResim && item.ogrenci && item.ogrenci->fotograf && !item.ogrenci->fotograf->isEmpty()) {
                        kart.resim = resimOku(*item.ogrenci->fotograf);
                        if (!kart.resim.isNull()) {
                            const double rg = std::min(kResimGenisligi, w - 2 * (kIcBosluk + kCerceve));
                            kart.resimH = rg * kart.resim.height() / std::max(1, kart.resim.width());
                            icerikH += kart.resimH;
                        }
                    }
                    const auto olcu = PdfYazi::olc(kart.metin, ortam.fontAilesi, _yaziBoyutu,
                                                   w - 2 * (kIcBosluk + kCerceve), ortam.rtl);
                    icerikH += olcu.satirYuksekligi * olcu.satirlar.size();
                    kart.h = std::max(H, icerikH + 2 * (kIcBosluk + kCerceve));
                }
                enYuksek = std::max(enYuksek, kart.h);
                satir.kartlar.append(kart);
                x += w + s;
                if (k + 1 < n && satirItemleri[k].sutun / 2 != satirItemleri[k + 1].sutun / 2)
                    x += bosluk;
            }
            satir.h = enYuksek + 2 * s;
            toplam += satir.h;
            satirlar.append(satir);
        }

        const double yaziBoyutu = _yaziBoyutu;
        PdfParca parca;
        parca.yukseklik = toplam;
        parca.ciz = [satirlar, W, yaziBoyutu, ortam](QList<PdfKomut>& hedef, QPointF konum) {
            double y = konum.y();
            for (const Satir& satir : satirlar) {
                const int n = static_cast<int>(satir.kartlar.size());
                const double w = 0.70 * W / n;
                const double s = 0.10 * W / (2.0 * n);
                for (const Kart& kart : satir.kartlar) {
                    if (kart.dolguMu)
                        continue;
                    const QRectF kutu(konum.x() + kart.x, y + s, w, kart.h);
                    PdfKomut cerceve;
                    cerceve.tur = PdfKomut::Tur::dikdortgen;
                    cerceve.kutu = kutu;
                    cerceve.dolgu = kart.dolgu;
                    cerceve.cizgi = kCerceve;
                    hedef.append(cerceve);
                    const double ic = kIcBosluk + kCerceve;
                    double icY = kutu.y() + ic;
                    if (!kart.resim.isNull()) {
                        const double rg = std::min(kResimGenisligi, w - 2 * ic);
                        PdfKomut resim;
                        resim.tur = PdfKomut::Tur::resim;
                        resim.kutu = QRectF(kutu.x() + (w - rg) / 2, icY, rg, kart.resimH);
                        resim.resim = kart.resim;
                        resim.oval = true;
                        hedef.append(resim);
                        icY += kart.resimH;
                    }
                    PdfParagraf::satirlariCiz(hedef, kart.metin, ortam, yaziBoyutu, 0xFF000000, PdfHiza::orta,
                                              QPointF(kutu.x() + ic, icY), w - 2 * ic);
                }
                y += satir.h;
            }
        };
        PdfDuzen duzen;
        duzen.parcalar.append(parca);
        return duzen;
    }

private:
    OturmaPlaniPdf* _pdf;
    QList<QList<OturmaPlaniItem>> _satirlar;
    double _yaziBoyutu;
};

} // namespace

double KartAyarlari::minYukseklik() const
{
    double h = 20;
    if (isOgrenciNo)
        h += 2;
    for (bool acik : {isAdSoyad, isSinif, isDers, isSiraNumarasi})
        if (acik)
            h += 5;
    if (isKutucuklariHizala)
        h += 35;
    return h;
}

OturmaPlaniPdf::OturmaPlaniPdf(const DokumanData& dokumanData, QList<OturmaPlani> salonlar, KartAyarlari kart,
                               bool isAltBilgi)
    : PdfOlusturucuBase(dokumanData.fontSizeType, dokumanData.dokumanYonType, dokumanData.fontData,
                        dokumanData.marginType, dokumanData.dokumanTema)
    , _salonlar(std::move(salonlar))
    , _kart(kart)
{
    this->isAltBilgi = isAltBilgi;
}

const QList<quint32>& OturmaPlaniPdf::palet()
{
    static const QList<quint32> renkler{0xFFFFCA28, 0xFF42A5F5, 0xFF66BB6A, 0xFFEF5350, 0xFFEC407A, 0xFFAB47BC,
                                        0xFF5C6BC0, 0xFF26C6DA, 0xFF26A69A, 0xFFD4E157, 0xFFFFEE58, 0xFFFFA726};
    return renkler;
}

std::optional<quint32> OturmaPlaniPdf::getRenk(const DersEntity* ders)
{
    if (!ders || ders->uid == 0)
        return std::nullopt;
    if (auto it = _renkler.constFind(ders->uid); it != _renkler.constEnd())
        return it.value();
    const quint32 renk = palet()[static_cast<int>(_renkler.size() % palet().size())];
    _renkler.insert(ders->uid, renk);
    return renk;
}

QString OturmaPlaniPdf::siraEtiketi(qint64 sutun, qint64 sira)
{
    static const QString harfler = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVYZ");
    const qint64 i = ((sutun % harfler.size()) + harfler.size()) % harfler.size();
    return harfler.at(i) + QStringLiteral("-") + QString::number(sira + 1);
}

QString OturmaPlaniPdf::kartMetni(const OturmaPlaniItem& item) const
{
    QStringList satirlar;
    if (_kart.isSiraNumarasi)
        satirlar << siraEtiketi(item.sutun, item.sira) << QString();
    const OgrenciEntity* o = item.ogrenci;
    if (_kart.isOgrenciNo)
        satirlar << (o ? QString::number(o->numara) : QString());
    if (_kart.isAdSoyad)
        satirlar << (o ? StringExtension::kelimelerinIlkHarfiniBuyut(o->adSoyad) : QString());
    if (_kart.isSinif)
        satirlar << (o ? QStringLiteral("(") + QString::number(o->sinif) + o->sube + QStringLiteral(")") : QString());
    if (_kart.isDers && item.ders)
        satirlar << item.ders->ad;
    return satirlar.join(QLatin1Char('\n'));
}

QString OturmaPlaniPdf::baslik(const OturmaPlani& salon) const
{
    const QString konum = salon.salon->konum.isEmpty() ? QString() : QStringLiteral("(") + salon.salon->konum + QStringLiteral(")");
    const QString bakis = salon.isOgretmenBakisi ? Dil::inst().ogretmenBakisi() : Dil::inst().ogrenciBakisi();
    return ListeExtension::toDizDilYonlu({salon.salon->ad(), konum, Dil::inst().oturmaPlani(), bakis}, isRtl).toUpper();
}

PdfElemanPtr OturmaPlaniPdf::_getYaziTahtasi(QMarginsF disKenar) const
{
    return std::make_shared<PdfKutu>(Dil::inst().yaziTahtasi(), 12, kIcBosluk, kCerceve, std::nullopt, disKenar);
}

PdfElemanPtr OturmaPlaniPdf::_getOgretmenMasasindakiOgrenci(const std::optional<OturmaPlaniItem>& item,
                                                            QMarginsF disKenar)
{
    if (!item || !item->ogrenci)
        return std::make_shared<PdfBosluk>(0);
    const OgrenciEntity& o = *item->ogrenci;
    const QString metin = Dil::inst().ogretmenMasasi().toUpper() + QStringLiteral(" ::: ")
        + StringExtension::kelimelerinIlkHarfiniBuyut(o.numaraAdSoyad()) + QStringLiteral(" (")
        + QString::number(o.sinif) + o.sube + QStringLiteral(")");
    const std::optional<quint32> dolgu = _kart.isDerseGoreRenklendir ? getRenk(item->ders) : std::nullopt;
    return std::make_shared<PdfKutu>(metin, 12, kIcBosluk, kCerceve, dolgu, disKenar);
}

QList<PdfElemanPtr> OturmaPlaniPdf::icerik()
{
    const double T = boyutlar().baslik;
    const double B = boyutlar().govde;
    QList<PdfElemanPtr> elemanlar;
    for (int i = 0; i < _salonlar.size(); ++i) {
        OturmaPlani& salon = _salonlar[i];
        const bool son = i == _salonlar.size() - 1;
        if (salon.items.isEmpty())
            continue;
        // A hall is one page: its parts are kept together, and a hall too big
        // for a page is drawn smaller rather than split or lost.
        QList<PdfElemanPtr> salonSayfasi;
        salonSayfasi << std::make_shared<PdfParagraf>(baslik(salon), T, PdfHiza::orta, QMarginsF(2, 1, 2, 3));
        auto izgara = std::make_shared<KoltukIzgarasi>(this, salon.getOturmaDuzeni(), B);
        if (salon.isOgretmenBakisi) {
            salonSayfasi << izgara;
            salonSayfasi << _getOgretmenMasasindakiOgrenci(salon.ogretmenMasasi, QMarginsF(8, 12, 8, 8));
            salonSayfasi << _getYaziTahtasi(QMarginsF(8, 8, 8, 12));
        } else {
            salonSayfasi << _getYaziTahtasi(QMarginsF(8, 8, 8, 8));
            salonSayfasi << _getOgretmenMasasindakiOgrenci(salon.ogretmenMasasi, QMarginsF(8, 8, 8, 16));
            salonSayfasi << izgara;
        }
        salonSayfasi << std::make_shared<PdfParagraf>(salon.getAltBilgi().join(QLatin1Char('\n')), T, PdfHiza::iki,
                                                   QMarginsF(0, 0, 0, kYarimCm));
        salonSayfasi << std::make_shared<PdfBosluk>(20);
        const QString ogretmen = salon.ogretmen ? salon.ogretmen->adSoyad.toUpper() : QString();
        const QString tarihSaat = ZamanHelper::getTarihKisaFromTimeSpan(salon.plan->tarih) + QLatin1Char(' ')
            + SayiExtension::toInciDil(salon.plan->saat, DilGenel::inst().saat());
        salonSayfasi << std::make_shared<PdfParagraf>(
            QStringList{ogretmen, tarihSaat, DilGenel::inst().imza().toUpper()}.join(QLatin1Char('\n')), T,
            PdfHiza::orta, QMarginsF(0, 0, 0, kYarimCm));
        elemanlar << std::make_shared<PdfBlok>(salonSayfasi);
        if (!son)
            elemanlar << std::make_shared<PdfSayfaSonu>();
    }
    return elemanlar;
}
