#pragma once

#include <QFuture>

#include <exception>

// A call that answers a future reports every failure through it, never by
// throwing before it returns: the caller's failure branch (the text kept
// unsent, the input given back) then always runs.
namespace Gelecek {

// From a catch block: the exception being handled, as a failed future.
template <typename T>
QFuture<T> hatali()
{
    return QtFuture::makeExceptionalFuture<T>(std::current_exception());
}

} // namespace Gelecek
