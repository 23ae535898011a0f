#include "help/ekran/OgreticiListeGorunumu.h"

#include "foundation/platform/InternetHelper.h"
#include "help/ekran/OgreticiAramaController.h"
#include "help/ekran/OgreticiCipleri.h"
#include "languages/DilGenel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

OgreticiListeGorunumu::OgreticiListeGorunumu(OgreticiAramaController& c, Konular konular, QWidget* parent)
    : QWidget(parent), _c(c), _konular(konular)
{
    _y = new QVBoxLayout(this);
    _y->setContentsMargins(0, 0, 0, 0);
    _y->setSpacing(0);
    connect(&c, &OgreticiAramaController::degisti, this, &OgreticiListeGorunumu::ciz);
}

void OgreticiListeGorunumu::ciz()
{
    while (QLayoutItem* item = _y->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const DilGenel& g = DilGenel::inst();
    auto cerceve = [this](const QString& baslik, OgreticiCipleri* cipler, const QString& ad) {
        auto* c = new Cerceve(cipler, baslik, nullptr, this);
        c->setObjectName(ad);
        _y->addWidget(c);
    };
    if (_konular == konularHep || (_konular == konularVarsa && !_c.gruplar().isEmpty())) {
        auto* cipler = new OgreticiCipleri;
        for (const OgreticiGrupEntity& grup : _c.gruplar())
            cipler->ekle(grup.ad, [this, grup] {
                if (_c.grupEkrani)
                    _c.grupEkrani(grup);
            });
        cerceve(g.konular(), cipler, QStringLiteral("konular"));
    }
    auto ogreticiCipleri = [this](const QList<OgreticiEntity>& liste) {
        auto* cipler = new OgreticiCipleri;
        for (const OgreticiEntity& o : liste)
            cipler->ekle(o.baslik, [this, o] {
                if (_c.ogreticiEkrani)
                    _c.ogreticiEkrani(o);
            });
        return cipler;
    };
    if (!_c.liste().populer.isEmpty())
        cerceve(g.populerOgreticiler(), ogreticiCipleri(_c.liste().populer), QStringLiteral("populer"));
    cerceve(g.tumOgreticiler(), ogreticiCipleri(_c.liste().tumu), QStringLiteral("tumu"));
    // A search that finds nothing is no reason to speak of the connection.
    const bool bos = _c.gruplar().isEmpty() && _c.liste().populer.isEmpty() && _c.liste().tumu.isEmpty()
                     && _c.aramaMetni.sessizDeger().isEmpty();
    if (QLabel* not_ = cevrimdisiNotu(bos, this))
        _y->insertWidget(0, not_);
    _y->addStretch();
}

QLabel* OgreticiListeGorunumu::cevrimdisiNotu(bool bos, QWidget* parent)
{
    if (!bos || InternetHelper::internetVar(false))
        return nullptr;
    auto* not_ = new QLabel(DilGenel::inst().ogreticilerIcinInternetGerekli(), parent);
    not_->setObjectName(QStringLiteral("cevrimdisiNotu"));
    not_->setWordWrap(true);
    not_->setAlignment(Qt::AlignCenter);
    not_->setContentsMargins(16, 16, 16, 16);
    return not_;
}

QWidget* OgreticiListeGorunumu::aramaAlani(OgreticiAramaController& c, QWidget* parent, QLineEdit** alanCikti)
{
    auto* kutu = new QWidget(parent);
    auto* y = new QHBoxLayout(kutu);
    y->setContentsMargins(10, 8, 10, 8);
    auto* alan = new QLineEdit(kutu);
    alan->setObjectName(QStringLiteral("aramaAlani"));
    alan->setPlaceholderText(DilGenel::inst().ara());
    alan->setClearButtonEnabled(false);
    alan->setMinimumHeight(34);
    alan->setText(c.aramaMetni.sessizDeger());
    auto* temizle = new QToolButton(kutu);
    temizle->setObjectName(QStringLiteral("aramaTemizle"));
    temizle->setText(QStringLiteral("✕"));
    temizle->setCursor(Qt::PointingHandCursor);
    temizle->setAutoRaise(true);
    y->addWidget(alan, 1);
    y->addWidget(temizle);
    QObject::connect(alan, &QLineEdit::textChanged, &c, [&c](const QString& t) { c.aramaMetni.set(t); });
    QObject::connect(temizle, &QToolButton::clicked, alan, [alan] { alan->clear(); });
    if (alanCikti)
        *alanCikti = alan;
    return kutu;
}
