#pragma once

#include "foundation/store/RaporFont.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// The report font: the one the user downloaded (box "rf"), else the font
// delivered with the program. Nothing is cached: a new download counts from
// the next document on.
class FontServis
{
public:
    static FontServis& inst();

    // The asset of the built-in report font.
    static QString dahiliFontVarligi() { return QStringLiteral("assets/_standart/font/Roboto-Regular.ttf"); }

    // The stored record, none when no font was chosen. Failures of the box
    // store (a closed box) reach the caller.
    std::shared_ptr<RaporFont> getFont() const;

    // The bytes of the font in force; none after a failure, which is shown
    // as an error toast and logged.
    std::optional<QByteArray> getByteData() const;

private:
    FontServis() = default;
};
