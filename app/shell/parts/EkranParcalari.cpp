/*
 * Builds the common pieces of the screens: title bar, scroll area, cards, big buttons and list
 * rows, with their style sheets scaled to the text size setting. SVG icons can be started ahead
 * with the prepare functions; svgResim later takes the finished image, or draws it on the spot, so
 * preparing is optional. Both sides must agree on file, size and colour, because these form the
 * key. Settings are read only once they are initialised; until then the size is normal and the
 * theme light.
 */
#include "shell/parts/EkranParcalari.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "engine/state/Sayfa.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/OnceYapilanlar.h"
#include "languages/DilGenel.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetSilici.h"

#include <QFile>
#include <QRegularExpression>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>


namespace EkranParcalari {

// Multiplies each pixel font size in a style sheet and copies the rest unchanged. With setting 3,
// "font-size:20px" becomes 24px while "padding:4px" stays. The pattern allows no space after the
// colon, so a size written with one would not scale.
QString olcekle(const QString& stil)
{
    const int ayar = GenelAyar::inst().isInit() ? GenelAyar::inst().ayarServis().metinOlcek() : 0;
    static const double olcekler[] = {1.0, 0.8, 1.0, 1.2, 1.4};
    // A setting outside 0 to 4 counts as normal size instead of reading past the table.
    const double olcek = ayar >= 0 && ayar <= 4 ? olcekler[ayar] : 1.0;
    if (olcek == 1.0)
        return stil;
    static const QRegularExpression boyut(QStringLiteral("font-size:(\\d+)px"));
    QString sonuc;
    qsizetype son = 0;
    for (auto it = boyut.globalMatch(stil); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // son marks the end of the previous match, so this copies the text between two sizes; the
        // return adds what follows the last one.
        sonuc += stil.mid(son, m.capturedStart() - son);
        sonuc += QStringLiteral("font-size:%1px").arg(qRound(m.captured(1).toInt() * olcek));
        son = m.capturedEnd();
    }
    return sonuc + stil.mid(son);
}

void sayfayiTemizle(QWidget* sayfa)
{
    // The page is rebuilt after a click or a setting's change, maybe inside
    // the signal of one of the widgets that go: they leave the page now and
    // are deleted later. The watchers go at once so that they draw no more.
    QList<QPointer<QObject>> silinecek;
    // Collected first because removing children changes the list being walked. The pointers are
    // guarded, as deleting one child may take another with it. Children that are neither widgets
    // nor watchers stay.
    for (QObject* cocuk : sayfa->children()) {
        if (cocuk->isWidgetType() || qobject_cast<Gozlemci*>(cocuk))
            silinecek.append(cocuk);
    }
    for (const QPointer<QObject>& cocuk : silinecek) {
        if (!cocuk)
            continue;
        if (cocuk->isWidgetType())
            WidgetSilici::sonraSil(static_cast<QWidget*>(cocuk.data()));
        else
            delete cocuk.data();
    }
    // A widget holds only one layout, so the old one must go before the rebuilt page can set its
    // own. Deleting null is harmless when there was none.
    delete sayfa->layout();
}

QColor anaRenk()
{
    return QColor::fromRgba(0xFF434397);
}

bool isKoyu()
{
    return GenelAyar::inst().isInit() && GenelAyar::inst().brightness() == Parlaklik::koyu;
}

namespace {

// Draws into a QImage because, unlike a QPixmap, it may be painted outside the GUI thread. A file
// that cannot be parsed leaves the image transparent, not null.
QImage svgCiz(const QString& yol, int boyut, const QColor& renk)
{
    QImage resim(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QSvgRenderer cizici(yol);
    QPainter p(&resim);
    cizici.render(&p);
    // Tint: keep the shape, take the colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(resim.rect(), renk);
    return resim;
}

// The pictures started ahead, by file, size and colour.
OnceYapilanlar<QImage>& hazirSvgler()
{
    static OnceYapilanlar<QImage> h;
    return h;
}

// Must name everything that changes the picture, or one drawing would be returned for another. For
// a.svg at 96 in colour 0xFF434397 the key is "a.svg|96|4282598295".
QString svgAnahtari(const QString& yol, int boyut, const QColor& renk)
{
    return yol + QLatin1Char('|') + QString::number(boyut) + QLatin1Char('|') + QString::number(renk.rgba());
}

} // namespace

// Returns the inner layout, to which callers add their widgets; the area itself already sits in y
// and takes its spare height. Without aralik the style's own spacing stays.
QVBoxLayout* kaydirmaliAlan(QVBoxLayout* y, QWidget* sahibi, std::optional<int> aralik)
{
    auto* alan = new QScrollArea(sahibi);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    auto* ic = new QWidget;
    auto* icY = new QVBoxLayout(ic);
    icY->setContentsMargins(12, 12, 12, 12);
    if (aralik)
        icY->setSpacing(*aralik);
    alan->setWidget(ic);
    y->addWidget(alan, 1);
    return icY;
}

QPixmap svgResim(const QString& varlik, int boyut, const QColor& renk)
{
    const QString yol = Yapilandirma::varlik(varlik);
    // A missing file gives a null pixmap, which callers can test, as buyukDugme does.
    if (!QFile::exists(yol))
        return {};
    const std::optional<QImage> hazir = hazirSvgler().al(svgAnahtari(yol, boyut, renk), false);
    return QPixmap::fromImage(hazir ? *hazir : svgCiz(yol, boyut, renk));
}

// Helps only if svgResim is later called with the same file, size and colour. The conversion to
// QPixmap is left to that call.
void svgResmiHazirla(const QString& varlik, int boyut, const QColor& renk)
{
    const QString yol = Yapilandirma::varlik(varlik);
    if (!QFile::exists(yol))
        return;
    hazirSvgler().baslat(svgAnahtari(yol, boyut, renk), [yol, boyut, renk] { return svgCiz(yol, boyut, renk); });
}

QToolButton* baslikDugmesi(const QString& metin, const QString& ipucu, QWidget* parent)
{
    auto* d = new QToolButton(parent);
    d->setText(metin);
    d->setToolTip(ipucu);
    d->setAutoRaise(true);
    d->setCursor(Qt::PointingHandCursor);
    d->setStyleSheet(olcekle(QStringLiteral("QToolButton{color:white;font-size:20px;border:none;padding:4px 10px;}"
                                    "QToolButton:hover{background:rgba(255,255,255,40);border-radius:6px;}")));
    return d;
}

// Goes back with an empty result.
std::function<void()> geriDon(Sayfa* sayfa)
{
    return [don = sonuclaDon(sayfa)] { don({}); };
}

std::function<void(const QVariant&)> sonuclaDon(Sayfa* sayfa)
{
    // The navigator is looked up when the function runs, not when it is made, and a page without
    // one does nothing. The page is held by a bare pointer, so the function must not be called
    // after the page is gone.
    return [sayfa](const QVariant& sonuc) {
        if (sayfa->gezgin())
            sayfa->gezgin()->pop(sonuc);
    };
}

QWidget* baslikCubugu(const QString& baslik, std::function<void()> geri, const QList<QWidget*>& eylemler)
{
    AppBarOzel::Secenekler s;
    // An empty geri leaves the bar without a back button.
    if (geri) {
        QWidget* d = AppBarOzel::ikonDugmesi(geriIkonu(Qt::white), DilGenel::inst().geri());
        d->setObjectName(QStringLiteral("geriDugmesi"));
        // The button is also the connection's context, so the handler goes when the button does.
        if (auto* t = qobject_cast<QToolButton*>(d))
            QObject::connect(t, &QToolButton::clicked, t, [geri] { geri(); });
        s.bas = d;
    }
    QLabel* etiket = AppBarOzel::baslikYazisi(baslik);
    etiket->setObjectName(QStringLiteral("baslik"));
    s.baslik = etiket;
    s.eylemler = eylemler;
    return new AppBarOzel(s);
}

QFrame* ayrac()
{
    auto* a = new QFrame;
    a->setFrameShape(QFrame::HLine);
    a->setFrameShadow(QFrame::Plain);
    // A plain line frame is drawn in the text colour, so color is set here and not background.
    a->setStyleSheet(QStringLiteral("color:#e0e0e0;"));
    return a;
}

QFrame* kart(QWidget* parent)
{
    auto* k = new QFrame(parent);
    k->setObjectName(QStringLiteral("kart"));
    // The selector names this one frame, so the widgets inside do not take on its background and
    // corners. Changing the object name would lose the look.
    k->setStyleSheet(isKoyu() ? QStringLiteral("#kart{background:#1E1E24;border-radius:12px;}")
                              : QStringLiteral("#kart{background:white;border-radius:12px;}"));
    return k;
}

namespace {
// The colour of a big button's text and icon.
QColor buyukDugmeOnRengi()
{
    return isKoyu() ? QColor(Qt::white) : anaRenk();
}
} // namespace

void buyukDugmeIkonunuHazirla(const QString& svgVarlik, int ikonBoyutu)
{
    // The doubled size must match the one buyukDugme asks for, or the prepared picture goes
    // unused.
    svgResmiHazirla(svgVarlik, ikonBoyutu * 2, buyukDugmeOnRengi());
}

QPushButton* buyukDugme(const QString& yazi, const QString& svgVarlik, QWidget* parent, int ikonBoyutu)
{
    auto* d = new QPushButton(parent);
    d->setCursor(Qt::PointingHandCursor);
    d->setMinimumHeight(96);
    const bool koyu = isKoyu();
    const QColor on = buyukDugmeOnRengi();
    const QColor arka = koyu ? anaRenk() : QColor(Qt::white);
    // Keyboard focus shows as the rounded hover border, not a square frame
    // inside the card. The classic look is the raised, nearly square button
    // of the older design (an edge drawn below it, as a graphics effect would
    // lay out its text wrongly in right-to-left); the modern one a flat,
    // well-rounded card.
    const bool modern = Tema::modern();
    const QString kenar = modern ? QStringLiteral("border-radius:16px;")
                                 : QStringLiteral("border-radius:4px;border:1px solid rgba(0,0,0,30);border-bottom:3px solid rgba(0,0,0,70);");
    d->setStyleSheet(olcekle(QStringLiteral("QPushButton{background:%1;color:%2;%4font-size:22px;padding:12px;text-align:center;outline:none;}"
                                    "QPushButton:hover,QPushButton:focus{border:2px solid %3;}")
                         .arg(arka.name(), on.name(), on.name(), kenar)));
    d->setText(yazi);
    if (!svgVarlik.isEmpty()) {
        // A button sets its icon right against the text: the picture carries
        // the gap itself, on its side towards the text (the reading end).
        const int bosluk = ikonBoyutu / 6;
        // Drawn at twice the shown size for sharp screens. With ikonBoyutu 48 the gap is 8, so the
        // canvas is 112 by 96 and is shown at 56 by 48. The picture starts at 0, or at 16 in
        // right-to-left reading, which leaves the gap beside the text.
        const QPixmap resim = svgResim(svgVarlik, ikonBoyutu * 2, on);
        if (!resim.isNull()) {
            QPixmap tuval((ikonBoyutu + bosluk) * 2, ikonBoyutu * 2);
            tuval.fill(Qt::transparent);
            QPainter p(&tuval);
            p.drawPixmap(Tema::sagdanSola() ? bosluk * 2 : 0, 0, resim);
            // Painting must be finished before the pixmap is handed to the icon.
            p.end();
            d->setIcon(QIcon(tuval));
        }
        d->setIconSize(QSize(ikonBoyutu + bosluk, ikonBoyutu));
    }
    return d;
}

QPushButton* satir(const QString& yazi, const QString& altYazi, QWidget* parent, std::optional<Ikon> ikon)
{
    auto* d = new QPushButton(parent);
    d->setCursor(Qt::PointingHandCursor);
    d->setFlat(true);
    // The button has no text of its own; its labels sit in this layout and let mouse clicks
    // through to it.
    auto* yatay = new QHBoxLayout(d);
    yatay->setContentsMargins(16, 10, 16, 10);
    yatay->setSpacing(SATIR_ARALIK);
    if (ikon) {
        auto* resim = new QLabel(d);
        resim->setObjectName(QStringLiteral("ikon"));
        QPixmap p = Ikonlar::pixmap(*ikon, isKoyu() ? QColor(Qt::white) : anaRenk(), SATIR_IKON);
        // The "open" arrow points to the reading end.
        if (*ikon == Ikon::sagOk && Tema::sagdanSola())
            p = p.transformed(QTransform().scale(-1, 1));
        resim->setPixmap(p);
        yatay->addWidget(resim);
    }
    auto* y = new QVBoxLayout;
    y->setSpacing(2);
    auto* ust = new QLabel(yazi, d);
    ust->setObjectName(QStringLiteral("yazi"));
    // Rows read from the start edge whatever the script of their text.
    ust->setAlignment(Tema::bas());
    ust->setStyleSheet(olcekle(QStringLiteral("font-size:15px;")));
    y->addWidget(ust);
    auto* alt = new QLabel(altYazi, d);
    alt->setObjectName(QStringLiteral("altYazi"));
    alt->setAlignment(Tema::bas());
    alt->setStyleSheet(olcekle(QStringLiteral("font-size:12px;color:%1;").arg(Tema::soluk().name())));
    // A hidden label takes no room in the layout, so a single line stays centred.
    alt->setVisible(!altYazi.isEmpty());
    y->addWidget(alt);
    yatay->addLayout(y, 1);
    // A push button sizes itself by its own text, empty here, and not by an inner layout. Without
    // this minimum the labels could be squeezed.
    d->setMinimumHeight(altYazi.isEmpty() ? 44 : 60);
    d->setStyleSheet(QStringLiteral("QPushButton{border:none;text-align:left;outline:none;}"
                                    "QPushButton:hover,QPushButton:focus{background:rgba(67,67,151,20);}"));
    return d;
}

QIcon geriIkonu(const QColor& renk)
{
    QPixmap ok = Ikonlar::pixmap(Ikon::geri, renk, 24);
    // The back arrow points towards the reading start, so it is mirrored for right-to-left
    // reading.
    if (GenelAyar::inst().isInit() && GenelAyar::inst().textDirection() == Qt::RightToLeft)
        ok = ok.transformed(QTransform().scale(-1, 1));
    return QIcon(ok);
}

} // namespace EkranParcalari
