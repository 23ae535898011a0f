/*
 * Offers two ways to take over an existing session, a scanned QR code or text entered by hand,
 * each in its own frame with links to a video and a document. The clicks start work in
 * BilgisayardanController, which calls back through the qrEkraniAc hook when it needs the scanning
 * page. Its isYukleniyor field drives the overlay. Its oturumAcildi signal closes the page with
 * true.
 */
#include "eokul/web_ekran/BilgisayardanEkran.h"

#include "eokul/web/BilgisayardanController.h"
#include "eokul/web_ekran/QrKodEkran.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Loader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* baglanti(const QString& ikon, const QString& metin, const QString& ad)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the icon or
    // text is not taken for another placeholder.
    auto* b = new QPushButton(QStringLiteral("%1  %2").arg(ikon, metin));
    b->setObjectName(ad);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton{color:#1565c0;text-decoration:underline;text-align:left;border:none;padding:6px;}"));
    return b;
}

// Makes a help button that opens a web address. The icon path is relative to the data folder and
// is resolved by Yapilandirma::varlik().
QPushButton* yardim(const QString& svg, const QString& metin, const QString& adres, const QString& ad)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(QIcon(Yapilandirma::varlik(svg)));
    b->setIconSize(QSize(20, 20));
    b->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:6px;}"));
    // The address is captured by value because the reference parameter is gone by the time the
    // button is clicked.
    QObject::connect(b, &QPushButton::clicked, b, [adres] { InternetHelper::webSayfasiniAc(adres); });
    return b;
}

// Both frames use this row, and the suffix keeps the object names apart: izleQr and okuQr in the
// first, izleElle and okuElle in the second. The same flag picks the matching video and document.
QWidget* yardimSatiri(bool isQr)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    const QString ek = isQr ? QStringLiteral("Qr") : QStringLiteral("Elle");
    h->addWidget(yardim(QStringLiteral("assets/_standart/svg/youtube.svg"), QStringLiteral("İzle"),
                        BilgisayardanController::yardimVideosu(isQr), QStringLiteral("izle") + ek));
    h->addStretch();
    h->addWidget(yardim(QStringLiteral("assets/_standart/svg/pdf.svg"), QStringLiteral("Oku"),
                        BilgisayardanController::yardimBelgesi(isQr), QStringLiteral("oku") + ek));
    return w;
}

} // namespace

BilgisayardanEkran::BilgisayardanEkran() : _c(controllerEkle(new BilgisayardanController))
{
    setAd(QStringLiteral("BilgisayardanEkran"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(QStringLiteral("Oturum Bilgisini Al"), EkranParcalari::geriDon(this)));

    // Gives the controller the scanned text as a future. Both paths add a result before finish(),
    // since a future finished without one would leave its reader with no value to take.
    _c->qrEkraniAc = [this]() -> QFuture<std::optional<QString>> {
        auto soz = std::make_shared<QPromise<std::optional<QString>>>();
        soz->start();
        QFuture<std::optional<QString>> f = soz->future();
        Gezgin* g = gezgin();
        // Without a navigator the answer is the same as for a scan that was given up.
        if (!g) {
            soz->addResult(std::nullopt);
            soz->finish();
            return f;
        }
        g->push(new QrKodEkran, {}, [soz](const QVariant& sonuc) {
            // A page closed without a result hands over an invalid variant. That and an empty text
            // both become nothing, so the controller never receives an empty code from here.
            soz->addResult(sonuc.isValid() && !sonuc.toString().isEmpty() ? std::optional<QString>(sonuc.toString())
                                                                          : std::nullopt);
            soz->finish();
        });
        return f;
    };

    auto* uygulama = new QWidget;
    auto* u = new QVBoxLayout(uygulama);
    QPushButton* qr = baglanti(QStringLiteral("▦"), QStringLiteral("QR kodu tara"), QStringLiteral("qrKoduTara"));
    connect(qr, &QPushButton::clicked, _c, [this] { baslat(_c->oturumuQrDanKaydet()); });
    u->addWidget(qr);
    u->addWidget(yardimSatiri(true));

    auto* tarayici = new QWidget;
    auto* t = new QVBoxLayout(tarayici);
    QPushButton* elle = baglanti(QStringLiteral("🗎"), QStringLiteral("Oturum bilgisini elden gir"), QStringLiteral("eldenGir"));
    connect(elle, &QPushButton::clicked, _c, [this] { baslat(_c->oturumuManuelKaydet()); });
    t->addWidget(elle);
    t->addWidget(yardimSatiri(false));

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(16, 16, 16, 16);
    g->addWidget(new Cerceve(uygulama, QStringLiteral("Uygulama Üzerinden")));
    g->addSpacing(16);
    g->addWidget(new Cerceve(tarayici, QStringLiteral("Tarayıcı Üzerinden")));
    // The stretch takes up the spare height and keeps the two frames at the top.
    g->addStretch();
    y->addWidget(govde, 1);

    // Created last and left out of the layout, so that it lies over the page instead of taking a
    // row in it.
    auto* yukleniyor = new Loader(this);
    yukleniyor->setObjectName(QStringLiteral("yukleniyor"));
    new Gozlemci(yukleniyor, [this, yukleniyor] { yukleniyor->setGorunur(_c->isYukleniyor.deger()); });

    // The page may no longer be on a navigator when the signal arrives, hence the test. The true
    // goes to whoever pushed the page; BilgiAliciEkran ignores it and waits just for the closing.
    connect(_c, &BilgisayardanController::oturumAcildi, this, [this] {
        if (gezgin())
            gezgin()->pop(QVariant(true));
    });
}

#include "moc_BilgisayardanEkran.cpp"
