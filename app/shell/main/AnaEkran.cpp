#include "shell/main/AnaEkran.h"

#include "cloud/mesaj/MesajServis.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/OnceYapilanlar.h"
#include "foundation/ui/Bildirim.h"
#include "plans/list/PlanListeEkran.h"
#include "records/courses/DersListeEkran.h"
#include "records/halls/SalonListeEkran.h"
#include "records/students/OgrenciListeEkran.h"
#include "records/teachers/OgretmenListeEkran.h"
#include "shell/parts/EkranParcalari.h"
#include "help/ekran/KullanimEkran.h"
#include "help/ekran/KullanimWidget.h"
#include "help/ekran/KurulumEkran.h"
#include "help/ekran/YeniBildirimAdedWidget.h"
#include "help/ekran/Asistan.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "languages/Dil.h"
#include "shell/main/AnaController.h"
#include "shell/main/ClipperHeader.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/Tema.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/VurguluYazi.h"

#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The record buttons' icon size.
constexpr int KAYIT_IKONU = 66;

// The background picture, decoded on a worker thread from the start on, so
// the header's first paint does not wait for the whole decode.
OnceYapilanlar<QImage>& arkaplanlar()
{
    static OnceYapilanlar<QImage> a;
    return a;
}

QString arkaplanYolu()
{
    return Yapilandirma::varlik(QString::fromLatin1(AnaEkran::ARKAPLAN));
}

QPixmap arkaplanAl()
{
    AnaEkran::arkaplaniHazirla();
    return QPixmap::fromImage(arkaplanlar().al(arkaplanYolu(), false).value_or(QImage()));
}

// The header: the primary colour with the faint background picture, cut by ClipperHeader.
class AnaBaslik : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath yol = ClipperHeader::getClip(size());
        p.fillPath(yol, EkranParcalari::anaRenk());
        if (_resim.isNull())
            _resim = arkaplanAl();
        if (!_resim.isNull()) {
            // Cover the header without stretching the picture.
            const QSize boyut = _resim.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            const QRect hedef(QPoint((width() - boyut.width()) / 2, (height() - boyut.height()) / 2), boyut);
            p.setClipPath(yol);
            p.setOpacity(0.06);
            p.drawPixmap(hedef, _resim);
        }
    }

private:
    QPixmap _resim;
};

} // namespace

void AnaEkran::_kayitListesiAc(int sira)
{
    if (!gezgin())
        return;
    Bildirim::hepsiniKapat();
    switch (sira) {
    case 0:
        gezgin()->push(new SalonListeEkran);
        break;
    case 1:
        gezgin()->push(new OgrenciListeEkran);
        break;
    case 2:
        gezgin()->push(new DersListeEkran);
        break;
    default:
        gezgin()->push(new OgretmenListeEkran);
        break;
    }
}

QStringList AnaEkran::kayitIkonlari()
{
    return {QStringLiteral("assets/svg/salonlar.svg"), QStringLiteral("assets/svg/ogrenciler.svg"),
            QStringLiteral("assets/svg/dersler.svg"), QStringLiteral("assets/svg/ogretmenler.svg")};
}

AnaEkran::AnaEkran()
{
    setAd(QStringLiteral("AnaEkran"));
    // Paints every pixel itself: the window's background under it is skipped.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _c = controllerEkle(new AnaController);
    _kur();
}

