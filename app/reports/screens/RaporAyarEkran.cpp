#include "reports/screens/RaporAyarEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/screens/FontEkranlari.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <exception>

namespace {

using RaporAnahtar = RaporAyar::Anahtar;

QString satirAdi(RaporAnahtar a)
{
    return QStringLiteral("ayar%1").arg(int(a));
}

// A leading picture instead of an icon (the PDF, ZIP and optical-form rows).
void resimEkle(AyarSatiri* satir, const QString& varlik)
{
    auto* resim = new QLabel(satir);
    QPixmap p = varlik.endsWith(u".svg") ? EkranParcalari::svgResim(varlik, 24, EkranParcalari::anaRenk())
                                         : QPixmap(Yapilandirma::varlik(varlik));
    resim->setPixmap(p.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resim->setFixedSize(24, 24);
    if (auto* satirDuzeni = qobject_cast<QBoxLayout*>(satir->layout()))
        satirDuzeni->insertWidget(0, resim, 0, Qt::AlignVCenter);
}

MenuElemanListe secenekler(const QList<std::pair<int, QString>>& liste)
{
    MenuElemanListe s;
    for (const auto& [deger, metin] : liste)
        s.append(MenuEleman::yap(deger, metin));
    return s;
}

} // namespace

RaporAyarEkran::RaporAyarEkran()
{
    setAd(QStringLiteral("RaporAyarEkran"));
    _c = controllerEkle(new RaporAyarController);
    _c->kapatici = [this](const QVariant& sonuc) {
        if (gezgin())
            gezgin()->pop(sonuc);
    };
    _kur();
}

void RaporAyarEkran::showEvent(QShowEvent* olay)
{
    _c->arguman = arguman();
    Sayfa::showEvent(olay);
}

AyarSatiri* RaporAyarEkran::satir(const QString& ad) const
{
    return findChild<AyarSatiri*>(ad);
}

void RaporAyarEkran::_kur()
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    const RaporAyar& ayar = _c->raporAyar;

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* kapat = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat());
    kapat->setObjectName(QStringLiteral("kapat"));
    if (auto* b = qobject_cast<QAbstractButton*>(kapat))
        connect(b, &QAbstractButton::clicked, this, [this] { _c->onKapat(false); });
    auto* tamam = EkranParcalari::baslikDugmesi(g.tamam(), g.tamam(), this);
    tamam->setObjectName(QStringLiteral("tamam"));
    QFont kalin = tamam->font();
    kalin.setBold(true);
    tamam->setFont(kalin);
    connect(tamam, &QToolButton::clicked, this, [this] { _c->onKapat(true); });
    AppBarOzel::Secenekler s;
    s.bas = kapat;
    s.baslik = AppBarOzel::baslikYazisi(g.ayarlar());
    s.eylemler = {tamam};
    s.koseYaricapi = 20;
    y->addWidget(new AppBarOzel(s, this));

    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    auto* icY = new QVBoxLayout(ic);
    icY->setContentsMargins(12, 12, 12, 12);
    icY->setSpacing(12);

    // Each row starts from the stored value and writes a change at once.
    const auto bayrak = [&](QVBoxLayout* hedef, RaporAnahtar a, bool deger, const QString& baslik,
                            const std::optional<QString>& alt, std::optional<Ikon> ikon) {
        auto* satir = new SwitchAyarWidget(deger, baslik, alt,
                                           [a](bool deger) { RaporAyar().setAyarBool(a, deger); }, ikon);
        satir->setObjectName(satirAdi(a));
        hedef->addWidget(satir);
        return satir;
    };
    const auto secim = [&](QVBoxLayout* hedef, RaporAnahtar a, qint64 deger, const QString& baslik, Ikon ikon,
                           const QList<std::pair<int, QString>>& liste) {
        auto* satir = new RadioListAyarWidget(int(deger), baslik,
                                              secenekler(liste), [a](int deger) { RaporAyar().setAyarInt(a, deger); },
                                              ikon);
        satir->setObjectName(satirAdi(a));
        hedef->addWidget(satir);
    };
    const auto cerceve = [&](const QString& baslik) {
        auto* icerik = new QWidget;
        auto* l = new QVBoxLayout(icerik);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        icY->addWidget(new Cerceve(icerik, baslik));
        return l;
    };

    QVBoxLayout* turler = cerceve(g.itemAyarlari(g.dokumanTuru()));
    const QString pdf = QStringLiteral("assets/_standart/svg/pdf.svg");
    resimEkle(bayrak(turler, RaporAnahtar::isOturmaPlaniOgretmen, ayar.isOturmaPlaniOgretmen(), d.oturmaPlani(), d.ogretmenBakisi(), {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOturmaPlaniOgrenci, ayar.isOturmaPlaniOgrenci(), d.oturmaPlani(), d.ogrenciBakisi(), {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOgrenciSalonlari, ayar.isOgrenciSalonlari(), d.ogrenciSinavSalonlari(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOgretmenGorevListesi, ayar.isOgretmenGorevListesi(), d.ogretmenGorevListesi(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isSalonYoklama, ayar.isSalonYoklama(), d.salonYoklama(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isIstatistik, ayar.isIstatistik(), d.istatistik(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOptikFormDosyasi, ayar.isOptikFormDosyasi(), d.optikFormDosyasi(), {}, {}),
              QStringLiteral("assets/_standart/images/optik.png"));
    resimEkle(bayrak(turler, RaporAnahtar::isZip, ayar.isZip(), QStringLiteral("Zip"), {}, {}), QStringLiteral("assets/_standart/svg/zip.svg"));

    QVBoxLayout* kart = cerceve(g.itemAyarlari(d.oturmaPlani()));
    bayrak(kart, RaporAnahtar::isOgrenciNo, ayar.isOgrenciNo(), g.ogrenciNumara(), {}, Ikon::sayi);
    bayrak(kart, RaporAnahtar::isAdSoyad, ayar.isAdSoyad(), g.adSoyad(), {}, Ikon::hesap);
    bayrak(kart, RaporAnahtar::isSinif, ayar.isSinif(), d.sinif(), {}, Ikon::klasor);
    bayrak(kart, RaporAnahtar::isResim, ayar.isResim(), g.fotograf(), {}, Ikon::resim);
    bayrak(kart, RaporAnahtar::isDers, ayar.isDers(), d.ders(), {}, Ikon::dosya);
    bayrak(kart, RaporAnahtar::isDerseGoreRenklendir, ayar.isDerseGoreRenklendir(), d.derseGoreRenklendir(), {}, Ikon::renkTers);
    bayrak(kart, RaporAnahtar::isKutucuklariHizala, ayar.isKutucuklariHizala(), d.kutucuklariHizala(), {}, Ikon::tamEkran);
    bayrak(kart, RaporAnahtar::isSiraNumarasi, ayar.isSiraNumarasi(), d.siraNumarasi(), {}, Ikon::sayi);

    QVBoxLayout* gorunum = cerceve(g.itemAyarlari(g.gorunum()));
    secim(gorunum, RaporAnahtar::dokumanYonType, ayar.dokumanYonType(), g.dokumanYonu(), Ikon::yon, {{0, g.dikey()}, {1, g.yatay()}});
    secim(gorunum, RaporAnahtar::marginType, ayar.marginType(), g.kenarBosluk(), Ikon::tamEkran,
          {{0, g.dar()}, {1, g.normal()}, {2, g.genis()}});
    secim(gorunum, RaporAnahtar::dokumanTemaType, ayar.dokumanTemaType(), g.sitil(), Ikon::renkTers, {{1, g.acikRenk()}, {0, g.koyuRenk()}});
    secim(gorunum, RaporAnahtar::fontSizeType, ayar.fontSizeType(), g.fontBoyutu(), Ikon::metinBuyut,
          {{3, g.cokKucuk()}, {1, g.kucuk()}, {0, g.normal()}, {2, g.buyuk()}, {4, g.cokBuyuk()}});
    bayrak(gorunum, RaporAnahtar::isAltBilgi, ayar.isAltBilgi(), d.sayfaAltBilgisi(), d.tarihVeSayfaSayisi(), Ikon::bilgi);

    gorunum->addWidget(new FontAyarWidget);

    icY->addStretch();
    alan->setWidget(ic);
    y->addWidget(alan, 1);
}
