/*
 * Shows the editor's rows in a list that makes widgets on demand and links the bar's buttons to
 * saving and to changing the reference. The navigator's argument is handed to the controller when
 * the page is shown; the controller then loads, and its observables drive the title, the busy
 * indicator and the list. Each change of the shown rows wraps them in new records for the list.
 */
#include "languages/ekran/DilDuzenleEkran.h"

#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilItemWidget.h"
#include "languages/ekran/DilSecimEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text of the edited language as a record of the list, with its place
// among the shown ones (the row's number).
struct DilEditKayit : Esitlenebilir
{
    DilEditKayit(DilEditPtr veri, int sira) : veri(std::move(veri)), sira(sira) {}
    // Records are equal when they hold the same DilEditData object, whatever their place. A
    // filtered row is thus recognised as the same one, while rows loaded anew count as different
    // even if their texts match.
    bool isEsit(const Esitlenebilir& d) const override
    {
        auto* o = dynamic_cast<const DilEditKayit*>(&d);
        return o && o->veri == veri;
    }
    void setKopya(const Esitlenebilir&) override {}
    DilEditPtr veri;
    int sira;
};

} // namespace

DilDuzenleEkran::DilDuzenleEkran()
{
    setAd(QStringLiteral("DilDuzenleEkran"));
    _c = controllerEkle(new DilDuzenleController);
    _c->dilSecici = [this](DilDuzenleController::Yanit yanit) { DilSecimEkran::sec(this, std::move(yanit)); };
    // The null flag asks for the search as a field under the bar, without a search icon.
    kur({nullptr, [this](const QString& metin) { _c->onAra(metin); }});
}

void DilDuzenleEkran::showEvent(QShowEvent* olay)
{
    // The argument is set by the navigator before the page is shown.
    if (!_c->arguman && arguman().canConvert<DilDuzenleControllerArgument>())
        _c->arguman = arguman().value<DilDuzenleControllerArgument>();
    DilAramaSayfasi::showEvent(olay);
}

QString DilDuzenleEkran::baslikMetni() const
{
    // Read without subscribing; the observer in govdeKur() keeps the label up to date once the
    // controller sets the language's name.
    return _c->baslik.sessizDeger();
}

QList<QWidget*> DilDuzenleEkran::eylemler()
{
    const DilGenel& g = DilGenel::inst();
    auto* referans = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::solaDondur, Qt::white), g.kaynakDiliSecin());
    referans->setObjectName(QStringLiteral("referansDugmesi"));
    connect(qobject_cast<QAbstractButton*>(referans), &QAbstractButton::clicked, this, [this] { _c->kaydetVeReferansSec(); });
    QToolButton* kaydet = EkranParcalari::baslikDugmesi(g.kaydet(), g.kaydet());
    kaydet->setObjectName(QStringLiteral("kaydetDugmesi"));
    connect(kaydet, &QToolButton::clicked, this, [this] { _c->onKaydet(); });
    return {referans, kaydet};
}

void DilDuzenleEkran::govdeKur(QVBoxLayout* y)
{
    // Only the rows near the view are made; an edit goes into its text at
    // once, so a row dropped while scrolling loses nothing.
    _liste = new AnimasyonluListe(
        _anahtar,
        [this](const KayitPtr& k) {
            // The cast holds because _yenile() fills this list with DilEditKayit records alone.
            const auto* d = static_cast<const DilEditKayit*>(k.get());
            return new DilItemWidget(d->veri, d->sira);
        },
        std::nullopt, new QWidget, this);
    _liste->setObjectName(QStringLiteral("liste"));
    y->addWidget(_liste, 1);

    _loader = new Loader(this);
    new Gozlemci(_loader, [this] { _loader->setGorunur(_c->isMesgul.deger()); });
    new Gozlemci(this, [this] { baslikYazisi()->setText(_c->baslik.deger()); });
    new Gozlemci(_liste, [this] {
        // This read subscribes the observer to the list; _yenile() itself reads the value
        // silently.
        _c->gosterilenler.deger();
        _yenile();
    });
}

// Covers just the rows that currently have a widget, which can be fewer than the texts in the
// controller.
QList<DilItemWidget*> DilDuzenleEkran::satirlar() const
{
    QList<DilItemWidget*> sonuc;
    for (QWidget* w : _liste->satirlar()) {
        if (auto* s = qobject_cast<DilItemWidget*>(w))
            sonuc << s;
    }
    return sonuc;
}

void DilDuzenleEkran::_yenile()
{
    const QList<DilEditPtr>& liste = _c->gosterilenler.sessizDeger();
    QList<KayitPtr> kayitlar;
    kayitlar.reserve(liste.size());
    // The place is counted from 0 within the shown rows, so it changes with the search.
    for (qsizetype i = 0; i < liste.size(); ++i)
        kayitlar.append(std::make_shared<DilEditKayit>(liste.at(i), int(i)));
    // A new result starts at the top; otherwise a short one could follow a position far down the
    // earlier list.
    _liste->kaydirmaCubugu()->setValue(0);
    _liste->state()->goster(kayitlar);
}

#include "moc_DilDuzenleEkran.cpp"
