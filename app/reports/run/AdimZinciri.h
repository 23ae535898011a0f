#pragma once

#include <QFuture>
#include <QList>
#include <functional>

// Runs asynchronous steps one after another on the interface thread: each
// step starts when the one before has finished. A step that throws, or whose
// future fails, ends the chain with that failure. `devam`, when given, is
// asked before every step; false ends the chain there without failure.
namespace AdimZinciri {

using Adim = std::function<QFuture<void>()>;

QFuture<void> calistir(QList<Adim> adimlar, std::function<bool()> devam = {});

} // namespace AdimZinciri
