#include "help/ekran/KullanimEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/platform/PlatformServis.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "help/servis/KullanimServis.h"
#include "foundation/ui/Bildirim.h"
#include "shell/parts/ListeDialog.h"
#include "languages/DilGenel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

KullanimEkran::KullanimEkran()
{
    setAd(QStringLiteral("KullanimEkran"));
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.nasilKullanilir(), EkranParcalari::geriDon(this)));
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

    _liste = KullanimServis::inst().getKullanimListe();
    for (int i = 0; i < _liste.size(); ++i) {
        const KullanimData& k = _liste[i];
        QString durum;
        if (k.durum == GerceklesmeDurumType::yapildi)
            durum = QStringLiteral("<span style='color:#2E7D32'>%1</span>").arg(g.yapildi().size() >= 15 ? QStringLiteral("✔") : g.yapildi());
        else if (k.durum == GerceklesmeDurumType::yapilmadi)
            durum = QStringLiteral("<span style='color:#C62828'>%1</span>").arg(g.yapilmadi().size() >= 15 ? QStringLiteral("⚠") : g.yapilmadi());
        auto* satir = EkranParcalari::satir(k.siraAd + QLatin1Char(' ') + k.ad, QString(), kart);
        auto* alt = new QLabel(QStringLiteral("<span style='color:%1'>%2</span>&nbsp;&nbsp;%3")
                                   .arg(EkranParcalari::anaRenk().name(), g.ogrenmekIcinDokunun(), durum), satir);
        alt->setObjectName(QStringLiteral("durum"));
        satir->findChild<QLabel*>(QStringLiteral("altYazi"))->setText(alt->text());
        satir->findChild<QLabel*>(QStringLiteral("altYazi"))->setVisible(true);
        delete alt;
        satir->setMinimumHeight(62);
        connect(satir, &QPushButton::clicked, this, [k] { simdiOgren(k); });
        kartY->addWidget(satir);
        if (i + 1 < _liste.size()) {
            auto* ayrac = new QFrame(kart);
            ayrac->setFrameShape(QFrame::HLine);
            ayrac->setStyleSheet(QStringLiteral("color:rgba(0,0,0,30);"));
            kartY->addWidget(ayrac);
        }
    }
    icY->addWidget(kart);
    icY->addStretch();
    alan->setWidget(ic);
    y->addWidget(alan, 1);
}

void KullanimEkran::simdiOgren(const KullanimData& veri)
{
    const DilGenel& g = DilGenel::inst();
    KullanimData adim = veri;
    if (!veri.altGruplar.isEmpty()) {
        MenuElemanListe alternatifler;
        for (int i = 0; i < veri.altGruplar.size(); ++i)
            alternatifler.append(MenuEleman::yap(i, veri.altGruplar[i].ad));
        const MenuElemanPtr secilen = ListeDialog::radioDialog(g.alternatifler(), alternatifler);
        if (!secilen)
            return;
        adim = veri.altGruplar[secilen->deger.toInt()];
    }
    const MenuElemanPtr yol = ListeDialog::radioDialog(
        g.yontemSecin(), {MenuEleman::yap(1, g.videosunuIzle()), MenuEleman::yap(2, g.resimliOgreticiIle())});
    if (!yol)
        return;
    if (yol->deger.toInt() == 1) {
        if (adim.videoUrl.isEmpty() || !PlatformServis::inst().urlAc(QUrl(adim.videoUrl)))
            Bildirim::uyari(g.islemGerceklestirilemedi());
        return;
    }
    // The picture tutorials' detail screen comes with a later part of the program.
    EkranYok::bildir();
}
