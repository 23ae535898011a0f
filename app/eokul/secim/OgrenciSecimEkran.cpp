#include "eokul/secim/OgrenciSecimEkran.h"

#include "eokul/secim/OgrenciSecimController.h"
#include "eokul/secim/SinifSecimWidget.h"
#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "languages/DilGenel.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/WidgetSilici.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

OgrenciSecimEkran::OgrenciSecimEkran() : _c(controllerEkle(new OgrenciSecimController))
{
    _c->argumanAl = [this] { return arguman(); };
    _c->kapat = EkranParcalari::sonuclaDon(this);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    AppBarOzel::Secenekler s;
    auto* kapatDugme = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white)));
    kapatDugme->setObjectName(QStringLiteral("kapatDugmesi"));
    connect(kapatDugme, &QToolButton::clicked, _c, &OgrenciSecimController::onKapat);
    s.bas = kapatDugme;
    s.baslik = AppBarOzel::baslikYazisi(QStringLiteral("Öğrenci Seç"));
    QToolButton* tamam = EkranParcalari::baslikDugmesi(DilGenel::inst().tamam(), DilGenel::inst().tamam());
    tamam->setObjectName(QStringLiteral("tamamDugmesi"));
    connect(tamam, &QToolButton::clicked, _c, &OgrenciSecimController::onTamam);
    s.eylemler = {tamam};
    y->addWidget(new AppBarOzel(s, this));

    auto* sayfa = new QWidget;
    auto* sy = new QVBoxLayout(sayfa);
    sy->setContentsMargins(12, 12, 12, 12);
    _kart = EkranParcalari::kart();
    _kart->setVisible(false);
    auto* ky = new QVBoxLayout(_kart);
    auto* baslik = new QLabel;
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setStyleSheet(QStringLiteral("font-weight:bold;"));
    baslik->setAlignment(GenelAyar::inst().alignmentLeft() | Qt::AlignVCenter);
    const QString metin = QStringLiteral("Bilgileri Alınacak Öğrencileri Seçin");
    baslik->setToolTip(metin);
    baslik->setText(metin);
    baslik->setMinimumWidth(10);
    ky->addWidget(baslik);
    ky->addWidget(EkranParcalari::ayrac());
    _satirlar = new QVBoxLayout;
    _satirlar->setSpacing(0);
    ky->addLayout(_satirlar);
    sy->addWidget(_kart);
    sy->addStretch();
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(sayfa);
    y->addWidget(kaydirma, 1);

    connect(_c, &OgrenciSecimController::siniflarDegisti, this, [this] { _siniflariCiz(); });
}

void OgrenciSecimEkran::_siniflariCiz()
{
    // Every row is drawn afresh from its record.
    WidgetSilici::duzeniBosalt(_satirlar);
    for (const SinifDataPtr& s : _c->siniflar) {
        _satirlar->addWidget(new SinifSecimWidget(s));
        _satirlar->addWidget(EkranParcalari::ayrac());
    }
    _kart->setVisible(true);
}
