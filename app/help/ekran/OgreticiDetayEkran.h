#pragma once

#include "engine/state/Sayfa.h"

class Loader;
class OgreticiDetayController;
class OgreticiSayfalari;
class QHBoxLayout;
class QToolButton;
class QPushButton;

// One tutorial, full screen on black: the top bar (exit full screen, close,
// notes, information, video), the step pages and the page dots.
class OgreticiDetayEkran : public Sayfa
{
    Q_OBJECT
public:
    OgreticiDetayEkran();
    OgreticiDetayController* controller() const { return _c; }
    OgreticiSayfalari* sayfalar() const { return _sayfalar; }
    QList<QWidget*> noktalar() const { return _noktalar; }

protected:
    void showEvent(QShowEvent* olay) override;
    void paintEvent(QPaintEvent*) override;

private:
    void _sayfalariKur();
    void _noktalariCiz();

    OgreticiDetayController* _c;
    Loader* _yukleniyor;
    OgreticiSayfalari* _sayfalar;
    QWidget* _noktaSatiri;
    QHBoxLayout* _noktaDuzeni;
    QList<QWidget*> _noktalar;
    QToolButton* _notDugmesi;
    QPushButton* _video;
};
