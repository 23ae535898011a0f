/*
 * Builds the full-screen tutorial page and binds it to its controller. User actions go to the
 * controller or the page view, and an observer writes the controller's tutorial, page and notes
 * values back into the widgets. The step pages themselves are built later, when the controller
 * reports that its pictures are in, and a loader covers the wait. Opening and closing the screen
 * also sets a shared flag for the floating button and hides or restores the system overlays.
 */
#include "help/ekran/OgreticiDetayEkran.h"

#include "engine/state/Gozlemci.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/platform/SistemHelper.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "help/ekran/OgreticiDetayController.h"
#include "help/ekran/OgreticiSayfalari.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* cubukDugmesi(Ikon ikon, const QString& ipucu, const QString& ad, QWidget* ust)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(ad);
    d->setIcon(Ikonlar::al(ikon, Qt::white, 24));
    d->setIconSize(QSize(24, 24));
    d->setToolTip(ipucu);
    d->setAutoRaise(true);
    d->setCursor(Qt::PointingHandCursor);
    // The icon itself shows the state, not a pressed-down frame.
    d->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;padding:4px;}"
                                    "QToolButton:hover{background:rgba(255,255,255,40);border-radius:6px;}"));
    return d;
}

// One page dot, 10 by 10, in the accent colour (others at alpha 111).
class Nokta : public QWidget
{
public:
    // A dot's state is fixed when it is made, so a page change needs new dots rather than a
    // repaint.
    Nokta(bool gecerli, std::function<void()> tikla, QWidget* ust) : QWidget(ust), _gecerli(gecerli), _tikla(std::move(tikla))
    {
        setFixedSize(10, 10);
        setCursor(Qt::PointingHandCursor);
        setProperty("gecerli", gecerli);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor renk = Tema::ikincil();
        if (!_gecerli)
            renk.setAlpha(111);
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawEllipse(rect());
    }
    // Keep the call last: a page change leads to _noktalariCiz, which empties the row this dot
    // stands in.
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (_tikla)
            _tikla();
    }

private:
    bool _gecerli;
    std::function<void()> _tikla;
};

} // namespace

