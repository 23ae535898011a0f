#pragma once

#include <QObject>
#include <QPointer>

struct ParmakHareketi;
class QWidget;

// The two-finger swipe down anywhere in the program: captures the window,
// lets the user draw on it, sends it to the support team and opens the
// message screen. Touch moves only; a mouse never makes the gesture.
class EkranAlintisiDinleyici : public QObject
{
    Q_OBJECT
public:
    // `kok`: the root element whose picture is taken.
    explicit EkranAlintisiDinleyici(QWidget* kok, QObject* parent = nullptr);

    // One pointer move; starts the screenshot when it completes the gesture
    // and the screenshot setting is on.
    void hareket(const ParmakHareketi& h);
    // Capture, drawing screen, upload, then the message screen.
    void ekranAlintisiGonder();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QPointer<QWidget> _kok;
};
