#include "languages/ekran/DilListesi.h"

#include "engine/state/Gozlenebilir.h"
#include "engine/state/Sayfa.h"
#include "languages/DilGenel.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

DilListesi::DilListesi(SatirYapici yapici, QWidget* parent) : QWidget(parent), _yapici(std::move(yapici))
{
    _y = new QVBoxLayout(this);
    _y->setContentsMargins(0, 0, 0, 0);
    _y->setSpacing(0);
}

void DilListesi::doldur(const QList<DilData>& diller, const QString& bosMetin)
{
    while (QLayoutItem* oge = _y->takeAt(0)) {
        if (QWidget* w = oge->widget())
            w->deleteLater();
        delete oge;
    }
    for (const DilData& dil : diller)
        _y->addWidget(_yapici(dil, this));
    if (diller.isEmpty() && !bosMetin.isEmpty()) {
        auto* bos = new QLabel(bosMetin, this);
        bos->setObjectName(QStringLiteral("bosMetin"));
        bos->setContentsMargins(16, 12, 16, 12);
        _y->addWidget(bos);
    }
}

QList<DilSatiri*> DilListesi::satirlar() const
{
    QList<DilSatiri*> sonuc;
    for (int i = 0; i < _y->count(); ++i) {
        if (auto* s = qobject_cast<DilSatiri*>(_y->itemAt(i)->widget()))
            sonuc << s;
    }
    return sonuc;
}

AppBarArama* DilListesi::aramaCubugu(Sayfa* sayfa, Gozlenebilir<bool>& isAramaAcik, const QString& baslik,
                                     std::function<void(const QString&)> degisti)
{
    const DilGenel& g = DilGenel::inst();
    auto* geri = AppBarOzel::ikonDugmesi(EkranParcalari::geriIkonu(Qt::white), g.geri());
    QObject::connect(qobject_cast<QAbstractButton*>(geri), &QAbstractButton::clicked, sayfa, EkranParcalari::geriDon(sayfa));
    auto* ara = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::ara, Qt::white), g.ara());
    ara->setObjectName(QStringLiteral("araDugmesi"));
    QObject::connect(qobject_cast<QAbstractButton*>(ara), &QAbstractButton::clicked, sayfa,
                     [&isAramaAcik] { isAramaAcik.set(true); });
    AppBarArama::Secenekler s;
    s.ipucu = g.ara();
    s.degisti = std::move(degisti);
    s.bas = geri;
    s.baslik = AppBarOzel::baslikYazisi(baslik);
    s.eylemler = {ara};
    return new AppBarArama(isAramaAcik, s, sayfa);
}