OgreticiDetayEkran::OgreticiDetayEkran()
{
    setAd(QStringLiteral("OgreticiDetayEkran"));
    // The controller's callbacks are bound here in the constructor, before its load step runs;
    // that step skips the update question when guncellemeSor is empty.
    _c = controllerEkle(new OgreticiDetayController);
    _c->geriDon = EkranParcalari::geriDon(this);
    // The controller uses the answer in the same condition, so the dialog has to return the user's
    // choice directly.
    _c->guncellemeSor = [] {
        const DilGenel& g = DilGenel::inst();
        DialogArgumanlari a;
        a.baslik = g.guncellemeBulunuyor();
        a.mesaj = StringExtension::cumleleriBirlestir(g.buOzellikIcinUygulamaGuncellenmeli(), g.uygulamayiGuncellemekIstermisiniz());
        a.olumluYazi = g.guncelle();
        a.olumsuzYazi = g.iptal();
        return Dialoglar::goster(a);
    };
    _c->magazaAc = [](const QString& adres) { InternetHelper::webSayfasiniAc(adres); };
    const DilGenel& g = DilGenel::inst();

    connect(this, &Sayfa::yuklendi, this, [] {
        // The flag is written before durumDegisti, so whoever reacts to the change reads the new
        // value. Closing does the same in mirror image, and the two handlers have to stay a pair
        // or the flag would outlive the screen.
        YuzenDugmeServis::inst().ogreticiDetayEkraniAcik = true;
        YuzenDugmeServis::inst().durumDegisti();
        SistemHelper::kaplamalariGizle();
    });
    connect(this, &Sayfa::kapatildi, this, [] {
        YuzenDugmeServis::inst().ogreticiDetayEkraniAcik = false;
        YuzenDugmeServis::inst().durumDegisti();
        SistemHelper::kaplamalariSifirla();
    });

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 8);
    y->setSpacing(0);

    // The top bar on a faint grey strip.
    auto* cubuk = new QWidget(this);
    cubuk->setObjectName(QStringLiteral("ustCubuk"));
    cubuk->setAttribute(Qt::WA_StyledBackground);
    cubuk->setStyleSheet(QStringLiteral("#ustCubuk{background:rgba(255,255,255,28);}"));
    auto* cy = new QHBoxLayout(cubuk);
    cy->setContentsMargins(8, 4, 8, 4);
    QToolButton* tamEkran = cubukDugmesi(Ikon::tamEkran, g.tamEkran(), QStringLiteral("tamEkrandanCik"), cubuk);
    // Both buttons leave the screen. This one hands the tutorial and current page to the floating
    // button so that reading can go on from there, while the close button hands over nothing.
    connect(tamEkran, &QToolButton::clicked, this, [this] { _c->kapat(true); });
    QToolButton* kapat = cubukDugmesi(Ikon::kapat, g.kapat(), QStringLiteral("kapat"), cubuk);
    connect(kapat, &QToolButton::clicked, this, [this] { _c->kapat(false); });
    _notDugmesi = cubukDugmesi(Ikon::duzenle, g.gosterme(), QStringLiteral("notlar"), cubuk);
    _notDugmesi->setCheckable(true);
    // A checkable button flips itself on a click, but the controller's value counts: the observer
    // below sets the checked state from it. A tap on the notes in the page view takes the same
    // path, which keeps the button in step.
    connect(_notDugmesi, &QToolButton::clicked, this, [this] { _c->notlariDegistir(); });
    QToolButton* bilgi = cubukDugmesi(Ikon::bilgi, g.bilgi(), QStringLiteral("bilgi"), cubuk);
    connect(bilgi, &QToolButton::clicked, this, [this] {
        DialogArgumanlari a;
        a.baslik = _c->ogretici.sessizDeger().baslik;
        a.mesaj = _c->ogretici.sessizDeger().aciklama;
        a.olumluYazi = DilGenel::inst().tamam();
        Dialoglar::goster(a);
    });
    _video = new QPushButton(g.videoIzle(), cubuk);
    _video->setObjectName(QStringLiteral("videoIzle"));
    _video->setCursor(Qt::PointingHandCursor);
    _video->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QPushButton{color:white;background:transparent;border:1px solid white;border-radius:6px;padding:4px 10px;font-size:14px;}")));
    // The tutorial is read at the click, not captured here, because the controller has none yet
    // while the constructor runs.
    connect(_video, &QPushButton::clicked, this, [this] {
        const QString adres = _c->ogretici.sessizDeger().videoUrl;
        if (OgreticiDetayController::isVideoAdresi(adres))
            InternetHelper::webSayfasiniAc(adres);
    });
    cy->addWidget(tamEkran);
    cy->addStretch();
    cy->addWidget(kapat);
    cy->addWidget(_notDugmesi);
    cy->addWidget(bilgi);
    cy->addStretch();
    cy->addWidget(_video);
    y->addWidget(cubuk);

    _sayfalar = new OgreticiSayfalari(this);
    y->addWidget(_sayfalar, 1);
    // Page changes made in the view are stored in the controller, and the observer then moves the
    // view to the stored page and redraws the dots. The controller's number is thus the one that
    // kapat passes on.
    connect(_sayfalar, &OgreticiSayfalari::sayfaDegisti, this, [this](int s) { _c->sayfa.set(s); });
    connect(_sayfalar, &OgreticiSayfalari::notlarTiklandi, this, [this] { _c->notlariDegistir(); });

    _noktaSatiri = new QWidget(this);
    _noktaDuzeni = new QHBoxLayout(_noktaSatiri);
    _noktaDuzeni->setContentsMargins(0, 6, 0, 0);
    _noktaDuzeni->setSpacing(8);
    y->addWidget(_noktaSatiri);

    _yukleniyor = new Loader(this);
    _yukleniyor->setGorunur(true);
    // Pages are built only after all pictures have been answered, failed ones included, so the
    // loader also goes away when nothing could be downloaded.
    connect(_c, &OgreticiDetayController::degisti, this, [this] {
        _yukleniyor->setGorunur(false);
        _sayfalariKur();
    });

    // The one place where the controller's state reaches the widgets. Code that changes the page
    // or the notes should set the controller's value and leave the button, pages and dots to this
    // function.
    new Gozlemci(this, [this] {
        const OgreticiEntity& o = _c->ogretici.deger();
        const int sayfa = _c->sayfa.deger();
        const bool notlar = _c->notlarGoster.deger();
        _video->setVisible(OgreticiDetayController::isVideoAdresi(o.videoUrl));
        _notDugmesi->setChecked(notlar);
        // Icon and tooltip tell what the next click will do, not the present state: while notes
        // are shown the tooltip offers to hide them.
        _notDugmesi->setIcon(Ikonlar::al(notlar ? Ikon::duzenle : Ikon::gorunur, Qt::white, 24));
        _notDugmesi->setToolTip(notlar ? DilGenel::inst().gosterme() : DilGenel::inst().goster());
        _sayfalar->setNotlar(notlar);
        _sayfalar->git(sayfa);
        _noktalariCiz();
    });
}

