#include "languages/ekran/DilAramaSayfasi.h"

#include "engine/state/Sayfa.h"

#include "languages/DilGenel.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void DilAramaSayfasi::kur(Arama arama)
{
    _arama = std::move(arama);
    _kur();
}

void DilAramaSayfasi::yenidenKur()
{
    EkranParcalari::sayfayiTemizle(this);
    // The search is made anew, empty: show every row again.
    if (_arama.isAramaAcik)
        _arama.isAramaAcik->set(false);
    bool yuklu = !controllerlar().isEmpty();
    for (const auto& c : controllerlar())
        yuklu = yuklu && c && c->isYuklendi();
    if (yuklu && _arama.degisti)
        _arama.degisti(QString());
    _kur();
}

void DilAramaSayfasi::_kur()
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* geri = AppBarOzel::ikonDugmesi(EkranParcalari::geriIkonu(Qt::white), g.geri());
    geri->setObjectName(QLatin1String(Sayfa::geriDugmesiAdi));
    connect(qobject_cast<QAbstractButton*>(geri), &QAbstractButton::clicked, this, EkranParcalari::geriDon(this));
    AppBarArama::Secenekler s;
    s.ipucu = g.ara();
    s.degisti = _arama.degisti;
    s.bas = geri;
    _baslik = AppBarOzel::baslikYazisi(baslikMetni());
    _baslik->setObjectName(QStringLiteral("baslik"));
    s.baslik = _baslik;
    s.eylemler = eylemler();
    if (Gozlenebilir<bool>* acik = _arama.isAramaAcik) {
        auto* ara = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::ara, Qt::white), g.ara());
        ara->setObjectName(QStringLiteral("araDugmesi"));
        connect(qobject_cast<QAbstractButton*>(ara), &QAbstractButton::clicked, this, [acik] { acik->set(true); });
        s.eylemler << ara;
    }
    _cubuk = new AppBarArama(_arama.isAramaAcik ? *_arama.isAramaAcik : _barKapali, s, this);
    y->addWidget(_cubuk);

    _alan = nullptr;
    if (!_arama.isAramaAcik) {
        _alan = new QLineEdit(this);
        _alan->setObjectName(QStringLiteral("aramaAlani"));
        _alan->setPlaceholderText(g.ara());
        _alan->setFont(Tema::yazi(16));
        QAction* temizle = _alan->addAction(Ikonlar::al(Ikon::temizle, Tema::yazi(), 20), QLineEdit::TrailingPosition);
        temizle->setObjectName(QStringLiteral("aramaTemizle"));
        temizle->setToolTip(g.temizle());
        // Emptying the field reports the empty text like any other change.
        connect(temizle, &QAction::triggered, _alan, &QLineEdit::clear);
        if (_arama.degisti)
            connect(_alan, &QLineEdit::textChanged, this, [this](const QString& metin) { _arama.degisti(metin); });
        auto* kutu = new QWidget(this);
        auto* kY = new QVBoxLayout(kutu);
        kY->setContentsMargins(12, 10, 12, 4);
        kY->addWidget(_alan);
        y->addWidget(kutu);
    }
    govdeKur(y);
}

QVBoxLayout* DilAramaSayfasi::kaydirmaliAlan(QVBoxLayout* y)
{
    return EkranParcalari::kaydirmaliAlan(y, this);
}

QPushButton* DilAramaSayfasi::metinDugmesi(const QString& yazi, const QString& ad, const QString& renk)
{
    auto* d = new QPushButton(yazi);
    d->setObjectName(ad);
    d->setFlat(true);
    d->setCursor(Qt::PointingHandCursor);
    const QString stil = QStringLiteral("QPushButton{border:none;padding:2px 4px;font-weight:600;%1}");
    d->setStyleSheet(stil.arg(renk.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(renk)));
    return d;
}

#include "moc_DilAramaSayfasi.cpp"
