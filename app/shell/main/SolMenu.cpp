#include "shell/main/SolMenu.h"

#include "cloud/mesaj_ekran/MesajEkran.h"

#include "engine/state/Gezgin.h"
#include "cloud/kullanici_ekran/KullaniciSolMenuWidget.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "help/ekran/BiziTakipEdinWidget.h"
#include "help/ekran/SolMenuGirdisi.h"
#include "shell/parts/EkranParcalari.h"
#include "help/ekran/HakkindaEkran.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/SatirGezintisi.h"
#include "help/ekran/KullanimEkran.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/YeniBildirimAdedWidget.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/settings/AyarlarEkran.h"
#include "shell/parts/Tema.h"
#include "shell/tours/OgreticiTurlari.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>


SolMenu::SolMenu(OgreticiSol& tur, QWidget* ust)
    : QWidget(ust)
    , _tur(&tur)
{
    setObjectName(QStringLiteral("solMenu"));
    hide();
    ust->installEventFilter(this);
    tur.solMenuyuKapat = [this] { kapat(); };
}

void SolMenu::_kur()
{
    // Built at its first use, not with the main screen: the menu's dozens of
    // rows and icons would otherwise delay the program's first frame.
    if (_panel)
        return;
    const DilGenel& g = DilGenel::inst();

    _panel = new QFrame(this);
    _panel->setObjectName(QStringLiteral("solMenuPanel"));
    _panel->setAutoFillBackground(true);
    auto* y = new QVBoxLayout(_panel);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    // 1. The banner with the app's name.
    auto* afis = new QLabel(GenelAyar::inst().uygulamaAdi().isEmpty() ? QStringLiteral("Virelsa") : GenelAyar::inst().uygulamaAdi(), _panel);
    afis->setAlignment(Qt::AlignCenter);
    afis->setFixedHeight(120);
    afis->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("background:%1;color:white;font-size:25px;font-weight:800;letter-spacing:2px;")
                            .arg(EkranParcalari::anaRenk().name())));
    y->addWidget(afis);

    // 2. The account block, built again each time the menu opens.
    _hesapBlogunuKur();

    // 3. The scrolling list.
    auto* alan = new QScrollArea(_panel);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Its entries take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    auto* liste = new QWidget;
    auto* ly = new QVBoxLayout(liste);
    ly->setContentsMargins(0, 0, 0, 0);
    ly->setSpacing(0);
    QList<Girdi> yardimGirdileri = {
        {g.mesajYazin(), Ikon::gonder, [] { MesajEkran::ac(); }},
        {g.ogreticiler(), std::nullopt, [] { OgreticiEkranlari::ogreticilerEkraniAc(); }},
        {g.simdiOgren(), std::nullopt, [] {
             if (Gezgin* gz = Gezgin::aktif())
                 gz->push(new KullanimEkran);
         }},
    };
    _yardim = _blok(Ikon::destek, g.yardim(), yardimGirdileri, &_yardimRozet);
    ly->addWidget(_yardim);
    QList<Girdi> hakkindaGirdileri = {{g.yenilikler(), std::nullopt, [] { OgreticiEkranlari::yeniliklerEkraniAc(); }}};
    if (!GenelAyar::inst().kullanimVideolariUrl().isEmpty())
        hakkindaGirdileri.append({g.videolariIzleyin(), std::nullopt,
                                  [] { InternetHelper::webSayfasiniAc(GenelAyar::inst().kullanimVideolariUrl()); }});
    // The terms entry shows the terms of use, not the program's description.
    if (!Dil::inst().kullanimKosullariMetni().isEmpty())
        hakkindaGirdileri.append({g.kullanimKosullari(), std::nullopt, [] {
            if (Gezgin* gz = Gezgin::aktif())
                gz->push(new HakkindaEkran, QVariant::fromValue(HakkindaControllerArgument{Dil::inst().kullanimKosullariMetni()}));
        }});
    ly->addWidget(_blok(Ikon::bilgi, g.hakkinda(), hakkindaGirdileri, &_hakkindaRozet));

    auto* ayarlar = EkranParcalari::satir(g.ayarlar(), QString(), liste, Ikon::ayar);
    ayarlar->setObjectName(QStringLiteral("ayarlar"));
    connect(ayarlar, &QPushButton::clicked, this, [this] {
        _once([] {
            if (Gezgin* gz = Gezgin::aktif())
                gz->push(new AyarlarEkran);
        });
    });
    ly->addWidget(ayarlar);
    // Follow-us, share and other apps hide themselves when they have no address.
    for (SolMenuGirdisi* girdi : std::initializer_list<SolMenuGirdisi*>{
             new BiziTakipEdinWidget(liste), new UygulamayiPaylasWidget(liste), new DigerUygulamalarWidget(liste)}) {
        if (girdi->isHidden()) {
            delete girdi;
            continue;
        }
        connect(girdi->dugme(), &QPushButton::clicked, this, [this, girdi] { _once([girdi] { girdi->calistir(); }); });
        ly->addWidget(girdi);
    }
    ly->addStretch();
    alan->setWidget(liste);
    y->addWidget(alan, 1);

    // 4. The footer: the maker's address and the version.
    auto* ayrac = new QFrame(_panel);
    ayrac->setFrameShape(QFrame::HLine);
    y->addWidget(ayrac);
    // Without a configured address the footer shows the version only and
    // leads nowhere.
    const QString adres = Yapilandirma::inst().metin(QStringLiteral("uretici.webAdresi")).trimmed();
    const QString surum = QCoreApplication::applicationVersion();
    const QString altYazi = adres.isEmpty() ? surum : QStringLiteral("<u>%1</u>   %2").arg(adres.toHtmlEscaped(), surum);
    auto* alt = EkranParcalari::satir(altYazi, QString(), _panel, Ikon::bilgi);
    alt->setObjectName(QStringLiteral("altBilgi"));
    if (adres.isEmpty()) {
        alt->setCursor(Qt::ArrowCursor);
        alt->setFocusPolicy(Qt::NoFocus);
        alt->setStyleSheet(QStringLiteral("QPushButton{border:none;text-align:left;outline:none;}"));
    } else {
        connect(alt, &QPushButton::clicked, this, [this, adres] {
            _once([adres] { PlatformServis::inst().urlAc(QUrl(adres)); });
        });
    }
    y->addWidget(alt);

    _tur->keyYardim = _yardim;
    setMesajAdedi(_mesajAdedi);
    setYenilikAdedi(_yenilikAdedi);
}

