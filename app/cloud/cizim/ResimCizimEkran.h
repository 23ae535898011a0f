#pragma once

#include "cloud/cizim/ResimCizimController.h"
#include "engine/state/Sayfa.h"

#include <QByteArray>
#include <QFuture>
#include <QWidget>

#include <optional>

class QToolButton;
class QPushButton;

// The painting area: the picture and its strokes under a zoom and an offset
// of its own. In move mode a drag moves the picture and the wheel zooms it
// (0.2 to 2.5 times, anchored at the top left); in drawing mode presses and
// drags become strokes.
class CizimAlani : public QWidget
{
    Q_OBJECT
public:
    static constexpr double enKucukOlcek = 0.2;
    static constexpr double enBuyukOlcek = 2.5;

    explicit CizimAlani(ResimCizimController* c, QWidget* parent = nullptr);

    double olcek() const { return _olcek; }
    QPointF kayma() const { return _kayma; }
    // Widget position to the painting's coordinates.
    QPointF cizimKonumu(const QPointF& konum) const;
    void yakinlastir(double carpan, const QPointF& merkez);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    ResimCizimController* _c;
    double _olcek = 1.0;
    QPointF _kayma;
    QPointF _sonKonum;
    bool _basili = false;
    bool _suruklendi = false;
};

// Draw on a picture before it is sent: a black page with a see-through title
// bar (close, clear, pen colour, move), the picture under it and a send
// button. Pops with the PNG bytes, or with nothing when closed.
class ResimCizimEkran : public Sayfa
{
    Q_OBJECT
public:
    ResimCizimEkran();

    ResimCizimController* controller() const { return _c; }
    CizimAlani* alan() const { return _alan; }
    QToolButton* kapatDugmesi() const { return _kapat; }
    QToolButton* temizleDugmesi() const { return _temizle; }
    QToolButton* kalemDugmesi() const { return _kalem; }
    QToolButton* hareketDugmesi() const { return _hareket; }
    QPushButton* gonderDugmesi() const { return _gonder; }

    // Opens the screen on the active navigator over the picture and answers
    // the PNG bytes, or nothing when the user closed it (or no screen exists).
    static QFuture<std::optional<QByteArray>> ac(const QByteArray& bytes);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _yerlestir();
    void _dugmeleriGuncelle();

    ResimCizimController* _c;
    CizimAlani* _alan;
    QWidget* _cubuk;
    QToolButton* _kapat;
    QToolButton* _temizle;
    QToolButton* _kalem;
    QToolButton* _hareket;
    QPushButton* _gonder;
};
