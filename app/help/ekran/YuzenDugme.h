#pragma once

#include <QPoint>
#include <QWidget>

class YeniBildirimAdedWidget;

// A floating button over every screen: kind 1 the message bubble with the
// unread count, kind 2 the button back to the last tutorial. A red mark at
// its corner closes it; it can be dragged anywhere and keeps its place.
class YuzenDugme : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CAP = 60;
    static constexpr int PAY = 6;

    YuzenDugme(int tur, QWidget* ust);
    int tur() const { return _tur; }
    // Places the button from the service's state and the window's size.
    void yerlestir();
    // The close mark's area (tests).
    QRect kapatmaAlani() const { return QRect(1, 1, 24, 24); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    int _tur;
    QPoint _basilan;
    QPoint _baslangicYeri;
    bool _suruklendi = false;
    YeniBildirimAdedWidget* _rozet = nullptr;
};
