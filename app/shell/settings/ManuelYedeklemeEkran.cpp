/*
 * Lays out one card with two sections, backup and restore, each an icon with a title, an
 * explanation and a flat button. A local helper builds both sections, and their buttons are wired
 * to the controller, which does the work and reports the outcome itself. The controller's busy
 * flag drives the overlay over the page; nothing else flows back here.
 */
#include "shell/settings/ManuelYedeklemeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/util/StringExtension.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "languages/DilGenel.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"
#include "shell/settings/ManuelYedeklemeController.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ManuelYedeklemeEkran::ManuelYedeklemeEkran()
{
    setAd(QStringLiteral("ManuelYedeklemeEkran"));
    _c = controllerEkle(new ManuelYedeklemeController);
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.manuelYedekleme(), EkranParcalari::geriDon(this)));
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(12, 12, 12, 12);
    auto* kart = EkranParcalari::kart(this);
    auto* ky = new QVBoxLayout(kart);
    ky->setContentsMargins(16, 12, 16, 12);
    // Appends one section to the card's layout and returns its button for the caller to connect.
    // Sections appear in the order of the calls, which is why the separator is added between the
    // two.
    auto bolum = [&](Ikon ikon, const QString& baslik, const QString& metin, const QString& dugmeYazi, const QString& ad) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(EkranParcalari::SATIR_ARALIK);
        auto* resim = new QLabel(kart);
        resim->setObjectName(QStringLiteral("ikon"));
        // The pixmap is rendered for the screen's pixel ratio, so it stays sharp on dense
        // displays. Its colour is chosen once, when the page is built: white on a dark theme, the
        // main colour otherwise.
        resim->setPixmap(Ikonlar::pixmap(ikon, EkranParcalari::isKoyu() ? QColor(Qt::white) : EkranParcalari::anaRenk(),
                                         EkranParcalari::SATIR_IKON, devicePixelRatioF()));
        satir->addWidget(resim);
        auto* b = new QLabel(baslik, kart);
        b->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:16px;font-weight:600;")));
        b->setAlignment(Tema::bas());
        // The stretch gives the title all the width the icon leaves.
        satir->addWidget(b, 1);
        ky->addLayout(satir);
        auto* m = new QLabel(metin, kart);
        m->setWordWrap(true);
        m->setAlignment(Tema::bas());
        m->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
        ky->addWidget(m);
        auto* d = new QPushButton(dugmeYazi, kart);
        // The object name is separate from the visible text, so the button can be found whatever
        // the language.
        d->setObjectName(ad);
        d->setFlat(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setStyleSheet(QStringLiteral("QPushButton{color:%1;font-weight:700;border:none;padding:8px;}").arg(Tema::vurgu().name()));
        ky->addWidget(d, 0, Qt::AlignRight);
        return d;
    };
    auto* yedekle = bolum(Ikon::bulut, g.yedekOlustur(), StringExtension::cumleleriBirlestir(g.yedekOlustur(), g.yedeklemeAciklama()),
                          g.yedekle(), QStringLiteral("yedekle"));
    // The lambda is needed: `clicked` carries a bool, which cannot become the `bitti` function,
    // and a member pointer would not apply its default argument.
    connect(yedekle, &QPushButton::clicked, _c, [this] { _c->yedekle(); });
    auto* ayrac = new QFrame(kart);
    ayrac->setFrameShape(QFrame::HLine);
    ky->addWidget(ayrac);
    auto* geri = bolum(Ikon::solaDondur, g.yedegiGeriYukle(), g.yedekGeriYukleAciklama(), g.yedegiGeriYukle(),
                       QStringLiteral("yedegiGeriYukle"));
    // This slot takes no arguments, so Qt drops the bool and it can be connected directly.
    connect(geri, &QPushButton::clicked, _c, &ManuelYedeklemeController::yedegiGeriYukle);
    govde->addWidget(kart);
    govde->addStretch();
    y->addLayout(govde, 1);
    auto* katman = new Loader(this);
    katman->setAnimasyonlu(false);
    // Reads the flag on each run, so the overlay follows the controller's current state.
    new Gozlemci(katman, [this, katman] { katman->setGorunur(_c->mesgul.deger()); });
}

#include "moc_ManuelYedeklemeEkran.cpp"
