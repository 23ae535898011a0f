#pragma once

// Installs the screen layer's presenters: the dialogs and toasts on the
// engine's navigation context, the sound player, the desktop's system
// services and the keyboard focus ring. Called once by the entry point
// before the first screen.
namespace ArayuzKurulumu {
void kur();
}
