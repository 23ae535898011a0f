#include "cloud/cizim/ResimCizimEkran.h"

#include "engine/state/Gezgin.h"
#include "languages/DilGenel.h"
#include "shell/parts/Ikonlar.h"

#include <QGestureEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include <QStyle>

#include <algorithm>
#include <cmath>

CizimAlani::CizimAlani(ResimCizimController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Two fingers zoom the picture on a touch screen.
    grabGesture(Qt::PinchGesture);
    connect(c, &ResimCizimController::yenidenCiz, this, qOverload<>(&QWidget::update));
    c->hazir.dinle(this, [this](bool) { update(); });
    c->hareketModu.dinle(this, [this](bool hareket) {
        setCursor(hareket ? Qt::OpenHandCursor : Qt::CrossCursor);
    });
}

QPointF CizimAlani::cizimKonumu(const QPointF& konum) const
{
    return (konum - _kayma) / _olcek;
}

void CizimAlani::yakinlastir(double carpan, const QPointF& merkez)
{
    const double yeni = std::clamp(_olcek * carpan, enKucukOlcek, enBuyukOlcek);
    const QPointF nokta = cizimKonumu(merkez);
    _olcek = yeni;
    _kayma = merkez - nokta * _olcek;
    update();
}

bool CizimAlani::event(QEvent* e)
{
    if (e->type() != QEvent::Gesture)
        return QWidget::event(e);
    auto* olay = static_cast<QGestureEvent*>(e);
    if (auto* sikistirma = static_cast<QPinchGesture*>(olay->gesture(Qt::PinchGesture))) {
        if (_c->hareketModu.sessizDeger() && (sikistirma->changeFlags() & QPinchGesture::ScaleFactorChanged))
            yakinlastir(sikistirma->scaleFactor(), mapFromGlobal(sikistirma->centerPoint()));
        olay->accept(sikistirma);
    }
    return true;
}

void CizimAlani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    ImageEditor* editor = _c->editor();
    if (!_c->hazir.sessizDeger() || !editor)
        return;
    p.translate(_kayma);
    p.scale(_olcek, _olcek);
    editor->ciz(p, QSizeF(size()));
}

void CizimAlani::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    _basili = true;
    _suruklendi = false;
    _sonKonum = e->position();
    if (_c->hareketModu.sessizDeger())
        setCursor(Qt::ClosedHandCursor);
    else
        _c->basildi(cizimKonumu(e->position()));
}

void CizimAlani::mouseMoveEvent(QMouseEvent* e)
{
    if (!_basili)
        return;
    _suruklendi = true;
    if (_c->hareketModu.sessizDeger()) {
        _kayma += e->position() - _sonKonum;
        _sonKonum = e->position();
        update();
        return;
    }
    _c->suruklendi(cizimKonumu(e->position()));
}

void CizimAlani::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !_basili)
        return;
    _basili = false;
    if (_c->hareketModu.sessizDeger())
        setCursor(Qt::OpenHandCursor);
    else
        _c->birakildi(_suruklendi);
}

void CizimAlani::wheelEvent(QWheelEvent* e)
{
    if (!_c->hareketModu.sessizDeger())
        return;
    const double adim = e->angleDelta().y() / 120.0;
    if (adim != 0)
        yakinlastir(std::pow(1.15, adim), e->position());
}

namespace {

QToolButton* cubukDugmesi(Ikon ikon, const QString& ipucu)
{
    auto* b = new QToolButton;
    b->setIcon(Ikonlar::al(ikon, Qt::white, 24));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setCheckable(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(44, 44);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; background: rgba(0,0,0,90); }"
                                    "QToolButton:hover { background: rgba(255,255,255,50); }"
                                    "QToolButton[secili=\"true\"] { background: rgba(255,255,255,90); }"));
    return b;
}

} // namespace

