#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Calls back once after the next frame in which a widget (or anything inside
// it) was drawn: the "first frame" of a page and of the engine's view.
//
// A frame is a paint of the widget or of one of its descendants, on screen or
// into an image (QWidget::grab while the window is still hidden). The
// callback runs from the event loop just after that paint, and not at all
// when `baglam` (or the widget) is gone by then.
namespace KareIzleyici {

void sonrakiKaredenSonra(QWidget* hedef, QObject* baglam, std::function<void()> geriCagir);

// Callbacks still waiting (tests).
int bekleyenSayisi();

} // namespace KareIzleyici
