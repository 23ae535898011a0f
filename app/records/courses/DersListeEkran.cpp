#include "records/courses/DersListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "records/courses/DersEditEkran.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "records/liste/SiralamaWidget.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DersListeEkran::DersListeEkran()
{
    setAd(QStringLiteral("DersListeEkran"));
    _c = controllerEkle(new DersListeController);

    auto* kutu = new QWidget;
    auto* ky = new QHBoxLayout(kutu);
    ky->setContentsMargins(8, 4, 8, 4);
    ky->addWidget(new QLabel(Dil::inst().sinif(), kutu));
    _sinifKutusu = new QComboBox(kutu);
    _sinifKutusu->setObjectName(QStringLiteral("sinifKutusu"));
    ky->addWidget(_sinifKutusu, 1);
    _filtre = new Cerceve(kutu);
    _filtre->setObjectName(QStringLiteral("sinifFiltreCubugu"));
    connect(_sinifKutusu, &QComboBox::activated, this, [this](int i) {
        const auto& secenekler = _c->sinifSecenekleri.sessizDeger();
        if (i >= 0 && i < secenekler.size())
            _c->sinifSecildi(secenekler.at(i));
    });

    Kurulum k;
    k.filtreCubugu = _filtre;
    k.bosParca = _bosParca();
    _kur(_c, k);

    _c->ekleEkraniAc = [this](DersListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new DersEditEkran, {}, std::move(cevap));
    };
    _c->guncelleEkraniAc = [this](const DersListeController::KayitT& d, DersListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new DersEditEkran, QVariant::fromValue(DersEditControllerArgument{d}), std::move(cevap));
    };
    new Gozlemci(this, [this] {
        _c->ayarSurumu.deger();
        _filtre->setVisible(_c->ayar.isSinifFiltre());
    });
    new Gozlemci(this, [this] {
        const auto& secenekler = _c->sinifSecenekleri.deger();
        const QVariant deger = _c->sinifFiltre.deger().deger;
        const QSignalBlocker b(_sinifKutusu);
        _sinifKutusu->clear();
        int secili = -1;
        for (int i = 0; i < secenekler.size(); ++i) {
            _sinifKutusu->addItem(secenekler.at(i).ad);
            if (deger.isValid() && secenekler.at(i).deger == deger)
                secili = i;
        }
        _sinifKutusu->setCurrentIndex(secili);
    });
}

QWidget* DersListeEkran::_bosParca()
{
    auto* w = new QWidget;
    auto* y = new QVBoxLayout(w);
    y->addStretch();
    y->addWidget(new KayitBulunmuyor(DilGenel::inst().itemBulunmuyor(Dil::inst().ders()), w));
    if (GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce()) {
        auto* al = new QPushButton(QStringLiteral("Dersleri Eokuldan Al"), w);
        al->setStyleSheet(QStringLiteral("QPushButton{font-size:18px;border:none;color:%1;}").arg(Tema::ana().name()));
        connect(al, &QPushButton::clicked, this, [this] { _c->eokuldanAl(); });
        auto* gizlilik = new QPushButton(QStringLiteral("E-Okul Gizlilik Politikamız"), w);
        gizlilik->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;}").arg(Tema::ana().name()));
        connect(gizlilik, &QPushButton::clicked, this, [] {
            InternetHelper::webSayfasiniAc(Yapilandirma::inst().metin(QStringLiteral("site.adres"))
                                           + QStringLiteral("/privacypolicy/eokul_gizlilik_politikasi/index.html"));
        });
        y->addWidget(al, 0, Qt::AlignHCenter);
        y->addWidget(gizlilik, 0, Qt::AlignHCenter);
    }
    y->addStretch();
    return w;
}

QWidget* DersListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    auto d = std::dynamic_pointer_cast<DersEntity>(kayit);
    if (!d)
        return new QWidget;
    auto* alt = new QWidget;
    auto* y = new QHBoxLayout(alt);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(_soluk(SayiExtension::toInciDil(d->sinif, Dil::inst().sinif())));
    y->addStretch();
    y->addWidget(_soluk(ListeExtension::toDizDil({SayiExtension::toStringDil(d->ogrenciler.size()), Dil::inst().ogrenci()})));
    return _kutucuk(d->ad, alt);
}

QList<ParcaFabrikasi> DersListeEkran::_ayarSatirlari()
{
    DersListeController* c = _c;
    return {
        [c]() -> QObject* {
            return GorunurlukTypeWidget(c->ayar.sinifFiltre(), Dil::inst().sinifFiltre(),
                                        [c](int v) { c->sinifFiltreAyari(v); });
        },
        [c]() -> QObject* { return DersSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); }); },
    };
}
