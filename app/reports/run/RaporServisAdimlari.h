#pragma once

// What the two halves of the report run share: its steps answer futures on
// the interface thread.

#include "foundation/files/DosyaData.h"

#include <QCoreApplication>
#include <QFuture>
#include <optional>

namespace rapor_adimlari {

using DosyaCevabi = QFuture<std::optional<DosyaData>>;

// A document that is not made: no file.
inline DosyaCevabi hazir(std::optional<DosyaData> dosya = std::nullopt)
{
    return QtFuture::makeReadyFuture<std::optional<DosyaData>>(std::move(dosya));
}

inline QFuture<void> bitti()
{
    return QtFuture::makeReadyFuture();
}

// Where the continuations run.
inline QObject* anaIs()
{
    return QCoreApplication::instance();
}

} // namespace rapor_adimlari