QWidget* SolMenu::_blok(Ikon ikon, const QString& baslik, const QList<Girdi>& girdiler, YeniBildirimAdedWidget** rozet)
{
    auto* blok = new QWidget(_panel);
    auto* y = new QVBoxLayout(blok);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    auto* baslikDugme = EkranParcalari::satir(baslik, QString(), blok, ikon);
    baslikDugme->setObjectName(QStringLiteral("blokBaslik"));
    auto* satir = static_cast<QHBoxLayout*>(baslikDugme->layout());
    if (rozet) {
        auto* rozetIkonu = new QLabel(QStringLiteral(" "), baslikDugme);
        *rozet = new YeniBildirimAdedWidget(rozetIkonu, baslikDugme);
        (*rozet)->setFixedSize(40, 30);
        satir->addWidget(*rozet);
    }
    // The expand arrow at the row's end turns up while the entries show.
    auto* ok = new QLabel(baslikDugme);
    ok->setObjectName(QStringLiteral("acmaOku"));
    ok->setFixedSize(EkranParcalari::SATIR_IKON, EkranParcalari::SATIR_IKON);
    ok->setAlignment(Qt::AlignCenter);
    const qreal dpr = devicePixelRatioF();
    const QPixmap sag = Ikonlar::pixmap(Ikon::sagOk, EkranParcalari::isKoyu() ? QColor(Qt::white) : EkranParcalari::anaRenk(),
                                        EkranParcalari::SATIR_IKON, dpr);
    // Drawn at 0 degrees pointing down, at 180 pointing up.
    auto ciz = [ok, sag, dpr](int aci) {
        QPixmap p = sag.transformed(QTransform().rotate(90 + aci), Qt::SmoothTransformation);
        p.setDevicePixelRatio(dpr);
        ok->setPixmap(p);
        ok->setProperty("aci", aci);
    };
    ciz(0);
    satir->addWidget(ok);
    y->addWidget(baslikDugme);

    auto* ic = new QWidget(blok);
    auto* iy = new QVBoxLayout(ic);
    // Entries start under their title's text (past the title's icon); layout
    // margins do not follow the direction, so the start side is chosen here.
    const int girinti = EkranParcalari::SATIR_IKON + EkranParcalari::SATIR_ARALIK;
    if (Tema::sagdanSola())
        iy->setContentsMargins(0, 0, girinti, 0);
    else
        iy->setContentsMargins(girinti, 0, 0, 0);
    iy->setSpacing(0);
    for (const Girdi& g : girdiler) {
        auto* d = EkranParcalari::satir(g.yazi, QString(), ic, g.ikon);
        d->setObjectName(QStringLiteral("blokGirdisi"));
        connect(d, &QPushButton::clicked, this, [this, eylem = g.eylem, onceKapat = g.onceKapat] {
            if (onceKapat)
                _once(eylem);
            else
                eylem();
        });
        iy->addWidget(d);
    }
    ic->hide(); // collapsed when built
    y->addWidget(ic);

    auto* donus = new QVariantAnimation(ok);
    donus->setDuration(150);
    connect(donus, &QVariantAnimation::valueChanged, ok, [ciz](const QVariant& aci) { ciz(aci.toInt()); });
    connect(baslikDugme, &QPushButton::clicked, ic, [ic, donus, ok] {
        const bool acik = !ic->isVisible();
        ic->setVisible(acik);
        donus->stop();
        donus->setStartValue(ok->property("aci").toInt());
        donus->setEndValue(acik ? 180 : 0);
        donus->start();
    });
    return blok;
}

