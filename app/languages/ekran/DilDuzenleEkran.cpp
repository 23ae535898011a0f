#include "languages/ekran/DilDuzenleEkran.h"

#include "engine/state/Gozlemci.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilItemWidget.h"
#include "languages/ekran/DilSecimEkran.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Rows built at a time as the list is scrolled towards its end.
constexpr int PARTI = 30;
} // namespace

DilDuzenleEkran::DilDuzenleEkran()
{
    setAd(QStringLiteral("DilDuzenleEkran"));
    _c = controllerEkle(new DilDuzenleController);
    _c->dilSecici = [this](DilDuzenleController::Yanit yanit) { DilSecimEkran::sec(this, std::move(yanit)); };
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
    _alan = new QScrollArea(this);
    _alan->setWidgetResizable(true);
    _alan->setFrameShape(QFrame::NoFrame);
    _alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _ic = new QWidget;
    _icY = new QVBoxLayout(_ic);
    _icY->setContentsMargins(4, 4, 4, 12);
    _icY->setSpacing(0);
    _icY->addStretch(1);
    _alan->setWidget(_ic);
    y->addWidget(_alan, 1);
    QScrollBar* cubuk = _alan->verticalScrollBar();
    connect(cubuk, &QScrollBar::valueChanged, this, [this] { _dahaFazla(); });
    connect(cubuk, &QScrollBar::rangeChanged, this, [this] { _dahaFazla(); });
    _yapilan = 0;

    _loader = new Loader(this);
    new Gozlemci(_loader, [this] { _loader->setGorunur(_c->isMesgul.deger()); });
    new Gozlemci(this, [this] { baslikYazisi()->setText(_c->baslik.deger()); });
    new Gozlemci(_alan, [this] {
        _c->gosterilenler.deger();
        _yenile();
    });
}

QList<DilItemWidget*> DilDuzenleEkran::satirlar() const
{
    QList<DilItemWidget*> sonuc;
    for (int i = 0; i < _icY->count(); ++i) {
        if (auto* s = qobject_cast<DilItemWidget*>(_icY->itemAt(i)->widget()))
            sonuc << s;
    }
    return sonuc;
}

void DilDuzenleEkran::_yenile()
{
    // Everything but the closing stretch goes.
    while (_icY->count() > 1) {
        QLayoutItem* oge = _icY->takeAt(0);
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    _yapilan = 0;
    _alan->verticalScrollBar()->setValue(0);
    _dahaFazla();
}

void DilDuzenleEkran::_dahaFazla()
{
    const QList<DilEditPtr>& liste = _c->gosterilenler.sessizDeger();
    if (_yapilan >= liste.size())
        return;
    const QScrollBar* cubuk = _alan->verticalScrollBar();
    // Only while the end of the built rows is within a screen of the view.
    if (_yapilan > 0 && cubuk->maximum() - cubuk->value() > _alan->viewport()->height())
        return;
    const int son = std::min<int>(_yapilan + PARTI, int(liste.size()));
    for (; _yapilan < son; ++_yapilan)
        _icY->insertWidget(_icY->count() - 1, new DilItemWidget(liste.at(_yapilan), _yapilan, _ic));
}
