#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// The spinner of the welcome view: an arc turning round its centre.
class YuklemeCarki : public QWidget
{
    Q_OBJECT
public:
    explicit YuklemeCarki(QColor renk, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QColor _renk;
    QTimer* _zamanlayici;
    int _aci = 0;
};
