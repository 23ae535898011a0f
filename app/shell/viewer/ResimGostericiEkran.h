#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/viewer/ResimGostericiController.h"

class QGraphicsPixmapItem;
class QGraphicsView;

// Shows one picture as large as the screen; the wheel zooms it between half
// and four times its size, dragging pans it, the share button saves it.
class ResimGostericiEkran : public Sayfa
{
    Q_OBJECT
public:
    ResimGostericiEkran();

    ResimGostericiController* controller() const { return _c; }
    QGraphicsView* gorunum() const { return _gorunum; }
    // Zooms by the factor, kept within 0.5 and 4.
    void yakinlastir(double carpan);
    double olcek() const { return _olcek; }

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    ResimGostericiController* _c;
    QGraphicsView* _gorunum;
    QGraphicsPixmapItem* _resim = nullptr;
    double _olcek = 1.0;
};
