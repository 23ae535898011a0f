#pragma once

#include "foundation/net/HttpIstemci.h"
#include "reports/fonts/FontAileData.h"

#include <QFuture>

// Downloads a catalogue family's font file from the font host and keeps it
// as the report font (the one record of box "rf"). The file is kept only when
// it loads as a font; every failure is shown as an error toast and keeps the
// stored font as it was.
class FontIndirici
{
public:
    // The font host's base address (setting "font.adres"); empty: no download.
    static QString tabanAdres();
    static bool isKullanilabilir() { return !tabanAdres().isEmpty(); }

    // True when the family's font is now the report font.
    QFuture<bool> _fontIndir(const FontAileData& aile);

    // Stores the bytes under the family's name: adds the record to an empty
    // box, else overwrites the first one.
    static void kaydet(const QString& aile, const QByteArray& baytlar);
    // Whether the bytes load as a font.
    static bool isFont(const QByteArray& baytlar);

private:
    HttpIstemci _istemci;
};
