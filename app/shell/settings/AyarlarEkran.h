#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/settings/AyarlarSatirlari.h"

class AyarSatiri;

class AyarlarController : public Controller
{
    Q_OBJECT
};

// The settings screen: one card of rows, each showing its setting's current
// choice and storing a new one at once.
class AyarlarEkran : public Sayfa
{
    Q_OBJECT
public:
    AyarlarEkran();

    // The rows by name ("DilAyarWidget", "TemaAyarWidget", ..., "dataIslemleri").
    AyarSatiri* satir(const QString& ad) const;
    // Builds the rows again from the stored values after a redraw of the app.
    Q_INVOKABLE void yenidenKur();

private:
    void _kur();
};
