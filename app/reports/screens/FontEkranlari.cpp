/*
 * Lets the user pick a font through two stacked screens, opened from a settings row.
 * FontAyarWidget pushes GrupEkran, a click there pushes DetayEkran with the group as its argument,
 * and a click on a family starts the download in DetayController. The chosen family then travels
 * back as the screens' result: DetayEkran closes with it, GrupEkran passes it on by closing too,
 * and the row reads its font name afresh. Both screens redraw their cards whenever the
 * controller's list changes.
 */
#include "reports/screens/FontEkranlari.h"

#include "engine/state/Gezgin.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "reports/fonts/FontServis.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/EkranYok.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QLabel>
#include <QAbstractButton>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

QString baslik()
{
    return DilGenel::inst().itemSec(DilGenel::inst().font());
}

QToolButton* onizleme(QWidget* ust)
{
    auto* b = EkranParcalari::baslikDugmesi(DilGenel::inst().onizleme(), DilGenel::inst().onizleme(), ust);
    QObject::connect(b, &QToolButton::clicked, ust, [] { fontOnizlemeAc(); });
    return b;
}

// A clickable card as tall as its texts.
class KartDugmesi : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton has no painting of its own. Just the rounded background is drawn here; the
    // texts are child labels that paint themselves on top.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().base());
        p.drawRoundedRect(rect(), 12, 12);
    }
};

// A card: the name in upper case in the secondary colour, the sample below at 30 points.
QAbstractButton* kart(const QString& ad, const QString& ornek, QWidget* ust)
{
    auto* b = new KartDugmesi(ust);
    b->setObjectName(ad);
    b->setCursor(Qt::PointingHandCursor);
    auto* y = new QVBoxLayout(b);
    y->setContentsMargins(16, 12, 16, 12);
    auto* a = new QLabel(StringExtension::buyukHarf(ad), b);
    a->setFont(Tema::yazi(18, QFont::Medium));
    a->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::ikincil().name()));
    auto* o = new QLabel(ornek, b);
    QFont f = o->font();
    f.setPointSizeF(30);
    o->setFont(f);
    // One line, cut at the card's edge rather than widening the list.
    o->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    o->setMinimumWidth(1);
    y->addWidget(a);
    y->addWidget(o);
    return b;
}

// The returned layout takes the cards, while the title bar sits in the outer one. That is why
// emptying the returned layout on a redraw leaves the bar in place.
QVBoxLayout* sayfaKur(Sayfa* sayfa, QWidget* cubuk)
{
    auto* y = new QVBoxLayout(sayfa);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(cubuk);
    return EkranParcalari::kaydirmaliAlan(y, sayfa, 10);
}

void temizle(QVBoxLayout* liste)
{
    WidgetSilici::duzeniBosalt(liste);
}

} // namespace

GrupEkran::GrupEkran()
{
    setAd(QStringLiteral("GrupEkran"));
    _c = controllerEkle(new GrupController);
    _liste = sayfaKur(this, EkranParcalari::baslikCubugu(baslik(), EkranParcalari::geriDon(this), {onizleme(this)}));
    _c->fontSec = [this](const FontGrupData& grup) {
        if (!gezgin())
            return;
        gezgin()->push(new DetayEkran, QVariant::fromValue(DetayControllerArguments{grup}),
                       [this](const QVariant& sonuc) {
                           // Going back without a choice brings no family, so the group list stays
                           // open. The navigator is asked for again because this runs long after
                           // the push.
                           if (sonuc.canConvert<FontAileData>() && gezgin()) {
                               Bildirim::hepsiniKapat();
                               gezgin()->pop(sonuc);
                           }
                       });
    };
    _c->gruplar.dinle(this, [this](const QList<FontGrupData>&) { _ciz(); });
}

void GrupEkran::_ciz()
{
    // The stretch from the last drawing is an item of this layout too, so it is cleared with the
    // cards and added again at the end.
    temizle(_liste);
    for (const FontGrupData& grup : _c->gruplar.sessizDeger()) {
        auto* k = kart(grup.subset, grup.ornekMetin, this);
        // The group is captured by value, as the loop's reference is gone by the time of a click.
        connect(k, &QAbstractButton::clicked, this, [this, grup] { _c->fontSec(grup); });
        _liste->addWidget(k);
    }
    _liste->addStretch();
}

DetayEkran::DetayEkran()
{
    setAd(QStringLiteral("DetayEkran"));
    _c = controllerEkle(new DetayController);
    _c->kapatici = EkranParcalari::sonuclaDon(this);
    // Leaves without a family, so GrupEkran stays open and another group can be chosen.
    auto* kapat = EkranParcalari::baslikCubugu(baslik(), [this] {
        Bildirim::hepsiniKapat();
        if (gezgin())
            gezgin()->pop();
    }, {onizleme(this)});
    _liste = sayfaKur(this, kapat);
    _loader = new Loader(this);
    _c->aileler.dinle(this, [this](const QList<FontAileData>&) { _ciz(); });
    _c->isMesgul.dinle(this, [this](bool mesgul) {
        _loader->setGorunur(mesgul);
        // Brings the loader above its sibling widgets, so that it is not hidden behind the page.
        _loader->raise();
    });
}

// The controller's yuklendi gives up when it finds no group in arguman, so the argument is handed
// over before the base class handles the event.
void DetayEkran::showEvent(QShowEvent* olay)
{
    _c->arguman = arguman();
    Sayfa::showEvent(olay);
}

void DetayEkran::_ciz()
{
    temizle(_liste);
    for (const FontAileData& aile : _c->aileler.sessizDeger()) {
        // The sample text belongs to the group, so the cards differ in their family name alone.
        auto* k = kart(aile.ad, _c->fontGrup.ornekMetin, this);
        connect(k, &QAbstractButton::clicked, this, [this, aile] { _c->fontSec(aile); });
        _liste->addWidget(k);
    }
    _liste->addStretch();
}

FontAyarWidget::FontAyarWidget(QWidget* parent)
    : AyarSatiri(DilGenel::inst().font(), Ikon::dil, parent)
{
    setObjectName(QStringLiteral("font"));
    yenile();
    connect(this, &AyarSatiri::tiklandi, this, &FontAyarWidget::_fontSec);
}

// A failure to read the font is logged and then treated like no font: aile stays empty and the row
// shows no subtitle.
void FontAyarWidget::yenile()
{
    QString aile;
    try {
        if (const auto font = FontServis::inst().getFont())
            aile = font->aile;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("FontAyarWidget->yenile"));
    }
    setAltBaslik(aile.isEmpty() ? std::nullopt : std::optional<QString>(aile));
}

void FontAyarWidget::_fontSec()
{
    // Without a configured font host there is nothing to download from.
    if (!FontIndirici::isKullanilabilir()) {
        EkranYok::bildir();
        return;
    }
    if (!InternetHelper::internetVar(true))
        return;
    Gezgin* g = Gezgin::aktif();
    if (!g)
        return;
    // The row may be destroyed while the font screens are open; the QPointer then turns null and
    // the callback does nothing.
    QPointer<FontAyarWidget> ben(this);
    g->push(new GrupEkran, {}, [ben](const QVariant& sonuc) {
        // The result just tells that a family was chosen. The name shown comes from FontServis, so
        // the row displays what is really stored.
        if (ben && sonuc.canConvert<FontAileData>())
            ben->yenile();
    });
}

#include "moc_FontEkranlari.cpp"