void OgreticiDetayEkran::showEvent(QShowEvent* olay)
{
    // The route argument is not there yet in the constructor, so it is taken at the first show,
    // ahead of the base class's handling. An argument already set on the controller is kept, also
    // when the screen is shown again.
    if (!_c->arguman.isValid())
        _c->arguman = arguman();
    Sayfa::showEvent(olay);
}

void OgreticiDetayEkran::paintEvent(QPaintEvent*)
{
    // The bar's white at alpha 28 lies over this black and comes out as a grey of about 28 of 255.
    QPainter(this).fillRect(rect(), Qt::black);
}

void OgreticiDetayEkran::_sayfalariKur()
{
    QList<OgreticiSayfalari::Sayfa> sayfalar;
    // A picture that could not be had because the service was not reached
    // says so instead of leaving the page black.
    const QString resimYok = OgreticiKontrolServis::inst().isUlasilamadi()
        ? DilGenel::inst().ogreticilerIcinInternetGerekli() : QString();
    for (const OgreticiResimEntity& r : _c->resimler) {
        // A uid without an entry gives an empty optional, the same as a failed download. Such a
        // page gets a null image and the connection text, or no text when the service was reached.
        const std::optional<QByteArray> bytes = _c->resimBytes.value(r.uid);
        sayfalar.append({bytes ? OgreticiSayfalari::resimCoz(*bytes) : QImage(), r.aciklama, bytes ? QString() : resimYok});
    }
    _sayfalar->setSayfalar(sayfalar);
    // The controller got its start page before the pictures were fetched, when the view had no
    // pages to go to, so it is applied again now. This has to follow setSayfalar, and the dots
    // come after it because their number is read from the view.
    _sayfalar->git(_c->sayfa.sessizDeger());
    _noktalariCiz();
    _sayfalar->setFocus();
}

void OgreticiDetayEkran::_noktalariCiz()
{
    WidgetSilici::duzeniBosalt(_noktaDuzeni);
    // The list holds bare pointers to the dots of the row just emptied, so it is cleared with it;
    // otherwise noktalar() would hand out old ones.
    _noktalar.clear();
    // A stretch on each side keeps the dots centred.
    _noktaDuzeni->addStretch();
    // Pages count from 0: with five pages and a value of 2, the third dot is drawn in full colour
    // and the other four faintly.
    const int gecerli = _c->sayfa.sessizDeger();
    for (int i = 0; i < _sayfalar->sayfaSayisi(); ++i) {
        // A click moves the page view rather than the controller, which hears of it through
        // sayfaDegisti.
        auto* n = new Nokta(i == gecerli, [this, i] { _sayfalar->git(i); }, _noktaSatiri);
        _noktaDuzeni->addWidget(n);
        _noktalar.append(n);
    }
    _noktaDuzeni->addStretch();
}

#include "moc_OgreticiDetayEkran.cpp"
