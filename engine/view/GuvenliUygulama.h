#pragma once

#include <QApplication>

// The program's application object: every event, and with it every slot a
// queued call or a signal from an event handler runs, is delivered inside
// a boundary that catches what escapes, reports it (HataSiniri) and goes
// on, where an exception through Qt's event loop would end the process.
class GuvenliUygulama : public QApplication
{
public:
    GuvenliUygulama(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};
