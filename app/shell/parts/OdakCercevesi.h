#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows where the keyboard focus is: a ring over the focused control while
// the focus came from the keyboard (Tab, Shift+Tab, the arrows of a list, a
// shortcut). Controls drawn through style sheets without a border lose the
// style's own focus frame; the ring gives it back to all of them in one place.
// Text fields keep their caret and frame and get no ring.
class OdakCercevesi : public QObject
{
    Q_OBJECT
public:
    // Watches the application's focus from now on; once.
    static void kur();
    // The control the ring is shown on, or nullptr (tests).
    static QWidget* hedef();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    explicit OdakCercevesi(QObject* parent);
    void _goster(QWidget* w);
    void _gizle();

    QPointer<QWidget> _halka;
    QPointer<QWidget> _hedef;
};
