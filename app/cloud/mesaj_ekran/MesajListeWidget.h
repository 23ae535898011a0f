#pragma once

#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

class MesajControllerBase;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The message list with its archive card, day headings and closing note,
// anchored at its end (offset 0 is the newest message at the bottom), and
// the input line with its attach and send buttons below it.
class MesajListeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MesajListeWidget(MesajControllerBase* c, QWidget* parent = nullptr);

    // The list's offset from its end, and the largest one it can take.
    double kaydirma() const;
    double enBuyukKaydirma() const;
    void kaydir(double kaydirma);

    QPushButton* arsivKarti() const { return _arsivKarti; }
    QLineEdit* girdi() const { return _girdi; }
    QToolButton* ekleDugmesi() const { return _ekle; }
    QToolButton* gonderDugmesi() const { return _gonder; }
    QWidget* icerik() const { return _icerik; }

private:
    void _yenidenKur();

    MesajControllerBase* _c;
    QPushButton* _arsivKarti;
    QScrollArea* _alan;
    QWidget* _icerik;
    QVBoxLayout* _satirlar;
    QLineEdit* _girdi;
    QToolButton* _ekle;
    QToolButton* _gonder;
    double _alttan = 0; // the offset to keep while the list grows
    QPointer<QPropertyAnimation> _animasyon;
};
