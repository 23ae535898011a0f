#include "shell/settings/AyarlarEkran.h"

#include "engine/state/Gezgin.h"
#include "help/ekran/EkranParcalari.h"
#include "help/ekran/EkranYok.h"
#include "languages/DilGenel.h"
#include "shell/settings/DataIslemleriEkran.h"
#include "shell/settings/SecimDialogu.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

AyarlarEkran::AyarlarEkran()
{
    setAd(QStringLiteral("AyarlarEkran"));
    controllerEkle(new AyarlarController);
    _kur();
}

void AyarlarEkran::_kur()
{
    const DilGenel& g = DilGenel::inst();
    _satirlar = AyarSatirlari::liste();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(g.ayarlar(), [this] {
        if (gezgin())
            gezgin()->pop();
    }));
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    auto* icY = new QVBoxLayout(ic);
    icY->setContentsMargins(12, 12, 12, 12);
    auto* kart = EkranParcalari::kart(ic);
    auto* kartY = new QVBoxLayout(kart);
    kartY->setContentsMargins(0, 4, 0, 4);
    kartY->setSpacing(0);

    auto ayracEkle = [kart, kartY] {
        auto* a = new QFrame(kart);
        a->setFrameShape(QFrame::HLine);
        a->setStyleSheet(QStringLiteral("color:rgba(0,0,0,25);"));
        kartY->addWidget(a);
    };
    auto satirEkle = [&](const QString& ad, const QString& ikon, const QString& baslik, const QString& alt) {
        auto* d = EkranParcalari::satir(ikon + QStringLiteral("   ") + baslik, alt, kart);
        d->setObjectName(ad);
        kartY->addWidget(d);
        connect(d, &QPushButton::clicked, this, [this, ad] { satiraDokun(ad); });
        return d;
    };

    // 1. The language row: the language settings screen comes with the languages part.
    satirEkle(QStringLiteral("DilAyarWidget"), QStringLiteral("🌐"), g.dil(), g.dilAyarlari());
    for (const AyarSatiri& s : _satirlar) {
        ayracEkle();
        satirEkle(s.ad, s.ikon, s.baslik, s.altBaslik());
    }
    ayracEkle();
    satirEkle(QStringLiteral("dataIslemleri"), QStringLiteral("☁"), g.dataIslemleri(), g.datalariYonetin());
    icY->addWidget(kart);
    icY->addStretch();
    alan->setWidget(ic);
    y->addWidget(alan, 1);
}

QPushButton* AyarlarEkran::satirDugmesi(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

void AyarlarEkran::satiraDokun(const QString& ad)
{
    if (ad == QLatin1String("dataIslemleri")) {
        if (gezgin())
            gezgin()->push(new DataIslemleriEkran);
        return;
    }
    if (ad == QLatin1String("DilAyarWidget")) {
        EkranYok::bildir();
        return;
    }
    for (const AyarSatiri& s : std::as_const(_satirlar)) {
        if (s.ad != ad)
            continue;
        const std::optional<int> secim = SecimDialogu::sor(s.baslik, s.secenekler, s.deger());
        if (!secim)
            return;
        // A redraw may rebuild this screen: keep what is needed before it.
        QPointer<QPushButton> dugme = satirDugmesi(ad);
        const AyarSatiri satir = s;
        if (satir.sec(*secim) && dugme) {
            if (auto* alt = dugme->findChild<QLabel*>(QStringLiteral("altYazi"))) {
                alt->setText(satir.altBaslik());
                alt->setVisible(!alt->text().isEmpty());
            }
        }
        return;
    }
}
