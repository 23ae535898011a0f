#pragma once

#include "foundation/ui/DialogSunucu.h"

#include <QFrame>
#include <QPointer>

// One toast: a coloured card at the bottom of the window with an icon, a bold
// title and the message; it goes away after its time or on a click. Toasts
// stack upwards while several are showing.
class Toast : public QFrame
{
    Q_OBJECT
public:
    Toast(const ToastIstegi& istek, QWidget* pencere);

    const ToastIstegi& istek() const { return _istek; }
    void kapat();

    // The toasts showing on a window, oldest first.
    static QList<Toast*> acik(QWidget* pencere = nullptr);
    static void hepsiniKapat();
    // Lays out the toasts of a window again (after a resize or a close).
    static void yerlestir(QWidget* pencere);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ToastIstegi _istek;
    QPointer<QWidget> _pencere;
};
