/*
 * Builds the report settings screen in code: cards of switch and choice rows, a list of the plan's
 * exam papers and an app bar that answers the opener. The constructor adds the controller first,
 * because building the rows reads the stored values through it; the route argument follows when
 * the screen is shown. Rows made by the two row helpers write to RaporAyar directly, while the
 * exam paper switch and the image quality row go through the controller. The paper list is emptied
 * and rebuilt from the paper store when the controller sends kagitlarDegisti.
 */
#include "reports/screens/RaporAyarEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers_ekran/KagitArayuzu.h"
#include "reports/screens/FontEkranlari.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <exception>

namespace {

using RaporAnahtar = RaporAyar::Anahtar;

// The object name is the key's number, so key 20 gives "ayar20"; satir() finds a row by it, and
// renumbering a key renames its row.
QString satirAdi(RaporAnahtar a)
{
    return QStringLiteral("ayar%1").arg(int(a));
}

// A leading picture instead of an icon (the PDF, ZIP and optical-form rows).
void resimEkle(AyarSatiri* satir, const QString& varlik)
{
    auto* resim = new QLabel(satir);
    // An SVG is drawn at 24 pixels in the main colour, other pictures keep their own colours.
    // Scaling keeps the proportions, so a 48 by 24 picture becomes 24 by 12 inside the 24 by 24
    // label.
    QPixmap p = varlik.endsWith(u".svg") ? EkranParcalari::svgResim(varlik, 24, EkranParcalari::anaRenk())
                                         : QPixmap(Yapilandirma::varlik(varlik));
    resim->setPixmap(p.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resim->setFixedSize(24, 24);
    // Index 0 puts the picture before the row's own widgets; a row without a box layout would keep
    // the label as an unplaced child.
    if (auto* satirDuzeni = qobject_cast<QBoxLayout*>(satir->layout()))
        satirDuzeni->insertWidget(0, resim, 0, Qt::AlignVCenter);
}

// The box that groups the rows of one paper record.
QFrame* soruCerceve(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("soruCerceve"));
    // The style names the object, because a plain QFrame rule would also reach the labels and
    // dividers inside, which are QFrames too, and give them a border.
    f->setStyleSheet(QStringLiteral("QFrame#soruCerceve{border:1px solid %1;border-radius:4px;background:%2;}")
                         .arg(Tema::bolucu().name(), Tema::arkaPlan().name()));
    // The paper list casts this layout back to QVBoxLayout to add its rows, so the type has to
    // stay.
    auto* y = new QVBoxLayout(f);
    y->setContentsMargins(8, 2, 4, 2);
    y->setSpacing(0);
    return f;
}

QFrame* ayrac(QWidget* parent)
{
    auto* a = new QFrame(parent);
    a->setFrameShape(QFrame::HLine);
    a->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::bolucu().name()));
    return a;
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
    KagitArayuzu::kur();
    _c->kapatici = EkranParcalari::sonuclaDon(this);
    _kur();
}

void RaporAyarEkran::showEvent(QShowEvent* olay)
{
    // The argument has to be in the controller before yuklendi() reads it, so it is set ahead of
    // the base class's handling of the show.
    _c->arguman = arguman();
    Sayfa::showEvent(olay);
}

