/*
 * Shows a static page with a scanning hint and a notice that no scanner is present. It has no
 * controller and never pops a result itself, so BilgisayardanEkran's hook turns its closing into
 * "no code".
 */
#include "eokul/web_ekran/QrKodEkran.h"

#include "eokul/web/BilgisayardanController.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"

#include <QLabel>
#include <QVBoxLayout>

QrKodEkran::QrKodEkran()
{
    setAd(QStringLiteral("QrKodEkran"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(QStringLiteral("Oturum Kodunu Tara"), EkranParcalari::geriDon(this)));

    auto* aciklama = new QLabel;
    aciklama->setObjectName(QStringLiteral("qrAciklama"));
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setWordWrap(true);
    aciklama->setStyleSheet(QStringLiteral("background:white;color:black;padding:12px;"));
    // The label reads this as rich text, so both inserted texts are escaped; otherwise a "<" or
    // "&" in them would be taken as markup.
    aciklama->setText(QStringLiteral("<span style='color:#1565c0;text-decoration:underline'>%1</span> %2")
                          .arg(BilgisayardanController::aracAdi().toHtmlEscaped(), DilGenel::inst().qrKoduTarayin().toHtmlEscaped()));
    y->addWidget(aciklama);

    auto* yok = new QLabel(Dil::inst().eokulQrTarayiciYok());
    yok->setObjectName(QStringLiteral("tarayiciYok"));
    yok->setAlignment(Qt::AlignCenter);
    yok->setWordWrap(true);
    yok->setMargin(24);
    // The stretch gives the notice the remaining height, which centres it below the hint.
    y->addWidget(yok, 1);
}

#include "moc_QrKodEkran.cpp"
