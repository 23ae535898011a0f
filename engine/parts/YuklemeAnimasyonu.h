#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// Loading animations: a circular progress spinner (an arc that turns) and a
// two-ring spinner (two arcs turning against each other).
class YuklemeAnimasyonu : public QWidget
{
    Q_OBJECT
public:
    enum class Tur { daire, ikiHalka };

    explicit YuklemeAnimasyonu(Tur tur = Tur::daire, QWidget* parent = nullptr);

    void setRenk(const QColor& renk) { _renk = renk; update(); }
    void setBoyut(int boyut);
    void setCizgiKalinligi(qreal k) { _kalinlik = k; update(); }
    // One full turn takes this long.
    void setTurSuresi(int ms);

    QSize sizeHint() const override { return {_boyut, _boyut}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    Tur _tur;
    QColor _renk = Qt::white;
    int _boyut = 40;
    qreal _kalinlik = 4;
    qreal _aci = 0;
    QVariantAnimation* _animasyon;
};
