#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <future>

// A text drawn twice: an outline of width 3 in the outline colour, then the
// text in white over it, so it reads on any background.
class VurguluYazi : public QWidget
{
    Q_OBJECT
public:
    VurguluYazi(const QString& metin, qreal punto = 25, const QColor& kenar = Qt::black, QWidget* parent = nullptr);
    QString metin() const { return _metin; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _metin;
    QFont _font;
    QColor _kenar;
    // The text drawn ahead for one size, pixel ratio and direction.
    struct Onceden {
        QSize boyut;
        qreal oran = 1.0;
        bool sagdanSola = false;
        std::shared_future<QImage> resim;
    };
    Onceden _onceden;
};
