/*
 * Shows the how-to steps as rows and leads a click on one to its video or illustrated tutorial.
 * The watcher rebuilds the whole card through _doldur from the controller's liste. A click goes to
 * simdiOgren, which asks for an alternative if the step has some, then for the way of learning,
 * and ends by opening something or giving a warning; an empty answer from either dialog ends it
 * silently.
 */
#include "help/ekran/KullanimEkran.h"

#include "engine/state/Gozlemci.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/Tema.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A state text this long does not fit beside the hint: its icon stands instead.
constexpr int UZUN_DURUM = 15;

// Null for an unknown state, in which case the row gets no mark; otherwise the label belongs to
// ust.
QLabel* durumIsareti(GerceklesmeDurumType durum, QWidget* ust)
{
    if (durum == GerceklesmeDurumType::bilinmiyor)
        return nullptr;
    const bool yapildi = durum == GerceklesmeDurumType::yapildi;
    const DilGenel& g = DilGenel::inst();
    const QString metin = yapildi ? g.yapildi() : g.yapilmadi();
    const QColor renk = yapildi ? Tema::yesil() : Tema::kirmizi();
    auto* etiket = new QLabel(ust);
    etiket->setObjectName(QStringLiteral("durum"));
    // Fourteen characters still stand as text; from fifteen on the icon is used and the full text
    // moves to the tooltip.
    if (metin.size() >= UZUN_DURUM) {
        etiket->setPixmap(Ikonlar::pixmap(yapildi ? Ikon::onay : Ikon::uyari, renk, 18));
        etiket->setToolTip(metin);
    } else {
        etiket->setText(metin);
        etiket->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("color:%1;font-size:12px;font-weight:600;").arg(renk.name())));
    }
    return etiket;
}

} // namespace

KullanimEkran::KullanimEkran()
{
    setAd(QStringLiteral("KullanimEkran"));
    _c = controllerEkle(new KullanimController);
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.nasilKullanilir(), EkranParcalari::geriDon(this)));
    QVBoxLayout* icY = EkranParcalari::kaydirmaliAlan(y, this, std::nullopt);
    QWidget* ic = icY->parentWidget();
    _kart = EkranParcalari::kart(ic);
    _kartY = new QVBoxLayout(_kart);
    _kartY->setContentsMargins(0, 4, 0, 4);
    _kartY->setSpacing(0);
    icY->addWidget(_kart);
    icY->addStretch();

    new Gozlemci(_kart, [this] {
        _c->liste.deger();
        _doldur();
    });
}

void KullanimEkran::_doldur()
{
    // Deleting a layout item does not delete its widget, so both are released. deleteLater keeps
    // an old row alive until control is back in the event loop, in case it is still handling an
    // event.
    while (QLayoutItem* oge = _kartY->takeAt(0)) {
        if (QWidget* w = oge->widget())
            w->deleteLater();
        delete oge;
    }
    // These pointers would dangle once the old rows are deleted.
    _satirlar.clear();
    const DilGenel& g = DilGenel::inst();
    const QList<KullanimData>& liste = _c->liste.sessizDeger();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const KullanimData& k = liste.at(i);
        auto* satir = EkranParcalari::satir(k.siraAd + QLatin1Char(' ') + k.ad, QString(), _kart);
        satir->setObjectName(QStringLiteral("kullanimSatiri"));
        // The hint at the start, the state mark at the end, under the name.
        auto* alt = satir->findChild<QLabel*>(QStringLiteral("altYazi"));
        // Relies on satir creating this label even for an empty subtitle.
        alt->setText(g.ogrenmekIcinDokunun());
        alt->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:12px;color:%1;").arg(Tema::vurgu().name())));
        alt->setVisible(true);
        // The cast holds as long as satir lays its row out in a QHBoxLayout.
        if (QLabel* durum = durumIsareti(k.durum, satir))
            static_cast<QHBoxLayout*>(satir->layout())->addWidget(durum, 0, Qt::AlignBottom);
        satir->setMinimumHeight(62);
        // The step is copied, so a click still has its data after the list is replaced.
        connect(satir, &QPushButton::clicked, this, [k] { simdiOgren(k); });
        _kartY->addWidget(satir);
        _satirlar << satir;
        if (i + 1 < liste.size()) {
            auto* ayrac = new QFrame(_kart);
            ayrac->setFrameShape(QFrame::HLine);
            ayrac->setStyleSheet(QStringLiteral("color:rgba(0,0,0,30);"));
            _kartY->addWidget(ayrac);
        }
    }
}

// Answers a reference, so assigning to the result installs the opener; it is empty until then.
std::function<void(int)>& KullanimEkran::ogreticiAcici()
{
    static std::function<void(int)> acici;
    return acici;
}

void KullanimEkran::simdiOgren(const KullanimData& veri)
{
    const DilGenel& g = DilGenel::inst();
    KullanimData adim = veri;
    if (!veri.altGruplar.isEmpty()) {
        MenuElemanListe alternatifler;
        // The index is the item's value, so choosing the second alternative gives 1 and picks
        // altGruplar[1].
        for (int i = 0; i < veri.altGruplar.size(); ++i)
            alternatifler.append(MenuEleman::yap(i, veri.altGruplar[i].ad));
        const MenuElemanPtr secilen = ListeDialog::radioDialog(g.alternatifler(), alternatifler);
        if (!secilen)
            return;
        // The alternative replaces the whole step: video address and tutorial number both come
        // from it below.
        adim = veri.altGruplar[secilen->deger.toInt()];
    }
    const MenuElemanPtr yol = ListeDialog::radioDialog(
        g.yontemSecin(), {MenuEleman::yap(1, g.videosunuIzle()), MenuEleman::yap(2, g.resimliOgreticiIle())});
    if (!yol)
        return;
    if (yol->deger.toInt() == 1) {
        if (adim.videoUrl.trimmed().isEmpty())
            Bildirim::uyari(g.buAdimIcinVideoYok());
        else
            InternetHelper::webSayfasiniAc(adim.videoUrl);
        return;
    }
    // An installed opener takes over completely; the database and the warnings below are not
    // reached.
    if (ogreticiAcici()) {
        ogreticiAcici()(adim.ogreticiId);
        return;
    }
    VeritabaniSistem& vt = VeritabaniSistem::inst();
    if (vt.isAcik()) {
        // A tutorial that is not found falls through to the warnings, as a closed database does.
        if (const std::optional<OgreticiEntity> ogretici = vt.ogretici().getirFromUid(adim.ogreticiId)) {
            OgreticiEkranlari::detayEkraniAc(*ogretici, 0);
            return;
        }
    }
    // Tutorials come from the service: when it was not reached that is the
    // reason, otherwise this one is simply not among them.
    if (OgreticiKontrolServis::inst().isUlasilamadi())
        Bildirim::uyari(g.ogreticilerIcinInternetGerekli());
    else
        Bildirim::uyari(g.itemBulunamadi(g.ogretici()));
}

#include "moc_KullanimEkran.cpp"
