/*
 * Lays out the student form and the course card and ties them to the controller. User input goes
 * to the controller's methods; what comes back arrives through three observers, for the selection
 * count, the course groups and the record. Each observer follows its own value, so a tick updates
 * the count without rebuilding the card. The controller is created first, since the fields are
 * bound to its observables as they are made.
 */
#include "records/students/OgrenciEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/CinsiyetType.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

OgrenciEditEkran::OgrenciEditEkran()
{
    setAd(QStringLiteral("OgrenciEditEkran"));
    _c = controllerEkle(new OgrenciEditController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();

    QVBoxLayout* iy = _kur(_c, d.ogrenci());

    // The form.
    auto* form = new QWidget;
    auto* fy = new QVBoxLayout(form);
    // A holder of its own keeps the photo's place in the form, because the picture widget inside
    // is thrown away and made anew whenever the photo changes.
    _resimKabi = new QWidget(form);
    auto* ry = new QHBoxLayout(_resimKabi);
    ry->setContentsMargins(0, 0, 0, 0);
    fy->addWidget(_resimKabi, 0, Qt::AlignHCenter);
    auto* kamera = new QToolButton(form);
    kamera->setObjectName(QStringLiteral("resimDugmesi"));
    kamera->setIcon(Ikonlar::al(Ikon::resim, Qt::white));
    kamera->setFixedSize(36, 36);
    // The radius of 18 is half the 36 pixel side, which makes the button a circle; change the two
    // together.
    kamera->setStyleSheet(QStringLiteral("QToolButton{border:none;border-radius:18px;background:%1;}").arg(Tema::ana().name()));
    connect(kamera, &QToolButton::clicked, this, [this] { _c->onResimDegistir(); });
    fy->addWidget(kamera, 0, Qt::AlignHCenter);

    // This call also creates the grade and branch fields and stores them in _sinif and _sube,
    // which _formBagla needs at the end.
    fy->addLayout(_sinifSubeSatiri(_c, form, _sinif, _sube));
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    _numara = new FormAlani(g.ogrenciNumara(), _c->numaraAlani, AlanKurallari::bos,
                            [this](const QString& t) { _c->numaraDegisti(t); }, rakam, form);
    _ad = new FormAlani(g.adSoyad(), _c->adAlani, AlanKurallari::bos, [this](const QString& t) { _c->adDegisti(t); }, form);
    auto* satir2 = new QHBoxLayout;
    satir2->addWidget(_numara, 1, Qt::AlignTop);
    auto* cinsiyetKutu = new QWidget(form);
    auto* cy = new QVBoxLayout(cinsiyetKutu);
    cy->setContentsMargins(0, 0, 0, 0);
    cy->addWidget(new QLabel(g.cinsiyet(), cinsiyetKutu));
    _cinsiyet = new QComboBox(cinsiyetKutu);
    _cinsiyet->setObjectName(QStringLiteral("cinsiyet"));
    // Each entry carries its gender value as item data. Reading and selecting both go through that
    // value, so the order of the entries is free to change.
    for (const AdDeger& a : CinsiyetType::cinsiyetTypeListe())
        _cinsiyet->addItem(a.ad, a.deger);
    // Fires for a user's pick and not for setCurrentIndex; otherwise the record observer below
    // would report its own update back as a change.
    connect(_cinsiyet, &QComboBox::activated, this, [this](int i) { _c->cinsiyetDegisti(_cinsiyet->itemData(i).toLongLong()); });
    cy->addWidget(_cinsiyet);
    cy->addStretch();
    satir2->addWidget(cinsiyetKutu, 1, Qt::AlignTop);
    fy->addLayout(satir2);
    fy->addWidget(_ad);
    auto* anahtarlar = new QWidget(form);
    auto* ay = new QVBoxLayout(anahtarlar);
    ay->setContentsMargins(0, 0, 0, 0);
    // Made once and updated from the record: a switch's change redraws the
    // form while the switch is still inside its signal.
    _uyari = new SwitchAyarWidget(false, d.oturmaPlaninaUyariNotuEkle(), std::nullopt,
                                  [this](bool v) { _c->uyariNotuDegisti(v); }, std::nullopt, anahtarlar);
    _uyari->setObjectName(QStringLiteral("uyariNotu"));
    _sabit = new SwitchAyarWidget(false, d.kendiSinifinaSabitle(), std::nullopt,
                                  [this](bool v) { _c->sabitDegisti(v); }, std::nullopt, anahtarlar);
    _sabit->setObjectName(QStringLiteral("sabit"));
    ay->addWidget(_uyari);
    ay->addWidget(_sabit);
    fy->addWidget(anahtarlar);
    iy->addWidget(new Cerceve(form, g.itemBilgileri(d.ogrenci())));

    // The courses.
    auto* dersBaslik = new QWidget;
    auto* dby = new QHBoxLayout(dersBaslik);
    dby->setContentsMargins(0, 0, 0, 0);
    auto* dersYazi = new QLabel(d.dersler(), dersBaslik);
    auto* adet = new QLabel(dersBaslik);
    adet->setObjectName(QStringLiteral("secilenAdet"));
    dby->addWidget(dersYazi);
    dby->addStretch();
    dby->addWidget(adet);
    _dersGovde = new QWidget;
    _dersGovde->setObjectName(QStringLiteral("dersKarti"));
    _dersDuzeni = new QVBoxLayout(_dersGovde);
    _dersDuzeni->setContentsMargins(0, 0, 0, 0);
    iy->addWidget(new Cerceve(_dersGovde, std::nullopt, dersBaslik));
    iy->addStretch();


    new Gozlemci(this, [this, adet] {
        // The same form as every selection count ("1 selected", "3 selected").
        adet->setText(DilGenel::inst().adetSecili(_c->secilenAdet.deger()));
    });
    new Gozlemci(this, [this] {
        // The value itself is not used: reading it ties this observer to the counter, as the
        // groups are a plain list. The first run also draws the groups present at that moment.
        _c->grupSurumu.deger();
        _dersleriCiz();
    });
    new Gozlemci(this, [this] {
        _c->kayitSurumu.deger();
        const OgrenciEntity& k = _c->kayit;
        const QByteArray foto = k.fotograf.value_or(QByteArray());
        // The record observer also runs for a changed gender or switch, so the picture is rebuilt
        // only when its bytes differ. The test for a missing widget covers the first run, where a
        // student without a photo has the same empty bytes as _resimBytes.
        if (!_resim || foto != _resimBytes) {
            WidgetSilici::sonraSil(_resim);
            _resimBytes = foto;
            _resim = new DaireselResim(foto, 165, 63, _resimKabi);
            _resimKabi->layout()->addWidget(_resim);
        }
        // findData answers -1 for a value that is not among the entries; the maximum turns that
        // into 0, the first entry, so the box is never blank.
        _cinsiyet->setCurrentIndex(std::max(0, _cinsiyet->findData(k.cinsiyet)));
        // A switch the user just changed already shows the record's value.
        if (_uyari->deger() != k.isUyariNotuEkle())
            _uyari->anahtar()->setChecked(k.isUyariNotuEkle());
        if (_sabit->deger() != k.isSinavlardaSabit())
            _sabit->anahtar()->setChecked(k.isSinavlardaSabit());
    });

    // Tab follows the eye: the gender beside the student number comes before the name below them.
    QWidget::setTabOrder(_numara->alan(), _cinsiyet);
    // Tab stops are chained pair by pair, so this call has to start from the widget the previous
    // one ended on.
    QWidget::setTabOrder(_cinsiyet, _ad->alan());
    _formBagla(_c, {_sinif, _sube, _numara, _ad});
}

void OgrenciEditEkran::_dersleriCiz()
{
    // Throws away all group widgets and makes new ones. This is tied to the group counter and not
    // to the ticks: onSecimDegisti changes the count alone, so a tick does not destroy the widget
    // it came from.
    WidgetSilici::duzeniBosalt(_dersDuzeni);
    for (const SecimGrupPtr& g : _c->gruplar)
        _dersDuzeni->addWidget(new SecimGrupWidget(g, {}, false, _dersGovde));
}


#include "moc_OgrenciEditEkran.cpp"
