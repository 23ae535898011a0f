/*
 * Builds the picture viewer: a title bar with close and share buttons above a graphics view, and a
 * loader that follows the busy flag. Showing the page passes the route argument to the controller,
 * which sends the bytes back by signal; the slot decodes them and fits the picture to the view.
 * Wheel events are caught by an event filter and become zoom steps relative to that fit.
 */
#include "shell/viewer/ResimGostericiEkran.h"

#include "engine/state/Gozlemci.h"
#include "foundation/ui/Bildirim.h"
#include "shell/parts/EkranParcalari.h"
#include "languages/DilGenel.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

ResimGostericiEkran::ResimGostericiEkran()
{
    setAd(QStringLiteral("ResimGostericiEkran"));
    _c = controllerEkle(new ResimGostericiController);
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto kapat = [this] {
        Bildirim::hepsiniKapat();
        if (gezgin())
            gezgin()->pop();
    };
    _c->ekraniKapat = kapat;
    AppBarOzel::Secenekler s;
    auto* kapatDugme = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat()));
    connect(kapatDugme, &QToolButton::clicked, this, kapat);
    s.bas = kapatDugme;
    auto* baslik = AppBarOzel::baslikYazisi(QString());
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setTextFormat(Qt::PlainText);
    s.baslik = baslik;
    auto* paylas = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::paylas, Qt::white), g.paylas()));
    paylas->setObjectName(QStringLiteral("paylasDugmesi"));
    connect(paylas, &QToolButton::clicked, _c, &ResimGostericiController::paylas);
    s.eylemler = {paylas};
    y->addWidget(new AppBarOzel(s, this));
    new Gozlemci(baslik, [this, baslik] {
        // One line, cut with an ellipsis.
        const QString metin = _c->baslik.deger();
        // A page 600 wide leaves 600 - 140 = 460 for the title; a narrow one still gives it 80.
        baslik->setText(baslik->fontMetrics().elidedText(metin, Qt::ElideRight, std::max(80, width() - 140)));
        baslik->setToolTip(metin);
    });

    auto* sahne = new QGraphicsScene(this);
    _gorunum = new QGraphicsView(sahne, this);
    _gorunum->setDragMode(QGraphicsView::ScrollHandDrag);
    _gorunum->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    _gorunum->setFrameShape(QFrame::NoFrame);
    // The wheel reaches the viewport, not the view object, so the filter has to sit there.
    _gorunum->viewport()->installEventFilter(this);
    y->addWidget(_gorunum, 1);
    connect(_c, &ResimGostericiController::resimGeldi, this, [this, sahne](const QByteArray& bytes) {
        QPixmap resim;
        resim.loadFromData(bytes);
        // clear() deletes the old pixmap item, so _resim is set anew right after it.
        sahne->clear();
        _resim = sahne->addPixmap(resim);
        sahne->setSceneRect(resim.rect());
        _gorunum->fitInView(_resim, Qt::KeepAspectRatio);
        // The fitted size counts as 1, so the zoom limits are relative to the fit and not to the
        // picture's pixels.
        _olcek = 1.0;
    });

    auto* yukleniyor = new Loader(this);
    new Gozlemci(yukleniyor, [this, yukleniyor] { yukleniyor->setGorunur(_c->mesgul.deger()); });
}

void ResimGostericiEkran::showEvent(QShowEvent* olay)
{
    // Taken before the base class handles the event; once set, a later show keeps it.
    if (!_c->arguman && arguman().canConvert<ResimGostericiControllerArgument>())
        _c->arguman = arguman().value<ResimGostericiControllerArgument>();
    Sayfa::showEvent(olay);
}

void ResimGostericiEkran::yakinlastir(double carpan)
{
    // The view is scaled only by the change: at 3.5 a factor of 1.25 gives 4.375, cut to 4, so the
    // view grows by 4 / 3.5, about 1.14. At a limit nothing changes.
    const double yeni = std::clamp(_olcek * carpan, 0.5, 4.0);
    if (qFuzzyCompare(yeni, _olcek))
        return;
    _gorunum->scale(yeni / _olcek, yeni / _olcek);
    _olcek = yeni;
}

bool ResimGostericiEkran::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _gorunum->viewport() && olay->type() == QEvent::Wheel) {
        const auto* tekerlek = static_cast<QWheelEvent*>(olay);
        // 1.25 and 0.8 are inverses, so a step in and a step out meet again at the same scale.
        // Returning true keeps the view from scrolling as well.
        yakinlastir(tekerlek->angleDelta().y() > 0 ? 1.25 : 0.8);
        return true;
    }
    return Sayfa::eventFilter(nesne, olay);
}

#include "moc_ResimGostericiEkran.cpp"
