#pragma once

#include <QObject>

// The base of every screen's controller: the plain QtCore half of a screen
// that holds its state (observable values) and logic, and that tests drive
// without a display.
//
// Life cycle, run by the page that owns it (see Sayfa and Gezgin):
//   created with the screen  →  `yuklendi()` once, after the screen's first
//   frame has been drawn  →  `kapatildi()` once, when the screen leaves the
//   navigation stack  →  deleted with the screen.
// A controller that is not bound to a page (a service kept in the registry)
// runs the same steps when its owner calls `yukle()` and `kapat()`.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr);
    ~Controller() override;

    // Runs the load step once; later calls and calls after `kapat` do nothing.
    void yukle();
    // Disposes the controller once: runs `kapatildi` and removes it from the
    // registry. Later calls do nothing.
    void kapat();

    // Whether the program may close while this screen is open: a screen
    // holding typed work asks the user first; false keeps the window open.
    virtual bool programKapanabilir() { return true; }

    bool isYuklendi() const { return _yuklendi; }
    bool isKapatildi() const { return _kapatildi; }

signals:
    // After `yuklendi` ran.
    void yuklemeBitti();
    // After `kapatildi` ran.
    void kapandi();

protected:
    // The load step: read data, start requests. Runs after the first frame.
    virtual void yuklendi() {}
    // Release what the controller holds (timers, requests, subscriptions).
    virtual void kapatildi() {}

private:
    bool _yuklendi = false;
    bool _kapatildi = false;
};
