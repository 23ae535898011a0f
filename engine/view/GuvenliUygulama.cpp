/*
 * Overrides notify so that an exception escaping a handler is passed to HataSiniri and the event
 * is answered with false.
 */
#include "engine/view/GuvenliUygulama.h"

#include "engine/core/HataSiniri.h"

GuvenliUygulama::GuvenliUygulama(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuvenliUygulama::notify(QObject* alici, QEvent* olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        HataSiniri::yakalandi(QStringLiteral("GuvenliUygulama->notify"));
        return false;
    }
}