void AnaEkran::_kur()
{
    const Dil& d = Dil::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    // Header.
    _baslik = new AnaBaslik(this);
    auto* by = new QVBoxLayout(_baslik);
    by->setContentsMargins(12, 12, 12, 60);
    auto* ust = new QHBoxLayout;
    // Drawn, not a text symbol: the program's fonts lack the glyph, and
    // looking for one that has it costs the first frame a font search.
    _menu = new QPushButton;
    _menu->setIcon(Ikonlar::al(Ikon::menu, Qt::white, 26));
    _menu->setIconSize(QSize(26, 26));
    _menu->setObjectName(QStringLiteral("menuDugmesi"));
    _menu->setFlat(true);
    _menu->setCursor(Qt::PointingHandCursor);
    _menu->setFixedSize(36, 36);
    _menu->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QPushButton{border:none;background:transparent;}")));
    _mesajRozet = new YeniBildirimAdedWidget(_menu);
    _yenilikRozet = new YeniBildirimAdedWidget(_mesajRozet, _baslik);
    ust->addWidget(_yenilikRozet, 0, GenelAyar::inst().isInit() ? GenelAyar::inst().alignmentLeft() : Qt::AlignLeft);
    ust->addStretch();
    by->addLayout(ust);
    by->addStretch();
    auto* ad = new VurguluYazi(GenelAyar::inst().uygulamaAdi().isEmpty() ? QStringLiteral("Virelsa") : GenelAyar::inst().uygulamaAdi(),
                               45, Qt::black, _baslik);
    ad->setObjectName(QStringLiteral("uygulamaAdi"));
    by->addWidget(ad, 0, Qt::AlignHCenter);
    auto* alt = new QLabel(d.sinavOturmaPlani(), _baslik);
    alt->setAlignment(Qt::AlignCenter);
    alt->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("color:white;font-size:18px;")));
    by->addWidget(alt);
    by->addStretch();
    _kullanim = new KullanimWidget(_baslik);
    auto* kullanimSatiri = new QHBoxLayout;
    kullanimSatiri->addStretch();
    kullanimSatiri->addWidget(_kullanim);
    kullanimSatiri->addStretch();
    by->addLayout(kullanimSatiri);
    _planlar = EkranParcalari::buyukDugme(d.planlar(), QString(), _baslik);
    _planlar->setObjectName(QStringLiteral("planlar"));
    QString planStili = QStringLiteral("QPushButton{font-size:30px;}");
    // The dark tiles are the primary colour, which is also the header's: the
    // plans button there takes the dark card colour to stand apart.
    if (EkranParcalari::isKoyu())
        planStili += QStringLiteral("QPushButton{background:%1;}").arg(Tema::kart().name());
    // On the header's primary ground the primary focus ring merges with it:
    // the text colour stands out against the header and the button alike.
    _planlar->setProperty(OdakCercevesi::halkaRengiOzelligi, Tema::yazi());
    _planlar->setStyleSheet(EkranParcalari::olcekle(_planlar->styleSheet() + planStili));
    _planlar->setMinimumWidth(260);
    auto* planSatiri = new QHBoxLayout;
    planSatiri->addStretch();
    planSatiri->addWidget(_planlar);
    planSatiri->addStretch();
    by->addLayout(planSatiri);
    // Six tenths for the header, the rest for the record buttons: shares of
    // the layout, not sizes fixed from the screen's own height, which made
    // the screen's least height grow past the window's at each resize.
    y->addWidget(_baslik, 6);

    // The record buttons.
    _kayitAlani = new QWidget(this);
    auto* grid = new QGridLayout(_kayitAlani);
    grid->setContentsMargins(12, 0, 12, 12);
    grid->setSpacing(16);
    const QString yazilar[] = {d.salonlar(), d.ogrenciler(), d.dersler(), d.ogretmenler()};
    const QStringList ikonlar = kayitIkonlari();
    for (int i = 0; i < 4; ++i) {
        auto* dugme = EkranParcalari::buyukDugme(yazilar[i], ikonlar.at(i), _kayitAlani, KAYIT_IKONU);
        dugme->setStyleSheet(EkranParcalari::olcekle(dugme->styleSheet() + QStringLiteral("QPushButton{font-size:24px;}")));
        connect(dugme, &QPushButton::clicked, this, [this, i] { _kayitListesiAc(i); });
        grid->addWidget(dugme, i / 2, i % 2, Qt::AlignCenter);
        _kayitlar.append(dugme);
    }
    y->addWidget(_kayitAlani, 4);
    connect(_planlar, &QPushButton::clicked, this, [this] {
        Bildirim::hepsiniKapat();
        if (gezgin())
            gezgin()->push(new PlanListeEkran);
    });

    // Side menu and badges.
    _solMenu = new SolMenu(_c->ogreticiSol, this);
    connect(_menu, &QPushButton::clicked, _solMenu, &SolMenu::ac);
    _mesajRozet->setAdet(MesajServis::inst().okunmamisMesajSayisi());
    _yenilikRozet->setAdet(OgreticiKontrolServis::inst().yenilikSayisi());
    _solMenu->setMesajAdedi(MesajServis::inst().okunmamisMesajSayisi());
    _solMenu->setYenilikAdedi(OgreticiKontrolServis::inst().yenilikSayisi());
    connect(&MesajServis::inst(), &MesajServis::okunmamisMesajSayisiDegisti, this, [this](int n) {
        _mesajRozet->setAdet(n);
        _solMenu->setMesajAdedi(n);
    });
    connect(&OgreticiKontrolServis::inst(), &OgreticiKontrolServis::yenilikSayisiDegisti, this, [this](int n) {
        _yenilikRozet->setAdet(n);
        _solMenu->setYenilikAdedi(n);
    });

    new Gozlemci(this, [this] { _kullanim->setVisible(_c->kullanimGoster.deger() && GenelAyar::inst().isInit()
                                                      && GenelAyar::inst().ayarServis().isNasilKullanilirGoster()); });

    // Tours and first-run screens.
    _c->ogreticiAna.baglam = this;
    _c->ogreticiSol.baglam = this;
    _c->ogreticiAna.asistan = Asistan::keyAsistan;
    _c->solMenuyuAc = [this] { _solMenu->ac(); };
    _c->kurulumEkrani = [this](std::function<void(std::optional<bool>)> cevap) {
        if (!gezgin())
            return cevap(std::nullopt);
        gezgin()->push(new KurulumEkran, {}, [cevap](const QVariant& sonuc) {
            cevap(sonuc.typeId() == QMetaType::Bool ? std::optional<bool>(sonuc.toBool()) : std::nullopt);
        });
    };
    _c->kullanimEkrani = [this](std::function<void()> bitti) {
        if (!gezgin())
            return bitti();
        gezgin()->push(new KullanimEkran, {}, [bitti](const QVariant&) { bitti(); });
    };
}

