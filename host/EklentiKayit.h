#pragma once

#include <QStringList>

class Motor;

// Registers the host's plug-ins with the engine in their fixed order: each
// gets the registrar of its registration name and serves its channel. The
// plug-ins in libraries of their own are opened on their channel's first call.
void RegisterPlugins(Motor* motor);

// The registration names in that order (tests, start-up log).
QStringList EklentiSirasi();
