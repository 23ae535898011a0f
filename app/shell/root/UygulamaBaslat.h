#pragma once

// The compiled application's start, called by the app entry point on the
// engine's navigator (Gezgin::aktif()): the data base folder, the settings
// object with the two colour sets and the restart callback, the screen
// layer, the root element, and the welcome screen. Answers 0 when the
// program runs, 1 when it cannot start (shown to the user first).
int virelsaBaslat();

namespace UygulamaBaslat {
// The restart callback: replaces the whole navigation stack with a new
// welcome screen, which runs the start-up steps again.
void yenidenBaslat();
// Binds the start-up steps, the data operations and the checklist to the
// program's services (done by virelsaBaslat; tests call it on their own).
void servisleriBagla();
} // namespace UygulamaBaslat
