#pragma once

// Hands the import entry the web route: its fetch screen for the
// "Otomatik" kind, and the entry's sign-in and extras menus to that screen.
// Called once at start.
namespace EokulWebKayit {
void kaydet();
}
