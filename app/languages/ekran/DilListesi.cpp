#include "languages/ekran/DilListesi.h"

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

#include "moc_DilListesi.cpp"
