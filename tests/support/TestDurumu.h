#pragma once

#include <functional>

// The program's global state (settings, open boxes and data bases, installed
// presenters, the active navigator) is put back after every test in one
// place: each part registers how to reset what it keeps, and the listener of
// TestMain runs the resets when a test ends. Fixtures only set up.
namespace TestDurumu {

// Registers a reset; answers true so that it can initialise a static.
bool sifirlayiciEkle(std::function<void()> sifirla);

// Runs every registered reset, the last registered first.
void sifirla();

} // namespace TestDurumu
