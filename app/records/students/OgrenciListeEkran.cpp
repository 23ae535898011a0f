#include "records/students/OgrenciListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "languages/Dil.h"
#include "records/liste/SiralamaWidget.h"
#include "records/students/OgrenciEditEkran.h"
#include "records/students/OgrenciExcel.h"
#include "records/students/OgrenciWidget.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Menu entries run once the menu has closed.
template <class F>
void sonra(QObject* baglam, F f)
{
    QTimer::singleShot(0, baglam, f);
}

void eokulGizlilik()
{
    const QString site = Yapilandirma::inst().metin(QStringLiteral("site.adres"));
    InternetHelper::webSayfasiniAc(site + QStringLiteral("/privacypolicy/eokul_gizlilik_politikasi/index.html"));
}

} // namespace

OgrenciListeEkran::OgrenciListeEkran()
{
    setAd(QStringLiteral("OgrenciListeEkran"));
    _c = controllerEkle(new OgrenciListeController);

    // The class filter bar.
    auto* kutu = new QWidget;
    auto* ky = new QHBoxLayout(kutu);
    ky->setContentsMargins(8, 4, 8, 4);
    auto* etiket = new QLabel(Dil::inst().sinif(), kutu);
    _sinifKutusu = new QComboBox(kutu);
    _sinifKutusu->setObjectName(QStringLiteral("sinifKutusu"));
    _sinifKutusu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ky->addWidget(etiket);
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
            if (secenekler.at(i).deger == deger && deger.isValid())
                secili = i;
        }
        _sinifKutusu->setCurrentIndex(secili);
    });

    _c->sinifDialogu = &OgrenciListeEkran::sinifDialogu;
    _c->excelAktarici = &OgrenciExcel::exceleAktar;
    _c->excelAlici = &OgrenciExcel::iceAktar;
    _c->ekleEkraniAc = [this](OgrenciListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new OgrenciEditEkran, {}, std::move(cevap));
    };
    _c->guncelleEkraniAc = [this](const OgrenciListeController::KayitT& o, OgrenciListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new OgrenciEditEkran, QVariant::fromValue(OgrenciEditControllerArgument{o}), std::move(cevap));
    };
}

QWidget* OgrenciListeEkran::_bosParca()
{
    auto* w = new QWidget;
    auto* y = new QVBoxLayout(w);
    y->addStretch();
    auto* metin = new KayitBulunmuyor(DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci()), w);
    y->addWidget(metin);
    if (GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce()) {
        auto* al = new QPushButton(QStringLiteral("Öğrencileri E-Okuldan Al"), w);
        al->setFlat(true);
        al->setStyleSheet(QStringLiteral("QPushButton{font-size:18px;border:none;color:%1;}").arg(Tema::ana().name()));
        connect(al, &QPushButton::clicked, this, [this] { _c->eokuldanAl(); });
        auto* gizlilik = new QPushButton(QStringLiteral("E-Okul Gizlilik Politikamız"), w);
        gizlilik->setFlat(true);
        gizlilik->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;}").arg(Tema::ana().name()));
        connect(gizlilik, &QPushButton::clicked, this, [] { eokulGizlilik(); });
        y->addWidget(al, 0, Qt::AlignHCenter);
        y->addWidget(gizlilik, 0, Qt::AlignHCenter);
    }
    y->addStretch();
    return w;
}

QWidget* OgrenciListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    auto o = std::dynamic_pointer_cast<OgrenciEntity>(kayit);
    return o ? static_cast<QWidget*>(new OgrenciWidget(o)) : new QWidget;
}

