#pragma once

class Sayfa;

// Moves between the account screens on the active navigator.
namespace HesapGezinti {
// Closes the top screen (and any toast) and opens `yeni` in its place.
void yerineAc(Sayfa* yeni);
// Opens `yeni` over the current screen.
void ac(Sayfa* yeni);
// Closes the top screen and any toast.
void kapat();
} // namespace HesapGezinti