QWidget* SolMenu::kullaniciBlogu()
{
    _kur();
    return _kullanici;
}

QWidget* SolMenu::yardimBlogu()
{
    _kur();
    return _yardim;
}

QList<QAbstractButton*> SolMenu::girdiler()
{
    _kur();
    return _panel->findChildren<QAbstractButton*>();
}

void SolMenu::_once(std::function<void()> eylem)
{
    // Every entry first closes the menu and any toast, then acts.
    kapat();
    Bildirim::hepsiniKapat();
    eylem();
}

void SolMenu::setMesajAdedi(int adet)
{
    _mesajAdedi = adet;
    if (_yardimRozet)
        _yardimRozet->setAdet(adet);
}

void SolMenu::setYenilikAdedi(int adet)
{
    _yenilikAdedi = adet;
    if (_hakkindaRozet)
        _hakkindaRozet->setAdet(adet);
}

void SolMenu::_yerlestir()
{
    QWidget* ust = parentWidget();
    setGeometry(ust->rect());
    const int genislik = std::min(304, ust->width() * 4 / 5);
    const bool soldan = ust->layoutDirection() == Qt::LeftToRight;
    _panel->setGeometry(soldan ? 0 : width() - genislik, 0, genislik, height());
}

void SolMenu::_hesapBlogunuKur()
{
    const KullaniciSolMenuWidget::Blok hesap = KullaniciSolMenuWidget::olustur();
    QList<Girdi> girdiler;
    for (const auto& g : hesap.girdiler)
        girdiler.append({g.yazi, g.ikon, [this, eylem = g.eylem] { eylem([this] { kapat(); }); }, g.menuyuOnceKapat});
    QWidget* yeni = _blok(Ikon::hesap, hesap.baslik, girdiler, nullptr);
    yeni->setObjectName(QStringLiteral("kullaniciBlogu"));
    auto* y = static_cast<QVBoxLayout*>(_panel->layout());
    if (_kullanici) {
        delete y->replaceWidget(_kullanici, yeni);
        _kullanici->deleteLater();
    } else {
        y->insertWidget(1, yeni);
    }
    _kullanici = yeni;
    if (_tur)
        _tur->keyKullanici = yeni;
}

void SolMenu::ac()
{
    if (!isVisible())
        _acan = OdakDonusu::simdiki();
    if (_panel)
        _hesapBlogunuKur();
    else
        _kur();
    _yerlestir();
    show();
    raise();
    // Keys go to the menu while it is open: to its first entry, with its
    // ring when the menu was opened by keys.
    const QList<QWidget*> duraklar = _duraklar();
    if (duraklar.isEmpty())
        setFocus(Qt::OtherFocusReason);
    else
        duraklar.first()->setFocus(_acan.isIsaretli() ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

QList<QWidget*> SolMenu::_duraklar() const
{
    QList<QWidget*> liste;
    if (!_panel)
        return liste;
    for (QWidget* w : _panel->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(_panel) && w->isEnabled())
            liste.append(w);
    }
    // In the order they show, top to bottom: the account block is built
    // anew at every opening, so its place in Qt's focus chain is not its
    // place on screen.
    std::stable_sort(liste.begin(), liste.end(), [this](QWidget* a, QWidget* b) {
        return a->mapTo(_panel, QPoint(0, 0)).y() < b->mapTo(_panel, QPoint(0, 0)).y();
    });
    return liste;
}

bool SolMenu::focusNextPrevChild(bool ileri)
{
    // Tab and Shift+Tab go round the menu's entries and never reach the
    // controls under it.
    SatirGezintisi::sirayla(_duraklar(), ileri);
    return true;
}

void SolMenu::kapat()
{
    // Before hiding, which would pass the focus on to the next control of
    // the window: it goes back to the control that opened the menu (the
    // menu button), unless an entry has moved it elsewhere meanwhile.
    QWidget* odak = QApplication::focusWidget();
    if (isVisible() && (!odak || odak == this || isAncestorOf(odak)))
        _acan.ver();
    _acan = {};
    hide();
}

void SolMenu::keyPressEvent(QKeyEvent* olay)
{
    if (Gezgin::isGeriTusu(olay)) {
        olay->accept();
        kapat();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void SolMenu::mouseReleaseEvent(QMouseEvent*)
{
    kapat();
}

void SolMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
}

bool SolMenu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize && isVisible() && _panel)
        _yerlestir();
    return false;
}

#include "moc_SolMenu.cpp"