void OgrenciListeEkran::_menuDoldur(QMenu* menu)
{
    const DilGenel& g = DilGenel::inst();
    const QColor yazi = palette().color(QPalette::Text);
    if (GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce()) {
        QMenu* eokul = menu->addMenu(QStringLiteral("E-Okul"));
        eokul->addAction(Ikonlar::al(Ikon::kalkanSoru, yazi), QStringLiteral("Gizlilik Politikamız"), this,
                         [this] { sonra(this, [] { eokulGizlilik(); }); });
        eokul->addAction(Ikonlar::al(Ikon::bilgi, yazi), QStringLiteral("E-Okul Şifre Hatırlat"), this, [this] {
            sonra(this, [] {
                const QString eokul = Yapilandirma::inst().metin(QStringLiteral("eokul.adres"));
                InternetHelper::webSayfasiniAc(eokul + QStringLiteral("/sifrehatirlat.aspx"));
            });
        });
        eokul->addAction(Ikonlar::al(Ikon::bulut, yazi), QStringLiteral("Öğrenci Bilgilerini Al"), this,
                         [this] { sonra(this, [this] { _c->eokuldanAl(); }); });
    }
    QMenu* excel = menu->addMenu(g.itemIslemleri(QStringLiteral("Excel")));
    excel->setObjectName(QStringLiteral("excelMenu"));
    excel->addAction(Ikonlar::al(Ikon::yeniPencere, yazi), g.exceleAktar(), this,
                     [this] { sonra(this, [this] { _c->exceleAktar(); }); });
    excel->addAction(Ikonlar::al(Ikon::dosya, yazi), g.bosSablon(), this,
                     [this] { sonra(this, [this] { _c->exceleAktar(true); }); });
    excel->addAction(Ikonlar::al(Ikon::klasor, yazi), g.exceldenAl(), this,
                     [this] { sonra(this, [this] { _c->exceldenAl(); }); });
    QMenu* diger = menu->addMenu(g.diger());
    diger->addAction(Ikonlar::al(Ikon::yon, yazi), g.itemGuncelle(Dil::inst().sinif()), this,
                     [this] { sonra(this, [this] { _c->siniflariGuncelle(); }); });
}

QList<ParcaFabrikasi> OgrenciListeEkran::_ayarSatirlari()
{
    OgrenciListeController* c = _c;
    return {
        [c]() -> QObject* {
            return GorunurlukTypeWidget(c->ayar.sinifFiltre(), Dil::inst().sinifFiltre(),
                                        [c](int v) { c->sinifFiltreAyari(v); });
        },
        [c]() -> QObject* {
            return OgrenciSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); });
        },
    };
}

std::optional<QHash<QString, QString>> OgrenciListeEkran::sinifDialogu(const QStringList& siniflar)
{
    const DilGenel& g = DilGenel::inst();
    QDialog d(Gezgin::baglam());
    d.setWindowTitle(g.itemGuncelle(Dil::inst().sinif()));
    auto* y = new QVBoxLayout(&d);
    auto* baslik = new QLabel(g.itemGuncelle(Dil::inst().sinif()), &d);
    baslik->setFont(Tema::yazi(14, QFont::Medium));
    y->addWidget(baslik);
    auto* alan = new QScrollArea(&d);
    alan->setWidgetResizable(true);
    auto* ic = new QWidget;
    auto* form = new QFormLayout(ic);
    QHash<QString, QString> yeniAdlar;
    for (const QString& s : siniflar) {
        yeniAdlar.insert(s, s);
        auto* alanMetni = new QLineEdit(s, ic);
        alanMetni->setObjectName(s);
        QObject::connect(alanMetni, &QLineEdit::textChanged, &d, [&yeniAdlar, s](const QString& t) { yeniAdlar[s] = t; });
        form->addRow(s, alanMetni);
    }
    alan->setWidget(ic);
    y->addWidget(alan, 1);
    auto* dugmeler = new QDialogButtonBox(&d);
    dugmeler->addButton(g.iptal(), QDialogButtonBox::RejectRole);
    dugmeler->addButton(g.guncelle(), QDialogButtonBox::AcceptRole);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    y->addWidget(dugmeler);
    d.resize(360, 480);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return yeniAdlar;
}