ResimCizimEkran::ResimCizimEkran()
{
    _c = controllerEkle(new ResimCizimController);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    _alan = new CizimAlani(_c, this);

    const DilGenel& g = DilGenel::inst();
    _cubuk = new QWidget(this);
    _cubuk->setAttribute(Qt::WA_TranslucentBackground);
    auto* satir = new QHBoxLayout(_cubuk);
    satir->setContentsMargins(8, 6, 8, 6);
    _kapat = cubukDugmesi(Ikon::kapat, g.kapat());
    _temizle = cubukDugmesi(Ikon::supurge, g.temizle());
    _kalem = cubukDugmesi(Ikon::duzenle, QString());
    _hareket = cubukDugmesi(Ikon::tamEkran, QString());
    satir->addWidget(_kapat);
    satir->addStretch();
    satir->addWidget(_temizle);
    satir->addWidget(_kalem);
    satir->addWidget(_hareket);
    satir->addStretch();
    satir->addSpacing(44);

    _gonder = new QPushButton(this);
    _gonder->setIcon(Ikonlar::al(Ikon::gonder, Qt::white, 26));
    _gonder->setIconSize(QSize(26, 26));
    _gonder->setToolTip(g.gonder());
    _gonder->setFixedSize(56, 56);
    _gonder->setCursor(Qt::PointingHandCursor);
    _gonder->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 28px; background: #434397; }"
                                          "QPushButton:hover { background: #5757b0; }"));

    connect(_kapat, &QToolButton::clicked, this, [this] {
        if (Gezgin* gz = gezgin())
            gz->pop();
    });
    connect(_temizle, &QToolButton::clicked, _c, &ResimCizimController::cizimleriTemizle);
    connect(_kalem, &QToolButton::clicked, _c, &ResimCizimController::renkSec);
    connect(_hareket, &QToolButton::clicked, this, [this] { _c->setHareketModu(true); });
    connect(_gonder, &QPushButton::clicked, _c, &ResimCizimController::tamam);
    connect(_c, &ResimCizimController::bitti, this, [this](const QByteArray& png) {
        if (Gezgin* gz = gezgin())
            gz->pop(QVariant(png));
    });
    _c->hareketModu.dinle(this, [this](bool) { _dugmeleriGuncelle(); });
    _dugmeleriGuncelle();
}

void ResimCizimEkran::_dugmeleriGuncelle()
{
    const bool hareket = _c->hareketModu.sessizDeger();
    for (auto [b, secili] : {std::pair{_kalem, !hareket}, std::pair{_hareket, hareket}}) {
        b->setProperty("secili", secili);
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void ResimCizimEkran::showEvent(QShowEvent* e)
{
    if (!_c->arguman && arguman().canConvert<ResimCizimControllerArgument>())
        _c->arguman = arguman().value<ResimCizimControllerArgument>();
    Sayfa::showEvent(e);
    _yerlestir();
}

void ResimCizimEkran::resizeEvent(QResizeEvent* e)
{
    Sayfa::resizeEvent(e);
    _yerlestir();
}

void ResimCizimEkran::_yerlestir()
{
    _alan->setGeometry(rect());
    _cubuk->setGeometry(0, 0, width(), 56);
    _cubuk->raise();
    _gonder->move(width() - _gonder->width() - 24, height() - _gonder->height() - 24);
    _gonder->raise();
}

QFuture<std::optional<QByteArray>> ResimCizimEkran::ac(const QByteArray& bytes)
{
    auto soz = std::make_shared<QPromise<std::optional<QByteArray>>>();
    soz->start();
    QFuture<std::optional<QByteArray>> gelecek = soz->future();
    Gezgin* gz = Gezgin::aktif();
    if (!gz) {
        soz->addResult(std::nullopt);
        soz->finish();
        return gelecek;
    }
    gz->push(new ResimCizimEkran, QVariant::fromValue(ResimCizimControllerArgument{bytes}),
             [soz](const QVariant& sonuc) {
                 if (sonuc.typeId() == QMetaType::QByteArray)
                     soz->addResult(sonuc.toByteArray());
                 else
                     soz->addResult(std::nullopt);
                 soz->finish();
             });
    return gelecek;
}

#include "moc_ResimCizimEkran.cpp"