void AnaEkran::yenidenKur()
{
    EkranParcalari::sayfayiTemizle(this);
    _kayitlar.clear();
    _kur();
    resizeEvent(nullptr);
}

void AnaEkran::resizeEvent(QResizeEvent*)
{
    // The buttons fill their share of the height (two rows, their spacing
    // and margin), never more.
    const int genislik = width() * 2 / 5;
    const int yukseklik = std::max(0, std::min(genislik, (height() * 4 / 10 - 16 - 12) / 2));
    for (QPushButton* d : _kayitlar)
        d->setFixedSize(genislik, yukseklik);
}

void AnaEkran::ikonlariHazirla()
{
    for (const QString& ikon : kayitIkonlari())
        EkranParcalari::buyukDugmeIkonunuHazirla(ikon, KAYIT_IKONU);
}

void AnaEkran::arkaplaniHazirla()
{
    const QString yol = arkaplanYolu();
    arkaplanlar().baslat(yol, [yol] {
        // In the form the screen paints, so the interface thread only wraps it.
        return QImage(yol).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

void AnaEkran::paintEvent(QPaintEvent*)
{
    // The window colour with a faint tint of the primary colour, blended once
    // on one pixel and filled opaque over the whole screen.
    QColor ton = EkranParcalari::anaRenk();
    ton.setAlpha(11);
    QColor zemin = palette().color(QPalette::Window);
    zemin.setAlpha(255);
    QImage renk(1, 1, QImage::Format_ARGB32_Premultiplied);
    renk.fill(zemin);
    {
        QPainter karisim(&renk);
        karisim.fillRect(renk.rect(), ton);
    }
    QPainter p(this);
    p.fillRect(rect(), renk.pixelColor(0, 0));
}

#include "moc_AnaEkran.cpp"
