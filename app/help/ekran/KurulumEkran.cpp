/*
 * Builds a page of three answer tiles, each bound to one of the page's own methods. Two answers
 * take the same path: a message, then popping the page with true. The third sets a flag and shows
 * a message without popping, so another answer can still be chosen. The tiles come from a helper
 * that renders each SVG for the screen's pixel density.
 */
#include "help/ekran/KurulumEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "shell/parts/EkranParcalari.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/config/Yapilandirma.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// Leaves olumsuzYazi unset and drops the result, since the callers go on the same way however the
// dialog ends.
void mesaj(const QString& baslik, const QString& metin)
{
    DialogArgumanlari a;
    a.baslik = baslik;
    a.mesaj = metin;
    a.olumluYazi = DilGenel::inst().tamam();
    Dialoglar::goster(a);
}

// One answer: its picture in its own colours and its text, both from the
// reading start. The answer's dialog opens in the middle of the window, so
// content centred in the tile would vanish under it and leave blank tiles.
QPushButton* secenek(const QString& yazi, const QString& resim, QWidget* ust)
{
    auto* d = new QPushButton(ust);
    d->setObjectName(QStringLiteral("secenek"));
    d->setCursor(Qt::PointingHandCursor);
    d->setMinimumHeight(96);
    d->setAccessibleName(yazi);
    const bool koyu = EkranParcalari::isKoyu();
    // Serves both the text and the hover or focus border: white when isKoyu() holds, the main
    // colour otherwise.
    const QColor on = koyu ? QColor(Qt::white) : EkranParcalari::anaRenk();
    d->setStyleSheet(QStringLiteral("#secenek{background:%1;border-radius:16px;border:2px solid transparent;outline:none;}"
                                    "#secenek:hover,#secenek:focus{border-color:%2;}")
                         .arg(Tema::kart().name(), on.name()));
    auto* y = new QHBoxLayout(d);
    y->setContentsMargins(16, 12, 16, 12);
    y->setSpacing(16);
    auto* resimEtiket = new QLabel(d);
    resimEtiket->setObjectName(QStringLiteral("resim"));
    resimEtiket->setFixedSize(56, 56);
    QSvgRenderer cizici(Yapilandirma::varlik(resim));
    // An unreadable picture leaves the label empty, but its fixed 56 by 56 size still keeps the
    // texts of the tiles lined up.
    if (cizici.isValid()) {
        const qreal oran = d->devicePixelRatioF();
        // The pixmap holds real pixels while the painter works in logical ones: at a ratio of 2 it
        // is 112 by 112 and still drawn as 56 by 56, so the picture stays sharp.
        QPixmap p(QSize(56, 56) * oran);
        p.setDevicePixelRatio(oran);
        p.fill(Qt::transparent);
        QPainter boya(&p);
        cizici.render(&boya, QRectF(0, 0, 56, 56));
        boya.end();
        resimEtiket->setPixmap(p);
    }
    y->addWidget(resimEtiket);
    auto* etiket = new QLabel(yazi, d);
    etiket->setObjectName(QStringLiteral("yazi"));
    etiket->setAlignment(Tema::bas());
    etiket->setWordWrap(true);
    etiket->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("color:%1;font-size:20px;background:transparent;").arg(on.name())));
    y->addWidget(etiket, 1);
    return d;
}

} // namespace

KurulumEkran::KurulumEkran()
{
    setAd(QStringLiteral("KurulumEkran"));
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.mesleginizNedir(), nullptr));
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(24, 24, 24, 24);
    govde->setSpacing(16);
    const struct { QString yazi; const char* resim; void (KurulumEkran::*eylem)(); } secenekler[] = {
        {g.benBirOgretmenim(), "assets/_standart/svg/ogretmen_meslek.svg", &KurulumEkran::ogretmen},
        {g.benOkulYoneticisiyim(), "assets/_standart/svg/okul_muduru_meslek.svg", &KurulumEkran::okulYoneticisi},
        {g.diger(), "assets/_standart/svg/diger_meslek.svg", &KurulumEkran::diger},
    };
    for (const auto& s : secenekler) {
        auto* dugme = secenek(s.yazi, QString::fromLatin1(s.resim), this);
        // connect copies the member pointer, so the local table may go out of scope after the
        // constructor.
        connect(dugme, &QPushButton::clicked, this, s.eylem);
        govde->addWidget(dugme);
        _secenekler.append(dugme);
    }
    govde->addStretch();
    y->addLayout(govde, 1);
    // Keys choose from the first answer on (else the first Tab leaves the screen).
    setIlkAlan(_secenekler.first(), true);
}

void KurulumEkran::ogretmen()
{
    // The page pops only after the message has been closed; outside a navigator just the message
    // shows.
    mesaj(DilGenel::inst().uygulamaIle(), Dil::inst().hakkindaAciklama());
    if (gezgin())
        gezgin()->pop(true);
}

void KurulumEkran::okulYoneticisi()
{
    ogretmen();
}

void KurulumEkran::diger()
{
    // The flag is set before the dialog opens, so it does not depend on how the message is
    // answered.
    if (GenelAyar::inst().isInit())
        GenelAyar::inst().ayarServis().setIsHedefKitleDisindanKullanici();
    mesaj(DilGenel::inst().sil(), DilGenel::inst().ogretmenDegilsenizAppSilin());
}

#include "moc_KurulumEkran.cpp"