AyarSatiri* RaporAyarEkran::satir(const QString& ad) const
{
    // The search goes through the whole widget tree, also the rows inside cards; it gives null
    // when no AyarSatiri has the name.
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
    // Enter confirms the screen, also on a switch row; Space turns the switch.
    setVarsayilanButon(tamam);
    AppBarOzel::Secenekler s;
    s.bas = kapat;
    s.baslik = AppBarOzel::baslikYazisi(g.ayarlar());
    s.eylemler = {tamam};
    s.koseYaricapi = 20;
    y->addWidget(new AppBarOzel(s, this));

    QVBoxLayout* icY = EkranParcalari::kaydirmaliAlan(y, this);

    // Each row starts from the stored value and writes a change at once.
    const auto bayrak = [&](QVBoxLayout* hedef, RaporAnahtar a, bool deger, const QString& baslik,
                            const std::optional<QString>& alt, std::optional<Ikon> ikon) {
        // The write callback outlives _kur(), so it captures the key by value and none of the
        // locals around it. The row is returned so that a caller can add a picture to it.
        auto* satir = new SwitchAyarWidget(deger, baslik, alt,
                                           [a](bool deger) { RaporAyar().setAyarBool(a, deger); }, ikon);
        satir->setObjectName(satirAdi(a));
        hedef->addWidget(satir);
        return satir;
    };
    const auto secim = [&](QVBoxLayout* hedef, RaporAnahtar a, qint64 deger, const QString& baslik, Ikon ikon,
                           const QList<std::pair<int, QString>>& liste) {
        // The stored value is narrowed to int to match the numbers of the menu entries, and a
        // choice is written back as that number, not as its position.
        auto* satir = new RadioListAyarWidget(int(deger), baslik,
                                              secenekler(liste), [a](int deger) { RaporAyar().setAyarInt(a, deger); },
                                              ikon);
        satir->setObjectName(satirAdi(a));
        hedef->addWidget(satir);
    };
    // Gives back the layout of a new card's content, for its rows. Cards line up in the order of
    // these calls, with the paper list added by hand between two of them.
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
    // These rows pass no icon, since resimEkle() puts a picture in its place.
    resimEkle(bayrak(turler, RaporAnahtar::isOturmaPlaniOgretmen, ayar.isOturmaPlaniOgretmen(), d.oturmaPlani(), d.ogretmenBakisi(), {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOturmaPlaniOgrenci, ayar.isOturmaPlaniOgrenci(), d.oturmaPlani(), d.ogrenciBakisi(), {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOgrenciSalonlari, ayar.isOgrenciSalonlari(), d.ogrenciSinavSalonlari(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOgretmenGorevListesi, ayar.isOgretmenGorevListesi(), d.ogretmenGorevListesi(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isSalonYoklama, ayar.isSalonYoklama(), d.salonYoklama(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isIstatistik, ayar.isIstatistik(), d.istatistik(), {}, {}), pdf);
    resimEkle(bayrak(turler, RaporAnahtar::isOptikFormDosyasi, ayar.isOptikFormDosyasi(), d.optikFormDosyasi(), {}, {}),
              QStringLiteral("assets/_standart/images/optik.png"));
    resimEkle(bayrak(turler, RaporAnahtar::isZip, ayar.isZip(), QStringLiteral("Zip"), {}, {}), QStringLiteral("assets/_standart/svg/zip.svg"));

    QVBoxLayout* kagitlar = cerceve(g.itemAyarlari(d.sinavKagitlari()));
    // This switch does not use bayrak(): the controller also has to set its observable
    // isSinavKagitlari, on which the visibility of the paper options and the list depends.
    auto* kagitSatiri = new SwitchAyarWidget(_c->isSinavKagitlari.sessizDeger(), d.sinavKagitlariniOlustur(), {},
                                             [this](bool deger) { _c->setSinavKagitlari(deger); }, Ikon::dosya);
    kagitSatiri->setObjectName(satirAdi(RaporAnahtar::isSinavKagitlari));
    kagitlar->addWidget(kagitSatiri);
    auto* secenekAlani = new QWidget;
    secenekAlani->setObjectName(QStringLiteral("kagitSecenekleri"));
    auto* sy = new QVBoxLayout(secenekAlani);
    sy->setContentsMargins(0, 0, 0, 0);
    sy->setSpacing(0);
    bayrak(sy, RaporAnahtar::isSinavKagidiFotograf, ayar.isSinavKagidiFotograf(), d.ogrenciFotografiniYerlestir(), {},
           Ikon::resim);
    const auto yonlu = [](const QString& a, const QString& b) {
        return ListeExtension::toDizDil({a, QStringLiteral("-"), b});
    };
    secim(sy, RaporAnahtar::sinavKagidiSiralamaType, ayar.sinavKagidiSiralamaType(), d.sinavKagidiSiralama(),
          Ikon::sirala,
          {{0, yonlu(d.ondenArkaya(), d.arkadanOne())}, {1, yonlu(d.ondenArkaya(), d.ondenArkaya())}});
    // Goes through the controller, which brings up a notice for codes outside 1 to 3 before it
    // stores them.
    auto* kalite = GoruntuKaliteWidget(int(ayar.sinavKagidiGoruntuKalitesi()),
                                       [this](int kod) { _c->setSinavKagidiGoruntuKalitesi(kod); });
    kalite->setObjectName(satirAdi(RaporAnahtar::sinavKagidiGoruntuKalitesi));
    sy->addWidget(kalite);
    // Entries run from smallest to largest, but the stored numbers do not: the first entry writes
    // 3 and the middle one 0. Code that reads the setting must not take the number for a rank.
    secim(sy, RaporAnahtar::fontSizeTypeSinavKagidi, ayar.fontSizeTypeSinavKagidi(), g.fontBoyutu(), Ikon::metinBuyut,
          {{3, g.cokKucuk()}, {1, g.kucuk()}, {0, g.normal()}, {2, g.buyuk()}, {4, g.cokBuyuk()}});
    secim(sy, RaporAnahtar::sinavKagidiMarginType, ayar.sinavKagidiMarginType(), g.kenarBosluk(), Ikon::tamEkran,
          {{0, g.dar()}, {1, g.normal()}, {2, g.genis()}});
    bayrak(sy, RaporAnahtar::isSinavKagidiSayfaNumarasi, ayar.isSinavKagidiSayfaNumarasi(), d.sayfaNumarasi(), {},
           Ikon::sayi);
    bayrak(sy, RaporAnahtar::isSinavKagidiSalonAdi, ayar.isSinavKagidiSalonAdi(), g.itemAd(d.salon()), {},
           Ikon::klasor);
    kagitlar->addWidget(secenekAlani);

    auto* liste = new QWidget;
    // Kept as a member because each redraw empties and refills this layout while the card around
    // it stays.
    _kagitListesi = new QVBoxLayout(liste);
    _kagitListesi->setContentsMargins(0, 0, 0, 0);
    _kagitListesi->setSpacing(4);
    auto* listeCercevesi = new Cerceve(liste, d.sinavKagitlari());
    listeCercevesi->setObjectName(QStringLiteral("kagitListesi"));
    icY->addWidget(listeCercevesi);
    // The first drawing uses the store as the controller made it; the connection is in place
    // before the screen is shown, so the event of the load step finds it.
    _kagitListesiniCiz();
    connect(_c, &RaporAyarController::kagitlarDegisti, this, [this] { _kagitListesiniCiz(); });
    new Gozlemci(this, [this, secenekAlani, listeCercevesi] {
        // Both parts need one-plan mode and the switch on. With several plans isTekPlan stays
        // false, so the switch row remains but its options and the list are hidden.
        const bool gorunur = _c->isTekPlan.deger() && _c->isSinavKagitlari.deger();
        secenekAlani->setVisible(gorunur);
        listeCercevesi->setVisible(gorunur);
    });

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

    // Takes up the spare height, so short content stays at the top instead of spreading the cards
    // apart.
    icY->addStretch();

}

void RaporAyarEkran::_kagitListesiniCiz()
{
    WidgetSilici::duzeniBosalt(_kagitListesi);
    QWidget* ebeveyn = _kagitListesi->parentWidget();
    const SinavKagitlariServis& servis = *_c->sinavKagitlariServis;
    const QColor vurgu = Tema::ana();

    // One row per version: its name and a red button that removes it.
    const auto surumSatiri = [this, ebeveyn, vurgu](QVBoxLayout* hedef, const KagitPdf& kagit) {
        // Made with the list as its parent, then moved by addWidget() to the widget that owns the
        // target layout, so it goes away together with its box.
        auto* satir = new QWidget(ebeveyn);
        auto* y = new QHBoxLayout(satir);
        y->setContentsMargins(0, 0, 0, 0);
        auto* ad = new QLabel(kagit.ad(), satir);
        ad->setObjectName(QStringLiteral("surumAdi"));
        QPalette p = ad->palette();
        p.setColor(QPalette::WindowText, vurgu);
        ad->setPalette(p);
        y->addWidget(ad, 1);
        auto* sil = new QToolButton(satir);
        sil->setObjectName(QStringLiteral("surumSil"));
        sil->setIcon(Ikonlar::al(Ikon::kapat, QColor(0xF4, 0x43, 0x36), 20));
        sil->setFixedSize(28, 28);
        sil->setAutoRaise(true);
        sil->setToolTip(DilGenel::inst().sil());
        // The handler keeps its own copy of the version, because the reference is tied to the loop
        // that calls this and a later load may replace the list behind it.
        connect(sil, &QToolButton::clicked, this, [this, kagit] { _c->kagitSil(kagit); });
        y->addWidget(sil);
        hedef->addWidget(satir);
    };

    bool ilk = true;
    for (const DersEntity& ders : servis.dersler) {
        // A course without a general record is left out whole, its special records included, and
        // before a divider is added: of three courses with the middle one skipped, a single
        // divider stands between the other two.
        const DersKagitlariPtr genel = servis.planKagitlari.getGenelDersKagitlari(ders.uid);
        if (!genel)
            continue;
        if (!ilk)
            _kagitListesi->addWidget(ayrac(ebeveyn));
        ilk = false;

        auto* dersSatiri = new QWidget(ebeveyn);
        dersSatiri->setObjectName(QStringLiteral("ders%1").arg(ders.uid));
        auto* dy = new QHBoxLayout(dersSatiri);
        dy->setContentsMargins(0, 0, 0, 0);
        dy->addWidget(new QLabel(QString::number(ders.sinif), dersSatiri));
        auto* dersAdi = new QLabel(StringExtension::kelimelerinIlkHarfiniBuyut(ders.ad), dersSatiri);
        dersAdi->setFont(Tema::yazi(11, QFont::Medium));
        dy->addWidget(dersAdi, 1);
        auto* sec = new QPushButton(DilGenel::inst().sec(), dersSatiri);
        sec->setObjectName(QStringLiteral("sec"));
        sec->setFlat(true);
        connect(sec, &QPushButton::clicked, this, [this, genel] { _c->kagitEkle(genel); });
        dy->addWidget(sec);
        _kagitListesi->addWidget(dersSatiri);

        // Sorted in a local list, so the order in the store is left alone.
        QList<DersKagitlariPtr> kayitlar = servis.planKagitlari.getDersKagitlari(ders.uid);
        // Records without a special paper count as an empty name and come first; the stable sort
        // keeps the fetched order among equals. Records named B, none, A are shown as none, A, B.
        std::stable_sort(kayitlar.begin(), kayitlar.end(), [](const DersKagitlariPtr& a, const DersKagitlariPtr& b) {
            const QString x = a->dersOzelKagit ? a->dersOzelKagit->ad : QString();
            const QString y = b->dersOzelKagit ? b->dersOzelKagit->ad : QString();
            return x < y;
        });
        for (const DersKagitlariPtr& kayit : kayitlar) {
            if (!kayit->dersOzelKagit) {
                // Each version of a general record gets a box to itself, so two versions make two
                // boxes and an empty record makes none.
                for (const KagitPdf& kagit : kayit->kagitlar) {
                    QFrame* kutu = soruCerceve(ebeveyn);
                    surumSatiri(qobject_cast<QVBoxLayout*>(kutu->layout()), kagit);
                    _kagitListesi->addWidget(kutu);
                }
                continue;
            }
            // A special record gets one box for all its versions, made even when it has none,
            // because its header carries the menu to add, update or delete.
            QFrame* kutu = soruCerceve(ebeveyn);
            kutu->setProperty("ozelKagit", kayit->dersOzelKagit->ad);
            auto* ky = qobject_cast<QVBoxLayout*>(kutu->layout());
            auto* baslik = new QWidget(kutu);
            auto* by = new QHBoxLayout(baslik);
            by->setContentsMargins(0, 0, 0, 0);
            by->addWidget(new QLabel(kayit->dersOzelKagit->ad, baslik), 1);
            auto* menuDugmesi = new QToolButton(baslik);
            menuDugmesi->setObjectName(QStringLiteral("ozelMenu"));
            menuDugmesi->setIcon(Ikonlar::al(Ikon::dahaFazla, Tema::yazi(), 20));
            menuDugmesi->setAutoRaise(true);
            // The button owns the menu, so a redraw that deletes the button takes the menu with
            // it.
            auto* menu = new QMenu(menuDugmesi);
            const QColor renk = Tema::yazi();
            menu->addAction(Ikonlar::al(Ikon::dosya, renk, 20), DilGenel::inst().sec(), this,
                            [this, kayit] { _c->kagitEkle(kayit); })
                ->setObjectName(QStringLiteral("ozelSec"));
            menu->addAction(Ikonlar::al(Ikon::duzenle, renk, 20), DilGenel::inst().guncelle(), this,
                            [this, kayit] { _c->onOzelDersGuncelle(kayit); })
                ->setObjectName(QStringLiteral("ozelGuncelle"));
            // Asks the store to delete the whole record; the red button of a version row passes
            // just that version.
            menu->addAction(Ikonlar::al(Ikon::sil, renk, 20), DilGenel::inst().sil(), this,
                            [this, kayit] { _c->onOzelDersSil(kayit); })
                ->setObjectName(QStringLiteral("ozelSil"));
            AcilirMenu::bagla(menuDugmesi, menu);
            by->addWidget(menuDugmesi);
            ky->addWidget(baslik);
            ky->addWidget(ayrac(kutu));
            for (const KagitPdf& kagit : kayit->kagitlar)
                surumSatiri(ky, kagit);
            _kagitListesi->addWidget(kutu);
        }
    }
}

#include "moc_RaporAyarEkran.cpp"
