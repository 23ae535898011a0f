#pragma once

#include "shell/tours/OgreticiBase.h"

#include <QWidget>

// The tour's drawing: the window dimmed but for the current target, its
// explanation beside it and a skip button. A click goes to the next target.
class OgreticiKatmani : public QWidget
{
    Q_OBJECT
public:
    OgreticiKatmani(QWidget* pencere, QList<OgreticiHedef> hedefler, QColor renk, const QString& atlaYazi);

    int siradaki() const { return _sira; }
    void ilerle();
    void atla();

signals:
    void bitti();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QRect _alan() const;
    void _kapat();

    QList<OgreticiHedef> _hedefler;
    QColor _renk;
    int _sira = 0;
    class QPushButton* _atla;
};
