#include "languages/ekran/DilAyarEkrani.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilListesi.h"
#include "languages/ekran/DilSecimEkran.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/Ikonlar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPushButton* metinDugmesi(const QString& yazi, const QString& ad, const QString& renk = {})
{
    auto* d = new QPushButton(yazi);
    d->setObjectName(ad);
    d->setFlat(true);
    d->setCursor(Qt::PointingHandCursor);
    QString stil = QStringLiteral("QPushButton{border:none;padding:2px 4px;font-weight:600;%1}");
    d->setStyleSheet(stil.arg(renk.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(renk)));
    return d;
}

} // namespace

DilAyarEkrani::DilAyarEkrani()
{
    setAd(QStringLiteral("DilAyarEkrani"));
    _c = controllerEkle(new DilAyarController);
    _c->dilSecici = [this](DilAyarController::Yanit yanit) {
        if (!gezgin()) {
            yanit(std::nullopt);
            return;
        }
        gezgin()->push(new DilSecimEkran, {}, [yanit](const QVariant& sonuc) {
            yanit(sonuc.canConvert<DilData>() ? std::optional<DilData>(sonuc.value<DilData>()) : std::nullopt);
        });
    };

    // The translation editor comes later; until then say so.
    _c->duzenleyici = [](const DilData&, DilDuzenlemeServis&) { EkranYok::bildir(); };
    _kur();
}

void DilAyarEkrani::yenidenKur()
{
    EkranParcalari::sayfayiTemizle(this);
    // The search field is made anew, empty: show every row again.
    _c->isAramaAcik.set(false);
    if (_c->isYuklendi())
        _c->onAra(QString());
    _kur();
}

void DilAyarEkrani::_kur()
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    _cubuk = DilListesi::aramaCubugu(this, _c->isAramaAcik, g.dilAyarlari(), [this](const QString& metin) { _c->onAra(metin); });
    y->addWidget(_cubuk);

    _duzenlenmis = new DilListesi([this](const DilData& dil, QWidget* ust) { return _duzenlenmisSatir(dil, ust); });
    _standart = new DilListesi([this](const DilData& dil, QWidget* ust) {
        auto* satir = new DilSatiri(dil, _c->isSecili(dil, false), ust);
        connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->setDil(dil, false); });
        return satir;
    });

    auto* baslik = new QWidget;
    auto* bY = new QHBoxLayout(baslik);
    bY->setContentsMargins(0, 0, 0, 0);
    auto* bYazi = new QLabel(g.duzenledigimDiller(), baslik);
    bYazi->setStyleSheet(QStringLiteral("color:palette(mid);font-weight:600;"));
    bY->addWidget(bYazi, 1);
    auto* ekle = metinDugmesi(g.ekle(), QStringLiteral("ekleDugmesi"), EkranParcalari::anaRenk().name());
    connect(ekle, &QPushButton::clicked, this, [this] { _c->onDuzenlenecekDilEkle(); });
    bY->addWidget(ekle);

    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    auto* icY = new QVBoxLayout(ic);
    icY->setContentsMargins(12, 12, 12, 12);
    icY->setSpacing(12);
    icY->addWidget(new Cerceve(_duzenlenmis, std::nullopt, baslik));
    icY->addWidget(new Cerceve(_standart, g.standartDiller()));
    icY->addStretch(1);
    alan->setWidget(ic);
    y->addWidget(alan, 1);

    new Gozlemci(this, [this] {
        _c->mevcutDil.deger();
        const DilGenel& g = DilGenel::inst();
        _duzenlenmis->doldur(_c->duzenlenmisListe.deger(), g.itemBulunmuyor(g.dil()));
        _standart->doldur(_c->standartListe.deger());
    });
}

DilSatiri* DilAyarEkrani::_duzenlenmisSatir(const DilData& dil, QWidget* ust)
{
    const DilGenel& g = DilGenel::inst();
    auto* satir = new DilSatiri(dil, _c->isSecili(dil, true), ust);
    auto* duzenle = metinDugmesi(g.duzenle(), QStringLiteral("duzenleDugmesi"), EkranParcalari::anaRenk().name());
    connect(duzenle, &QPushButton::clicked, this, [this, dil] { _c->onDuzenle(dil); });
    auto* sil = metinDugmesi(g.sil(), QStringLiteral("silDugmesi"), QStringLiteral("#d32f2f"));
    connect(sil, &QPushButton::clicked, this, [this, dil] { _c->onSil(dil); });
    satir->altaEkle(duzenle);
    satir->altaEkle(sil);
    connect(satir, &DilSatiri::tiklandi, this, [this, dil] { _c->setDil(dil, true); });
    return satir;
}
